/*
 * Keeps a small summary of two problem lists and ties it to the exact state of their files on the
 * disk. FunNote gathers one section for each list in g_folders and writes the summary once a
 * folder has both. FunSubjects works from the disk alone, without g_folders: it takes fresh stamps
 * and answers only when they equal the written ones. The lock covers the map but not the file
 * write, so notes have to come one at a time, as they do on the list writer.
 */
#include "Local/Local_ShelfData.h"

#include "Basic/Basic_Local.h"
#include "Basic/Basic_Value.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_ListFile.h"
#include "Platform/Storage.h"

#include <QHash>
#include <QMap>
#include <QMutex>
#include <sys/stat.h>

namespace {
// A list file as the last save or read left it.
struct Stamp {
    qint64 size = -1;
    qint64 changed = 0;
    quint64 inode = 0;
    // All three fields must agree: a file replaced by another of the same size and time still
    // differs by its inode.
    bool operator==(const Stamp &) const = default;
};

struct Section {
    QList<Stamp> files;    // the wrong-book list's numbered files in order, or the one file
    QMap<int, int> counts; // problems by subject
};

// What this run knows of each folder's lists, and what it last wrote there.
struct Folder {
    // Indexed by Local_ShelfData::List. An unset entry means not noted in this run, which is not
    // the same as a noted list without files.
    std::optional<Section> lists[2];
    // The text of the last write that succeeded, or empty when there is none to rely on.
    QByteArray written;
};
QHash<QString, Folder> g_folders; // by the folder's path on the disk
QMutex g_lock;

// In the order of Local_ShelfData::List, because FunSubjects turns a name back into that index.
const char *const kNames[2] = {"all", "analysis"};

// The slash stays on the result: "/a/b/list" gives "/a/b/". A path without a slash gives an empty
// string.
QString folderOf(const QString &path) { return path.left(path.lastIndexOf(QLatin1Char('/')) + 1); }

// A refused path and a failed stat both give no stamp, so callers treat either as a missing file.
std::optional<Stamp> stampOf(const QString &path)
{
    struct stat st {};
    if (!Basic_Local::FunSafePath(path) ||
        ::stat(Platform::Storage::inStorage(path).toLocal8Bit().constData(), &st) != 0)
        return std::nullopt;
    // Seconds and nanoseconds become one number: 5 s and 7 ns give 5000000007.
    return Stamp{static_cast<qint64>(st.st_size),
                 static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                 static_cast<quint64>(st.st_ino)};
}

// The list's files as they are now: the numbered files up to the first missing one, or the one
// file (none when it is missing).
QList<Stamp> stampsOf(Local_ShelfData::List list, const QString &path)
{
    QList<Stamp> out;
    if (list == Local_ShelfData::Unanalysed) {
        if (const auto s = stampOf(path))
            out.append(*s);
        return out;
    }
    for (int n = 0; n < Local_AllListData::int_Max_Files; ++n) {
        const auto s = stampOf(Local_AllListData::FunFileOf(path, n));
        if (!s)
            break;
        out.append(*s);
    }
    return out;
}

// Both sections must be set before this is called. The map runs in subject order, so equal
// contents give equal bytes, which the comparison in FunNote relies on. A file of 120 bytes,
// changed at 5000000007, inode 42, is written as "120-5000000007-42"; three problems of subject 2
// as "2-3".
QByteArray textOf(const Folder &f)
{
    Basic_XmlText x;
    x.Begin(QStringLiteral("root"));
    for (int i = 0; i < 2; ++i) {
        QStringList files, counts;
        for (const Stamp &s : f.lists[i]->files)
            files.append(QStringLiteral("%1-%2-%3").arg(s.size).arg(s.changed).arg(s.inode));
        for (auto it = f.lists[i]->counts.cbegin(); it != f.lists[i]->counts.cend(); ++it)
            counts.append(QStringLiteral("%1-%2").arg(it.key()).arg(it.value()));
        x.Begin(QStringLiteral("list"))
            .Add(QStringLiteral("name"), QString::fromLatin1(kNames[i]))
            .Add(QStringLiteral("files"), files.join(QLatin1Char(',')))
            .Add(QStringLiteral("subjects"), counts.join(QLatin1Char(',')))
            .End(QStringLiteral("list"));
    }
    x.End(QStringLiteral("root"));
    return x.FunText().toUtf8();
}

// "a-b-c,d-e-f" as lists of numbers; false when a part is no list of n numbers.
bool numbers(const QString &text, int n, QList<QList<qint64>> &out)
{
    // Empty parts are skipped, so an empty text is a valid list of nothing: a list with no files
    // or no problems.
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // The dash only separates, so a negative number does not pass: "-1-3" splits into three
        // fields, the first of them empty.
        const QStringList fields = part.split(QLatin1Char('-'));
        if (fields.size() != n)
            return false;
        QList<qint64> values;
        for (const QString &f : fields) {
            bool ok = false;
            values.append(f.toLongLong(&ok));
            if (!ok)
                return false;
        }
        out.append(values);
    }
    return true;
}
} // namespace

