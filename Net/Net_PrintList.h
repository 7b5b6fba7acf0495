#pragma once
// The print history (user.CT_GetPrintDoc), fetched once per session into Var_Main's
// Print_File_* lists, newest first. By the fetch state Var_Net::Net_Print_Success when
// created: 2 calls onSuccess at once (later, from the event loop) and sends nothing; 0 sends
// the request (state 1); 1 waits, testing the state once per display frame, until the other
// fetch is done (onSuccess) or has failed (then this one sends itself). A failure, and a
// reply with success -1, set the state back to 0 and call onFailure, so a wait never stays
// up for good. Exactly one of the callbacks runs.
#include "Net/Net_Command.h"

#include <functional>
#include <memory>

class Net_PrintList : public Net_Command {
public:
    static std::shared_ptr<Net_PrintList> FunStart(std::function<void()> onSuccess, std::function<void()> onFailure);

    static constexpr int int_Max_Items = 10000;

    std::function<void()> fun_Success;
    std::function<void()> fun_Failure;
    QString str_User_Session;

private:
    Net_PrintList() = default;
    void FunSendList();
    void FunWait();
    void FunOnSuccess() override;
    void FunOnFailure() override;
    void FunOnNeither() override;
    int int_FrameHook = 0;
};
