// The textbook pane on its own, shown on the screen stack as the settings view shows it:
// grade and term, the grade change, the subject row, editions and books, covers, saving.
#include "AppStart.h"
#include "GuiTest.h"
#include "Basic/Basic_Events.h"
#include "StandIn.h"
#include "StandInScript.h"
#include "TestEnv.h"
#include "Basic/Basic_Parents.h"
#include "Face/Set/Face_S_Version.h"
#include "Platform/Clip.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QtTest>

namespace {
// Lists of one group belong together by index, and the two counts have to match their lengths.
// Editions and books share the Version table: 12 to 15 are editions, 31, 30 and 33 books. In an
// offer a comma parts the editions, a bar leads to the books of one edition and a dash parts
// those: "12,15|31-30-33" offers 12 without books and 15 with three.
void catalogue()
{
    Var_Main::Version_Id = {"12", "13", "14", "15", "31", "30", "33"};
    Var_Main::Version_Name = {"人教版", "北师大版", "苏教版", "外研版", "必修一", "必修二", "选修一"};
    Var_Main::Version_Num = 7;
    Var_Main::Subject_Id = {"1", "2", "3"};
    Var_Main::Subject_Name = {"语文", "数学", "英语"};
    // The current choice of each subject, written like one entry of an offer. "0" stands for none,
    // so here only the first subject has an edition.
    Var_Main::Subject_Version = {"12", "0", "0"};
    Var_Main::Subject_AllVersion = {"12,14", "12,13", "12,15|31-30-33"};
    Var_Main::Subject_AllVersion_PictureAddress = {"covers/yw-rj.jpg,covers/yw-sj.jpg",
                                                   "covers/sx-rj.jpg,covers/sx-bsd.jpg",
                                                   "covers/yy-rj.jpg,covers/b1.jpg|covers/b2.jpg|"};
    Var_Main::Subject_Num = 3;
    Var_Main::Book_Num = 0;
}
} // namespace

// init fills the catalogue and the user, a case changes what it needs and then calls showPane,
// since the pane reads these values when it is shown and when step 1 is entered. Step 0 is grade
// and term, step 1 subjects, editions and books. cleanup takes the pane down before the stage
// goes.
class TestTextbook : public QObject {
    Q_OBJECT
    StandIn server;
    // Becomes null by itself when the pane is deleted, so cleanup never calls into a pane that is
    // gone.
    QPointer<Face_S_Version> pane;
    // The place on the screen stack that FunShow gave out; cleanup needs it to take the pane off
    // again.
    int slot = -1;
    // Counts how often the pane has raised FunShowLiuYan.
    int liuyan = 0;

    // The stage must exist first, and the pane goes onto the stack before its own FunShow lays it
    // out. An invalid size stands for the desktop.
    void showPane(const QSize &screen)
    {
        GuiTest::startStage(screen);
        pane = new Face_S_Version();
        slot = Basic_Parents::FunShow(pane);
        pane->FunShow();
        pane->listen(Basic_Events::FunShowLiuYan, [this] { ++liuyan; });
    }

