#include "Net/Net_ExamList.h"

#include "Ass/Ass_ExamList.h"
#include "Ass/Ass_UnitName.h"
#include "Data/Data_AssExam.h"
#include "Local/Local_AllListData.h"
#include "Var/Var_Main.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QHash>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {
const QStringList kItem = {"id",        "width",    "path",     "imgdeal",   "course",  "bbid",    "dyid",
                           "knowledge", "rsnids",   "cids",     "handwrite", "imgpath", "mp3path", "verify",
                           "lookcnt",   "docnt",    "wrongcnt", "video",     "formula", "dcrbtxt", "analysistxt",
                           "rst3",      "createdt", "doview",   "daytimes"};

// One page's merge, made on copies: what it starts from (the lists as they stood when the page
// came) and what it gives (the new list, the records brought, the deleted ids met, and after
// the last page the files of the records pruned).
struct Merge {
    QList<Data_Exam> list;
    int int_Num = 0;
    QList<Data_Exam> filed; // waiting for their analysis upload
    int int_Filed = 0;
    QList<int> deleted;
    int int_Books = 0;
    QList<QString> subject, version;
    QList<Data_Unit> units;
    QList<Data_Exam> net; // the records this download brought before the page
    QList<Data_Exam> items;
    bool boo_Prune = false;

    QList<Data_Exam> merged;
    QSet<int> met;
    QStringList dropped;

    static Merge FunNow()
    {
        Merge m;
        m.list = Var_Main::All_Exam_Data;
        m.int_Num = Var_Main::All_Exam_Num;
        m.filed = Var_Main::AnalysisUnUp_Exam_Data;
        m.int_Filed = Var_Main::AnalysisUnUp_Exam_Num;
        m.deleted = Var_Main::Delete_Exam_Id;
        m.int_Books = Var_Main::Book_Num;
        m.subject = Var_Main::Book_Subject;
        m.version = Var_Main::Book_Version;
        m.units = Var_Main::Book_UnitData;
        return m;
    }

    // Nothing the merge read has changed since (every change to a shared list detaches it).
    bool FunCurrent() const
    {
        return list.isSharedWith(Var_Main::All_Exam_Data) && int_Num == Var_Main::All_Exam_Num &&
               filed.isSharedWith(Var_Main::AnalysisUnUp_Exam_Data) && int_Filed == Var_Main::AnalysisUnUp_Exam_Num &&
               deleted.isSharedWith(Var_Main::Delete_Exam_Id) && int_Books == Var_Main::Book_Num &&
               subject.isSharedWith(Var_Main::Book_Subject) && version.isSharedWith(Var_Main::Book_Version) &&
               units.isSharedWith(Var_Main::Book_UnitData);
    }

    // Touches only the copies, so it runs off the app thread.
    void FunRun()
    {
        merged = Ass_ExamList::FunHead(list, int_Num);
        const int filedCount = std::min(int_Filed, static_cast<int>(filed.size()));
        const QSet<int> deletedIds(deleted.cbegin(), deleted.cend());
        const Ass_BookList books{int_Books, &subject, &version, &units};
        // First position of each code, kept as position minus the records put in front since.
        QHash<QString, int> first;
        first.reserve(merged.size() + items.size());
        for (int i = static_cast<int>(merged.size()) - 1; i >= 0; --i)
            first.insert(merged.at(i).VCode, i);
        QHash<QString, int> queued; // first position of each code waiting for its analysis upload
        for (int i = filedCount - 1; i >= 0; --i)
            queued.insert(filed.at(i).VCode, i);
        QList<Data_Exam> front; // new to the device, in reply order
        for (Data_Exam exam : std::as_const(items)) {
            if (exam.Id > 0 && deletedIds.contains(exam.Id)) {
                met.insert(exam.Id);
                continue;
            }
            exam.UnitName = Ass_UnitName::FunAss(books, exam.Subject, exam.Version, exam.UnitId);
            const auto found = first.constFind(exam.VCode);
            if (found == first.constEnd()) {
                net.append(exam);
                front.append(Data_AssExam::FunAss(exam));
                first.insert(exam.VCode, -static_cast<int>(front.size()));
                continue;
            }
            const int at = *found;
            const int waiting = queued.value(exam.VCode, -1);
            // A filing made on the device and still waiting for its upload wins over the server's.
            const Data_Exam &kept = waiting < 0 ? exam : filed.at(waiting);
            net.append(Data_AssExam::FunAss(kept));
            if (at >= 0)
                merged[at] = Data_AssExam::FunAss(kept);
            else
                front[-at - 1] = Data_AssExam::FunAss(kept);
        }
        // New problems go to the front, so they end in reverse reply order.
        if (!front.isEmpty()) {
            QList<Data_Exam> all;
            all.reserve(front.size() + merged.size());
            for (auto it = front.crbegin(); it != front.crend(); ++it)
                all.append(*it);
            all.append(merged);
            merged = std::move(all);
        }
        if (boo_Prune)
            FunPrune();
    }

