/*
 * Starts the app and decides which screen comes first. The constructor fills the screen hooks,
 * then gives Face_Start a callback to FunShowStart, which loads the local files and opens either
 * the login or the session. Loaded values travel through the shared Var_Basic fields, so the files
 * have to be read before a screen is chosen. The version check runs alongside: its request goes
 * out during loading, and the reply may open an update dialog whose buttons lead to the download
 * address.
 */
#include "App_Morvel.h"

#include "Ass/Ass_AppVersion.h"
#include "Ass/Ass_EquipmentId.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_Xml.h"
#include "Face/Analysis/Face_A_AddAnswer.h"
#include "Face/Analysis/Face_A_ExplainExam.h"
#include "Face/Face_Start.h"
#include "Local/Local_EquipmentId.h"
#include "Local/Local_Files.h"
#include "Local/Local_SetInformation.h"
#include "Local/Local_UserMessage.h"
#include "Local/Local_Version.h"
#include "Net/Net_Command.h"
#include "Platform/Config.h"
#include "Platform/Stage.h"
#include "Net/Login/Net_L_Login.h"
#include "Show/Show_Analysis.h"
#include "Show/Show_Example.h"
#include "Show/Show_ExampleWrongBook.h"
#include "Show/Show_Login.h"
#include "Show/Show_Main.h"
#include "Show/Show_OtherLoginTips.h"
#include "Show/Show_PictureCut.h"
#include "Show/Show_PictureHandle.h"
#include "Show/Show_PicturePreview.h"
#include "Show/Show_Practice.h"
#include "Show/Show_PracticeMathBook.h"
#include "Show/Show_PracticeOtherBook.h"
#include "Show/Show_Routes.h"
#include "Show/Show_Set.h"
#include "Show/Show_Start.h"
#include "Show/Show_WrongBook.h"
#include "Var/Var_Basic.h"

App_Morvel::App_Morvel()
{
    Var_Basic::AndroidTrack_Type = 16;
    // The routes come before Face_Start, since its callback ends in Show_Routes::Login or
    // Show_Routes::Start and needs those entries filled.
    FunFillRoutes();
    // The filing flow's answer step is the answer editor, its explanation step the recorder.
    if (!Show_Analysis::fun_CreateAddAnswer)
        Show_Analysis::fun_CreateAddAnswer = []() -> Face_A_AddAnswerBase * { return new Face_A_AddAnswer(); };
    // As with the hook above, a creator that is already set is kept; the default goes in just when
    // the hook is empty.
    if (!Show_Analysis::fun_CreateExplainExam)
        Show_Analysis::fun_CreateExplainExam = []() -> Face_A_ExplainExamBase * { return new Face_A_ExplainExam(); };
    // The callback captures this, which holds because face_Start is a member and is destroyed
    // along with the object.
    face_Start = std::make_unique<Face_Start>(1, 13, [this] { FunShowStart(); });
}

// Defaulted here and not in the header, where Face_Start is only forward-declared: unique_ptr
// needs the complete type to delete it.
App_Morvel::~App_Morvel() = default;

void App_Morvel::FunFillRoutes()
{
    // Plain assignments, so a second call overwrites whatever was put into these entries and
    // restores the full table.
    Show_Routes::Login = &Show_Login::FunCreate;
    Show_Routes::Start = &Show_Start::FunCreate;
    Show_Routes::Main = &Show_Main::FunCreate;
    Show_Routes::Set = &Show_Set::FunCreate;
    Show_Routes::WrongBook = &Show_WrongBook::FunCreate;
    Show_Routes::Analysis = &Show_Analysis::FunCreate;
    Show_Routes::Practice = &Show_Practice::FunCreate;
    Show_Routes::PracticeMathBook = &Show_PracticeMathBook::FunCreate;
    Show_Routes::PracticeOtherBook = &Show_PracticeOtherBook::FunCreate;
    Show_Routes::Example = &Show_Example::FunCreate;
    Show_Routes::ExampleWrongBook = &Show_ExampleWrongBook::FunCreate;
    // Picture and PicturePreview lead to the same class by different entry points, FunStart and
    // FunCreate; swapping them would still look plausible here.
    Show_Routes::Picture = &Show_PicturePreview::FunStart;
    Show_Routes::PicturePreview = &Show_PicturePreview::FunCreate;
    Show_Routes::PictureCut = &Show_PictureCut::FunCreate;
    Show_Routes::PictureHandle = &Show_PictureHandle::FunCreate;
    Show_Routes::OtherLoginTips = &Show_OtherLoginTips::FunCreate;
    // A sign-in that finds the account last used on another device asks the pupil first; the
    // login command sits below the screens and reaches the prompt through its own hook.
    Net_L_Login::fun_ShowOtherLogin = [](std::function<void()> next) { Show_Routes::OtherLoginTips(std::move(next)); };
}

