#include "Net/Net_ListDownload.h"

#include "Ass/Ass_ExamList.h"
#include "Basic/Basic_Loader.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Local/Local_DeleteData.h"
#include "Local/Local_Files.h"
#include "Local/Local_UnUpData.h"
#include "Net/Net_AnalysisUpStart.h"
#include "Net/Net_DeleteExam.h"
#include "Net/Net_UpExam.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

namespace {
// Per download command: the deleted problems' ids its items still held in this session, and
// whether it went through to its last page.
struct Met {
    QSet<int> ids;
    bool whole = false;
};
QHash<QString, Met> &metDeleted()
{
    static QHash<QString, Met> met;
    return met;
}

void endFullSync()
{
    if (Var_Basic::Login_NeedUpData != 1)
        return;
    Basic_Loading::FunRemove();
    Var_Basic::Login_NeedUpData = 0;
    try {
        if (Var_Main::RefreshFace)
            Var_Main::RefreshFace();
    } catch (...) {
        // a display update ignores its own errors
    }
}
} // namespace

void Net_ListDownload::FunStartDownload()
{
    str_User_Session = Var_Basic::User_Session;
    metDeleted()[FunCommand()] = Met();
    int_Now_Page = 0;
    FunGetPage();
}

void Net_ListDownload::FunGetPage()
{
    const QString command = FunCommand();
    str_UpData = Basic_XmlText()
                     .Begin(command)
                     .Add(QStringLiteral("uid"), str_User_Session)
                     .Add(QStringLiteral("page"), int_Now_Page)
                     .End(command)
                     .FunText();
    if (int_Now_Page == 0)
        FunSend({});
    else
        FunSendNext();
}

void Net_ListDownload::FunOnFailure()
{
    FunPageFailure();
    FunEndFailure();
}

void Net_ListDownload::FunOnNeither()
{
    FunPageFailure();
    FunEndNeither();
}

void Net_ListDownload::FunOnSuccess()
{
    // A file error while pruning or saving reaches the request layer, which reports it as
    // this page's failure.
    const QList<QDomElement> items = Basic_Xml::FunChildren(xml_Return, QStringLiteral("item"), int_Max_PageItems);
    const QSet<QString> before = Ass_ExamList::FunCodes(arr_NetExam_Data, int_NetExam_Num);
    FunAssPage(items);
    boo_Merged = boo_Merged || !items.isEmpty();
    const bool fresh = Ass_ExamList::FunCodes(arr_NetExam_Data, int_NetExam_Num).size() > before.size();
    if (Basic_Xml::FunInt(xml_Return, QStringLiteral("nextpage")) == 1) {
        if (fresh && int_Now_Page + 1 < int_Max_Pages) {
            ++int_Now_Page;
            FunGetPage();
            return;
        }
        // The server would page on for ever: what came is kept, nothing is pruned.
        FunEndPages(false);
        return;
    }
    FunEndPages(true);
}

void Net_ListDownload::FunEndPages(bool prune)
{
    // Should the save fail, the file keeps the list as it was before this download, and with
    // it every picture its records name.
    boo_Merged = false;
    const QStringList dropped = prune ? FunPrune() : QStringList();
    metDeleted()[FunCommand()].whole = prune;
    FunSaveList();
    FunDeleteUnnamed(dropped);
    FunDoneFlag() = 1;
    // Exactly one of the two downloads finds the other one done: the one finishing second.
    if (FunOtherDoneFlag() == 1)
        FunUpQueue();
    // The pictures of the records this download brought, in reply order, each once, and only
    // where the list still names them (a record the merge collapsed brings nothing).
    QSet<QString> named;
    for (const Data_Exam &e : FunList())
        named.insert(e.VCode + QLatin1Char('\n') + e.PictureAddress);
    QSet<QString> asked;
    arr_Fetch_Path.clear();
    for (const Data_Exam &e : Ass_ExamList::FunHead(arr_NetExam_Data, int_NetExam_Num))
        if (named.contains(e.VCode + QLatin1Char('\n') + e.PictureAddress) && !asked.contains(e.PictureAddress)) {
            asked.insert(e.PictureAddress);
            arr_Fetch_Path.append(e.PictureAddress);
        }
    int_Now_Loader = 0;
    FunEndSuccess();
    FunLoaderPicture();
}

