/*
 * Builds test data in memory: one-colour pictures that a shared helper encodes, and a Data_Unit
 * filled from nested unit, group and reason structs. Nothing is kept between calls.
 */
#include "Fixtures.h"

#include <QBuffer>
#include <QImage>

namespace {
// The JPEG caller passes RGB32, which has no alpha, and the PNG caller ARGB32, so a transparent c
// survives only in the PNG.
QByteArray encoded(int w, int h, QImage::Format format, const QColor &c, const char *kind)
{
    QImage img(w, h, format);
    img.fill(c);
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, kind);
    return out;
}
} // namespace

QByteArray Fixtures::jpeg(int w, int h, const QColor &c) { return encoded(w, h, QImage::Format_RGB32, c, "JPG"); }

QByteArray Fixtures::png(int w, int h, const QColor &c) { return encoded(w, h, QImage::Format_ARGB32, c, "PNG"); }

Data_Unit Fixtures::units(const QList<Unit> &units)
{
    // The lists run in parallel: index i means the same unit in each. A unit with groups of 3 and
    // 1 reasons adds 2 to Unit_WrongReason_Num and [3, 1] to Unit_WrongReason_SubNum. A unit
    // without groups still adds 0 and empty lists, which keeps the indexes in step.
    Data_Unit u;
    for (const Unit &unit : units) {
        u.Unit_Id.append(unit.id);
        u.Unit_Name.append(unit.name);
        QList<QString> groupId, groupName;
        QList<int> reasonNum;
        QList<QList<QString>> reasonId, reasonName;
        for (const ReasonGroup &g : unit.groups) {
            groupId.append(g.id);
            groupName.append(g.name);
            QList<QString> ids, names;
            for (const Reason &r : g.reasons) {
                ids.append(r.id);
                names.append(r.name);
            }
            reasonNum.append(static_cast<int>(ids.size()));
            reasonId.append(ids);
            reasonName.append(names);
        }
        u.Unit_WrongReason_Num.append(static_cast<int>(groupId.size()));
        u.Unit_WrongReason_Id.append(groupId);
        u.Unit_WrongReason_Name.append(groupName);
        u.Unit_WrongReason_SubNum.append(reasonNum);
        u.Unit_WrongReason_SubId.append(reasonId);
        u.Unit_WrongReason_SubName.append(reasonName);
    }
    u.Unit_Num = static_cast<int>(u.Unit_Id.size());
    return u;
}
