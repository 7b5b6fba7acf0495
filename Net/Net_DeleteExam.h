#pragma once
// Deletes one problem on the server (user.CT_DelTopic). No callbacks: the creator never
// waits. On success the id leaves today's due list; a failed request is sent again, with the
// same text, after a pause that doubles from int_Retry_Ms (up to a minute), at most int_Retry_Max more times;
// then the command ends silently. A reply with success -1 ends it at once.
#include "Net/Net_Command.h"

#include <memory>

class Net_DeleteExam : public Net_Command {
public:
    static std::shared_ptr<Net_DeleteExam> FunStart(int id);

    int int_DeleteExam_Id = 0;
    QString str_User_Session;
    int int_Try_Num = 0; // requests sent so far

    static inline int int_Retry_Ms = 5000; // the first pause; tests shorten it
    static inline int int_Retry_Max = 5;

private:
    Net_DeleteExam() = default;
    void FunOnSuccess() override;
    void FunOnFailure() override;
};
