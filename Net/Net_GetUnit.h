#pragma once
// The units of a book the device lacks (user.CT_GDy): the reply's units, with their reason
// trees, become that book's units, a new book at the end when the catalogue has none, and
// Book.xml is rewritten. A reply with success -1 calls neither callback.
#include "Net/Net_Command.h"

#include <functional>
#include <memory>

class Net_GetUnit : public Net_Command {
public:
    static std::shared_ptr<Net_GetUnit> FunStart(int subject, int edition, std::function<void()> onSuccess,
                                                 std::function<void()> onFailure);

    QString str_User_Session;
    int int_Now_Subject = 0;
    int int_Now_Version = 0;

private:
    Net_GetUnit() = default;
    void FunOnSuccess() override;
};