    // After the last page: what the server no longer lists goes, unless it waits for its
    // analysis upload; its problem picture and answer pictures with it (voice clips stay).
    void FunPrune()
    {
        const QSet<QString> downloaded = Ass_ExamList::FunCodes(net, static_cast<int>(net.size()));
        const QSet<QString> waiting = Ass_ExamList::FunCodes(filed, int_Filed);
        QList<Data_Exam> kept;
        kept.reserve(merged.size());
        for (const Data_Exam &e : std::as_const(merged)) {
            if (downloaded.contains(e.VCode) || waiting.contains(e.VCode)) {
                kept.append(e);
                continue;
            }
            dropped << e.PictureAddress << e.AnswerPicture.split(QLatin1Char(','), Qt::SkipEmptyParts);
        }
        merged = std::move(kept);
    }
};
} // namespace

std::shared_ptr<Net_ExamList> Net_ExamList::FunStart()
{
    auto self = std::shared_ptr<Net_ExamList>(new Net_ExamList());
    self->FunStartDownload();
    return self;
}

QString Net_ExamList::FunCommand() const { return QStringLiteral("user.CT_GTopics4Finished"); }

const Data_ExamXml::Set &Net_ExamList::FunItemSet()
{
    static const Data_ExamXml::Set set = Data_ExamXml::FunWireSet(kItem);
    return set;
}

const Data_ExamXml::Set &Net_ExamList::FunWireSet() const { return FunItemSet(); }

int &Net_ExamList::FunDoneFlag() const { return Var_Main::All_GetData_Over; }

int Net_ExamList::FunOtherDoneFlag() const { return Var_Main::Analysis_GetData_Over; }

void Net_ExamList::FunAssPage(const QList<Data_Exam> &items, bool last, std::function<void()> done)
{
    // The merge of a long list takes longer than a frame: it runs on copies on the thread pool,
    // and its result is put in place in one swap, unless the lists changed meanwhile, when
    // it is made again from them.
    auto job = std::make_shared<Merge>(Merge::FunNow());
    job->net = arr_NetExam_Data;
    job->items = items;
    job->boo_Prune = last;
    auto self = FunSelf<Net_ExamList>();
    const auto apply = [self, job, items, last, done] {
        if (self->FunLeft())
            return;
        if (!job->FunCurrent()) {
            self->FunAssPage(items, last, done);
            return;
        }
        Var_Main::All_Exam_Data = std::move(job->merged);
        Var_Main::All_Exam_Num = static_cast<int>(Var_Main::All_Exam_Data.size());
        self->arr_NetExam_Data = std::move(job->net);
        self->int_NetExam_Num = static_cast<int>(self->arr_NetExam_Data.size());
        self->FunNoteDeleted(job->met);
        self->arr_Dropped = std::move(job->dropped);
        // The records the swap let go (thousands of them) are freed on the thread pool.
        if (QCoreApplication::instance())
            QThreadPool::globalInstance()->start(
                [old = std::exchange(job->list, {}), items = std::exchange(job->items, {})] {});
        done();
    };
    if (!QCoreApplication::instance()) {
        job->FunRun();
        apply();
        return;
    }
    auto *watcher = new QFutureWatcher<void>(QCoreApplication::instance());
    QObject::connect(watcher, &QFutureWatcher<void>::finished, watcher, [self, watcher, apply] {
        watcher->deleteLater();
        self->FunGuarded([&] {
            watcher->waitForFinished(); // raises what the merge raised
            apply();
        });
    });
    watcher->setFuture(QtConcurrent::run([job] { job->FunRun(); }));
}

void Net_ExamList::FunSaveList() { Local_AllListData::FunSave(); }

void Net_ExamList::FunSaveListLater(std::function<void(std::exception_ptr)> done)
{
    Local_AllListData::FunSaveLater(std::move(done));
}

QList<Data_Exam> Net_ExamList::FunList() const
{
    return Ass_ExamList::FunHead(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num);
}

QStringList Net_ExamList::FunPrune()
{
    // Made with the last page's merge.
    return std::exchange(arr_Dropped, {});
}
