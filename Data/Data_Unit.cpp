#include "Data/Data_Unit.h"

#include "Basic/Basic_Xml.h"

Data_Unit Data_Unit::FunRead(const QDomElement &parent, const QString &unitElement)
{
    Data_Unit u;
    for (const QDomElement &dy : Basic_Xml::FunChildren(parent, unitElement, int_Max_Units)) {
        QList<QString> gid, gname;
        QList<int> subNum;
        QList<QList<QString>> subId, subName;
        for (const QDomElement &g : Basic_Xml::FunChildren(dy, QStringLiteral("reason"), int_Max_Reasons)) {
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
        u.Unit_Id.append(Basic_Xml::FunText(dy, QStringLiteral("id")));
        u.Unit_Name.append(Basic_Xml::FunText(dy, QStringLiteral("name")));
        u.Unit_WrongReason_Num.append(static_cast<int>(gid.size()));
        u.Unit_WrongReason_Id.append(gid);
        u.Unit_WrongReason_Name.append(gname);
        u.Unit_WrongReason_SubNum.append(subNum);
        u.Unit_WrongReason_SubId.append(subId);
        u.Unit_WrongReason_SubName.append(subName);
    }
    u.Unit_Num = static_cast<int>(u.Unit_Id.size());
    return u;
}

