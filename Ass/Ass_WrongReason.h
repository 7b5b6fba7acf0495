#pragma once
// The wrong-reason text of a filing: ids only, so nothing a pupil types can break it.
//   ""                          no reason given
//   group id "-"                a reason group chosen, none of its reasons
//   group id "-" ids joined ","  the chosen reasons of that group, in the group's order
// The screen writes one such entry; a stored text may hold several joined by "|", and the
// last one that names a group of the unit decides the chosen group. Ids compare as integers.
#include <QList>
#include <QString>
#include <QStringList>

struct Ass_ReasonGroup {
    QString str_Id;
    QString str_Name;
    QStringList arr_SubId;
    QStringList arr_SubName;
    QList<int> arr_SubChoose; // 1 chosen, 0 not
};

class Ass_WrongReason {
public:
    // Marks the reasons the text names in the unit's groups and returns the chosen group's
    // index, -1 when no entry names a group of the unit. The text itself is not changed.
    static int FunRead(const QString &text, QList<Ass_ReasonGroup> &groups);
    // The one entry for a group: its id, "-", and its marked reasons in the group's order.
    static QString FunWrite(const Ass_ReasonGroup &group);
    // The first reason of the group with exactly this name, -1 when there is none.
    static int FunFindName(const Ass_ReasonGroup &group, const QString &name);
};
