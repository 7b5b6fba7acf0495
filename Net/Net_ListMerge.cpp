#include "Net/Net_ListMerge.h"

#include "Ass/Ass_ExamList.h"
#include "Ass/Ass_UnitName.h"
#include "Data/Data_AssExam.h"
#include "Var/Var_Main.h"

#include <QHash>
#include <algorithm>

namespace {
// The first position of each code in the list's head.
QHash<QString, int> firstPositions(const QList<Data_Exam> &list, qsizetype extra)
{
    QHash<QString, int> first;
    first.reserve(list.size() + extra);
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
        first.insert(list.at(i).VCode, i);
    return first;
}

// Drops the records keep() refuses, in place and in order, handing each to gone() first.
template <class Keep, class Gone>
void pruneInPlace(QList<Data_Exam> &list, Keep keep, Gone gone)
{
    qsizetype out = 0;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!keep(std::as_const(list).at(i))) {
            gone(std::as_const(list).at(i));
            continue;
        }
        if (out != i)
            list[out] = std::move(list[i]);
        ++out;
    }
    list.resize(out);
}
} // namespace

void Net_ListMerge::FunTakeShared()
{
    filed = Var_Main::AnalysisUnUp_Exam_Data;
    int_Filed = Var_Main::AnalysisUnUp_Exam_Num;
    deleted = Var_Main::Delete_Exam_Id;
    int_Books = Var_Main::Book_Num;
    subject = Var_Main::Book_Subject;
    version = Var_Main::Book_Version;
    units = Var_Main::Book_UnitData;
}

bool Net_ListMerge::FunCurrent() const
{
    return filed.isSharedWith(Var_Main::AnalysisUnUp_Exam_Data) && int_Filed == Var_Main::AnalysisUnUp_Exam_Num &&
           deleted.isSharedWith(Var_Main::Delete_Exam_Id) && int_Books == Var_Main::Book_Num &&
           subject.isSharedWith(Var_Main::Book_Subject) && version.isSharedWith(Var_Main::Book_Version) &&
           units.isSharedWith(Var_Main::Book_UnitData);
}

QString Net_ListMerge::FunUnitName(const Data_Exam &exam)
{
    const UnitKey key{exam.Subject, exam.Version, exam.UnitId};
    const auto found = hash_Units.constFind(key);
    if (found != hash_Units.constEnd())
        return *found;
    const Ass_BookList books{int_Books, &subject, &version, &units};
    const QString name = Ass_UnitName::FunAss(books, exam.Subject, exam.Version, exam.UnitId);
    hash_Units.insert(key, name);
    return name;
}

void Net_ListMerge::FunBring(const Data_Exam &exam)
{
    net.append(exam);
    const qsizetype before = set_Brought.size();
    set_Brought.insert(exam.VCode);
    boo_Fresh = boo_Fresh || set_Brought.size() > before;
}

Net_BookMerge Net_BookMerge::FunNow()
{
    Net_BookMerge m;
    m.list = Var_Main::All_Exam_Data;
    m.int_Num = Var_Main::All_Exam_Num;
    m.FunTakeShared();
    return m;
}

bool Net_BookMerge::FunCurrent() const
{
    return Net_ListMerge::FunCurrent() && list.isSharedWith(Var_Main::All_Exam_Data) &&
           int_Num == Var_Main::All_Exam_Num;
}

void Net_BookMerge::FunPut()
{
    Var_Main::All_Exam_Data = std::move(merged);
    Var_Main::All_Exam_Num = static_cast<int>(Var_Main::All_Exam_Data.size());
}