void App_Morvel::FunShowStart()
{
    // Must run first: the test below reads User_Local_ values that the user file supplies.
    FunStartGetData();
    // Either condition alone leads to the login. A stored login type of 2 with LoginHasFirst 0
    // goes straight to the session, while the same type with LoginHasFirst 1 goes to the login.
    if (Var_Basic::User_Local_LoginType == 0 || Var_Basic::User_Local_LoginHasFirst == 1) {
        // Records the way in, 0 for the login and 1 for the direct start, and is set before the
        // screen opens so that the screen can already read it.
        Var_Basic::Login_StartShowType = 0;
        FunShowLogin();
    } else {
        Var_Basic::Login_StartShowType = 1;
        FunShowBrakmor();
    }
}

void App_Morvel::FunStartGetData()
{
    // The settings load may turn the stage, so it has to finish before FunShowStart opens the
    // first screen.
    FunGetUserMessage();
    FunGetSetInformation();
    if (Var_Basic::App_Type == 1)
        FunGetAppVersion();
    FunGetEquipmentId();
    // What killed writes of earlier runs left behind goes, off the app thread.
    Basic_Local::FunCleanLeftovers();
}

void App_Morvel::FunGetUserMessage()
{
    Local_Files::FunLoad(Var_Basic::Local_UserMessage_Address, Local_UserMessage::FunGet,
                         Local_UserMessage::FunDefaults, Local_UserMessage::FunSave, Local_UserMessage::FunScrub);
    // Copies the stored account into the running one, so this has to follow the load. FunShowStart
    // tests the User_Local_ fields, not these copies.
    Var_Basic::User_Id = Var_Basic::User_Local_Id;
    Var_Basic::User_NickName = Var_Basic::User_Local_NickName;
    Var_Basic::User_Sex = Var_Basic::User_Local_Sex;
    Var_Basic::User_Name = Var_Basic::User_Local_Name;
    Var_Basic::User_Grade_Id = Var_Basic::User_Local_GradeId;
    Var_Basic::User_Grace_Semester = Var_Basic::User_Local_GraceSemester;
    Var_Basic::User_Password = Var_Basic::User_Local_Password;
    Var_Basic::User_LoginHasFirst = Var_Basic::User_Local_LoginHasFirst;
}

void App_Morvel::FunGetSetInformation()
{
    Local_Files::FunLoad(Var_Basic::Local_SetInformation_Address, Local_SetInformation::FunGet,
                         Local_SetInformation::FunDefaults, Local_SetInformation::FunSave);
    // Set after the load, so both marks start the run at 0 whatever the file brought in.
    Var_Basic::Tips_HasShow_StartFace = 0;
    Var_Basic::Tips_HasShow_PracticeFace = 0;
    // The saved orientation.
    if (Var_Basic::SetScreen_Type == 0 && Var_Basic::Screen_Direction == 1) {
        // The stage turns just when the saved and current values differ: saved 0 with current 1
        // gives 0, saved 1 with current 0 gives 1, and equal values leave it alone.
        Var_Basic::Screen_SetDirection(0);
        if (Platform::Config::desktopBuild())
            Basic_Parents::FunChangeScreen(Var_Basic::Screen_Height, Var_Basic::Screen_Width);
    } else if (Var_Basic::SetScreen_Type == 1 && Var_Basic::Screen_Direction == 0) {
        Var_Basic::Screen_SetDirection(1);
    }
}

