#pragma once
// DeleteData.xml, beside the list files: the server ids of the pupil's problems deleted on
// the device whose delete the server has not accepted yet. The next session start sends
// their deletes again, and the list downloads skip them, so no merge brings a deleted
// problem back. An id leaves the file when its delete is accepted, or when both whole list
// downloads of a session no longer hold it.
#include <QList>
#include <QSet>
#include <QString>

class Local_DeleteData {
public:
    static void FunGet();
    static void FunSave();
    static void FunDefaults();
    // Notes the id (once) and writes the file; storage refusing the write keeps the app going.
    static void FunAdd(int id);
    // The delete of id was accepted: it leaves the file it was noted in.
    static void FunDone(int id, const QString &file);
    static QSet<int> FunIds();
    // Keeps only the ids the given set holds and writes the file when that changed.
    static void FunKeep(const QSet<int> &ids);
    static QList<int> FunRead(const QString &file); // the ids of one file, [] when there is none
};
