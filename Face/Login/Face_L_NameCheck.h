#pragma once
// The name field's check state. FunCheck sends a check for a name and shows "checking";
// a reply counts only while its name is still the one last sent, so a late reply for an
// older text never marks the current name. Until the reply comes, the result of the
// previous check stands (the form judges "下一步" on it).
#include <QString>
#include <functional>
#include <memory>

class Face_L_NameCheck : public std::enable_shared_from_this<Face_L_NameCheck> {
public:
    static std::shared_ptr<Face_L_NameCheck> FunCreate();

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
    Face_L_NameCheck() = default;
    void FunOver(const QString &name, bool accepted);
};