void App_Morvel::FunGetAppVersion()
{
    try {
        Var_Basic::Version_Instal =
            Basic_Xml::FunText(Basic_Local::FunGetInstalXML(QStringLiteral("Version.xml")), QStringLiteral("version"));
    } catch (...) {
        // A Version.xml that cannot be read leaves the installed version empty and does not stop
        // the start.
        Var_Basic::Version_Instal.clear();
    }
    // Version_Tips holds the last version announced by an optional update dialog. It is loaded
    // before the request goes out because FunVersionReply compares the reply with it.
    Local_Files::FunLoad(
        Var_Basic::Local_AppVersion_Address, Local_Version::FunGet, [] { Var_Basic::Version_Tips.clear(); },
        Local_Version::FunSave);
    auto check = Net_Command::FunStart(QStringLiteral("<user.Vs_GetVs><success>1</success></user.Vs_GetVs>"),
                                       Basic_Guard::FunWhile(this, [this](const QDomElement &reply) {
                                           FunVersionReply(Basic_Xml::FunText(reply, QStringLiteral("version")),
                                                           Basic_Xml::FunText(reply, QStringLiteral("url")));
                                       }));
    check->obj_Scope = Net_Scope::None; // asked before any session opens
}

void App_Morvel::FunVersionReply(const QString &version, const QString &url)
{
    // Stored even when a dialog is already open; its button reads the address at the moment it is
    // pressed and so uses the latest one.
    Var_Basic::Version_Net = version;
    Var_Basic::Version_Net_Address = url;
    if (FunVersionTipsShown())
        return; // at most one update dialog a run
    const int newer = Ass_AppVersion::FunCompare(Var_Basic::Version_Net, Var_Basic::Version_Instal);
    // Result 2 opens the dialog whatever Version_Tips holds. Result 1 opens it once per version:
    // with Version_Tips at "1.2", a reply of "1.2" stays silent and "1.3" is announced and
    // remembered.
    if (newer == 2) {
        Var_Basic::Version_NetImportant = 1;
        FunShowVersionTips();
    } else if (newer == 1 && Var_Basic::Version_Tips != Var_Basic::Version_Net) {
        Var_Basic::Version_NetImportant = 0;
        // Remembered before the dialog opens, so cancelling it still counts as having been told
        // about this version.
        Var_Basic::Version_Tips = Var_Basic::Version_Net;
        Local_Files::FunTrySave(Local_Version::FunSave);
        FunShowVersionTips();
    }
}

void App_Morvel::FunGetEquipmentId()
{
    // The fallback makes a fresh id with FunAss, where the version load falls back to an empty
    // text.
    Local_Files::FunLoad(
        Var_Basic::Local_EquipmentId_Address, Local_EquipmentId::FunGet,
        [] { Var_Basic::Equipment_Id = Ass_EquipmentId::FunAss(); }, Local_EquipmentId::FunSave);
}

void App_Morvel::FunShowLogin()
{
    Show_Routes::Login([] {});
}

void App_Morvel::FunShowBrakmor()
{
    Show_Routes::Start([] {});
}

void App_Morvel::FunShowVersionTips()
{
    // The button order matters to FunVersionTipsBtn: the optional dialog has cancel at 0 and
    // update at 1, the important one has update alone at 0. Version_NetImportant must be set
    // before this call.
    const bool important = Var_Basic::Version_NetImportant == 1;
    slot_VersionTips.FunOpenTips(
        important ? QStringLiteral("有重要更新，请更新") : QStringLiteral("有更新，请更新"),
        important ? QStringList{QStringLiteral("更 新")}
                  : QStringList{QStringLiteral("取 消"), QStringLiteral("更 新")},
        [this](int chosen) { FunVersionTipsBtn(chosen); }, [this] { FunExitVersionTips(); });
}

void App_Morvel::FunVersionTipsBtn(int chosen)
{
    // The index is not looked at here, since this dialog has a single button.
    if (Var_Basic::Version_NetImportant == 1) {
        Stage::instance()->openUrl(Var_Basic::Version_Net_Address); // the dialog stays
        return;
    }
    // The optional dialog closes for either button; index 1 then opens the address as well.
    FunRemoveVersionTips();
    if (chosen == 1)
        Stage::instance()->openUrl(Var_Basic::Version_Net_Address);
}

void App_Morvel::FunExitVersionTips()
{
    if (Var_Basic::Version_NetImportant == 1)
        return; // the blocking dialog ignores the back key
    FunRemoveVersionTips();
}
