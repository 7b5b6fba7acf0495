/*
 * Converts between the stored wrong-reason text and the marks on a unit's reason groups. FunRead
 * resets and then sets the marks, and FunWrite turns one marked group back into an entry. Both
 * pair ids and marks by index.
 */
#include "Ass/Ass_WrongReason.h"

#include "Basic/Basic_Value.h"

int Ass_WrongReason::FunRead(const QString &text, QList<Ass_ReasonGroup> &groups)
{
    // Old marks are cleared even for an empty text, and each list gets the length of its ids,
    // which the indexed write below relies on.
    for (Ass_ReasonGroup &g : groups)
        g.arr_SubChoose = QList<int>(g.arr_SubId.size(), 0);
    if (text.isEmpty())
        return -1;
    int chosen = -1;
    for (const QString &entry : text.split(QLatin1Char('|'))) {
        const int id = Basic_Value::FunInt(entry.section(QLatin1Char('-'), 0, 0));
        int g = -1;
        for (int i = 0; i < groups.size() && g < 0; ++i)
            if (Basic_Value::FunInt(groups.at(i).str_Id) == id)
                g = i;
        if (g < 0)
            continue; // names no group of this unit: skipped, not removed
        // A later entry moves the choice but leaves earlier marks standing: with groups 3 and 4,
        // "3-5,7|4-" returns the index of group 4 while reasons 5 and 7 of group 3 stay marked.
        chosen = g;
        if (!entry.contains(QLatin1Char('-')))
            continue;
        const QString list = entry.section(QLatin1Char('-'), 1, 1);
        if (list.isEmpty())
            continue;
        QList<int> ids;
        for (const QString &item : list.split(QLatin1Char(',')))
            if (!item.trimmed().isEmpty())
                ids << Basic_Value::FunInt(item);
        Ass_ReasonGroup &group = groups[g];
        for (int r = 0; r < group.arr_SubId.size(); ++r)
            if (ids.contains(Basic_Value::FunInt(group.arr_SubId.at(r))))
                group.arr_SubChoose[r] = 1;
    }
    return chosen;
}

QString Ass_WrongReason::FunWrite(const Ass_ReasonGroup &group)
{
    QStringList marked;
    // The second bound covers a group whose marks were never filled: it is written as its id and
    // "-".
    for (int r = 0; r < group.arr_SubId.size() && r < group.arr_SubChoose.size(); ++r)
        if (group.arr_SubChoose.at(r) == 1)
            marked << group.arr_SubId.at(r);
    return group.str_Id + QLatin1Char('-') + marked.join(QLatin1Char(','));
}

int Ass_WrongReason::FunFindName(const Ass_ReasonGroup &group, const QString &name)
{
    for (int r = 0; r < group.arr_SubName.size(); ++r)
        if (group.arr_SubName.at(r) == name)
            return r;
    return -1;
}
