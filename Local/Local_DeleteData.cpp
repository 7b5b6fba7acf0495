/*
 * Keeps a list of problem ids in memory and in an XML file, and rewrites the file after a change.
 * FunAdd, FunDone and FunKeep go through FunTrySave, so a refused write leaves the change in
 * memory and raises nothing, while a direct FunSave passes the error on.
 */
#include "Local/Local_DeleteData.h"

#include "Basic/Basic_Local.h"
#include "Basic/Basic_Value.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Local/Local_Files.h"
#include "Var/Var_Main.h"

namespace {
const QString kRoot = QStringLiteral("root");
const QString kId = QStringLiteral("id");
constexpr int kMaxIds = 100000;

QString text(const QList<int> &ids)
{
    Basic_XmlText x;
    x.Begin(kRoot);
    for (int id : ids)
        x.Add(kId, id);
    x.End(kRoot);
    return x.FunText();
}

void write(const QString &file, const QList<int> &ids)
{
    Local_Files::FunTrySave([&] { Basic_Local::FunSaveXML(file, text(ids)); });
}
} // namespace

QList<int> Local_DeleteData::FunRead(const QString &file)
{
    QList<int> ids;
    if (file.isEmpty() || !Basic_Local::FunJuge(file))
        return ids;
    try {
        for (const QDomElement &e : Basic_Xml::FunChildren(Basic_Local::FunGetXML(file), kId, kMaxIds)) {
            const int id = Basic_Value::FunInt(Basic_Xml::FunText(e));
            // Zero, negative and repeated ids are dropped, the first place being kept: 4, 0, 4, 9
            // is read as 4, 9.
            if (id > 0 && !ids.contains(id))
                ids.append(id);
        }
    } catch (...) {
        // an unreadable file holds no id
    }
    return ids;
}

void Local_DeleteData::FunGet() { Var_Main::Delete_Exam_Id = FunRead(Var_Main::Local_DeleteFile_Address); }

void Local_DeleteData::FunSave()
{
    if (!Var_Main::Local_DeleteFile_Address.isEmpty())
        Basic_Local::FunSaveXML(Var_Main::Local_DeleteFile_Address, text(Var_Main::Delete_Exam_Id));
}

void Local_DeleteData::FunDefaults() { Var_Main::Delete_Exam_Id.clear(); }

void Local_DeleteData::FunAdd(int id)
{
    if (id <= 0 || Var_Main::Delete_Exam_Id.contains(id))
        return;
    Var_Main::Delete_Exam_Id.append(id);
    Local_Files::FunTrySave(FunSave);
}

void Local_DeleteData::FunDone(int id, const QString &file)
{
    if (file.isEmpty())
        return;
    // For the current file the list in memory is the one to change. An id noted in another file is
    // taken out of that file alone, leaving the memory list as it is.
    if (file == Var_Main::Local_DeleteFile_Address) {
        if (Var_Main::Delete_Exam_Id.removeAll(id) > 0)
            Local_Files::FunTrySave(FunSave);
        return;
    }
    QList<int> ids = FunRead(file);
    if (ids.removeAll(id) > 0)
        write(file, ids);
}

QSet<int> Local_DeleteData::FunIds()
{
    return QSet<int>(Var_Main::Delete_Exam_Id.cbegin(), Var_Main::Delete_Exam_Id.cend());
}

void Local_DeleteData::FunKeep(const QSet<int> &ids)
{
    const qsizetype before = Var_Main::Delete_Exam_Id.size();
    Var_Main::Delete_Exam_Id.removeIf([&ids](int id) { return !ids.contains(id); });
    // Entries are only removed here, so an equal size means nothing changed and the write can be
    // skipped.
    if (Var_Main::Delete_Exam_Id.size() != before)
        Local_Files::FunTrySave(FunSave);
}
