#pragma once
// The problem record element table: which element carries which field, in the local list
// files and on the wire, and the readers and writer that go by it.
#include "Data/Data_Exam.h"

#include <QByteArray>
#include <QDomElement>
#include <QHash>
#include <QStringList>

class Basic_XmlText;
class QXmlStreamReader;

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

    // An element set compiled once, so each element of a record is dispatched by one hash
    // lookup: the local elements of a list file, or the wire elements of a reply.
    struct Set {
        QStringList names;            // in writing order
        QList<int> fields;            // the field of each name
        QList<bool> optional;         // read only when present
        QHash<QString, int> position; // name -> index in names
        QList<QByteArray> openTags, closeTags;
    };
    static Set FunLocalSet(const QStringList &elements, const QStringList &optional = {});
    static Set FunWireSet(const QStringList &elements);
    // Reads the record whose start element the reader stands on, up to its end element: the
    // first element of each name counts; a missing one reads as "" or 0, an optional one
    // keeps the record's default.
    static Data_Exam FunRead(QXmlStreamReader &reader, const Set &set);
    // For a reader that walks the tokens itself: sets the field at a position of the set from
    // its element's text (trimmed here), and, once the record's end is reached, every field
    // not seen (missing ones read as "" or 0, optional ones keep the record's default).
    static void FunSetAt(Data_Exam &exam, const Set &set, qsizetype position, const QString &text);
    static void FunSetMissing(Data_Exam &exam, const Set &set, const QList<bool> &seen);
    // Appends the set's elements of the record as escaped UTF-8, in the set's order.
    static void FunWrite(QByteArray &out, const Data_Exam &exam, const Set &set);
    // A hash of the fields the set carries, folded into seed: records that hash alike write
    // the same elements, without the text being built.
    static size_t FunHash(const Data_Exam &exam, const Set &set, size_t seed);
};
