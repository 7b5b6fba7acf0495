#pragma once
// UpExamJournal.xml in the user folder: the server's answers to problem uploads that have
// not been applied to the files yet. An upload records the answer here first, in one atomic
// write, then moves the picture and updates the queue and the lists, then drops the entry;
// the session start applies whatever a crash left here before anything is sent, so a
// problem the server has filed is never uploaded a second time.
#include <QList>
#include <QString>

class Local_UpExamJournal {
public:
    struct Entry {
        QString str_VCode;        // verify
        int int_Exam_Id = 0;      // id
        QString str_Create_Data;  // createdt
        QString str_Picture_Path; // path: where the records name the picture: the server's path, or the
                                  // old one when the server's was not free ("" for a problem without one)
        QString str_Old_Path;     // old: where the picture lay before
    };

    static QString FunFile();     // beside the other list files of the session's folder
    static QList<Entry> FunGet(); // an unreadable journal holds nothing
    static void FunAdd(const Entry &entry);
    static void FunRemove(const QString &code); // the file goes with its last entry
};
