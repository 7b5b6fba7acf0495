/*
 * Fills and changes the parallel lists that describe a book's units and their wrong reasons.
 * FunRead starts from an empty object and adds each unit through FunInsert, which reads the unit's
 * reason groups from the same element; FunAddReason later adds a single reason to a group. An
 * index means the same unit in all outer lists, so each change must reach them all and the counts
 * with them.
 */
#include "Data/Data_Unit.h"

#include "Basic/Basic_Xml.h"

#include <algorithm>

Data_Unit Data_Unit::FunRead(const QDomElement &parent, const QString &unitElement)
{
    Data_Unit u;
    // Inserting at the current Unit_Num appends, so the units keep the order of the XML.
    for (const QDomElement &dy : Basic_Xml::FunChildren(parent, unitElement, int_Max_Units))
        u.FunInsert(u.Unit_Num, Basic_Xml::FunText(dy, QStringLiteral("id")),
                    Basic_Xml::FunText(dy, QStringLiteral("name")), dy);
    return u;
}

void Data_Unit::FunInsert(int at, const QString &id, const QString &name, const QDomElement &holder)
{
    // The lists past the count are dropped first, so every list has exactly Unit_Num entries.
    const int n = std::clamp(Unit_Num, 0,
                             static_cast<int>(std::min({Unit_Id.size(), Unit_Name.size(), Unit_WrongReason_Num.size(),
                                                        Unit_WrongReason_Id.size(), Unit_WrongReason_Name.size(),
                                                        Unit_WrongReason_SubNum.size(), Unit_WrongReason_SubId.size(),
                                                        Unit_WrongReason_SubName.size()})));
    // With Unit_Num 3 but only two names, n is 2 and all eight lists are cut to two entries.
    Unit_Id = Unit_Id.mid(0, n);
    Unit_Name = Unit_Name.mid(0, n);
    Unit_WrongReason_Num = Unit_WrongReason_Num.mid(0, n);
    Unit_WrongReason_Id = Unit_WrongReason_Id.mid(0, n);
    Unit_WrongReason_Name = Unit_WrongReason_Name.mid(0, n);
    Unit_WrongReason_SubNum = Unit_WrongReason_SubNum.mid(0, n);
    Unit_WrongReason_SubId = Unit_WrongReason_SubId.mid(0, n);
    Unit_WrongReason_SubName = Unit_WrongReason_SubName.mid(0, n);

    // The whole tree is gathered in local lists first. If a bound is exceeded, Basic_Error leaves
    // before the first insert, so no list gains an entry the others lack.
    QList<QString> gid, gname;
    QList<int> subNum;
    QList<QList<QString>> subId, subName;
    for (const QDomElement &g : Basic_Xml::FunChildren(holder, QStringLiteral("reason"), int_Max_Reasons)) {
        gid.append(Basic_Xml::FunText(g, QStringLiteral("prtid")));
        gname.append(Basic_Xml::FunText(g, QStringLiteral("prtname")));
        QList<QString> rid, rname;
        for (const QDomElement &r : Basic_Xml::FunChildren(g, QStringLiteral("rsn"), int_Max_Reasons)) {
            rid.append(Basic_Xml::FunText(r, QStringLiteral("rsnid")));
            rname.append(Basic_Xml::FunText(r, QStringLiteral("rsnname")));
        }
        subNum.append(static_cast<int>(rid.size()));
        subId.append(rid);
        subName.append(rname);
    }
    // A position outside the range is moved to the nearest end: -1 inserts first, and anything
    // above n appends.
    at = std::clamp(at, 0, n);
    Unit_Id.insert(at, id);
    Unit_Name.insert(at, name);
    Unit_WrongReason_Num.insert(at, static_cast<int>(gid.size()));
    Unit_WrongReason_Id.insert(at, gid);
    Unit_WrongReason_Name.insert(at, gname);
    Unit_WrongReason_SubNum.insert(at, subNum);
    Unit_WrongReason_SubId.insert(at, subId);
    Unit_WrongReason_SubName.insert(at, subName);
    Unit_Num = n + 1;
}

bool Data_Unit::FunAddReason(int u, int g, const QString &id, const QString &name)
{
    if (u < 0 || u >= Unit_Num || u >= Unit_WrongReason_SubNum.size() || u >= Unit_WrongReason_SubId.size() ||
        u >= Unit_WrongReason_SubName.size() || g < 0 || g >= Unit_WrongReason_SubNum.at(u).size() ||
        g >= Unit_WrongReason_SubId.at(u).size() || g >= Unit_WrongReason_SubName.at(u).size())
        return false;
    // The smallest of the stored count and both list lengths wins. With count 3, three ids and two
    // names, two reasons are kept, the new one goes to index 2 and the count becomes 3.
    const int count = std::clamp(Unit_WrongReason_SubNum.at(u).at(g), 0,
                                 static_cast<int>(std::min(Unit_WrongReason_SubId.at(u).at(g).size(),
                                                           Unit_WrongReason_SubName.at(u).at(g).size())));
    Unit_WrongReason_SubId[u][g] = Unit_WrongReason_SubId.at(u).at(g).mid(0, count) << id;
    Unit_WrongReason_SubName[u][g] = Unit_WrongReason_SubName.at(u).at(g).mid(0, count) << name;
    Unit_WrongReason_SubNum[u][g] = count + 1;
    return true;
}
