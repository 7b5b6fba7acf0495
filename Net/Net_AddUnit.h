#pragma once
// A custom unit (user.CT_AddDy): the new unit, with the id and the reason groups of the
// reply and the name as sent, goes first among its book's units. For a book the catalogue
// lacks, the book is opened with the new unit alone, as the units fetch would open it, so the
// filing goes on without a second copy of the unit. Book.xml is rewritten. A reply with
// success -1 calls neither callback. The caller reads xml_Return's dyid.
#include "Net/Net_Command.h"

#include <functional>
#include <memory>

class Net_AddUnit : public Net_Command {
public:
    static std::shared_ptr<Net_AddUnit> FunStart(const QString &name, int subject, int edition,
                                                 std::function<void()> onSuccess, std::function<void()> onFailure);

    QString str_User_Session;
    int int_Now_Subject = 0;
    int int_Now_Version = 0;
    QString str_AddUnit_Name;

private:
    Net_AddUnit() = default;
    void FunOnSuccess() override;
};
