// Every screen of every road, at six screens (two phones upright and across, a tablet and
// the desktop window), with the longest texts they hold in real use: each screen must read
// whole and leave every control it shows reachable (GuiTest::checkScreen), and each is
// written as a screenshot (CUOTIBEN_SCREENS) to be looked at.
#include "AppStart.h"
#include "EditorTest.h"
#include "GuiTest.h"
#include "SettingsTest.h"
#include "StandIn.h"
#include "StandInScript.h"
#include "TestEnv.h"

#include "BuildSettings.h"
#include "Basic/Basic_Loading.h"
#include "Face/Analysis/Face_A_AddAnswer.h"
#include "Face/Clip_ClickProblemTips.h"
#include "Face/Analysis/Face_A_ExplainExam.h"
#include "Face/Example/Face_E_WrongBook.h"
#include "Face/Answer/Face_A_Keyboard.h"
#include "Local/Local_SetInformation.h"
#include "Local/Local_UserMessage.h"
#include "Platform/Clip.h"
#include "Platform/Clock.h"
#include "Platform/InputField.h"
#include "Platform/PictureSource.h"
#include "Platform/Stage.h"
#include "Platform/Tween.h"
#include "Platform/SoundOut.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"
#include "Var/Var_Picture.h"

#include <QFile>
#include <QPainter>
#include <QtTest>

namespace {
// The longest texts of real use, put into the default script: unit names of 20 characters,
// reasons that wrap, a remark of 30 and a unit of 20 characters in an answer, a subject of
// five, a long nickname, long feedback and a long print comment.
const QList<QPair<QString, QString>> kLonger = {
    {"第一单元 乘法", "第一单元 两位数乘两位数的笔算乘法练习"},
    {"第二单元 减法", "第二单元 退位减法与加减混合运算的练习题"},
    {"第一单元 识字", "第一单元 识字与写字以及看拼音写出的词语"},
    {"第二单元 课文", "第二单元 课文的朗读背诵与阅读理解训练"},
    {"第一单元 加法", "第一单元 十以内的加法与二十以内的进位加"},
    {"第三单元 图形", "第三单元 认识图形与平面图形的拼组游戏"},
    {"<rsnname>概念不清</rsnname>", "<rsnname>概念理解得不够清楚</rsnname>"},
    {"<rsnname>记忆错误</rsnname>", "<rsnname>公式定理与基本概念的记忆出现错误</rsnname>"},
    {"<rsnname>方法不对</rsnname>", "<rsnname>解题的方法选择不对</rsnname>"},
    {"<rsnname>审题不清</rsnname>", "<rsnname>审题不仔细漏看条件</rsnname>"},
    {"<rsnids>2-21</rsnids>", "<rsnids>1-12</rsnids>"},
    {"0,s:30,-1,|", "0,s:30,-1,先把十位上的数相加再把个位上的数相加最后合起来就对了|"},
    {"0,s:42,-1,|", "0,s:42,-1,|0,u:千克每立方米与克每立方厘米的换算单位,-1,|"},
    {"<nickname>小明</nickname>", "<nickname>爱学习的小明同学</nickname>"},
    {"<comments>第一单元复习</comments>", "<comments>第一单元乘法与第二单元减法的期末复习</comments>"},
    {"<ask>希望能加上化学的课本。</ask>",
     "<ask>希望能加上化学和生物的课本，还有初中物理的人教版和北师大版，谢谢你们！</ask>"},
    {"<csid>2</csid><csname>数学</csname><bb>0</bb>", "<csid>2</csid><csname>数学</csname><bb>12</bb>"},
    {"<csname>英语</csname><bb>0</bb><allbb>12,15|31-30</allbb>",
     "<csname>英语</csname><bb>0</bb><allbb>12,15|31-30</allbb><logoimg>covers/yy-rj.jpg,covers/yy-wy1.jpg|covers/"
     "yy-wy3.jpg</logoimg></pcs><pcs><csid>7</csid><csname>道德与法治</csname><bb>0</bb><allbb>12</allbb>"},
};

// Puts the pairs of kLonger in one after the other, each over the whole text. A replacement isn't
// searched again by its own pair, so "第一单元 识字" grows once although its longer form begins with the
// same words; a second call on the result would lengthen it again. A pair whose short text no
// longer occurs in the script changes nothing and reports nothing, so these pairs must follow the
// script's wording.
QString longer(QString text)
{
    // The pairs run in list order and a later pair sees what earlier ones wrote, so a new pair
    // must not match part of a longer text above it unless that is wanted.
    for (const auto &[from, to] : kLonger)
        text.replace(from, to);
    return text;
}

// The names by which the roads pick a book. The pairs above that touch 数学 leave the name itself
// unchanged, so the look-up still finds it.
const QString kMaths = QStringLiteral("数学");
const QString kChinese = QStringLiteral("语文");

// Ends what slides at once: the app's clock jumps ahead for each frame tick (a slide that
// ends may start the next one), then runs on as it does.
void endSlides()
{
    // The start time is read once and each step is counted from it: the first tick sees 10 seconds
    // later, the second 20, up to 200 seconds at the twentieth.
    const QDateTime from = QDateTime::currentDateTime();
    // Stops as soon as no tween runs, and after 20 ticks at the latest, so a movement that keeps
    // restarting cannot hold up the test.
    for (int i = 1; i <= 20 && Platform::Tween::runningCount() > 0; ++i) {
        Platform::Clock::setFixed(from.addSecs(10 * i));
        Platform::Stage::instance()->tickNow();
    }
    // Gives up the fixed time whether or not anything was sliding; otherwise the app's clock would
    // stand still at the last jump for the rest of the road.
    Platform::Clock::setFixed(std::nullopt);
}

// A part shown now, tapped once nothing slides.
bool tapShown(const QString &path)
{
    // Returns false when the part doesn't appear in time, so the QVERIFY around the call fails at
    // the step that was waiting for it.
    if (!GuiTest::waitShown(path))
        return false;
    // Comes between the wait and the tap because a part can count as shown while it is still
    // moving; after this the tap meets it where it comes to rest.
    endSlides();
    return GuiTest::tap(path);
}
} // namespace

