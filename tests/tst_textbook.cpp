// The textbook pane on its own, shown on the screen stack as the settings view shows it:
// grade and term, the grade change, the subject row, editions and books, covers, saving.
#include "GuiTest.h"
#include "StandIn.h"
#include "StandInScript.h"
#include "TestEnv.h"
#include "Basic/Basic_Parents.h"
#include "Face/Set/Face_S_Version.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QtTest>

namespace {
// Fills the shared catalogue that the pane reads. Lists with the same prefix run in parallel, so
// Version_Num and Subject_Num must match their lengths, 7 and 3.
void catalogue()
{
    Var_Main::Version_Id = {"12", "13", "14", "15", "31", "30", "33"};
    Var_Main::Version_Name = {"人教版", "北师大版", "苏教版", "外研版", "必修一", "必修二", "选修一"};
    Var_Main::Version_Num = 7;
    Var_Main::Subject_Id = {"1", "2", "3"};
    Var_Main::Subject_Name = {"语文", "数学", "英语"};
    Var_Main::Subject_Version = {"12", "0", "0"};
    // One entry per subject. For the third, splitting on commas here and in the picture list pairs
    // 15|31-30-33 with covers/b1.jpg|covers/b2.jpg|: three book ids against three picture fields,
    // the last of them empty.
    Var_Main::Subject_AllVersion = {"12,14", "12,13", "12,15|31-30-33"};
    Var_Main::Subject_AllVersion_PictureAddress = {"covers/yw-rj.jpg,covers/yw-sj.jpg", "covers/sx-rj.jpg,covers/sx-bsd.jpg",
                                                   "covers/yy-rj.jpg,covers/b1.jpg|covers/b2.jpg|"};
    Var_Main::Subject_Num = 3;
    Var_Main::Book_Num = 0;
}
} // namespace

class TestTextbook : public QObject {
    Q_OBJECT
    StandIn server;
    // A QPointer turns null when the pane is deleted elsewhere, which lets cleanup test it before
    // use.
    QPointer<Face_S_Version> pane;
    int slot = -1;
    int liuyan = 0;

    // Starts just the stage, not the app, then puts the pane on the stack before calling its own
    // FunShow. The slot is kept because cleanup needs it to take the pane off again.
    void showPane(const QSize &screen)
    {
        GuiTest::startStage(screen);
        pane = new Face_S_Version();
        slot = Basic_Parents::FunShow(pane);
        pane->FunShow();
        pane->listen(QStringLiteral("FunShowLiuYan"), [this] { ++liuyan; });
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
        TestEnv::useServer(server);
        server.clearScripts();
        server.requests.clear();
        QString error;
        QVERIFY2(StandInScript::load(server, QFINDTESTDATA("../tools/default-script.xml"), &error), qPrintable(error));
        for (const char *c : {"b1", "b2"})
            server.serve(QStringLiteral("/covers/%1.jpg").arg(QLatin1String(c)),
                         StandInScript::picture(QStringLiteral("外研"), QStringLiteral("#9999FF"), 200, 260), "image/jpeg");
        Var_Main::Address_LogoPicture = server.origin() + QStringLiteral("/");
        Var_Basic::User_Session = QStringLiteral("s1");
        Var_Basic::User_Id = 57;
        Var_Basic::User_Grade_Id = 2;
        Var_Basic::User_Grace_Semester = 1;
        catalogue();
        liuyan = 0;
    }
    void cleanup()
    {
        // The pane clears itself first, then leaves the stack, and the stage is stopped last. A
        // test that never showed a pane skips both steps, so the slot of -1 is not used.
        if (pane) {
            pane->FunRemove();
            Basic_Parents::FunRemove(slot);
        }
        GuiTest::stopApp();
    }

    void looks_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("portrait") << QSize(720, 1280);
        QTest::newRow("desktop") << QSize();
        QTest::newRow("tablet") << QSize(1024, 768);
    }
    void looks()
    {
        QFETCH(QSize, screen);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        showPane(screen);
        GuiTest::screenshot(QStringLiteral("pane-step0-") + tag);
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version.mc_NextStepBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("set_Version_Book0")));
        QTest::qWait(400);
        GuiTest::screenshot(QStringLiteral("pane-step1-") + tag);
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version_Book2")));
        // The book is tapped before the subject button, so the last picture shows the pane after
        // both choices.
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version_Btn1")));
        QTest::qWait(400);
        GuiTest::screenshot(QStringLiteral("pane-books-") + tag);
    }
};

QTEST_MAIN(TestTextbook)
#include "tst_textbook.moc"
