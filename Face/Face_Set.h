#pragma once
// The settings view: a menu of eight entries (a column in landscape, a grid in portrait)
// beside one pane at a time. The profile pane (with the screen orientation) and the about
// pane are parts of this view; the password, textbook, logout and feedback panes are views
// of their own on the screen stack above it. The data sync runs from the menu with the
// busy overlay and a result dialog; the feedback entry carries a red dot while answers are
// unread. It reports "FunExit" (the exit button or the back key), "FunExitUser" (logout
// confirmed) and "FunShowExample" (the visit).
#include "Basic/Basic_View.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "Basic/Basic_SubView.h"

class Basic_Form;
class Basic_Tips;
class Face_S_ExitTips;
class Face_S_Feedback;
class Face_S_Password;
class Face_S_Version;

class Face_Set : public Basic_View {
    Q_OBJECT
public:
    Face_Set();
    ~Face_Set() override;

    void FunShow();
    void FunRemove() override;
    void FunChangeScreen() override;
    void FunExit() override;

    // The menu's entries in their order, with their labels for landscape and portrait.
    struct MenuEntry {
        const char *name;
        const char *landscape;
        const char *portrait;
    };
    static const MenuEntry kMenu[8];

    Clip *sprite_Set = nullptr;
    int int_Show_Type = 0;
    double num_ScreenWidth = 0;
    double num_ScreenHeight = 0;
    double num_Face_ZoomRate = 1;

    // The profile pane's working copy.
    QString str_User_Name;
    QString str_User_NickName;
    int int_User_Sex = 0;
    QString str_User_Email;
    QString str_User_Phone;

    // The pane shown as a view of its own (panes 1 to 4), one at a time in slot_Pane.
    QPointer<Face_S_Password> sprite_ChangePassword;
    QPointer<Face_S_Version> sprite_ChangeVersion;
    QPointer<Face_S_ExitTips> sprite_ExitTips;
    QPointer<Face_S_Feedback> sprite_Feedback;
    QPointer<Basic_Tips> sprite_Tips;          // the sync result
    QPointer<Basic_Tips> sprite_UpDataAppTips; // the update check

    int int_StartJugeShowTips = 0; // 1 while the red-dot poll runs
    bool FunFeedbackWaiting() const { return int_WaitHook != 0; }

    // Pane operations, also for tests.
    void FunRemoveFace();
    void FunShowChangePassword();
    void FunShowChangeVersion();
    void FunShowExitTips();
    void FunShowFeedback();

private:
    void FunHookMenu();
    void FunJugeShowBtn1();
    void FunJugeShowBtn2();
    void FunMenuClick(int entry);
    void FunSwitch(int pane);
    Clip *FunPart(const QString &path) const;
    void FunExitUser();

    // the profile pane
    void FunShowInformation();
    void FunShowSex();
    void FunShowScreen();
    void FunFillInformation();
    void SaveBtn();
    void SexBtn(int value);
    void ChangeScreenBtn(int value);
    void FunInformationTips(const QString &text);
    void FunProfileForm(bool on);
    std::optional<double> FunLiftReference(const QString &field) const;
    InputField *FunInformationInput(const QString &path) const;

    // the about pane and the update check
    void FunShowAboutUs();
    void FunShowUpDataAppTips();

    // the data sync
    void FunSynchroData();

    // feedback
    void FunGetFeedbackData();
    void FunJugeShowFeedbackTips();
    void FeedbackBtn();
    void FunShowLiuYan();
    void FunStartFeedbackWait();
    void FunJugeShowFeedback();
    void FunStopFeedbackWait();
    void FunShowFeedbackDot(bool on);
    void FunPlaceFeedbackDot(Clip *entry);

    Basic_SubView slot_Pane{Basic_SubView::Back::Keep}; // the panes leave the back key alone
    Basic_SubView slot_UpDataAppTips;
    std::unique_ptr<Basic_Form> form_Information;
    int int_TipsHook = 0;
    int int_WaitHook = 0;
};
