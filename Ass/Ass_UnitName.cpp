/*
 * Looks a unit name up in two steps: FunFind picks the book by subject and edition, then FunAss
 * searches that book's units by id. Both loops are bounded by the shortest of the parallel lists,
 * so an index found is valid in each of them.
 */
#include "Ass/Ass_UnitName.h"

#include "Ass/Ass_Version.h"
#include "Basic/Basic_Value.h"
#include "Var/Var_Main.h"

#include <algorithm>

Ass_BookList Ass_BookList::FunMain()
{
    // The lists are pointed to, not copied, while the count is the one at this moment.
    return {Var_Main::Book_Num, &Var_Main::Book_Subject, &Var_Main::Book_Version, &Var_Main::Book_UnitData};
}

int Ass_BookList::FunCount() const
{
    // A missing list counts as no books, so FunFind returns -1 and FunAss gives an empty name
    // before it follows a pointer.
    if (!arr_Subject || !arr_Version || !arr_UnitData)
        return 0;
    return std::max(0, std::min({int_Num, static_cast<int>(arr_Subject->size()), static_cast<int>(arr_Version->size()),
                                 static_cast<int>(arr_UnitData->size())}));
}

int Ass_BookList::FunFind(int subject, int edition) const
{
    const int books = FunCount();
    for (int b = 0; b < books; ++b)
        if (Basic_Value::FunInt(arr_Subject->at(b)) == subject &&
            Ass_Version::FunChoiceEdition(arr_Version->at(b)) == edition)
            return b;
    return -1;
}

QString Ass_UnitName::FunAss(const Ass_BookList &books, int subject, int edition, int unitId)
{
    // Only the first matching book is searched.
    const int b = books.FunFind(subject, edition);
    if (b < 0)
        return QString();
    const Data_Unit &units = books.arr_UnitData->at(b);
    const int n =
        std::min({units.Unit_Num, static_cast<int>(units.Unit_Id.size()), static_cast<int>(units.Unit_Name.size())});
    for (int u = 0; u < n; ++u)
        if (Basic_Value::FunInt(units.Unit_Id.at(u)) == unitId)
            return units.Unit_Name.at(u);
    return QString();
}
