#pragma once
// Small fixtures several suites build alike: a picture of one colour as file bytes, and a
// book's units with their wrong-reason trees.
#include "Data/Data_Unit.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

namespace Fixtures {
// A w x h picture of one colour, as the bytes of a JPEG or a PNG file.
QByteArray jpeg(int w, int h, const QColor &c = Qt::red);
QByteArray png(int w, int h, const QColor &c);

struct Reason {
    QString id, name;
};
struct ReasonGroup {
    QString id, name;
    QList<Reason> reasons;
};
struct Unit {
    QString id, name;
    QList<ReasonGroup> groups;
};
// The units in the order given, each with its reason groups and their reasons.
Data_Unit units(const QList<Unit> &units);
} // namespace Fixtures