void Net_BookMerge::FunRun()
{
    merged = Ass_ExamList::FunHead(list, int_Num);
    const int filedCount = std::clamp(int_Filed, 0, static_cast<int>(filed.size()));
    const QSet<int> deletedIds(deleted.cbegin(), deleted.cend());
    // First position of each code, kept as position minus the records put in front since.
    QHash<QString, int> first = firstPositions(merged, items.size());
    // The first position of each code waiting for its analysis upload.
    QHash<QString, int> queuedAt;
    for (int i = filedCount - 1; i >= 0; --i)
        queuedAt.insert(filed.at(i).VCode, i);
    QList<Data_Exam> front; // new to the device, in reply order
    set_Brought = Ass_ExamList::FunCodes(net, static_cast<int>(net.size()));
    net.reserve(net.size() + items.size());
    for (const Data_Exam &item : std::as_const(items)) {
        if (item.Id > 0 && deletedIds.contains(item.Id)) {
            met.insert(item.Id);
            continue;
        }
        const auto found = first.constFind(item.VCode);
        if (found == first.constEnd()) {
            Data_Exam exam = Data_AssExam::FunAss(item);
            exam.UnitName = FunUnitName(item);
            FunBring(exam);
            front.append(std::move(exam));
            first.insert(item.VCode, -static_cast<int>(front.size()));
            continue;
        }
        const int at = *found;
        const int waiting = queuedAt.value(item.VCode, -1);
        // A filing made on the device and still waiting for its upload wins over the server's.
        Data_Exam kept = Data_AssExam::FunAss(waiting < 0 ? item : filed.at(waiting));
        if (waiting < 0)
            kept.UnitName = FunUnitName(item);
        FunBring(kept);
        if (at >= 0)
            merged[at] = std::move(kept);
        else
            front[-at - 1] = std::move(kept);
    }
    // New problems go to the front, so they end in reverse reply order.
    if (!front.isEmpty()) {
        QList<Data_Exam> all;
        all.reserve(front.size() + merged.size());
        for (auto it = front.rbegin(); it != front.rend(); ++it)
            all.append(std::move(*it));
        all.append(std::move(merged));
        merged = std::move(all);
    }
    if (!boo_Prune)
        return;
    // What the server no longer lists goes, unless it waits for its analysis upload; its problem
    // picture and answer pictures with it (voice clips stay).
    const QSet<QString> waiting = Ass_ExamList::FunCodes(filed, int_Filed);
    pruneInPlace(
        merged, [&](const Data_Exam &e) { return set_Brought.contains(e.VCode) || waiting.contains(e.VCode); },
        [&](const Data_Exam &e) {
            dropped << e.PictureAddress << e.AnswerPicture.split(QLatin1Char(','), Qt::SkipEmptyParts);
        });
}

Net_AnalysisMerge Net_AnalysisMerge::FunNow()
{
    Net_AnalysisMerge m;
    m.list = Var_Main::AnalysisList_Exam_Data;
    m.int_Num = Var_Main::AnalysisList_Exam_Num;
    m.queued = Var_Main::UnUp_Exam_Data;
    m.int_Queued = Var_Main::UnUp_Exam_Num;
    m.FunTakeShared();
    return m;
}

bool Net_AnalysisMerge::FunCurrent() const
{
    // The problem upload queue counts only for the prune.
    return Net_ListMerge::FunCurrent() && list.isSharedWith(Var_Main::AnalysisList_Exam_Data) &&
           int_Num == Var_Main::AnalysisList_Exam_Num &&
           (!boo_Prune || (queued.isSharedWith(Var_Main::UnUp_Exam_Data) && int_Queued == Var_Main::UnUp_Exam_Num));
}

void Net_AnalysisMerge::FunPut()
{
    Var_Main::AnalysisList_Exam_Data = std::move(merged);
    Var_Main::AnalysisList_Exam_Num = static_cast<int>(Var_Main::AnalysisList_Exam_Data.size());
}

void Net_AnalysisMerge::FunRun()
{
    merged = Ass_ExamList::FunHead(list, int_Num);
    QHash<QString, int> first = firstPositions(merged, items.size());
    const QSet<QString> filedCodes = Ass_ExamList::FunCodes(filed, int_Filed);
    const QSet<int> deletedIds(deleted.cbegin(), deleted.cend());
    set_Brought = Ass_ExamList::FunCodes(net, static_cast<int>(net.size()));
    net.reserve(net.size() + items.size());
    for (const Data_Exam &item : std::as_const(items)) {
        if (item.Id > 0 && deletedIds.contains(item.Id)) {
            met.insert(item.Id);
            continue;
        }
        // Filed on the device and waiting for its upload: the server's unanalysed copy is old.
        if (filedCodes.contains(item.VCode))
            continue;
        Data_Exam exam = Data_AssExam::FunAss(item);
        exam.UnitName = FunUnitName(item);
        FunBring(exam);
        const auto found = first.constFind(item.VCode);
        if (found == first.constEnd()) {
            first.insert(item.VCode, static_cast<int>(merged.size()));
            merged.append(std::move(exam));
        } else {
            merged[*found] = std::move(exam);
        }
    }
    if (!boo_Prune)
        return;
    // What the server no longer lists goes, unless it waits for its problem upload; its
    // picture with it.
    const QSet<QString> waiting = Ass_ExamList::FunCodes(queued, int_Queued);
    pruneInPlace(
        merged, [&](const Data_Exam &e) { return set_Brought.contains(e.VCode) || waiting.contains(e.VCode); },
        [&](const Data_Exam &e) { dropped << e.PictureAddress; });
}