class TestScreens : public QObject {
    Q_OBJECT
    StandIn server;

    // The six screens, in pixels; the empty size is the desktop window.
    static void sizes()
    {
        // The column name must match the variable in each road's QFETCH(QSize, screen), which
        // looks the value up by that name and type.
        QTest::addColumn<QSize>("screen");
        // The row's tag becomes the end of the screenshot's name in look(), so tags must stay
        // distinct and fit for a file name.
        QTest::newRow("540x960") << QSize(540, 960);
        QTest::newRow("960x540") << QSize(960, 540);
        QTest::newRow("720x1280") << QSize(720, 1280);
        QTest::newRow("1280x720") << QSize(1280, 720);
        QTest::newRow("1024x768") << QSize(1024, 768);
        // A default QSize is invalid rather than 0x0, and it is handed on as it is to the helpers
        // that start the app.
        QTest::newRow("desktop") << QSize();
    }
    // Checks the screen and writes it as <name>-<size>.
    static void look(const QString &name)
    {
        // Must come before the picture is taken, or it would catch a panel halfway. The loop after
        // it ticks at most kLastFrame + 1 times and stops earlier once the hint has gone.
        endSlides();
        // The double-tap hint plays for a moment over a problem held sideways: the screen as
        // it then stays.
        for (int i = 0; i <= Clip_ClickProblemTips::kLastFrame && GuiTest::shown(QStringLiteral("mc_ClickProblemTips"));
             ++i)
            Platform::Stage::instance()->tickNow();
        // The name "choice-exit" in the row "540x960" gives "screens-choice-exit-540x960". Two
        // calls with the same name in one row would share one picture name, so each name is used
        // for one state only.
        GuiTest::screenshot(QStringLiteral("screens-") + name + QLatin1Char('-') +
                            QString::fromLatin1(QTest::currentDataTag()));
    }
    // The first-use tips of the main screen, the browse view and the maths book closed for
    // good, as after a few runs.
    static bool noTips()
    {
        // Has to run before the app starts, as mainScreen(screen) does it. The counts are set
        // after FunDefaults and before FunSave, so the defaults don't overwrite them and the
        // stored settings hold them. A road that wants a tip puts its count back to 0 afterwards,
        // as browse() and mathsBook() do. The result is always true, only so that the call fits
        // into a chain of conditions.
        Var_Basic::Reset(1, 13);
        Local_SetInformation::FunDefaults();
        Var_Basic::Tips_StartFace_Num = Var_Basic::Tips_PracticeFace_Num = 10;
        Var_Basic::Tips_SeeFace_Num = 5;
        Local_SetInformation::FunSave();
        return true;
    }
    // The picture used as every camera shot here: 1200x900 in a pale colour with a white block of
    // 800x300 at (200, 300). The block ends at x 1000 and y 600, which leaves 200 pixels at each
    // side and 300 above and below.
    static QImage photo()
    {
        QImage img(1200, 900, QImage::Format_RGB32);
        img.fill(QColor(0xE7F1F8));
        QPainter p(&img);
        p.fillRect(200, 300, 800, 300, Qt::white);
        return img;
    }
    // Returns false when serving fails, a script file can't be opened or its text can't be loaded;
    // init() then fails and Qt Test skips the road for that row.
    bool serveLongTexts()
    {
        // The plain replies are served first and the lengthened script is loaded after them, so
        // the long texts are the last ones given to the server.
        if (!AppStart::serve(server))
            return false;
        // The parts are read from the source tree, whose path is fixed at build time, so the test
        // needs that folder on the machine it runs on.
        for (const QString &part : StandInScript::parts()) {
            QFile f(QStringLiteral(CUOTIBEN_SOURCE_DIR "/tools/script/") + part + QStringLiteral(".xml"));
            if (!f.open(QIODevice::ReadOnly) ||
                !StandInScript::loadText(server, longer(QString::fromUtf8(f.readAll())), nullptr))
                return false;
        }
        return true;
    }
    // The stored pupil at the main screen with the session's lists in, first-use tips closed
    // unless asked for.
    static bool mainScreen(const QSize &screen)
    {
        // The order counts: the tip counts are stored, then the app starts, then everything under
        // way comes to rest. A failing step skips the ones after it. The slot mainScreen() below
        // shares the name but takes no argument, and Qt Test runs only the slots.
        return noTips() && AppStart::mainScreen(screen) && GuiTest::settle();
    }

private slots:
    // Runs once before all roads. If a check fails here, Qt Test runs none of them.
    void initTestCase()
    {
        TestEnv::initApp();
        // Only the sounds' lengths, positions and ends count here: none goes to the sound server.
        Platform::TestSoundOut::install();
        // The server stays up for the whole run; only its replies are loaded again for each row.
        QVERIFY(server.start());
    }
    // Storage and replies are set up again for each row, because roads change both: login()
    // replaces a reply on the shared server, and settings() changes the password.
    void init()
    {
        TestEnv::freshStorage();
        QVERIFY(serveLongTexts());
    }
    // Runs after a road that stopped at a failed check too, so it can't rely on the road having
    // reached its end. Requests still held are let go before the app is stopped.
    void cleanup()
    {
        for (int i = 0; i < server.heldCount(); ++i)
            server.release(i);
        GuiTest::stopApp();
    }

