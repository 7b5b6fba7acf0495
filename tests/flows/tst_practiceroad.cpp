// The README's road through the maths practice book against the default script: the shelf's
// "练习" of 数学 opens the book on the stand-in's plan with the pupil's due problem, and once
// the pupil has 人教版 for maths, the units of the pupil's filed maths problems.
#include "AppStart.h"
#include "GuiTest.h"
#include "StandIn.h"
#include "StandInScript.h"
#include "TestEnv.h"

#include "Basic/Basic_Parents.h"
#include "Face/Practice/Face_P_MathBook.h"
#include "Local/Local_SetInformation.h"
#include "Platform/Clip.h"
#include "Platform/Tween.h"
#include "Show/Show_Practice.h"
#include "Var/Var_Basic.h"

#include <QFile>
#include <QtTest>

class TestPracticeRoad : public QObject {
    Q_OBJECT
    StandIn server;

    static Face_P_MathBook *book()
    {
        for (const QPointer<Clip> &v : Basic_Parents::face_ShowSprite)
            if (auto *b = qobject_cast<Face_P_MathBook *>(v.data()); b && !b->FunRemoved())
                return b;
        return nullptr;
    }
    // The shelf, then "练习" of 数学 until the book is there.
    static Face_P_MathBook *openMathsBook()
    {
        if (!AppStart::shelf())
            return nullptr;
        GuiTest::waitFor([] {
            AppStart::bookButton(QStringLiteral("数学"), QStringLiteral("mc_PracticeBtn"));
            return book() && book()->sprite_RecommendBook;
        });
        return book();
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
        QVERIFY(AppStart::serve(server));
    }
    void cleanup() { GuiTest::stopApp(); }

    // Today's list names 503 (due) and 504 (done): the pupil's list holds both, and "练 习"
    // practises 503.
    void todaysProblemIsDue()
    {
        Var_Basic::Reset(1, 13);
        Local_SetInformation::FunDefaults();
        Var_Basic::Tips_PracticeFace_Num = 10; // no first-use tip over the book
        Local_SetInformation::FunSave();
        Face_P_MathBook *b = openMathsBook();
        QVERIFY(b);
        GuiTest::screenshot(QStringLiteral("practiceroad-today"));
        QCOMPARE(b->arr_WrongExam_VCode, QStringList{"20261222190500503"});
        QVERIFY(GuiTest::texts().contains(QStringLiteral("您今日还须练习 1 题。")));
        QTRY_COMPARE(Platform::Tween::runningCount(), 0);
        Clip *start = b->sprite_RecommendBook->part(QStringLiteral("mc_ExamList.mc_Wrong.mc_StartBtn"));
        QVERIFY(start && start->isVisible());
        QVERIFY(GuiTest::tapAt(start->sceneBoundingRect().center()));
        Show_Practice *session = nullptr;
        QTRY_VERIFY((session = QCoreApplication::instance()->findChild<Show_Practice *>(
                         QString(), Qt::FindDirectChildrenOnly)) != nullptr);
        QCOMPARE(session->arr_Practice_ExamVCode, QStringList{"20261222190500503"});
    }

    // With 人教版 chosen for maths (as after the filing road), the tab "练习" lists today and
    // the book's units 301 and 302, each with its own problem.
    void unitsOfTheFiledProblems()
    {
        QFile f(QStringLiteral(CUOTIBEN_SOURCE_DIR "/tools/script/accounts.xml"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QString accounts = QString::fromUtf8(f.readAll());
        const QString unset = QStringLiteral("<csid>2</csid><csname>数学</csname><bb>0</bb>");
        QCOMPARE(accounts.count(unset), 2); // the sign-in's catalogue and the session's
        accounts.replace(unset, QStringLiteral("<csid>2</csid><csname>数学</csname><bb>12</bb>"));
        QVERIFY(StandInScript::loadText(server, accounts, nullptr));
        Face_P_MathBook *b = openMathsBook();
        QVERIFY(b);
        QStringList units;
        for (const Ass_MathBook::Unit &u : b->arr_Unit)
            units << QString::number(u.id) + QLatin1Char(' ') + u.name;
        QCOMPARE(units, (QStringList{"-1 今日错题练习", "301 第一单元 乘法", "302 第二单元 减法"}));
        GuiTest::screenshot(QStringLiteral("practiceroad-units"));
        b->UnitBtn(2);
        const QStringList shown = GuiTest::texts();
        QVERIFY2(std::any_of(shown.begin(), shown.end(),
                             [](const QString &t) { return t.startsWith(QStringLiteral("本单元您登记了 1 题错题")); }),
                 qPrintable(shown.join(QLatin1Char('|'))));
    }
};

QTEST_MAIN(TestPracticeRoad)
#include "tst_practiceroad.moc"