    // --- helpers ---------------------------------------------------------------------
    bool next() { return GuiTest::tap(QStringLiteral("set_Version.mc_NextStepBtn")); }
    // Waits for the first subject button, because entering step 1 may depend on a server reply, as
    // after a grade change. It cannot be used where the grade has no subjects.
    void enterStep1()
    {
        QVERIFY(next());
        QVERIFY(GuiTest::waitShown(QStringLiteral("set_Version_Book0")));
    }
    // This field shows progress and failure. The sentence after a successful save is in another
    // one, which result() reads.
    QString status() const { return GuiTest::fieldIn(pane->sprite_Version, QStringLiteral("txt_Tips"))->text(); }
    QString result() const { return GuiTest::fieldIn(pane->sprite_Version, QStringLiteral("txt_Name1"))->text(); }
    bool shownPart(const QString &path) const
    {
        // A missing part counts as not shown. isVisible() is also false for a part whose parent is
        // hidden, so the answer covers the whole path.
        QGraphicsItem *i = pane->sprite_Version->item(path);
        return i && i->isVisible();
    }
    // Grades count from 0: 0 to 5 stand in the first row, 6 to 8 in the second, the others in the
    // third. Grade 9 is thus mc_ChangeGrade.mc_Grade3.mc_Grade9. Frame 1 is the marked grade,
    // frame 2 an unmarked one.
    int gradeFrame(int grade) const
    {
        const QString row = grade < 6   ? QStringLiteral("mc_Grade1")
                            : grade < 9 ? QStringLiteral("mc_Grade2")
                                        : QStringLiteral("mc_Grade3");
        return pane->sprite_Version
            ->part(QStringLiteral("mc_ChangeGrade.") + row + QStringLiteral(".mc_Grade") + QString::number(grade))
            ->currentFrame();
    }
    // The whole expected command, compared character by character. Only grade and term vary, the
    // uid is the session that init sets, and the remaining profile fields go out empty or 0.
    QString upd(int grade, int term) const
    {
        return QStringLiteral("<user.UINFO_UpdUinfo><uid>s1</uid><nianji>%1</nianji><updown>%2</updown><nickname></"
                              "nickname><age>0</age>"
                              "<tel></tel><email></email><birthday></birthday><sex>0</sex></user.UINFO_UpdUinfo>")
            .arg(grade)
            .arg(term);
    }

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        QVERIFY(server.start());
    }
    void init()
    {
        TestEnv::freshStorage();
        // Puts the usual replies in place; a case that needs another one sets it afterwards, over
        // these.
        QVERIFY(AppStart::serve(server));
        // Only these two covers are added here. covers/missing.jpg is served nowhere, and
        // editionsWithCovers relies on that.
        for (const char *c : {"b1", "b2"})
            server.serve(QStringLiteral("/covers/%1.jpg").arg(QLatin1String(c)),
                         StandInScript::picture(QStringLiteral("外研"), QStringLiteral("#9999FF"), 200, 260),
                         "image/jpeg");
        Var_Main::Address_LogoPicture = server.origin() + QStringLiteral("/");
        Var_Basic::User_Session = QStringLiteral("s1");
        Var_Basic::User_Id = 57;
        Var_Basic::User_Grade_Id = 2;
        Var_Basic::User_Grace_Semester = 1;
        Var_Basic::SetScreen_Type = 2; // the device may turn
        // Filled anew for each case, since the cases edit these static lists and a save writes
        // into them.
        catalogue();
        liuyan = 0;
    }
    void cleanup()
    {
        // A reply still held, for instance after a check failed halfway, would keep things from
        // settling. All are let go first, and the pane is removed only when nothing is under way
        // that could still report to it.
        for (int i = 0; i < server.heldCount(); ++i)
            server.release(i);
        QVERIFY(TestEnv::settle());
        if (pane) {
            // The pane clears up after itself while it is still on the stack, then its slot is
            // given back, and only then the stage ends.
            pane->FunRemove();
            Basic_Parents::FunRemove(slot);
        }
        GuiTest::stopApp();
    }

    // --- step 0 --------------------------------------------------------------------------

    void sameGradeEntersAtOnce()
    {
        showPane(QSize(720, 1280));
        QCOMPARE(gradeFrame(2), 1);
        QCOMPARE(gradeFrame(3), 2);
        QVERIFY(!shownPart(QStringLiteral("mc_ChangeBtn")));
        enterStep1();
        // The marks equal the stored grade and term, so step 1 opens without asking the server.
        QVERIFY(server.commands(QStringLiteral("user.UINFO_UpdUinfo")).isEmpty());
        QCOMPARE(GuiTest::fieldIn(pane->sprite_Version, QStringLiteral("txt_Grade"))->text(),
                 QStringLiteral("三年级上"));
        // The two steps swap their parts: the grade table and "next" go, the save and back buttons
        // come.
        QVERIFY(!shownPart(QStringLiteral("mc_ChangeGrade")));
        QVERIFY(!shownPart(QStringLiteral("mc_NextStepBtn")));
        QVERIFY(shownPart(QStringLiteral("mc_ChangeBtn")));
        QVERIFY(shownPart(QStringLiteral("mc_UpStepBtn")));
    }

    // A term of 0 counts as the second; the change is sent with the marked values and the
    // reply's catalogue fills step 1.
    void gradeChange()
    {
        // Grade and term are set both for the session and for the locally stored user, because
        // both pairs have to follow the change.
        Var_Basic::User_Grace_Semester = 0;
        Var_Basic::User_Local_GradeId = 2;
        Var_Basic::User_Local_GraceSemester = 0;
        // The reply brings a catalogue of its own with one edition and one subject. It replaces
        // the three subjects from init, so a count of 1 below shows that the new one was used.
        server.reply(
            QStringLiteral("user.UINFO_UpdUinfo"),
            standInReply(
                QStringLiteral("user.UINFO_UpdUinfo"),
                QStringLiteral("<bbi><id>40</id><bb>沪教版</bb></bbi><pcs><csid>7</csid><csname>物理</csname><bb>0</bb>"
                               "<allbb>40</allbb><logoimg></logoimg></pcs>")));
        showPane(QSize(720, 1280));
        // Frame 1 is the mark: a term of 0 already shows as the second one before anything is
        // tapped.
        QCOMPARE(GuiTest::partIn(pane->sprite_Version, QStringLiteral("mc_ChangeGrade.mc_Semester.mc_Semester2"))
                     ->currentFrame(),
                 1);
        QVERIFY(GuiTest::tap(QStringLiteral("mc_ChangeGrade.mc_Grade3.mc_Grade9")));
        QCOMPARE(gradeFrame(9), 1);
        QCOMPARE(gradeFrame(2), 2);
        enterStep1();
        // value(0) gives an empty entry when no command came, so the comparison fails with a
        // readable message instead of running past the list. The term goes out as 2, not as the
        // stored 0.
        QCOMPARE(server.commands(QStringLiteral("user.UINFO_UpdUinfo")).value(0).text, upd(9, 2));
        QCOMPARE(pane->int_Subject_Num, 1);
        QCOMPARE(GuiTest::field(QStringLiteral("set_Version_Book0.txt_Subject"))->text(), QStringLiteral("物理"));
        QCOMPARE(GuiTest::fieldIn(pane->sprite_Version, QStringLiteral("txt_Grade"))->text(), QStringLiteral("高一下"));
        QCOMPARE(Var_Basic::User_Grade_Id, 9);
        QCOMPARE(Var_Basic::User_Grace_Semester, 2);
        QVERIFY(TestEnv::readFile(QStringLiteral("UserLister.xml"))
                    .contains("<gradeid>9</gradeid><gracesemester>2</gracesemester>"));
    }

    // A failed change puts the grade back, also in UserLister.xml; the pane stays at
    // step 0 with the pupil's marks. "下一步" waits for the reply.
    void gradeChangeFailure()
    {
        Var_Basic::User_Local_GradeId = 2;
        Var_Basic::User_Local_GraceSemester = 1;
        // The 0 at the end makes it a refusal, and without a body there is no catalogue to take
        // over.
        server.reply(QStringLiteral("user.UINFO_UpdUinfo"),
                     standInReply(QStringLiteral("user.UINFO_UpdUinfo"), QString(), 0));
        server.hold(QStringLiteral("user.UINFO_UpdUinfo"));
        // Replies held so far, which is also the index of the next one. It is noted before the
        // tap, so the wait and the release below mean exactly this reply.
        const int held = server.heldCount();
        showPane(QSize(720, 1280));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_ChangeGrade.mc_Grade1.mc_Grade4")));
        QVERIFY(next());
        QVERIFY(GuiTest::waitFor([&] { return server.heldCount() == held + 1; }));
        QCOMPARE(status(), QStringLiteral("设置基本信息中..."));
        // The stored user already carries the new grade while the reply is out, so a failure has
        // something to undo.
        QCOMPARE(Var_Basic::User_Local_GradeId, 4);
        // The tap itself succeeds but must send nothing. Only after settling does a count of 1
        // prove that no second command was on its way.
        QVERIFY(next());
        QVERIFY(TestEnv::settle());
        QCOMPARE(server.commands(QStringLiteral("user.UINFO_UpdUinfo")).size(), 1);
        QCOMPARE(pane->int_Now_StepNum, 0);
        server.release(held);
        QVERIFY(GuiTest::waitFor([this] { return status() == QStringLiteral("设置失败"); }));
        QCOMPARE(Var_Basic::User_Grade_Id, 2);
        QCOMPARE(Var_Basic::User_Local_GradeId, 2);
        QVERIFY(TestEnv::readFile(QStringLiteral("UserLister.xml"))
                    .contains("<gradeid>2</gradeid><gracesemester>1</gracesemester>"));
        // The variables are back at 2, but the mark stays on 4, so the pupil can try again without
        // choosing anew.
        QCOMPARE(gradeFrame(4), 1);
        QCOMPARE(pane->int_Now_StepNum, 0);
        QCOMPARE(Var_Main::Subject_Num, 3);
    }

    // --- step 1 ------------------------------------------------------------------------

    void firstSubjectWithoutEdition_data()
    {
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<int>("chosen");
        // The pane opens step 1 on the first subject whose choice is "0" or empty. If every
        // subject has one, it falls back to index 0, and an edition with a book, such as "15|31",
        // counts as set.
        QTest::newRow("first without") << QStringList{"12", "0", "0"} << 1;
        QTest::newRow("empty counts as none") << QStringList{"12", "13", ""} << 2;
        QTest::newRow("all set") << QStringList{"12", "13", "15|31"} << 0;
    }
    void firstSubjectWithoutEdition()
    {
        QFETCH(QStringList, choices);
        QFETCH(int, chosen);
        Var_Main::Subject_Version = choices;
        showPane(QSize(720, 1280));
        enterStep1();
        QCOMPARE(pane->int_NowChoose_Subject, chosen);
        // Frame 2 marks the chosen subject, and no other button may have it.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(GuiTest::clip(QStringLiteral("set_Version_Book") + QString::number(i))->currentFrame(),
                     i == chosen ? 2 : 1);
        // Captions name the chosen edition.
        QCOMPARE(GuiTest::field(QStringLiteral("set_Version_Book0.txt_Version"))->text(), QStringLiteral("人教版"));
    }

    // Editions with covers: the chosen one larger and without its name; a cover that
    // cannot be had draws the name; tapping the chosen edition again clears the choice.
    void editionsWithCovers()
    {
        Var_Main::Subject_AllVersion_PictureAddress[1] = QStringLiteral("covers/sx-rj.jpg,covers/missing.jpg");
        // With an edition for subject 1, the first subject without one is 2. Step 1 opens there,
        // so subject 1 has to be tapped first.
        Var_Main::Subject_Version[1] = QStringLiteral("12");
        showPane(QSize(720, 1280));
        enterStep1();
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version_Book1")));
        // Covers arrive after the buttons are drawn. The first is waited for, then settling gives
        // the missing one time to fail, since its name is drawn only then.
        QVERIFY(GuiTest::waitFor([this] { return !pane->arr_Version_Picture.value(0).isNull(); }));
        QVERIFY(TestEnv::settle());
        Clip *rj = GuiTest::clip(QStringLiteral("set_Version_Btn0"));
        Clip *bsd = GuiTest::clip(QStringLiteral("set_Version_Btn1"));
        QCOMPARE(rj->currentFrame(), 2);
        // A cover is 125 wide for the chosen edition and 110 for the others. The half unit of
        // tolerance takes up rounding when the picture is scaled.
        QVERIFY(qAbs(GuiTest::partIn(rj, QStringLiteral("mc_Picture"))->childrenBoundingRect().width() - 125) < 0.5);
        QVERIFY(!GuiTest::fieldIn(rj, QStringLiteral("txt_Name"))->isVisible());
        QCOMPARE(GuiTest::fieldIn(bsd, QStringLiteral("txt_Name"))->text(), QStringLiteral("北师大版"));
        // A name standing in for a cover is set in 24, one that goes with a cover in 16, as the
        // other edition shows once it is no longer chosen.
        QCOMPARE(GuiTest::fieldIn(bsd, QStringLiteral("txt_Name"))->fontSize(), 24.0);
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version_Btn1")));
        QCOMPARE(pane->arr_Subject_Version.at(1), QStringLiteral("13"));
        QCOMPARE(GuiTest::field(QStringLiteral("set_Version_Book1.txt_Version"))->text(), QStringLiteral("北师大版"));
        // Choosing the second edition shrinks the first one's cover, so both buttons are redrawn
        // by a tap on either.
        QVERIFY(qAbs(GuiTest::partIn(rj, QStringLiteral("mc_Picture"))->childrenBoundingRect().width() - 110) < 0.5);
        QCOMPARE(GuiTest::fieldIn(rj, QStringLiteral("txt_Name"))->fontSize(), 16.0);
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version_Btn1")));
        QCOMPARE(pane->arr_Subject_Version.at(1), QStringLiteral("0"));
        QCOMPARE(GuiTest::field(QStringLiteral("set_Version_Book1.txt_Version"))->text(), QString());
        QCOMPARE(Var_Main::Subject_Version.at(1), QStringLiteral("12")); // only a save writes it
    }

    // Tabs and books: only the chosen edition's books, picked in order.
    void booksAreTapped()
    {
        // Step 1 opens on subject 1, the first without an edition, so the third subject has to be
        // tapped before its books show.
        Var_Main::Subject_Version[2] = QStringLiteral("15");
        showPane(QSize(720, 1280));
        enterStep1();
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version_Book2")));
        QCOMPARE(pane->int_HasShowSeccendVersion, 1);
        QCOMPARE(pane->int_SeccendVersion_Num, 3);
        QCOMPARE(pane->arr_SeccendVersion_Id, (QList<QString>{"31", "30", "33"})); // table order
        QVERIFY(GuiTest::shown(QStringLiteral("mc_Show.txt_Tips")));
        // The index counts the books on show, not their ids: 0 is book 31 and 1 is book 30.
        const auto tapBook = [](int i) {
            QVERIFY(GuiTest::tap(QStringLiteral("set_Version_Book_Btn") + QString::number(i)));
        };
        tapBook(0);
        tapBook(1);
        // The value grows from "15" over "15|31" to "15|31-30". Tapping a chosen book takes it out
        // again, and with the last one the bar goes too, leaving a plain "15".
        QCOMPARE(pane->arr_Subject_Version.at(2), QStringLiteral("15|31-30"));
        QCOMPARE(GuiTest::clip(QStringLiteral("set_Version_Book_Btn1"))->currentFrame(), 2);
        tapBook(0);
        QCOMPARE(pane->arr_Subject_Version.at(2), QStringLiteral("15|30"));
        tapBook(1);
        QCOMPARE(pane->arr_Subject_Version.at(2), QStringLiteral("15"));
        // Puts book 30 back. A tap on the chosen edition then takes off only the books, and the
        // next tap clears the edition to "0", with which its book list goes as well.
        tapBook(1);
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version_Btn1"))); // the chosen edition, with a book
        QCOMPARE(pane->arr_Subject_Version.at(2), QStringLiteral("15"));
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version_Btn1")));
        QCOMPARE(pane->arr_Subject_Version.at(2), QStringLiteral("0"));
        QCOMPARE(pane->int_SeccendVersion_Num, 0);
        QVERIFY(!GuiTest::shown(QStringLiteral("mc_Show.txt_Tips")));
        // An edition without books on offer shows no book note either.
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version_Btn0")));
        QCOMPARE(pane->arr_Subject_Version.at(2), QStringLiteral("12"));
        QVERIFY(!GuiTest::shown(QStringLiteral("mc_Show.txt_Tips")));
    }

    void emptyOfferAndTheNote()
    {
        // Subject 1 keeps its place in the row but has nothing on offer. As it has no edition,
        // step 1 opens on it by itself.
        Var_Main::Subject_AllVersion[1].clear();
        showPane(QSize(720, 1280));
        enterStep1();
        QCOMPARE(pane->int_NowChoose_Subject, 1);
        QCOMPARE(pane->int_Version_Num, 0);
        QVERIFY(!GuiTest::shown(QStringLiteral("set_Version_Btn0")));
        QVERIFY(GuiTest::shown(QStringLiteral("mc_Show.txt_Name")));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_LiuYanBtn")));
        // Exactly one event for one tap, counted by the listener from showPane.
        QCOMPARE(liuyan, 1);
    }

    void gradeWithoutSubjects()
    {
        // Only the count is set to 0 while the lists keep their three entries, so the pane has to
        // go by Subject_Num and not by the list lengths.
        Var_Main::Subject_Num = 0;
        showPane(QSize(720, 1280));
        QVERIFY(next());
        QVERIFY(GuiTest::waitShown(QStringLiteral("mc_LiuYanBtn")));
        QVERIFY(shownPart(QStringLiteral("mc_Line")));
        QVERIFY(!GuiTest::shown(QStringLiteral("set_Version_Book0")));
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version.mc_ChangeBtn")));
        QVERIFY(GuiTest::waitFor([this] { return !server.commands(QStringLiteral("user.CT_UpdPbb")).isEmpty(); }));
        // Saving still works with nothing to choose: the command then holds the uid and no pcs
        // element.
        QCOMPARE(server.commands(QStringLiteral("user.CT_UpdPbb")).value(0).text,
                 QStringLiteral("<user.CT_UpdPbb><uid>s1</uid></user.CT_UpdPbb>"));
        QVERIFY(GuiTest::waitFor([this] { return !result().isEmpty(); }));
        QCOMPARE(result(), QStringLiteral("设置完成。点击科目可以再次设置书本。"));
    }

    // --- saving ----------------------------------------------------------------------

    // Two subjects whose editions have books on offer but no book chosen: the dialog names
    // the first; "跳 过" saves all and says so; the dialog gave the back key back.
    void saveWithTheBookWarning()
    {
        // Edition 12 of the first subject now has books. Subjects 0 and 2 therefore both have an
        // edition with books and none picked, and the dialog names the one with the lower index.
        Var_Main::Subject_AllVersion[0] = QStringLiteral("12|31-30,14");
        Var_Main::Subject_Version = {"12", "0", "15"};
        bool settingsBack = false;
        showPane(QSize(720, 1280));
        // Stands for the settings view's own back handler. It is set before the dialog opens,
        // which borrows the back key and has to return this very handler when it closes.
        Var_Basic::Android_FaceBack = [&settingsBack] { settingsBack = true; };
        enterStep1();
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version.mc_ChangeBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("t_Tips")));
        QCOMPARE(GuiTest::field(QStringLiteral("t_Tips.txt_Tips"))->text(),
                 QStringLiteral("您《语文》没有选择相应的书本\n选择相应的课本使用更便利"));
        GuiTest::screenshot(QStringLiteral("pane-save-dialog"));
        GuiTest::back(); // closes the dialog, nothing else
        QVERIFY(!GuiTest::shown(QStringLiteral("t_Tips")));
        QVERIFY(server.commands(QStringLiteral("user.CT_UpdPbb")).isEmpty());
        GuiTest::back();
        QVERIFY(settingsBack);
        // "去选择" shows the subject named.
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version.mc_ChangeBtn")));
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn0")));
        // Step 1 had opened on subject 1, so index 0 shows that the dialog's button moved the
        // choice to the subject it named.
        QCOMPARE(pane->int_NowChoose_Subject, 0);
        QVERIFY(GuiTest::shown(QStringLiteral("set_Version_Book_Btn0")));
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version.mc_ChangeBtn")));
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn1")));
        // Read right after the tap: the progress text has to appear before the reply does.
        QCOMPARE(status(), QStringLiteral("设置版本中..."));
        QVERIFY(GuiTest::waitFor([this] { return !result().isEmpty(); }));
        // All subjects go out in list order, also those left alone and those without an edition,
        // which are sent as 0.
        QCOMPARE(
            server.commands(QStringLiteral("user.CT_UpdPbb")).value(0).text,
            QStringLiteral(
                "<user.CT_UpdPbb><uid>s1</uid><pcs><csid>1</csid><bb>12</bb></pcs><pcs><csid>2</csid><bb>0</bb></pcs>"
                "<pcs><csid>3</csid><bb>15</bb></pcs></user.CT_UpdPbb>"));
        QCOMPARE(result(), QStringLiteral("设置完成。您没有选择相应的课本，以后仍可在此设置书本。"));
        // After a save no subject is chosen, which is -1, and the save button and the scroll
        // window are hidden. The next tap on a subject brings the button back and hides the
        // result.
        QCOMPARE(pane->int_NowChoose_Subject, -1);
        QVERIFY(!shownPart(QStringLiteral("mc_ChangeBtn")));
        QVERIFY(!shownPart(QStringLiteral("mc_Mask")));
        GuiTest::screenshot(QStringLiteral("pane-saved"));
        // A tap on a subject chooses again.
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version_Book1")));
        QVERIFY(shownPart(QStringLiteral("mc_ChangeBtn")));
        QVERIFY(!shownPart(QStringLiteral("txt_Name1")));
    }

    void clearingASubjectSays()
    {
        showPane(QSize(720, 1280));
        enterStep1();
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version_Book0")));
        // Edition 12 is the one chosen, so this tap takes it away. A save that leaves a subject
        // without the edition it had gets a sentence of its own.
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version_Btn0"))); // 人教版 again: none
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version.mc_ChangeBtn")));
        QVERIFY(GuiTest::waitFor([this] { return !result().isEmpty(); }));
        QCOMPARE(result(), QStringLiteral("您取消了课本，您以后仍可在此添加。"));
        QCOMPARE(Var_Main::Subject_Version.at(0), QStringLiteral("0"));
        // A successful save also writes the catalogue to the local book file.
        QVERIFY(TestEnv::fileExists(Var_Main::Local_BookFile_Address));
    }

    // The catalogue may be refilled while step 1 is shown: the choices go back by subject
    // id, not by position.
    void saveWritesBackById()
    {
        showPane(QSize(720, 1280));
        enterStep1();
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version_Btn1"))); // 数学: 北师大版
        // All lists are turned in the same way, so the catalogue stays consistent. Subject 2,
        // whose edition was just picked, moves from index 1 to index 2.
        Var_Main::Subject_Id = {"3", "1", "2"};
        Var_Main::Subject_Name = {"英语", "语文", "数学"};
        Var_Main::Subject_Version = {"0", "12", "0"};
        Var_Main::Subject_AllVersion = {"12,15|31-30-33", "12,14", "12,13"};
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version.mc_ChangeBtn")));
        QVERIFY(GuiTest::waitFor([this] { return !result().isEmpty(); }));
        // The pane holds 12, 13 and 0 for the ids 1, 2 and 3. Looked up by id for the new order 3,
        // 1, 2 this gives 0, 12, 13, while copying by position would give 12, 13, 0.
        QCOMPARE(Var_Main::Subject_Version, (QList<QString>{"0", "12", "13"}));
    }

    void saveFailureKeepsTheEdits()
    {
        server.reply(QStringLiteral("user.CT_UpdPbb"), standInReply(QStringLiteral("user.CT_UpdPbb"), QString(), 0));
        showPane(QSize(720, 1280));
        enterStep1();
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version_Btn1")));
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version.mc_ChangeBtn")));
        QVERIFY(GuiTest::waitFor([this] { return status() == QStringLiteral("设置失败"); }));
        // The catalogue changes only when the server has agreed. The pane keeps the edit and the
        // save button stays, so saving again needs no new choice.
        QCOMPARE(Var_Main::Subject_Version.at(1), QStringLiteral("0"));
        QCOMPARE(pane->arr_Subject_Version.at(1), QStringLiteral("13"));
        QVERIFY(shownPart(QStringLiteral("mc_ChangeBtn")));
    }

    // A turn keeps the chosen subject and the unsaved choices; "上一步" gives them up.
    void rotationAndUpStep()
    {
        showPane(QSize(720, 1280));
        enterStep1();
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version_Btn1")));
        QVERIFY(Stage::instance()->simulateDeviceTurn(1));
        // On this screen the turned width is 1280 * 640 / 720, about 1137.8, so the scale is about
        // 1.0016. The x position is scaled with it, the 60 from the top is not.
        QCOMPARE(pane->sprite_Version->scaleXValue(), Var_Basic::Screen_ShowWidth / 1136);
        QCOMPARE(pane->sprite_Version->pos(), QPointF(320 * Var_Basic::Screen_ShowWidth / 1136, 60));
        QCOMPARE(pane->int_NowChoose_Subject, 1);
        QCOMPARE(pane->arr_Subject_Version.at(1), QStringLiteral("13"));
        QCOMPARE(GuiTest::clip(QStringLiteral("set_Version_Btn1"))->currentFrame(), 2);
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version.mc_UpStepBtn")));
        QVERIFY(shownPart(QStringLiteral("mc_ChangeGrade")));
        QVERIFY(!GuiTest::shown(QStringLiteral("set_Version_Book0")));
        enterStep1();
        // Entering step 1 again reads the choices from the catalogue, where the unsaved 13 never
        // arrived.
        QCOMPARE(pane->arr_Subject_Version.at(1), QStringLiteral("0"));
    }

    void looks_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("portrait") << QSize(720, 1280);
        // An empty size makes the stage start as the desktop build.
        QTest::newRow("desktop") << QSize();
        QTest::newRow("tablet") << QSize(1024, 768);
    }
    void looks()
    {
        QFETCH(QSize, screen);
        // The row name becomes part of the picture's file name, so row names have to be unique and
        // usable in a file name.
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        showPane(screen);
        GuiTest::screenshot(QStringLiteral("pane-step0-") + tag);
        enterStep1();
        // Without this wait the picture might show the buttons before their covers have loaded.
        QVERIFY(GuiTest::waitFor([this] { return !pane->arr_Version_Picture.value(0).isNull(); }));
        GuiTest::screenshot(QStringLiteral("pane-step1-") + tag);
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version_Book2")));
        // The second edition of the third subject is the one with books, so this tap fills the
        // book list whose first cover is awaited next.
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version_Btn1")));
        QVERIFY(GuiTest::waitFor([this] { return !pane->arr_SeccendVersion_Picture.value(0).isNull(); }));
        GuiTest::screenshot(QStringLiteral("pane-books-") + tag);
        // The scroll window keeps its content inside, also in landscape.
        Clip *mask = pane->sprite_Version->part(QStringLiteral("mc_Mask"));
        QVERIFY(mask->flags() & QGraphicsItem::ItemClipsChildrenToShape);
        // The window takes what the pane has left below the separator, less 80, so it must follow
        // the pane's height on each of the three screens.
        QCOMPARE(mask->boundingRect().height(), pane->num_PaneHeight - pane->num_SeparatorY - 80);
    }
};

QTEST_MAIN(TestTextbook)
#include "tst_textbook.moc"