    // ------------------------------------------------------------ signing in

    void introduction_data() { sizes(); }
    // Relies on the fresh storage of init(): with nothing stored the app opens on its
    // introduction. The later roads use helpers that take them past it.
    void introduction()
    {
        QFETCH(QSize, screen);
        GuiTest::startApp(screen);
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_Introduction")));
        look(QStringLiteral("introduction"));
    }

    void choice_data() { sizes(); }
    void choice()
    {
        QFETCH(QSize, screen);
        QVERIFY(GuiTest::startAtChoice(screen));
        look(QStringLiteral("choice"));
        // The back key at the sign-in choice doesn't leave at once but opens a question, which is
        // the second state to look at.
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("t_Tips")));
        look(QStringLiteral("choice-exit"));
    }

    void login_data() { sizes(); }
    // Signs in by hand through the form, as the prompt about another device comes only from the
    // reply to a sign-in.
    void login()
    {
        QFETCH(QSize, screen);
        QVERIFY(GuiTest::startAtChoice(screen));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_LoginBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_Login")));
        look(QStringLiteral("login"));
        // Signed in from another device: the prompt and its two long choices.
        server.reply(QStringLiteral("user.LGN_Guid"),
                     QStringLiteral("<user.LGN_Guid><success>1</success><uid>57</uid><ssid>s</ssid><firstlogin>0</"
                                    "firstlogin><syn>0</syn></user.LGN_Guid>"));
        // The cast gives null both when the part is missing and when it is something other than an
        // input field; the check below covers both before either pointer is used.
        InputField *name = dynamic_cast<InputField *>(GuiTest::find(QStringLiteral("l_Login.txt_UserName")));
        InputField *password = dynamic_cast<InputField *>(GuiTest::find(QStringLiteral("l_Login.txt_Password")));
        QVERIFY(name && password);
        name->setText(QStringLiteral("xiaoming"));
        password->setText(QStringLiteral("pw-1"));
        // The reply above must be in place before this tap, which sends the sign-in.
        QVERIFY(GuiTest::tap(QStringLiteral("l_Login.mc_LoginBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("t_Tips")));
        look(QStringLiteral("login-other-device"));
    }

    void registration_data() { sizes(); }
    // Looks at the empty form only; nothing is entered or sent.
    void registration()
    {
        QFETCH(QSize, screen);
        QVERIFY(GuiTest::startAtChoice(screen));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_RegisterBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_Register")));
        look(QStringLiteral("register"));
    }

    // A guest's first start: the profile form, then the main screen with its first-use tip.
    void profile_data() { sizes(); }
    // Doesn't go through mainScreen(screen), which would store the tips as already seen; with
    // fresh storage the main screen still shows its first one.
    void profile()
    {
        QFETCH(QSize, screen);
        QVERIFY(GuiTest::startAtChoice(screen));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_StrollBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_RegisterOver")));
        look(QStringLiteral("profile"));
        // Grade and term are both chosen before the finish button is tapped, as the form is left
        // only from there.
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Grade1.mc_Grade2")));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Semester1")));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_FinishBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main.mc_Tips")));
        // The session's lists arrive after the main screen has opened, so the picture waits up to
        // ten seconds for them; otherwise it could show a shelf still being filled.
        QVERIFY(GuiTest::waitFor(AppStart::listsIn, 10000));
        QVERIFY(GuiTest::settle());
        look(QStringLiteral("main-tip"));
    }

    // ------------------------------------------------------------ main screen

    void mainScreen_data() { sizes(); }
    void mainScreen()
    {
        QFETCH(QSize, screen);
        QVERIFY(mainScreen(screen));
        look(QStringLiteral("main"));
        // The first press opens the exit question, and the second, after the picture, closes it
        // again, so that the busy notice is seen over the plain main screen.
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("t_Tips")));
        look(QStringLiteral("main-exit"));
        GuiTest::back();
        // The notice is put up directly, with no request behind it, so nothing would take it down;
        // FunRemove must follow once it has been looked at.
        Basic_Loading::FunShow(QStringLiteral("加载其他同学书本数据中..."));
        look(QStringLiteral("busy"));
        Basic_Loading::FunRemove();
    }

    // ------------------------------------------------------------ settings

    void settings_data() { sizes(); }
    // Walks the menu entry by entry in one session, so each pane opens after the one before it and
    // whatever lies over the menu must be closed first.
    void settings()
    {
        QFETCH(QSize, screen);
        QVERIFY(noTips());
        QVERIFY(SettingsTest::open(screen));
        look(QStringLiteral("settings-profile"));
        QVERIFY(SettingsTest::menu("mc_ChangePasswordBtn"));
        // The old password must be the stored pupil's, "pw-1", and the two new entries must agree,
        // so that the pane ends with its success text.
        QVERIFY(SettingsTest::enter(QStringLiteral("set_Password.mc_Show.txt_OldPassword"), QStringLiteral("pw-1")));
        QVERIFY(SettingsTest::enter(QStringLiteral("set_Password.mc_Show.txt_Password1"), QStringLiteral("pw-2")));
        QVERIFY(SettingsTest::enter(QStringLiteral("set_Password.mc_Show.txt_Password2"), QStringLiteral("pw-2")));
        QVERIFY(GuiTest::tap(QStringLiteral("set_Password.mc_ChangeBtn")));
        // The text depends on the server's reply, so the comparison is repeated until it holds or
        // Qt Test's time limit passes.
        QTRY_COMPARE(SettingsTest::text(QStringLiteral("set_Password.mc_Show.txt_Tips")),
                     QStringLiteral("修改密码成功"));
        look(QStringLiteral("settings-password"));
        QVERIFY(SettingsTest::menu("mc_ChangeVersionBtn"));
        look(QStringLiteral("settings-textbook"));
        QVERIFY(SettingsTest::menu("mc_UpDataBtn"));
        QVERIFY(GuiTest::waitShown(QStringLiteral("t_Tips")));
        look(QStringLiteral("settings-sync"));
        // The sync ends in a dialog over the settings. It is closed, and its going awaited, before
        // the next menu entry is tapped.
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn0")));
        QVERIFY(GuiTest::waitFor([] { return !GuiTest::shown(QStringLiteral("t_Tips")); }));
        QVERIFY(SettingsTest::menu("mc_FeedbackBtn"));
        QVERIFY(GuiTest::settle());
        look(QStringLiteral("settings-feedback"));
        QVERIFY(SettingsTest::menu("mc_AboutUsBtn"));
        look(QStringLiteral("settings-about"));
        // A guest who still has the initial password: the hint over the password field.
        Var_Basic::User_Name_CanChange = 1;
        // The hint needs both conditions: a name that can still be changed and the initial
        // password. They are set before the entry is tapped, so they already hold when the pane is
        // built.
        Var_Basic::User_Password = QString::fromLatin1(BuildSettings::GuestPassword);
        QVERIFY(SettingsTest::menu("mc_RegisterBtn"));
        QVERIFY(GuiTest::shown(QStringLiteral("set_ExitTips.mc_OrdinaryLogin.mc_TextTips")));
        look(QStringLiteral("settings-logout"));
    }

    // ------------------------------------------------------------ the wrong-question book

    void wrongBook_data() { sizes(); }
    // One session through the book, its group list, the print form and the print history; the
    // later steps rely on the card ticked on the way.
    void wrongBook()
    {
        QFETCH(QSize, screen);
        QVERIFY(mainScreen(screen));
        QVERIFY(AppStart::wrongBook(kMaths));
        QVERIFY(GuiTest::waitShown(QStringLiteral("mc_Exam0.mc_ExamBtn")));
        QVERIFY(GuiTest::settle());
        look(QStringLiteral("wrongbook"));
        // The button for the group list isn't shown at every size, so these steps run only where
        // it is. The second tap closes the list again, which would otherwise lie over the cards
        // needed next.
        if (GuiTest::shown(QStringLiteral("face_WrongBook.mc_ShowScreeningBtn"))) {
            QVERIFY(tapShown(QStringLiteral("face_WrongBook.mc_ShowScreeningBtn")));
            look(QStringLiteral("wrongbook-groups"));
            QVERIFY(tapShown(QStringLiteral("face_WrongBook.mc_ShowScreeningBtn")));
        }
        // The print form for a ticked card, then the print history.
        QVERIFY(tapShown(QStringLiteral("face_WrongBook.mc_ChooseBtn.mc_PrintBtn")));
        // A card is ticked before the selection is finished, so that the print form has a problem
        // to print.
        QVERIFY(tapShown(QStringLiteral("mc_Exam0.mc_ChooseBtn")));
        look(QStringLiteral("wrongbook-print-ticks"));
        QVERIFY(tapShown(QStringLiteral("mc_ChooseFinish.mc_PrintBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("wrongbook_Print.mc_Print")));
        look(QStringLiteral("wrongbook-print"));
        QVERIFY(tapShown(QStringLiteral("face_WrongBook.mc_ChooseBtn.mc_HistoryBtn")));
        // The history is fetched behind the busy notice; without this wait the picture could show
        // the notice instead of the list.
        QVERIFY(GuiTest::waitFor([] { return !Basic_Loading::FunIsShown(); }));
        QVERIFY(GuiTest::settle());
        look(QStringLiteral("wrongbook-history"));
    }

    // A filed problem of 语文 with its answer (a remark of 30 and a unit of 20 characters), a
    // two-line wrong reason and an explanation: the first-use tip, the answer, an attempt with
    // the verdict, and the replay.
    void browse_data() { sizes(); }
    void browse()
    {
        QFETCH(QSize, screen);
        QVERIFY(mainScreen(screen));
        // Must follow mainScreen(screen), which sets this count to 5, and come before the problem
        // is opened; set earlier it would be overwritten and the tip would stay away.
        Var_Basic::Tips_SeeFace_Num = 0;
        QVERIFY(AppStart::wrongBook(kChinese));
        QVERIFY(tapShown(QStringLiteral("mc_Exam0.mc_ExamBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("face_BrowseExam.mc_TextTips")));
        QVERIFY(GuiTest::settle());
        look(QStringLiteral("browse-tip"));
        QVERIFY(tapShown(QStringLiteral("face_BrowseExam.mc_ShowAnswerBtn")));
        QVERIFY(GuiTest::settle());
        look(QStringLiteral("browse-answer"));
        QVERIFY(tapShown(QStringLiteral("face_BrowseExam.mc_ShowDoExamBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("a_AddAnswer.mc_ShowKeyboard")));
        look(QStringLiteral("browse-attempt"));
        // The attempt is finished without an entry: only the verdict panel that follows is of
        // interest here.
        QVERIFY(tapShown(QStringLiteral("a_AddAnswer.mc_Control.mc_FinishBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("face_BrowseExam.mc_FinishChoose.mc_MasterBtn")));
        look(QStringLiteral("browse-verdict"));
        QVERIFY(tapShown(QStringLiteral("face_BrowseExam.mc_ShowExplainBtn")));
        // The player has a longer limit of ten seconds, and the busy notice must have gone too
        // before the picture is taken.
        QVERIFY(GuiTest::waitShown(QStringLiteral("face_PlayVideo"), 10000));
        QVERIFY(GuiTest::waitFor([] { return !Basic_Loading::FunIsShown(); }));
        look(QStringLiteral("player"));
    }

    // ------------------------------------------------------------ the capture road

    // Two shots: the preview, the crop view with its subjects and the shots' "上一张" and
    // "下一张", the pieces, and the cover view with "处理下一张".
    void capture_data() { sizes(); }
    void capture()
    {
        QFETCH(QSize, screen);
        // Replaces the camera before the app starts, so that each tap on a shoot button takes the
        // next queued picture and no device is needed.
        Platform::TestPictureSource *source = Platform::TestPictureSource::install();
        QVERIFY(mainScreen(screen));
        const QImage shot = photo();
        source->arr_Queued = {Platform::TestPictureSource::image(shot)};
        QVERIFY(GuiTest::tap(QStringLiteral("f_Main.mc_PatBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("p_Preview")));
        // The queue is assigned anew, not added to, so each shot gets its picture just before the
        // tap that takes it. The road uses three: two shots in the preview and one for the second
        // piece.
        source->arr_Queued = {Platform::TestPictureSource::image(shot)};
        QVERIFY(GuiTest::tap(QStringLiteral("p_Preview.mc_PatPictureBtn")));
        // The preview was already on screen at the first shot, so only the count going to 2 tells
        // that the second has arrived.
        QVERIFY(GuiTest::waitFor([] { return Var_Picture::Pat_Num == 2; }));
        QVERIFY(GuiTest::settle());
        look(QStringLiteral("preview"));
        QVERIFY(GuiTest::tap(QStringLiteral("p_Preview.mc_HandlePictureBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("p_Cut")));
        QVERIFY(GuiTest::settle());
        look(QStringLiteral("crop"));
        QVERIFY(tapShown(QStringLiteral("mc_ChooseSubject.mc_Subject1")));
        // "拼图" with a second picture: two pieces, listed by "确定".
        source->arr_Queued = {Platform::TestPictureSource::image(shot)};
        QVERIFY(tapShown(QStringLiteral("p_Cut.mc_ContinueBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("p_Cut.mc_Jigsaw_Tips")));
        QVERIFY(GuiTest::settle());
        look(QStringLiteral("crop-pieces"));
        QVERIFY(tapShown(QStringLiteral("p_Cut.mc_YesBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("p_CutShow")));
        QVERIFY(GuiTest::settle());
        look(QStringLiteral("pieces"));
        QVERIFY(tapShown(QStringLiteral("p_CutShow.mc_YesBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("p_Handle")));
        QVERIFY(GuiTest::settle());
        look(QStringLiteral("cover"));
        // Drops the test source, so that a later road doesn't take its pictures from the one
        // installed here.
        Platform::PictureSource::setForTests(nullptr);
    }

    // ------------------------------------------------------------ filing

    // The unfiled English problem: editions, the volumes of 外研版, the units, the reasons,
    // then the answer editor and the explanation recorder.
    void filing_data() { sizes(); }
    // Files one problem step by step: each choice opens the next list, so the order of taps is
    // fixed. Edition 1 leads to its volumes, volume 1 and a confirmation to the units, a unit to
    // the reasons.
    void filing()
    {
        QFETCH(QSize, screen);
        QVERIFY(mainScreen(screen));
        QVERIFY(AppStart::wrongBook(QStringLiteral("英语")));
        QVERIFY(tapShown(QStringLiteral("mc_Exam0.mc_ExamBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("mc_VersionBtn1")));
        QVERIFY(GuiTest::settle());
        look(QStringLiteral("filing-editions"));
        QVERIFY(tapShown(QStringLiteral("mc_VersionBtn1")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("mc_SeccendVersionBtn1")));
        QVERIFY(GuiTest::settle());
        look(QStringLiteral("filing-volumes"));
        QVERIFY(tapShown(QStringLiteral("mc_SeccendVersionBtn1")));
        QVERIFY(tapShown(QStringLiteral("btn_Yes")));
        // The units come only after the volume has been confirmed, hence the longer limit; a unit
        // is then picked before going on to the reasons.
        QVERIFY(GuiTest::waitShown(QStringLiteral("mc_UnitBtn0"), 10000));
        QVERIFY(GuiTest::settle());
        QVERIFY(tapShown(QStringLiteral("mc_UnitBtn0")));
        look(QStringLiteral("filing-units"));
        QVERIFY(tapShown(QStringLiteral("btn_Next")));
        QVERIFY(tapShown(QStringLiteral("mc_WrongReasonBtn0")));
        QVERIFY(tapShown(QStringLiteral("mc_SubBtn0")));
        look(QStringLiteral("filing-reasons"));
        QVERIFY(tapShown(QStringLiteral("btn_AddAnswer")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("a_AddAnswer.mc_ShowKeyboard")));
        QVERIFY(GuiTest::settle());
        look(QStringLiteral("filing-editor"));
        // The editor is kept as a plain pointer for the steps below, so it must stay open until
        // the recorder is reached. Its keyboard is checked here as well, because the wait for the
        // crop view reads through it.
        Face_A_AddAnswer *editor = GuiTest::view<Face_A_AddAnswer>();
        QVERIFY(editor && editor->sprite_Keyboard);
        EditorTest::FunKeys(editor, {"draw"});
        QVERIFY(GuiTest::waitShown(QStringLiteral("a_AnswerDraw")));
        // A single stroke of three points, so that the drawing view is seen with something on it
        // and has a drawing to finish with.
        EditorTest::FunStroke({QPointF(120, 300), QPointF(180, 340), QPointF(240, 320)});
        look(QStringLiteral("filing-draw"));
        QVERIFY(tapShown(QStringLiteral("a_AnswerDraw.mc_FinishBtn")));
        // An answer picture: the source popup, then the crop of the shot.
        Platform::TestPictureSource *source = Platform::TestPictureSource::install();
        source->arr_Queued = {Platform::TestPictureSource::image(photo())};
        EditorTest::FunKeys(editor, {"picture"});
        QVERIFY(GuiTest::waitShown(QStringLiteral("a_GetPictureType")));
        look(QStringLiteral("filing-picture"));
        QVERIFY(tapShown(QStringLiteral("a_GetPictureType.mc_Show.mc_PatBtn")));
        // Waits for the crop view that belongs to this editor's keyboard. The capture road has a
        // part named p_Cut too, so the pointer tells more surely than the name which one has
        // opened.
        QVERIFY(GuiTest::waitFor([editor] { return editor->sprite_Keyboard->sprite_CutPicture != nullptr; }));
        QVERIFY(GuiTest::settle());
        look(QStringLiteral("filing-answer-crop"));
        QVERIFY(tapShown(QStringLiteral("p_Cut.mc_YesBtn")));
        Platform::PictureSource::setForTests(nullptr);
        QVERIFY(EditorTest::FunTypeText(editor, QStringLiteral("识字")));
        EditorTest::FunKeys(editor, {"explain"});
        // First the recorder must exist, then its part must be shown; only then does settling and
        // looking at it make sense.
        QVERIFY(GuiTest::waitFor([] { return GuiTest::view<Face_A_ExplainExam>() != nullptr; }));
        QVERIFY(GuiTest::waitShown(QStringLiteral("analysis_ExplainExam")));
        QVERIFY(GuiTest::settle());
        look(QStringLiteral("recorder"));
    }

    // ------------------------------------------------------------ practice

    // The maths practice book with its first-use tip and its unit list; a session on today's
    // problem with its editor and its finish panel; the book after the verdict; the
    // explanation tab.
    void mathsBook_data() { sizes(); }
    void mathsBook()
    {
        QFETCH(QSize, screen);
        QVERIFY(mainScreen(screen));
        // Set after mainScreen(screen), which puts it at 10, so that the book opens with its tip.
        Var_Basic::Tips_PracticeFace_Num = 0;
        // Each round taps the practice button again and gives the book 300 ms to open, so a tap
        // that comes too early is simply repeated. The lambda captures nothing, as kMaths has
        // namespace scope.
        QVERIFY(GuiTest::waitFor([] {
            AppStart::bookButton(kMaths, QStringLiteral("mc_PracticeBtn"));
            return GuiTest::waitShown(QStringLiteral("practice_MathBook"), 300);
        }));
        QVERIFY(GuiTest::waitFor([] { return !Basic_Loading::FunIsShown(); }));
        QVERIFY(GuiTest::settle());
        look(QStringLiteral("mathsbook-tip"));
        // The tip lies over the book and has to be closed before anything below it can be tapped.
        QVERIFY(tapShown(QStringLiteral("practice_MathBook.mc_Tips.mc_Show.mc_YesBtn")));
        // Where the list is behind a button it is opened, looked at and closed again; elsewhere it
        // already stands beside the problems. Both branches write the same name, so each size has
        // its "mathsbook-units" picture.
        if (GuiTest::shown(QStringLiteral("practice_MathBook.mc_ShowScreeningBtn"))) {
            QVERIFY(tapShown(QStringLiteral("practice_MathBook.mc_ShowScreeningBtn")));
            look(QStringLiteral("mathsbook-units"));
            QVERIFY(tapShown(QStringLiteral("practice_MathBook.mc_ShowScreeningBtn")));
        } else {
            look(QStringLiteral("mathsbook-units"));
        }
        QVERIFY(tapShown(QStringLiteral("mc_ExamList.mc_Wrong.mc_StartBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("face_Practice")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("a_AddAnswer.mc_ShowKeyboard"), 10000));
        QVERIFY(GuiTest::settle());
        look(QStringLiteral("practice-editor"));
        QVERIFY(tapShown(QStringLiteral("a_AddAnswer.mc_Control.mc_FinishBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("face_Practice.mc_FinishChoose.btn_Master")));
        QVERIFY(GuiTest::settle());
        look(QStringLiteral("practice-verdict"));
        // Giving the verdict ends the session and leads back to the book, which loads again; hence
        // the long limit and the wait for the busy notice before the picture.
        QVERIFY(tapShown(QStringLiteral("face_Practice.mc_FinishChoose.btn_Master")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("practice_MathBook"), 10000));
        QVERIFY(GuiTest::waitFor([] { return !Basic_Loading::FunIsShown(); }));
        QVERIFY(GuiTest::settle());
        look(QStringLiteral("mathsbook-after"));
        QVERIFY(tapShown(QStringLiteral("practice_MathBook.mc_ExplainBtn")));
        QVERIFY(GuiTest::settle());
        look(QStringLiteral("mathsbook-explained"));
    }

    void otherBook_data() { sizes(); }
    // Opens its book by the same repeated tap as mathsBook(), but 语文 leads to a different practice
    // view.
    void otherBook()
    {
        QFETCH(QSize, screen);
        QVERIFY(mainScreen(screen));
        QVERIFY(GuiTest::waitFor([] {
            AppStart::bookButton(kChinese, QStringLiteral("mc_PracticeBtn"));
            return GuiTest::waitShown(QStringLiteral("practice_OtherBook"), 300);
        }));
        QVERIFY(GuiTest::settle());
        look(QStringLiteral("otherbook"));
    }

    // ------------------------------------------------------------ visiting

    void visit_data() { sizes(); }
    // Reaches the visit through the settings menu, so it calls noTips() itself instead of
    // mainScreen(screen).
    void visit()
    {
        QFETCH(QSize, screen);
        QVERIFY(noTips());
        QVERIFY(SettingsTest::open(screen));
        QVERIFY(SettingsTest::menu("mc_SeeOtherBtn"));
        QVERIFY(GuiTest::waitShown(QStringLiteral("example_Detail"), 10000));
        QVERIFY(GuiTest::waitFor([] { return !Basic_Loading::FunIsShown(); }));
        QVERIFY(GuiTest::settle());
        look(QStringLiteral("visit-home"));
        QVERIFY(tapShown(QStringLiteral("mc_BookMask.mc_ShowBook.mc_Book0.mc_WrongBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("example_WrongBook")));
        QVERIFY(GuiTest::settle());
        look(QStringLiteral("visit-book"));
        // A problem of the first unit, with its answer and explanation.
        Face_E_WrongBook *book = GuiTest::view<Face_E_WrongBook>();
        QVERIFY(book);
        // The unit is chosen by a direct call, so this step doesn't depend on whether its button
        // is in view at this size. The pointer is checked just before, and the list that follows
        // is awaited before a problem is tapped.
        book->UnitBtn(2);
        QVERIFY(GuiTest::waitFor([] { return !Basic_Loading::FunIsShown(); }));
        QVERIFY(GuiTest::settle());
        QVERIFY(tapShown(QStringLiteral("example_WrongBook.mc_ExamList.mc_Exam0.mc_ExamBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("example_SeeExam")));
        QVERIFY(GuiTest::waitFor([] { return !Basic_Loading::FunIsShown(); }));
        QVERIFY(GuiTest::settle());
        look(QStringLiteral("visit-problem"));
        // The answer is opened only after the problem itself has been looked at, as it changes the
        // same view.
        QVERIFY(tapShown(QStringLiteral("example_SeeExam.mc_ShowAnswerBtn")));
        QVERIFY(GuiTest::settle());
        look(QStringLiteral("visit-answer"));
    }
};

// Supplies main() and runs the slots in the order of their declaration. The moc file is included
// at the end because a class with Q_OBJECT defined in a .cpp file needs its generated code in the
// same unit.
QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
