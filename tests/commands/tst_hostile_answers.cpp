// Answer texts without bounds in a practice plan and in a visit: a row of 20,000 boxes,
// 20,000 strokes, row and quote indexes of 10^9, an explanation script of thousands of steps
// with 1e308, NaN and negative times. The practice session and the visited problem view open
// on them and show an empty answer with no explanation to play; then each case ends with the
// checks of HostileFixture.h (no overlay left up, nothing of the pupil's lost, a normal next
// start).
#include "HostileFixture.h"
#include "VisitTest.h"

#include "Basic/Basic_SubView.h"
#include "Face/Answer/Face_A_Answer.h"
#include "Face/Analysis/Face_A_AddAnswer.h"
#include "Face/Example/Face_E_SeeExam.h"
#include "Face/Face_Practice.h"
#include "Net/Net_Example.h"
#include "Show/Show_Practice.h"
#include "Var/Var_Example.h"

using namespace Hostile;

namespace {
const QString kPlan = QStringLiteral("user.CT_G4Examples");
const QString kCode = QStringLiteral("20261201000000961");

QString boxesInARow(int n)
{
    QStringList items;
    for (int j = 0; j < n; ++j)
        items << QStringLiteral("0,s:%1,-1,").arg(j);
    return items.join(QLatin1Char('|'));
}

QString strokes(int n) { return QStringList(n, QStringLiteral("0|5|1|10,10,40,40|3355443")).join(QLatin1Char('#')); }

QString hostileScript()
{
    return QStringList(3000, QStringLiteral("dstart:1e308,1e308,NaN,1e308|don:-5,1e308,1e308")).join(QLatin1Char('|')) +
           QStringLiteral("|over:1e308#sound:1e308#width:1e308");
}

struct Answer {
    QString formula, draw, video;
};

QList<QPair<QString, QString>> elements(const Answer &a)
{
    return {{QStringLiteral("id"), QStringLiteral("961")},
            {QStringLiteral("verify"), kCode},
            {QStringLiteral("course"), QStringLiteral("2")},
            {QStringLiteral("bbid"), QStringLiteral("12")},
            {QStringLiteral("width"), QStringLiteral("640")},
            {QStringLiteral("pass"), QStringLiteral("0")},
            {QStringLiteral("dcrbtxt"), QStringLiteral("63 - 27 = ?")},
            {QStringLiteral("formula"), a.formula},
            {QStringLiteral("handwrite"), a.draw},
            {QStringLiteral("video"), a.video}};
}

// The plan names one explained example with these answer texts.
Script plan(const Answer &a)
{
    return [a](Fixture &f) {
        f.server.reply(kPlan, standInReply(kPlan, QStringLiteral("<dy><dyid>301</dyid><dyname>第一单元 乘法</dyname>") +
                                                      VisitTest::problem(QStringLiteral("item"), elements(a)) +
                                                      QStringLiteral("</dy>")));
    };
}

Script visit(const Answer &a)
{
    return [a](Fixture &f) {
        f.server.reply(VisitTest::kCommand,
                       VisitTest::reply(f.server.origin(), VisitTest::problem(QStringLiteral("item"), elements(a))));
    };
}

// The maths book hands the plan's explained example to a practice session; it shows the
// problem with an empty answer, and once the attempt is finished offers no explanation.
void practise(int rows)
{
    QCOMPARE(Var_Net::Net_Recommend_Success, 2);
    Var_Main::Expand_Exam_Data = Var_Main::Recommend_Unit_ExplainData.value(0);
    Var_Main::Expand_Exam_Num = static_cast<int>(Var_Main::Expand_Exam_Data.size());
    QCOMPARE(Var_Main::Expand_Exam_Num, 1);
    Var_Main::PracticeBook_Subject = 2;
    QPointer<Show_Practice> session = Show_Practice::FunCreate(2, 1, {kCode}, {1}, [] {});
    QVERIFY(session);
    Face_Practice *p = session->FunPractice();
    QTRY_VERIFY(p->int_HasShow_Exam && p->movie_Answer);
    QCOMPARE(p->movie_Answer->obj_Answer.int_Row_Num, rows);
    QVERIFY(p->movie_Answer->obj_Answer.arr_AnswerDraw.join(QString()).isEmpty());
    QTRY_VERIFY(p->sprite_DoExam && p->sprite_DoExam->isVisible() && !Basic_Loading::FunIsShown() &&
                GuiTest::find(QStringLiteral("mc_Control.mc_FinishBtn")));
    QVERIFY(GuiTest::tap(QStringLiteral("mc_Control.mc_FinishBtn")));
    Clip *panel = p->sprite_Practice->part(QStringLiteral("mc_FinishChoose"));
    QTRY_VERIFY(panel && panel->isVisible());
    QVERIFY(!panel->partVisible(QStringLiteral("btn_Video")));
}

// A visit's page, and the visited problem view on its problem: drawn, with nothing to reveal
// or replay.
void see(int rows)
{
    VisitTest::reset();
    int ends = 0;
    Net_Example::FunStart([&ends] { ++ends; }, [&ends] { ends += 100; }, [] { return true; });
    QTRY_VERIFY(ends > 0);
    QCOMPARE(ends, 1);
    static Basic_SubView slot;
    auto *view = slot.FunOpen(new Face_E_SeeExam());
    view->FunShow(0, 0, {kCode});
    QTRY_VERIFY(view->int_HasShowProblem && !Basic_Loading::FunIsShown());
    QVERIFY(view->movie_Answer);
    QCOMPARE(view->movie_Answer->obj_Answer.int_Row_Num, rows);
    QVERIFY(view->movie_Answer->obj_Answer.arr_AnswerDraw.join(QString()).isEmpty());
    QCOMPARE(view->sprite_SeeExam->part(QStringLiteral("mc_ShowAnswerBtn"))->currentFrame(), rows > 0 ? 1 : 2);
    QCOMPARE(view->sprite_SeeExam->part(QStringLiteral("mc_ShowExplainBtn"))->currentFrame(), 2);
    slot.FunClose();
}

// The case's texts in its reply, and once the start has come to rest the view that opens on
// them, reading rows formula rows.
Script opened(const Script &reply, void (*open)(int rows), int rows)
{
    return [=](Fixture &f) {
        reply(f);
        f.fun_AfterStart = [=](Fixture &) { open(rows); };
    };
}

QList<Case> cases()
{
    const Answer boxes{boxesInARow(20000) + QStringLiteral("|1000000000,s:1,1000000000,|0,s:2,4000000000,"), {}, {}};
    // The drawing's box and the empty row after it; the drawing itself empty.
    const Answer drawn{QStringLiteral("0,d:0,-1,|1000000000,d:1000000000,-1,"), strokes(20000), {}};
    const Answer script{{}, {}, hostileScript()};
    return {
        {"plan: a row of 20000 boxes", opened(plan(boxes), practise, 0)},
        {"plan: 20000 strokes", opened(plan(drawn), practise, 2)},
        {"plan: a script with 1e308, NaN and negative times", opened(plan(script), practise, 0)},
        {"visit: a row of 20000 boxes", opened(visit(boxes), see, 0)},
        {"visit: 20000 strokes", opened(visit(drawn), see, 2)},
        {"visit: a script with 1e308, NaN and negative times", opened(visit(script), see, 0)},
    };
}
} // namespace

class TestHostileAnswers : public Suite {
public:
    TestHostileAnswers() : Suite(cases()) {}
};

QTEST_MAIN(TestHostileAnswers)
#include "moc_HostileFixture.cpp"