QString Local_ShelfData::FunFile(const QString &allListPrefix)
{
    return folderOf(allListPrefix) + QStringLiteral("ShelfData.xml");
}

std::optional<QSet<int>> Local_ShelfData::FunSubjects(const QString &allListPrefix, const QString &analysisPath)
{
    const QString file = FunFile(allListPrefix);
    // A save the next read finishes from its journal makes a list this file never saw.
    if (!stampOf(file) || stampOf(Local_AllListData::FunJournalOf(allListPrefix)))
        return std::nullopt;
    QSet<int> subjects;
    // Each list must be described exactly once: a repeated name is refused in the loop, a missing
    // one after it.
    bool seen[2] = {false, false};
    try {
        const QDomElement root = Basic_Xml::FunParse(QString::fromUtf8(Basic_Local::FunGetXMLBytes(file)), true);
        for (const QDomElement &list : Basic_Xml::FunChildren(root, QStringLiteral("list"))) {
            const QString name = Basic_Xml::FunText(list, QStringLiteral("name"));
            const int i = name == QLatin1String(kNames[0]) ? 0 : name == QLatin1String(kNames[1]) ? 1 : -1;
            QList<QList<qint64>> files, counts;
            if (i < 0 || seen[i] || !numbers(Basic_Xml::FunText(list, QStringLiteral("files")), 3, files) ||
                !numbers(Basic_Xml::FunText(list, QStringLiteral("subjects")), 2, counts))
                return std::nullopt;
            seen[i] = true;
            QList<Stamp> said;
            for (const auto &f : std::as_const(files))
                said.append({f.at(0), f.at(1), static_cast<quint64>(f.at(2))});
            // Number and order count as well as the values, so a numbered file added or removed
            // since makes the summary out of date.
            if (said != stampsOf(List(i), i == 0 ? allListPrefix : analysisPath))
                return std::nullopt;
            // Both lists add to the same set, so a subject found in both appears once.
            for (const auto &c : std::as_const(counts))
                if (c.at(1) > 0)
                    subjects.insert(static_cast<int>(c.at(0)));
        }
    } catch (...) {
        // Subjects gathered before the error are dropped, as half an answer would hide books.
        return std::nullopt;
    }
    if (!seen[0] || !seen[1])
        return std::nullopt;
    return subjects;
}

void Local_ShelfData::FunNote(List list, const QString &path, const QList<Data_Exam> &records, int count)
{
    Section section;
    // The stamps describe the files at this moment, so the list must already be fully written or
    // read.
    section.files = stampsOf(list, path);
    // Bounded by both numbers: a count of 5 with 3 records tallies 3.
    for (int i = 0; i < count && i < records.size(); ++i)
        ++section.counts[records.at(i).Subject];
    // Only the folder part matters, so a prefix and a file path in the same folder lead to the
    // same summary.
    const QString file = FunFile(path);
    QByteArray text;
    {
        const QMutexLocker lock(&g_lock);
        Folder &f = g_folders[Platform::Storage::inStorage(folderOf(path))];
        f.lists[list] = std::move(section);
        if (!f.lists[0] || !f.lists[1])
            return;
        text = textOf(f);
        // The file must also still exist, otherwise a deleted summary would not come back while
        // the lists stay the same.
        if (text == f.written && stampOf(file))
            return;
        // Cleared before the write: if that fails, the next note tries again even with the same
        // text.
        f.written.clear();
    }
    try {
        Basic_Local::FunSaveXMLBytes(file, text);
    } catch (...) {
        return; // the file left as it was is out of date: the next start reads the lists
    }
    const QMutexLocker lock(&g_lock);
    // Looked up again, because the earlier reference may not be used once the lock was released:
    // another insertion can move the entries.
    g_folders[Platform::Storage::inStorage(folderOf(path))].written = text;
}

void Local_ShelfData::FunNoteLater(const QString &allListPrefix, const QList<Data_Exam> &all, int allCount,
                                   const QString &analysisPath, const QList<Data_Exam> &analysis, int analysisCount)
{
    // The lists and counts are captured by value, so changes made by the caller afterwards do not
    // reach the writer.
    Local_ListFile::FunSaveLater([=] {
        FunNote(WrongBook, allListPrefix, all, allCount);
        FunNote(Unanalysed, analysisPath, analysis, analysisCount);
    });
}
