#pragma once
// The problem record element table: which element carries which field, in the local list
// files and on the wire, and the readers and writer that go by it.
#include "Data/Data_Exam.h"

#include <QDomElement>
#include <QStringList>

class Basic_XmlText;

class Data_ExamXml {
public:
    // Writes the named local elements of the record, in the given order.
    static void FunWriteLocal(Basic_XmlText &out, const Data_Exam &exam, const QStringList &elements);
    // Reads the named local elements; those in optional are read only when present, so a
    // missing one keeps the record's default.
    static Data_Exam FunReadLocal(const QDomElement &item, const QStringList &elements,
                                  const QStringList &optional = {});
    // Reads the named wire elements of a reply item; missing elements read as "" or 0.
    static Data_Exam FunReadWire(const QDomElement &item, const QStringList &elements);
    // Sets the field that a wire (or local) element names from a text.
    static bool FunSetWire(Data_Exam &exam, const QString &element, const QString &text);
    static bool FunSetLocal(Data_Exam &exam, const QString &element, const QString &text);
};
