// The explanation script: reading it, the replay state at a play time, the script a save
// writes; the voice clips' kind and their 16-bit samples.
#include "FilingHost.h"
#include "TestEnv.h"
#include "Ass/Ass_ExplainScript.h"
#include "Ass/Ass_VoiceClip.h"
#include "Var/Var_Basic.h"

#include <QtEndian>
#include <QtTest>
#include <cmath>
#include <limits>

namespace {
// Strokes as "group:x,y x,y ..." joined by ";".
QString strokesOf(const Ass_ExplainReplay &r)
{
    // Only the group and the points go into the text, so an expected value reads like "0:1,1
    // 2,2;0:5,5". Size, opacity and colour are left out and need checks of their own.
    QStringList out;
    for (const Ass_ExplainStroke &s : r.FunStrokes()) {
        QStringList pts;
        for (const QPoint &p : s.arr_Point)
            pts << QString::number(p.x()) + QLatin1Char(',') + QString::number(p.y());
        out << QString::number(s.int_Group) + QLatin1Char(':') + pts.join(QLatin1Char(' '));
    }
    return out.join(QLatin1Char(';'));
}

} // namespace

// Qt Test runs init before each row of a data-driven slot, so no row sees the storage of another.
// The screen values in Var_Basic are plain statics: a test whose result depends on them sets them
// itself before it calls Ass_ExplainScript.
class TestExplainScript : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestEnv::initApp(); }
    void init() { TestEnv::freshStorage(); }

    void readsTheScript()
    {
        // The text has three parts divided by "#": the steps, the clip start times and the canvas
        // size. Steps are divided by "|", and in each step the first number after the colon is its
        // time in milliseconds.
        const auto s = Ass_ExplainScript::FunRead(
            QStringLiteral("sanswer:0,3|dstart:120,300,9,0.8,0xFF0000|don:121,302|dover:700|move:1030,-40.5|over:61230"
                           "#sound:3,61010#width:1024"));
        QCOMPARE(s.arr_Step.size(), 6);
        QCOMPARE(s.arr_Step.at(1).str_Name, QStringLiteral("dstart"));
        QCOMPARE(s.arr_Step.at(1).int_Time, 120);
        // The time is taken off and the rest stays as text, so "dstart:120,300,..." gives time 120
        // and a first argument of "300". Numbers and colours are turned into values only when the
        // script is replayed.
        QCOMPARE(s.arr_Step.at(1).arr_Arg, QStringList({"300", "9", "0.8", "0xFF0000"}));
        // A step with nothing but a time has an empty list, not a list holding one empty text.
        QCOMPARE(s.arr_Step.at(3).arr_Arg, QStringList());
        QCOMPARE(s.int_End_Time, 61230);
        QCOMPARE(s.arr_Sound_StartTime, QStringList({"3", "61010"}));
        // The key of the size part decides the direction: "width" means landscape and "height"
        // portrait. The number is the long side, and the other side is 640.
        QVERIFY(s.boo_Landscape);
        QCOMPARE(s.num_Canvas_Width, 1024.0);
        QCOMPARE(s.num_Canvas_Height, 640.0);

        const auto p = Ass_ExplainScript::FunRead(QStringLiteral("over:0#sound:#height:1024"));
        QCOMPARE(p.int_End_Time, 0);
        QCOMPARE(p.arr_Sound_StartTime, QStringList({QString()})); // one empty entry
        QVERIFY(!p.boo_Landscape);
        QCOMPARE(p.num_Canvas_Width, 640.0);
        QCOMPARE(p.num_Canvas_Height, 1024.0);

        // "dover" is no end step.
        QCOMPARE(Ass_ExplainScript::FunRead(QStringLiteral("dstart:5,1,1|dover:900#sound:#width:900")).int_End_Time, 0);
    }

    void canvasOfTheScreenWhenTheSizeIsMissing_data()
    {
        // Each row is a whole script whose size is absent or unusable. The key word varies as
        // well, because it must not decide the direction when its number is of no use.
        QTest::addColumn<QString>("size");
        QTest::newRow("no size part") << "over:5#sound:";
        QTest::newRow("empty width") << "over:5#sound:#width:";
        QTest::newRow("zero") << "over:5#sound:#height:0";
        QTest::newRow("negative") << "over:5#sound:#width:-3";
        QTest::newRow("no number") << "over:5#sound:#width:abc";
    }
    void canvasOfTheScreenWhenTheSizeIsMissing()
    {
        QFETCH(QString, size);
        // With direction 1 even the "#height:0" row has to come out as landscape: key and number
        // are dropped together and the screen supplies both direction and size.
        Var_Basic::Screen_Direction = 1;
        Var_Basic::Screen_ShowWidth = 1137.5;
        Var_Basic::Screen_ShowHeight = 640;
        auto s = Ass_ExplainScript::FunRead(size);
        QVERIFY(s.boo_Landscape);
        QCOMPARE(s.num_Canvas_Width, 1137.5);
        // The same text is read again after the screen turns. The "#width:" rows now give
        // portrait, which shows that the screen is looked up at each FunRead.
        Var_Basic::Screen_Direction = 0;
        Var_Basic::Screen_ShowWidth = 640;
        Var_Basic::Screen_ShowHeight = 1137.7777777777778;
        s = Ass_ExplainScript::FunRead(size);
        QVERIFY(!s.boo_Landscape);
        QCOMPARE(s.num_Canvas_Height, 1137.7777777777778);
    }

    void noExplanation_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("has");
        QTest::newRow("never filed") << "" << false;
        QTest::newRow("filed without recording") << "#sound:#width:" << false;
        QTest::newRow("given up in portrait") << "#sound:#height:1137.7777777777778" << false;
        QTest::newRow("start, stop, finish") << "sanswer:0,2|over:4100#sound:2#height:1024" << true;
    }
    void noExplanation()
    {
        QFETCH(QString, script);
        QFETCH(bool, has);
        // Both questions have the same answer for these rows: a script with an empty step part has
        // neither an explanation nor an answer step.
        QCOMPARE(Ass_ExplainScript::FunHasExplain(script), has);
        QCOMPARE(Ass_ExplainScript::FunHasAnswerStep(script), has);
    }

    // A script beyond the bounds is unreadable as a whole: no explanation to offer or play.
    // Times are whole milliseconds up to a day, places within a million units, pen sizes
    // from 0 to 1000, the canvas up to 10000 units; at most 200000 steps, and never more
    // than 1000 strokes on the screen at once.
    void boundsOfTheScript_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("readable");
        // Joins n copies with "|" and no bar at either end. A copy may hold several steps itself:
        // 1000 copies of "dstart|dover" are 2000 steps but 1000 strokes.
        const auto many = [](const QString &step, int n) { return QStringList(n, step).join(QLatin1Char('|')); };
        // The limits are inclusive. A day is 24 * 60 * 60 * 1000 = 86400000 ms, and the step, the
        // end and the clip start may all sit exactly on it; one more millisecond in the next row
        // makes the script unreadable.
        QTest::newRow("a day long") << "dstart:86400000,1,1|over:86400000#sound:86400000#width:640" << true;
        QTest::newRow("a time beyond a day") << "dstart:1,1,1|over:86400001#sound:#width:640" << false;
        // 1e308 is a finite double, so a test for NaN and infinity alone would let it through.
        // Converting it to an int is undefined in C++, so the range has to be checked before the
        // conversion.
        QTest::newRow("a time of 1e308") << "dstart:1e308,1,1|over:5#sound:#width:640" << false;
        QTest::newRow("a NaN time") << "dstart:NaN,1,1|over:5#sound:#width:640" << false;
        QTest::newRow("a negative time") << "dstart:-5,1,1|dover:3|over:5#sound:#width:640" << false;
        QTest::newRow("a clip start of 1e308") << "over:5#sound:0,1e308#width:640" << false;
        QTest::newRow("a negative clip start") << "over:5#sound:-1#width:640" << false;
        QTest::newRow("places of a million")
            << "dstart:1,1000000,-1000000|move:2,-1000000|over:5#sound:#width:640" << true;
        QTest::newRow("a place of 1e308") << "dstart:1,1e308,1|over:5#sound:#width:640" << false;
        QTest::newRow("a point beyond a million") << "dstart:1,1,1|don:2,1,1000001|over:5#sound:#width:640" << false;
        QTest::newRow("a move to 1e308") << "move:1,1e308|over:5#sound:#width:640" << false;
        QTest::newRow("a move to -infinity") << "move:1,-inf|over:5#sound:#width:640" << false;
        // The arguments of dstart after the time are x, y, pen size, opacity and colour, so 1e308
        // is the pen size here.
        QTest::newRow("a pen of 1e308") << "dstart:1,1,1,1e308,0.8,0|over:5#sound:#width:640" << false;
        QTest::newRow("a negative pen") << "dstart:1,1,1,-3,0.8,0|over:5#sound:#width:640" << false;
        QTest::newRow("an infinite opacity") << "dstart:1,1,1,5,inf,0|over:5#sound:#width:640" << false;
        QTest::newRow("a canvas of 10000") << "over:5#sound:#height:10000" << true;
        QTest::newRow("a canvas of 1e308") << "over:5#sound:#width:1e308" << false;
        QTest::newRow("an infinite canvas") << "over:5#sound:#height:inf" << false;
        QTest::newRow("1000 strokes shown at once")
            << many(QStringLiteral("dstart:1,1,1|dover:1"), 1000) + "#sound:#width:640" << true;
        QTest::newRow("1001 strokes shown at once")
            << many(QStringLiteral("dstart:1,1,1|dover:1"), 1001) + "#sound:#width:640" << false;
        // An open stroke counts as well: 1000 finished ones and one without its dover make 1001 on
        // the screen.
        QTest::newRow("1001 strokes, the last one still open")
            << many(QStringLiteral("dstart:1,1,1|dover:1"), 1000) + "|dstart:2,1,1#sound:#width:640" << false;
        // The limit is on strokes shown together, not on the total. Each round is 2000 stroke
        // steps and one clean, 6003 steps in all, and each clean brings the number on the screen
        // back to 0.
        QTest::newRow("3000 strokes, cleared every 1000")
            << many(many(QStringLiteral("dstart:1,1,1|dover:1"), 1000) + "|clean:1", 3) + "#sound:#width:640" << true;
        // Moves draw nothing, so these two rows test the number of steps without touching the
        // stroke limit.
        QTest::newRow("200000 steps") << many(QStringLiteral("move:1,2"), 200000) + "#sound:#width:640" << true;
        QTest::newRow("200001 steps") << many(QStringLiteral("move:1,2"), 200001) + "#sound:#width:640" << false;
        QTest::newRow("thousands of steps with 1e308, NaN and negative times")
            << many(QStringLiteral("dstart:1e308,1e308,NaN,1e308|don:-5,1e308,1e308"), 3000) +
                   "|over:1e308#sound:1e308#width:1e308"
            << false;
    }
    void boundsOfTheScript()
    {
        QFETCH(QString, script);
        QFETCH(bool, readable);
        const auto s = Ass_ExplainScript::FunRead(script);
        QCOMPARE(Ass_ExplainScript::FunHasExplain(script), readable);
        // Every readable row has at least one step, so an empty step list is a clear sign of a
        // refused script. A single bad value drops the good steps too.
        QCOMPARE(s.arr_Step.isEmpty(), !readable);
        if (!readable) {
            QCOMPARE(s.int_End_Time, 0);
            QCOMPARE(s.arr_Sound_StartTime, QStringList{QString()});
            // A refused script still leaves a canvas within the limit, so code that lays out the
            // page from it does not get a huge or infinite size.
            QVERIFY(s.num_Canvas_Width <= 10000 && s.num_Canvas_Height <= 10000);
        }
    }

    void stateAtAPlayTime_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("strokes");
        QTest::addColumn<int>("counted");
        // A step is due only when its time is less than the play time. The dstart at 10 has not
        // run at 10; in the next row it has run at 11.
        QTest::newRow("nothing due yet") << "dstart:10,1,1,5,0.8,0x333333|dover:20" << 10 << "" << 0;
        QTest::newRow("a tap is a stroke of one point") << "dstart:10,1,1,5,0.8,0|dover:10" << 11 << "0:1,1" << 1;
        // At 25 the point of time 20 is in and that of 30 is not. The stroke is already shown, but
        // int_Stroke_Num stays 0 until its dover has run.
        QTest::newRow("an open stroke grows point by point")
            << "dstart:10,1,1,5,0.8,0|don:20,2,2|don:30,3,3|dover:40" << 25 << "0:1,1 2,2" << 0;
        QTest::newRow("revoke takes the last stroke")
            << "dstart:1,1,1|dover:2|dstart:3,2,2|dover:4|revoke:5" << 6 << "0:1,1" << 1;
        QTest::newRow("revoke with no stroke does nothing") << "revoke:1|dstart:2,5,5|dover:3" << 9 << "0:5,5" << 1;
        QTest::newRow("clean with no stroke does nothing") << "clean:1|dstart:2,5,5|dover:3" << 9 << "0:5,5" << 1;
        QTest::newRow("clean clears the strokes")
            << "dstart:1,1,1|dover:2|dstart:3,2,2|dover:4|clean:5|dstart:6,3,3|dover:7" << 9 << "0:3,3" << 1;
        // The next at 3 opens a new group. The clean at 8 removes the two strokes drawn after it
        // and leaves the stroke of group 0.
        QTest::newRow("clean clears only the current group")
            << "dstart:1,1,1|dover:2|next:3|dstart:4,2,2|dover:5|dstart:6,3,3|dover:7|clean:8" << 9 << "0:1,1" << 1;
        // One stroke gets two revokes: the first, in the still empty new group, is to fall back to
        // the earlier group, and the second to take its stroke. The state is compared after both.
        QTest::newRow("revoke after next falls back to the last group first")
            << "dstart:1,1,1|dover:2|next:3|revoke:4|revoke:5" << 9 << "" << 0;
        QTest::newRow("drawstart is dstart") << "drawstart:1,4,4,9,0.8,0|dover:2" << 9 << "0:4,4" << 1;
        // The second dover has no open stroke to end, so the count stays 1, and the don at 6 adds
        // no point to the finished stroke.
        QTest::newRow("don and dover without a stroke are ignored")
            << "don:1,9,9|dover:2|dstart:3,1,1|dover:4|dover:5|don:6,8,8" << 9 << "0:1,1" << 1;
        // The second dstart closes and counts the first stroke before it begins its own, hence 2
        // strokes from a single dover.
        QTest::newRow("dstart ends an open stroke first")
            << "dstart:1,1,1|don:2,2,2|dstart:3,5,5|dover:4" << 9 << "0:1,1 2,2;0:5,5" << 2;
        // Steps run in the order of the text and the pass stops at the first one not yet due. At
        // 40 the zoom of time 50 holds back the dstart behind it, although that one has time 5.
        QTest::newRow("an unknown step still ends the pass")
            << "dstart:1,1,1|dover:2|zoom:50,3|dstart:5,2,2|dover:6" << 40 << "0:1,1" << 1;
    }
    void stateAtAPlayTime()
    {
        QFETCH(QString, steps);
        QFETCH(int, at);
        QFETCH(QString, strokes);
        QFETCH(int, counted);
        Ass_ExplainReplay r(Ass_ExplainScript::FunRead(steps + QStringLiteral("#sound:0#width:1000")));
        r.FunPlayTo(at);
        QCOMPARE(strokesOf(r), strokes);
        QCOMPARE(r.int_Stroke_Num, counted);
        // Playing on from an earlier time reaches the same state as playing from the start.
        Ass_ExplainReplay stepwise(r.FunScript());
        // Moves on in 3 ms steps and then to the exact time: for 11 that is 0, 3, 6, 9, 11. For 9
        // the last call repeats the time, and no step may run twice.
        for (int t = 0; t <= at; t += 3)
            stepwise.FunPlayTo(t);
        stepwise.FunPlayTo(at);
        QCOMPARE(strokesOf(stepwise), strokes);
    }

    void strokeLooksScrollAndAnswerSteps()
    {
        const QString script = QStringLiteral(
            "sanswer:0,3|move:100,22.5|sanswer:200,1|sanswer:300,7|dstart:400,3,4,12,0.8,0xF8BCBC|dover:410|"
            "dstart:420,1,1,20,0.5,16711680|dover:430|over:500#sound:0#height:1024");
        // The 3 is the number of answer steps the viewer has. It sets the highest sanswer value
        // that is followed.
        Ass_ExplainReplay r(Ass_ExplainScript::FunRead(script), 3);
        r.FunPlayTo(1);
        QCOMPARE(r.int_Answer_Step, 3);
        // The move is due only after 100, so this is the scroll position a replay starts with.
        QCOMPARE(r.num_Move_Y, 60.0);
        r.FunPlayTo(101);
        QCOMPARE(r.num_Move_Y, 22.5);
        r.FunPlayTo(301); // step 7 is beyond the viewer's steps
        QCOMPARE(r.int_Answer_Step, 1);
        r.FunPlayTo(500);
        // The over step follows the same rule as the others: at exactly 500 it has not run, at 501
        // it has.
        QVERIFY(!r.boo_Over);
        const auto strokes = r.FunStrokes();
        QCOMPARE(strokes.size(), 2);
        QCOMPARE(strokes.at(0).num_Size, 12.0);
        QCOMPARE(strokes.at(0).num_Alpha, 0.8);
        QCOMPARE(strokes.at(0).int_Color, 0xF8BCBCu);
        QCOMPARE(strokes.at(1).int_Color, 0xFF0000u); // a plain decimal colour
        QCOMPARE(strokes.at(1).num_Alpha, 0.5);
        r.FunPlayTo(501);
        QVERIFY(r.boo_Over);
        // Only the steps at 0 and 100 are due at 150, so the answer step is 3 again, not 1.
        // Strokes and the end mark of the later time have to be cleared before the steps are run
        // anew.
        r.FunPlayTo(150); // back in time: from the beginning again
        QCOMPARE(r.int_Answer_Step, 3);
        QCOMPARE(r.num_Move_Y, 22.5);
        QVERIFY(r.FunStrokes().isEmpty());
        QVERIFY(!r.boo_Over);
    }

    void scriptOfASave_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("times");
        QTest::addColumn<QString>("script");
        // The short side of the screen is always 640 units here, so 360 x 640 pixels give a height
        // of 640 * 640 / 360 = 1137.78 units.
        QTest::newRow("given up in portrait, 360 x 640 pixels")
            << 0 << 640.0 << 1137.7777777777778 << "" << QStringList() << "#sound:#height:1137.7777777777778";
        QTest::newRow("two clips in landscape")
            << 1 << 1024.0 << 640.0 << "sanswer:0,2|over:70000" << QStringList({"2", "60110"})
            << "sanswer:0,2|over:70000#sound:2,60110#width:1024";
    }
    void scriptOfASave()
    {
        QFETCH(int, direction);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QString, steps);
        QFETCH(QStringList, times);
        QFETCH(QString, script);
        Var_Basic::Screen_Direction = direction;
        Var_Basic::Screen_ShowWidth = width;
        Var_Basic::Screen_ShowHeight = height;
        // Only the long side is written, as FunRead expects it. It is printed with as many digits
        // as it needs: 1024 has no ".0", and 1137.7777777777778 keeps them all.
        QCOMPARE(Ass_ExplainScript::FunAssScript(steps, times), script);
        // This text does not depend on the screen set above. FunHasExplain answers false for it,
        // as a row of noExplanation shows.
        QCOMPARE(Ass_ExplainScript::FunNoExplain(), QStringLiteral("#sound:#width:"));
    }

    void clipKind()
    {
        const QString own = QStringLiteral("CacheSoundAnswer/201601051230120.mp3");
        TestEnv::writeFile(own, FilingHost::FunClip({0.5f}));
        // Kind 0 takes both a clip in the app's own sound folder and the own-user flag; the same
        // path with false gives 1.
        QCOMPARE(Ass_VoiceClip::FunClipKind(own, true), 0);
        QCOMPARE(Ass_VoiceClip::FunClipKind(own, false), 1); // a visited pupil's clip
        QCOMPARE(Ass_VoiceClip::FunClipKind(QStringLiteral("upload/mp3/9.mp3"), true), 1);
        // The path is not cleaned up before the check: a parent part in front of the right folder
        // name already makes it kind 1.
        QCOMPARE(Ass_VoiceClip::FunClipKind(QStringLiteral("../CacheSoundAnswer/x.mp3"), true), 1);
        QCOMPARE(Ass_VoiceClip::FunClipKind(QString(), true), 1);
    }

    void samplesIn16Bits()
    {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const QByteArray clip =
            FilingHost::FunClip({0.5f, -0.5f, 1.0f, -1.0f, 0.99999f, 1.5f, -7.0f, nan, 0.0f, 1e-6f}) + "xyz";
        // The three stray bytes at the end are less than one sample and are not counted.
        QCOMPARE(Ass_VoiceClip::FunSampleCount(clip), 10);
        // Values are limited to -1..1 and multiplied by 32767. So 0.99999 gives 32766.67 and is
        // cut to 32766, 1.5 gives 32767, and -7 gives -32767 rather than -32768. NaN becomes 0,
        // since it has no place in a 16-bit range.
        const std::vector<short> s = Ass_VoiceClip::FunSamples16(clip);
        // Cut toward zero: 0.5 gives 16383, not the rounded 16384.
        QCOMPARE(s, (std::vector<short>{16383, -16383, 32767, -32767, 32766, 32767, -32767, 0, 0, 0}));
        QVERIFY(Ass_VoiceClip::FunSamples16(QByteArray("abc")).empty());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included at the
// end of this same file; without it the test does not link.
QTEST_MAIN(TestExplainScript)
#include "tst_explainscript.moc"
