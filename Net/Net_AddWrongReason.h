#pragma once
// A custom wrong reason under a reason group of a unit (user.CT_AddDyRsn). It changes no book
// data: the caller adds the reason with the reply's rsnids, which a success always holds (a
// reply without a whole-number id is a failure). A reply with success -1 calls neither
// callback.
#include "Net/Net_Command.h"

#include <functional>
#include <memory>

class Net_AddWrongReason : public Net_Command {
public:
    static std::shared_ptr<Net_AddWrongReason> FunStart(int unitId, int groupId, const QString &name,
                                                        std::function<void()> onSuccess,
                                                        std::function<void()> onFailure);

    QString str_User_Session;

private:
    Net_AddWrongReason() = default;
    void FunOnSuccess() override;
};
