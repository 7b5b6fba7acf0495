#pragma once
// The registration form's commands: the account registration (user.LGN_Reg with autoreg
// "0") and the name check (user.LGN_UnameCk), plus the checker the form keeps so that each
// check's reply counts only for the name it was sent for.
#include "Basic/Basic_Net.h"

#include <functional>
#include <memory>

class Net_L_Register : public std::enable_shared_from_this<Net_L_Register> {
public:
    // On success the session user is the new account (first-login flag 1) before onSuccess
    // runs; afterwards the Android build sends the channel report once.
    static std::shared_ptr<Net_L_Register> FunStart(const QString &name, const QString &password,
                                                    std::function<void()> onSuccess, std::function<void()> onFailure);

    QString str_User_Name;
    QString str_User_Password;
    QString str_UpData;
    QDomElement xml_Return;

private:
    void FunSuccess();
    std::function<void()> fun_Success;
    Basic_Net::Ptr net;
};

class Net_L_JugeUserName : public std::enable_shared_from_this<Net_L_JugeUserName> {
public:
    // onSuccess when the server accepts the name, onFailure otherwise (the kind in
    // Var_Basic::Net_Failure_Type).
    static std::shared_ptr<Net_L_JugeUserName> FunStart(const QString &name, std::function<void()> onSuccess,
                                                        std::function<void()> onFailure);

    QString str_User_Name; // the name this check was sent for
    QString str_UpData;
    QDomElement xml_Return;

private:
    friend class Basic_Net; // keeps the reply in xml_Return through FunSendFor
    Basic_Net::Ptr net;
};

// The name field's check state. FunCheck sends a check for a name and shows "checking";
// a reply counts only while its name is still the one last sent, so a late reply for an
// older text never marks the current name. Until the reply comes, the result of the
// previous check stands (the form judges "下一步" on it).
class Net_L_NameCheck : public std::enable_shared_from_this<Net_L_NameCheck> {
public:
    static std::shared_ptr<Net_L_NameCheck> FunCreate();

    void FunCheck(const QString &name);
    // The name field was left empty: no mark, the flag false, and no pending reply counts.
    void FunClear();

    // 0 no mark, 1 accepted, 2 refused or failed, 3 checking (the name mark's frames).
    int int_Status = 0;
    bool boo_User_Name = false;
    QString str_User_Name; // the name of the last check sent
    QString str_Tips;      // the status line after the last reply that counted
    // Runs after a reply that counted has changed the state.
    std::function<void()> fun_Changed;

private:
    Net_L_NameCheck() = default;
    void FunOver(const QString &name, bool accepted);
};