void Net_ListDownload::FunPageFailure()
{
    // A reply for a session that has been left touches nothing: its list is not ours.
    if (boo_Dropped)
        return;
    // The pages merged before stay merged and are saved; the list is not pruned and no retry
    // runs this time.
    if (boo_Merged && Local_Files::FunTrySave([this] { FunSaveList(); }))
        boo_Merged = false;
    endFullSync();
}

void Net_ListDownload::FunCutUpQueue()
{
    QList<Data_Exam> kept;
    const QSet<QString> unanalysed =
        Ass_ExamList::FunCodes(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num);
    const QSet<QString> filed = Ass_ExamList::FunCodes(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num);
    for (const Data_Exam &e : Ass_ExamList::FunHead(Var_Main::UnUp_Exam_Data, Var_Main::UnUp_Exam_Num))
        if (unanalysed.contains(e.VCode) || filed.contains(e.VCode))
            kept.append(e);
    Var_Main::UnUp_Exam_Data = kept;
    Var_Main::UnUp_Exam_Num = static_cast<int>(kept.size());
    // The uploads go out even when storage refuses the write; the cut is made again next time.
    Local_Files::FunTrySave([] { Local_UnUpData::FunSave(); });
}

bool Net_ListDownload::FunSkipDeleted(int id)
{
    if (id <= 0 || !Var_Main::Delete_Exam_Id.contains(id))
        return false;
    metDeleted()[FunCommand()].ids.insert(id);
    return true;
}

void Net_ListDownload::FunUpQueue()
{
    endFullSync();
    FunCutUpQueue();

    // Both downloads are in: when both were whole, an id neither of them held is gone from
    // the server.
    QSet<int> held;
    bool whole = metDeleted().size() >= 2;
    for (const Met &m : std::as_const(metDeleted())) {
        held.unite(m.ids);
        whole = whole && m.whole;
    }
    if (whole)
        Local_DeleteData::FunKeep(held);
    for (int id : QList<int>(Var_Main::Delete_Exam_Id))
        Net_DeleteExam::FunStart(id);

    // Codes are taken first: an upload that ends at once may change the queues meanwhile.
    QStringList problems, filings;
    for (const Data_Exam &e : Ass_ExamList::FunHead(Var_Main::UnUp_Exam_Data, Var_Main::UnUp_Exam_Num))
        problems.append(e.VCode);
    for (const Data_Exam &e : Ass_ExamList::FunHead(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num))
        filings.append(e.VCode);
    for (const QString &code : problems)
        Net_UpExam::FunStart(
            code, [] {}, [] {});
    for (const QString &code : filings)
        Net_AnalysisUpStart::FunStart(code);
}

void Net_ListDownload::FunLoaderPicture()
{
    const int n = static_cast<int>(arr_Fetch_Path.size());
    while (int_Now_Loader < n) {
        const QString path = arr_Fetch_Path.at(int_Now_Loader);
        if (Basic_Local::FunJuge(path) || !Basic_Local::FunMediaPath(path)) {
            ++int_Now_Loader;
            continue;
        }
        auto self = FunSelf<Net_ListDownload>();
        auto next = [self] {
            ++self->int_Now_Loader;
            self->FunLoaderPicture();
        };
        Basic_Loader::FunLoaderPicture(
            Var_Main::Address_Picture, path, [next](const QImage &) { next(); }, next);
        return;
    }
}

void Net_ListDownload::FunAddNetExam(const Data_Exam &exam)
{
    arr_NetExam_Data.append(exam); // only this download fills the list, so it stays as long as its count
    int_NetExam_Num = static_cast<int>(arr_NetExam_Data.size());
}

void Net_ListDownload::FunDeleteUnnamed(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    const QSet<QString> named =
        Ass_ExamList::FunFiles(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num) +
        Ass_ExamList::FunFiles(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num) +
        Ass_ExamList::FunFiles(Var_Main::UnUp_Exam_Data, Var_Main::UnUp_Exam_Num) +
        Ass_ExamList::FunFiles(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num);
    for (const QString &path : paths)
        if (!path.isEmpty() && !named.contains(path) && Basic_Local::FunJuge(path))
            Basic_Local::FunDeleteFile(path);
}
