#include "Ass/Ass_UnitName.h"

#include "Ass/Ass_Catalogue.h"
#include "Basic/Basic_Value.h"
#include "Var/Var_Main.h"

#include <algorithm>

QString Ass_UnitName::FunAss(int subject, int edition, int unitId)
{
    // Only the first matching book is searched.
    const int b = Ass_Catalogue::FunFindBook(subject, edition);
    if (b < 0)
        return QString();
    const Data_Unit &units = Var_Main::Book_UnitData.at(b);
    const int n = std::min({units.Unit_Num, static_cast<int>(units.Unit_Id.size()),
                            static_cast<int>(units.Unit_Name.size())});
    for (int u = 0; u < n; ++u)
        if (Basic_Value::FunInt(units.Unit_Id.at(u)) == unitId)
            return units.Unit_Name.at(u);
    return QString();
}
