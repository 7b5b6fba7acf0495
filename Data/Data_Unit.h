#pragma once
// The units of one book (a subject in one edition), each with its two-level tree of wrong
// reasons, as parallel lists. Counts bound every loop; ids stay the texts that arrived.
#include <QDomElement>
#include <QList>
#include <QString>

class Data_Unit {
public:
    Data_Unit() { FunInit(); }
    void FunInit()
    {
        Unit_Num = 0;
        Unit_Id.clear();
        Unit_Name.clear();
        Unit_WrongReason_Num.clear();
        Unit_WrongReason_Id.clear();
        Unit_WrongReason_Name.clear();
        Unit_WrongReason_SubNum.clear();
        Unit_WrongReason_SubId.clear();
        Unit_WrongReason_SubName.clear();
    }

    // Builds the units from their XML form: one unitElement (the catalogue's "dy", the
    // file's "unit") per unit with id and name, reason (prtid, prtname), rsn (rsnid, rsnname).
    // More than the bounds below raises Basic_Error.
    static Data_Unit FunRead(const QDomElement &parent, const QString &unitElement);
    static constexpr int int_Max_Units = 1000;
    static constexpr int int_Max_Reasons = 200; // reason groups of a unit, reasons of a group
    // Puts a unit at position at (0 first, Unit_Num last) with the reason groups that holder
    // lists as its own reason children.
    void FunInsert(int at, const QString &id, const QString &name, const QDomElement &holder);
    // Appends a reason to group g of unit u; false when there is no such group.
    bool FunAddReason(int u, int g, const QString &id, const QString &name);

    int Unit_Num;
    QList<QString> Unit_Id;
    QList<QString> Unit_Name;
    QList<int> Unit_WrongReason_Num;
    QList<QList<QString>> Unit_WrongReason_Id;
    QList<QList<QString>> Unit_WrongReason_Name;
    QList<QList<int>> Unit_WrongReason_SubNum;
    QList<QList<QList<QString>>> Unit_WrongReason_SubId;
    QList<QList<QList<QString>>> Unit_WrongReason_SubName;
};
