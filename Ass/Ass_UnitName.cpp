#include "Ass/Ass_UnitName.h"

#include "Basic/Basic_Value.h"
#include "Var/Var_Main.h"

#include <algorithm>

QString Ass_UnitName::FunAss(int subject, int edition, int unitId)
{
    const int books = std::min({Var_Main::Book_Num, static_cast<int>(Var_Main::Book_Subject.size()),
                                static_cast<int>(Var_Main::Book_Version.size()),
                                static_cast<int>(Var_Main::Book_UnitData.size())});
    for (int b = 0; b < books; ++b) {
        if (Basic_Value::FunInt(Var_Main::Book_Subject.at(b)) != subject ||
            Basic_Value::FunInt(Var_Main::Book_Version.at(b)) != edition)
            continue;
        // Only the first matching book is searched.
        const Data_Unit &units = Var_Main::Book_UnitData.at(b);
        const int n = std::min({units.Unit_Num, static_cast<int>(units.Unit_Id.size()),
                                static_cast<int>(units.Unit_Name.size())});
        for (int u = 0; u < n; ++u)
            if (Basic_Value::FunInt(units.Unit_Id.at(u)) == unitId)
                return units.Unit_Name.at(u);
        return QString();
    }
    return QString();
}
