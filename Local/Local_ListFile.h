#pragma once
// What the four problem list files share: the file text of a run of records in the
// elements of one file, and the reader that parses a whole file before it replaces a list.
#include "Data/Data_Exam.h"

#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

class Local_ListFile {
public:
    // <root><item>..</item>..</root> for the records from index from up to (not with) to.
    static QString FunText(const QList<Data_Exam> &list, int from, int to, const QStringList &elements);
    // Parses first and only then replaces the list, so an unreadable file changes nothing.
    static void FunRead(const QString &path, const QStringList &elements, const QStringList &optional,
                        QList<Data_Exam> &list, int &count);
    // The records of one file's root element.
    static QList<Data_Exam> FunItems(const QDomElement &root, const QStringList &elements, const QStringList &optional);
};
