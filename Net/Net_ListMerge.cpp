#include "Net/Net_ListMerge.h"

#include "Ass/Ass_ExamList.h"
#include "Ass/Ass_UnitName.h"
#include "Data/Data_AssExam.h"
#include "Var/Var_Main.h"

#include <QHash>
#include <algorithm>
#include <limits>
#include <vector>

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
    QString name = Ass_UnitName::FunAss(books, exam.Subject, exam.Version, exam.UnitId);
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
    const int n = std::clamp(int_Num, 0, static_cast<int>(list.size()));
    const int filedCount = std::clamp(int_Filed, 0, static_cast<int>(filed.size()));
    const QSet<int> deletedIds(deleted.cbegin(), deleted.cend());
    // Per code: its first position in the list (or in front, as -1 - index; or nowhere), and
    // whether the download has brought it, on an earlier page or this one.
    constexpr int kNowhere = std::numeric_limits<int>::min();
    struct Slot {
        int at;
        bool brought;
    };
    QHash<QString, Slot> byCode;
    byCode.reserve(n + net.size() + items.size());
    for (int i = n - 1; i >= 0; --i)
        byCode.insert(list.at(i).VCode, {i, false});
    const bool unique = byCode.size() == n; // no code twice in the list
    std::vector<char> broughtAt(static_cast<size_t>(n), 0);
    const auto bring = [&](Slot &slot) {
        boo_Fresh = boo_Fresh || !slot.brought;
        slot.brought = true;
        if (slot.at >= 0)
            broughtAt[static_cast<size_t>(slot.at)] = 1;
    };
    for (const Data_Exam &e : std::as_const(net)) {
        Slot &slot = byCode.insert(e.VCode, byCode.value(e.VCode, {kNowhere, false})).value();
        slot.brought = true;
        if (slot.at >= 0)
            broughtAt[static_cast<size_t>(slot.at)] = 1;
    }
    // The first position of each code waiting for its analysis upload.
    QHash<QString, int> queuedAt;
    for (int i = filedCount - 1; i >= 0; --i)
        queuedAt.insert(filed.at(i).VCode, i);
    // Every record the page brings is kept in net; the new list takes its copies from there,
    // so the page's records are held in one list besides the list merged into, not three.
    std::vector<qsizetype> front;                            // new to the device, in reply order: their copies
    std::vector<qsizetype> with(static_cast<size_t>(n), -1); // per position: the copy that takes its place
    net.reserve(net.size() + items.size());
    for (const Data_Exam &item : std::as_const(items)) {
        if (item.Id > 0 && deletedIds.contains(item.Id)) {
            met.insert(item.Id);
            continue;
        }
        auto found = byCode.find(item.VCode);
        if (found == byCode.end() || found->at == kNowhere) {
            Data_Exam exam = Data_AssExam::FunAss(item);
            exam.UnitName = FunUnitName(item);
            front.push_back(net.size());
            net.append(std::move(exam));
            if (found == byCode.end())
                found = byCode.insert(item.VCode, {kNowhere, false});
            found->at = -static_cast<int>(front.size());
            bring(*found);
            continue;
        }
        const int waiting = queuedAt.value(item.VCode, -1);
        // A filing made on the device and still waiting for its upload wins over the server's.
        Data_Exam kept = Data_AssExam::FunAss(waiting < 0 ? item : filed.at(waiting));
        if (waiting < 0)
            kept.UnitName = FunUnitName(item);
        const int at = found->at;
        bring(*found);
        if (at < 0)
            front[static_cast<size_t>(-at - 1)] = net.size();
        else
            with[static_cast<size_t>(at)] = net.size();
        net.append(std::move(kept));
    }
    // The new list made once: new problems in front, in reverse reply order, then the list
    // with its replaced records; after the last page without what the server no longer lists,
    // unless it waits for its analysis upload (its problem picture and answer pictures go
    // with it; voice clips stay).
    const QSet<QString> waiting = boo_Prune ? Ass_ExamList::FunCodes(filed, int_Filed) : QSet<QString>();
    const auto brought = [&](int i) {
        if (broughtAt[static_cast<size_t>(i)])
            return true;
        return !unique && byCode.value(list.at(i).VCode, {kNowhere, false}).brought;
    };
    merged.clear();
    // The list as the download brought it, in the same order, with nothing new (a sync where
    // the server's list is the device's): the new list is what the download brought.
    bool same = front.empty() && net.size() == n;
    for (int i = 0; same && i < n; ++i)
        same = with[static_cast<size_t>(i)] == i;
    if (same) {
        merged = net;
        return;
    }
    merged.reserve(static_cast<qsizetype>(front.size()) + n);
    for (auto it = front.rbegin(); it != front.rend(); ++it)
        merged.append(net.at(*it));
    for (int i = 0; i < n; ++i) {
        if (with[static_cast<size_t>(i)] >= 0) {
            merged.append(net.at(with[static_cast<size_t>(i)]));
            continue;
        }
        const Data_Exam &e = list.at(i);
        if (boo_Prune && !brought(i) && !waiting.contains(e.VCode)) {
            dropped << e.PictureAddress << e.AnswerPicture.split(QLatin1Char(','), Qt::SkipEmptyParts);
            continue;
        }
        merged.append(e);
    }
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
