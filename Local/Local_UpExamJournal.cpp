/*
 * Keeps a short list of entries in a file, each found again by its verify code. Nothing is held in
 * memory: adding and removing both read the whole file, change the list and write it back. Two
 * changes must therefore not overlap, or the later write would lose the earlier one.
 */
#include "Local/Local_UpExamJournal.h"

#include "Basic/Basic_Local.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Var/Var_Main.h"

namespace {
void save(const QList<Local_UpExamJournal::Entry> &entries)
{
    // No entries means no file, rather than a file with an empty root.
    if (entries.isEmpty()) {
        if (Basic_Local::FunJuge(Local_UpExamJournal::FunFile()))
            Basic_Local::FunDeleteOwnFile(Local_UpExamJournal::FunFile());
        return;
    }
    Basic_XmlText x;
    x.Begin(QStringLiteral("root"));
    for (const auto &e : entries)
        x.Begin(QStringLiteral("item"))
            .Add(QStringLiteral("verify"), e.str_VCode)
            .Add(QStringLiteral("id"), e.int_Exam_Id)
            .Add(QStringLiteral("createdt"), e.str_Create_Data)
            .Add(QStringLiteral("path"), e.str_Picture_Path)
            .Add(QStringLiteral("old"), e.str_Old_Path)
            .End(QStringLiteral("item"));
    x.End(QStringLiteral("root"));
    Basic_Local::FunSaveXML(Local_UpExamJournal::FunFile(), x.FunText());
}
} // namespace

QString Local_UpExamJournal::FunFile()
{
    const QString queue = Var_Main::Local_UnUpFile_Address;
    // Keeps the queue's folder with its slash and swaps the file name: "/u/7/queue.xml" gives
    // "/u/7/UpExamJournal.xml".
    return queue.left(queue.lastIndexOf(QLatin1Char('/')) + 1) + QStringLiteral("UpExamJournal.xml");
}

QList<Local_UpExamJournal::Entry> Local_UpExamJournal::FunGet()
{
    QList<Entry> out;
    if (!Basic_Local::FunJuge(FunFile()))
        return out;
    try {
        const QDomElement root = Basic_Local::FunGetXML(FunFile());
        for (const QDomElement &item : Basic_Xml::FunChildren(root, QStringLiteral("item"))) {
            Entry e;
            e.str_VCode = Basic_Xml::FunText(item, QStringLiteral("verify"));
            e.int_Exam_Id = Basic_Xml::FunInt(item, QStringLiteral("id"));
            e.str_Create_Data = Basic_Xml::FunText(item, QStringLiteral("createdt"));
            e.str_Picture_Path = Basic_Xml::FunText(item, QStringLiteral("path"));
            e.str_Old_Path = Basic_Xml::FunText(item, QStringLiteral("old"));
            // Appended only when complete, so an error in a later item still returns the ones
            // before it.
            out.append(e);
        }
    } catch (...) {
        // written atomically, so only a damaged disk gets here: the upload is simply repeated
    }
    return out;
}

void Local_UpExamJournal::FunAdd(const Entry &entry)
{
    QList<Entry> entries = FunGet();
    // A code already present is not looked for: adding it twice keeps two entries, and FunRemove
    // drops both.
    entries.append(entry);
    save(entries);
}

void Local_UpExamJournal::FunRemove(const QString &code)
{
    QList<Entry> entries = FunGet();
    const qsizetype before = entries.size();
    entries.removeIf([&](const Entry &e) { return e.str_VCode == code; });
    // An unknown code leaves the file unwritten; removing the last entry makes save delete it.
    if (entries.size() != before)
        save(entries);
}
