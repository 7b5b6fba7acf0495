#pragma once
// Problem records for the local-file suites: every field set and distinct, every field as
// text, and the element names under an XML element.
#include "Data/Data_Exam.h"

#include <QDomElement>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace LocalTest {
// Every field of a record by name, in the record's order.
const QStringList &allFields();
// Every field of a record as text, by field name.
QMap<QString, QString> fieldsOf(const Data_Exam &e);
// A record whose every field differs from its default and from the other records'.
Data_Exam full(int i);
// full(from) .. full(from + n - 1).
QList<Data_Exam> records(int n, int from = 0);
QStringList childNames(const QDomElement &e);
} // namespace LocalTest
