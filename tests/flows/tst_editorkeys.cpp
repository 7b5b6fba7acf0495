// The answer editor's keyboard input through the real keys: numbers, operators with the
// carry-down of a result, the "=" key and its result, units, symbols, delete.
#include "EditorTest.h"
#include "GuiTest.h"
#include "TestEnv.h"
#include "Face/Analysis/Face_A_AddAnswer.h"
#include "Face/Answer/Face_A_Keyboard.h"
#include "Platform/Clip.h"
#include "Platform/InputField.h"

#include <QRegularExpression>
#include <QtTest>

namespace {
// Keys separated by spaces; a number ("100", "0.5") is its keys one by one.
QStringList keys(const char *spaced)
{
    // Built once, on the first call. Only a token made wholly of digits and points is split: "100"
    // gives "1", "0", "0", while "mc_RatioBtn" or "%" passes through as one key. "12.5%" would not
    // match either, so a percentage has to be written with its sign apart.
    static const QRegularExpression number(QStringLiteral("^[0-9.]+$"));
    QStringList out;
    for (const QString &k : QString::fromUtf8(spaced).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (number.match(k).hasMatch())
            for (const QChar c : k)
                out << QString(c);
        else
            out << k;
    }
    return out;
}

} // namespace

class TestEditorKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestEnv::initApp(); }
    // Qt Test runs this before each test function and again before each data row of typing, so no
    // row sees the answer or storage left by the one before.
    void init()
    {
        TestEnv::freshStorage();
        GuiTest::startStage(QSize(720, 1280));
    }
    // Runs after a failed check too, since a failing QVERIFY or QCOMPARE returns from the test
    // function early.
    void cleanup() { GuiTest::stopApp(); }

    // Each string in "rows" is one row of the answer, its boxes parted by spaces: "s:" holds a
    // number, "f:" the code of a symbol (1 plus, 3 times, 4 divide, 5 equals, 6 and 7 the
    // brackets), and a trailing "[0]" is the id that links copies of a result. "chosen" is row and
    // box counted from 0, with -1 for no box; "open" means the next digit goes on into that
    // number.
    void typing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("3 + 4 =") << "3 + 4 =" << QStringList{"s:3 f:1 s:4 f:5 s:7"} << "0,4 closed";
        // The 7 is closed, so the 5 neither makes it 75 nor joins its row.
        QTest::newRow("a 5 next starts a new number below")
            << "3 + 4 = 5" << QStringList{"s:3 f:1 s:4 f:5 s:7", "s:5"} << "1,0 open";
        QTest::newRow("times next carries the result down, linked")
            << "3 + 4 = x" << QStringList{"s:3 f:1 s:4 f:5 s:7[0]", "s:7[0] f:3"} << "1,1 closed";
        // The percentage enters as 0.125, and 0.125 x 8 is 1.
        QTest::newRow("12.5% x 8 = gives 1")
            << "1 2 . 5 % x 8 =" << QStringList{"s:12.5% f:3 s:8 f:5 s:1"} << "0,4 closed";
        QTest::newRow("33.3% x 3 =") << "3 3 . 3 % x 3 =" << QStringList{"s:33.3% f:3 s:3 f:5 s:0.999"} << "0,4 closed";
        QTest::newRow("7.5 / 2 =") << "7 . 5 / 2 =" << QStringList{"s:7.5 f:4 s:2 f:5 s:3.75"} << "0,4 closed";
        QTest::newRow("1 / 3 =") << "1 / 3 =" << QStringList{"s:1 f:4 s:3 f:5 s:0.33333333"} << "0,4 closed";
        // The brackets must bind first: 5 x 4 is 20, where 2 + 3 x 4 would give 14.
        QTest::newRow("brackets") << "( 2 + 3 ) x 4 =" << QStringList{"f:6 s:2 f:1 s:3 f:7 f:3 s:4 f:5 s:20"}
                                  << "0,8 closed";
        // A leading zero is replaced by the next digit, not kept in front of it.
        QTest::newRow("0 0 7") << "0 0 7" << QStringList{"s:7"} << "0,0 open";
        QTest::newRow("point and 5") << ". 5" << QStringList{"s:0.5"} << "0,0 open";
        QTest::newRow("sign and 5") << "sign 5" << QStringList{"s:-5"} << "0,0 open";
        // The key toggles: 5, -5, 5 again. Percent does the same in the next row, but a second
        // point is ignored.
        QTest::newRow("sign twice") << "5 sign sign" << QStringList{"s:5"} << "0,0 open";
        QTest::newRow("percent twice") << "5 % %" << QStringList{"s:5"} << "0,0 open";
        QTest::newRow("point twice") << "4 . ." << QStringList{"s:4."} << "0,0 open";
        QTest::newRow("a 1 with 21 zeros")
            << "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0" << QStringList{"s:1e+21"} << "0,0 open";
        // Three presses take the number apart in steps: "-5" becomes "-", then "0", and only the
        // third removes the box, leaving row 0 with none chosen.
        QTest::newRow("delete on -5") << "sign 5 del" << QStringList{"s:-"} << "0,0 open";
        QTest::newRow("delete on -5, twice") << "sign 5 del del" << QStringList{"s:0"} << "0,0 open";
        QTest::newRow("delete on -5, three times") << "sign 5 del del del" << QStringList{} << "0,-1 closed";
        QTest::newRow("delete 12") << "1 2 del" << QStringList{"s:1"} << "0,0 open";
        QTest::newRow("operator replaced") << "3 + x" << QStringList{"s:3 f:3"} << "0,1 closed";
        // A bracket shares the "f:" form with the operators, yet a plus after it is added and does
        // not replace it, unlike the plus in the row above.
        QTest::newRow("operator after a symbol") << "( +" << QStringList{"f:6 f:1"} << "0,1 closed";
        QTest::newRow("delete on a result") << "3 + 4 = del" << QStringList{"s:3 f:1 s:4 f:5 s:0"} << "0,4 closed";
        // The second plus takes the place of the first, and the plus left without a right operand
        // is ignored, so the result is 3.
        QTest::newRow("an operator replaces an operator")
            << "3 + + =" << QStringList{"s:3 f:1 f:5 s:3"} << "0,3 closed";
        // The "=" box is still added, but no number follows it, so the chosen box is the "="
        // itself.
        QTest::newRow("illegal formula: no result")
            << "3 + ( + ) =" << QStringList{"s:3 f:1 f:6 f:1 f:7 f:5"} << "0,5 closed";
        QTest::newRow("fraction adds nothing") << "3 mc_FractionBtn" << QStringList{"s:3"} << "0,0 open";
        QTest::newRow("a symbol after a number")
            << "3 mc_GreaterThanBtn 2" << QStringList{"s:3 f:12 s:2"} << "0,2 open";
        QTest::newRow("a ratio gives no result")
            << "3 mc_RatioBtn 2 =" << QStringList{"s:3 f:19 s:2 f:5"} << "0,3 closed";
        // Division by zero is not treated like an illegal formula: a result box does appear,
        // holding Infinity.
        QTest::newRow("division by zero") << "3 / 0 =" << QStringList{"s:3 f:4 s:0 f:5 s:Infinity"} << "0,4 closed";
        // Values shown in exponent form enter the calculation as their plain decimals, and a
        // tiny operand keeps its decimals.
        QTest::newRow("a small result carried on")
            << "1 / 10000000 = x 3 =" << QStringList{"s:1 f:4 s:10000000 f:5 s:1e-7[0]", "s:1e-7[0] f:3 s:3 f:5 s:3e-7"}
            << "1,4 closed";
        QTest::newRow("a small negative result carried on")
            << "sign 1 / 10000000 = x 3 ="
            << QStringList{"s:-1 f:4 s:10000000 f:5 s:-1e-7[0]", "s:-1e-7[0] f:3 s:3 f:5 s:-3e-7"} << "1,4 closed";
        QTest::newRow("a large result carried on")
            << "100000000000 x 100000000000 = x 2 ="
            << QStringList{"s:100000000000 f:3 s:100000000000 f:5 s:1e+22[0]", "s:1e+22[0] f:3 s:2 f:5 s:2e+22"}
            << "1,4 closed";
        // Doubles near 1e+21 lie 131072 apart, so adding 1 changes nothing.
        QTest::newRow("22 digits typed") << "1000000000000000000000 + 1 =" << QStringList{"s:1e+21 f:1 s:1 f:5 s:1e+21"}
                                         << "0,4 closed";
        QTest::newRow("a tiny operand keeps its decimals")
            << "0.00000015 + 0.1 =" << QStringList{"s:0.00000015 f:1 s:0.1 f:5 s:0.10000015"} << "0,4 closed";
        // The quotient is about 3.3e-9. Rounding it to eight decimals before the addition would
        // make it 0 and the result a plain 1.
        QTest::newRow("a tiny quotient keeps its decimals")
            << "1 / 300000000 + 1 =" << QStringList{"s:1 f:4 s:300000000 f:1 s:1 f:5 s:1.000000003"} << "0,6 closed";
    }
    void typing()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, rows);
        QFETCH(QString, chosen);
        Face_A_AddAnswer *e = EditorTest::FunShow(EditorTest::FunExam(2));
        QVERIFY(e->sprite_Keyboard);
        EditorTest::FunKeys(e, keys(typed.toUtf8().constData()));
        // An expected empty list joins to an empty string, so the row that deletes its only box
        // demands that no filled row is left.
        QCOMPARE(EditorTest::FunFilled(e), rows.join(QStringLiteral(" / ")));
        QCOMPARE(EditorTest::FunChosen(e), chosen);
        // A row always follows the current one, and the last row is empty.
        QVERIFY(e->int_Row_Num >= e->int_Now_Row + 2);
        QCOMPARE(e->arr_Row_BoxNum.last(), 0);
    }

    // An "=" that is not the last box, or after two numbers side by side, gives no result.
    void equalsWithoutResult()
    {
        Face_A_AddAnswer *e = EditorTest::FunShow(EditorTest::FunExam(2));
        EditorTest::FunKeys(e, keys("3 + 4"));
        EditorTest::FunPressRelease(EditorTest::FunBoxCentre(e, 0, 0)); // a tap chooses the 3
        QCOMPARE(EditorTest::FunChosen(e), QStringLiteral("0,0 open"));
        e->FunRemoveOperation(); // the popup the press opened goes with the next press
        // The "=" goes in right after the chosen 3, which leaves the plus and the 4 behind it.
        EditorTest::FunKeys(e, keys("="));
        QCOMPARE(EditorTest::FunFilled(e).split(QStringLiteral(" / ")), (QStringList{"s:3 f:5 f:1 s:4"}));

        // Typed digits would join into 34, so two separate numbers have to come from a stored
        // answer. Its records are parted by "|" and hold the row, the box, the link id (-1 for
        // none) and the remark.
        Face_A_AddAnswer *f = EditorTest::FunShow(EditorTest::FunExam(2, QStringLiteral("0,s:3,-1,|0,s:4,-1,")));
        // Makes row 0 current with no box chosen, so the "=" lands at the end of the row.
        f->BackBtn(0);
        EditorTest::FunKeys(f, keys("="));
        QCOMPARE(EditorTest::FunFilled(f).split(QStringLiteral(" / ")), (QStringList{"s:3 s:4 f:5"}));
    }

    // A unit between two numbers joins their digits; units alone give an empty result.
    void units()
    {
        Face_A_AddAnswer *e = EditorTest::FunShow(EditorTest::FunExam(2));
        EditorTest::FunKeys(e, keys("3 unit"));
        QCOMPARE(EditorTest::FunChosen(e), QStringLiteral("0,1 closed"));
        InputField *field = inputField(e->arr_Row_BoxMovie.at(0).at(1), QStringLiteral("txt_UnitName"));
        QVERIFY(field);
        field->typeText(QStringLiteral("cm"));
        QCOMPARE(e->arr_Row_BoxName.at(0).at(1), QStringLiteral("u:cm"));
        // The unit box is closed, so the 4 starts a box of its own; the calculation then reads 3
        // and 4 across the unit as 34.
        EditorTest::FunKeys(e, keys("4 ="));
        QCOMPARE(EditorTest::FunFilled(e).split(QStringLiteral(" / ")), (QStringList{"s:3 u:cm s:4 f:5 s:34"}));

        EditorTest::FunKeys(e, keys("5")); // a new number in the row below
        // The first press turns the 5 into 0, the second removes the box, so the unit becomes the
        // first box of row 1.
        EditorTest::FunKeys(e, keys("del del"));
        EditorTest::FunKeys(e, keys("unit"));
        field = inputField(e->arr_Row_BoxMovie.at(1).at(0), QStringLiteral("txt_UnitName"));
        field->typeText(QStringLiteral("米"));
        EditorTest::FunKeys(e, keys("="));
        // value(1) yields an empty string when there is no second row, so the comparison fails
        // without an out-of-range access.
        QCOMPARE(EditorTest::FunFilled(e).split(QStringLiteral(" / ")).value(1), QStringLiteral("u:米 f:5 s:"));
    }

    // Separators typed into a unit are replaced as they are typed.
    void unitSeparators()
    {
        Face_A_AddAnswer *e = EditorTest::FunShow(EditorTest::FunExam(2));
        EditorTest::FunKeys(e, keys("unit"));
        InputField *field = inputField(e->arr_Row_BoxMovie.at(0).at(0), QStringLiteral("txt_UnitName"));
        // A raw comma, bar or colon would clash with the stored form of an answer, as in
        // "0,s:3,-1,|0,s:4,-1,", where these characters part fields, records and the type from its
        // text.
        field->typeText(QStringLiteral("a,b|c:d#e"));
        QCOMPARE(e->arr_Row_BoxName.at(0).at(0), QStringLiteral("u:a，b｜c：d＃e"));
        // The field has to show the same replaced text as the box name, or the two would drift
        // apart while typing goes on.
        QCOMPARE(field->text(), QStringLiteral("a，b｜c：d＃e"));
    }

    void deleteOnEmptyRows()
    {
        Face_A_AddAnswer *e =
            EditorTest::FunShow(EditorTest::FunExam(2, QStringLiteral("0,s:1,-1,|1,s:2,-1,|2,s:3,-1,")));
        // Three filled rows and the empty one that follows them.
        QCOMPARE(e->int_Row_Num, 4);
        e->BackBtn(3); // the last row: one more empty row comes after it
        QCOMPARE(e->int_Row_Num, 5);
        // Removes one empty row and steps up to row 2, without touching the box there.
        EditorTest::FunKeys(e, keys("del"));
        QCOMPARE(e->int_Row_Num, 4);
        QCOMPARE(EditorTest::FunChosen(e), QStringLiteral("2,-1 closed"));
        // The row cursor stands at the end of row 2.
        QCOMPARE(e->num_Cursor_X, e->arr_Row_SlotX.at(2).at(0) + e->arr_Row_SlotWidth.at(2).at(0));
        // Delete with no box chosen in a row with boxes takes its last box.
        EditorTest::FunKeys(e, keys("del"));
        QCOMPARE(e->arr_Row_BoxNum.at(2), 0);

        Face_A_AddAnswer *f = EditorTest::FunShow(EditorTest::FunExam(2));
        EditorTest::FunKeys(f, keys("del"));
        // Two rows are the least an empty answer has, so delete in row 0 removes none.
        QCOMPARE(f->int_Row_Num, 2);
        QCOMPARE(EditorTest::FunChosen(f), QStringLiteral("0,-1 closed"));
    }

    // The last argument of FunShow decides: with 0 the key works and sends its event once, with 1
    // it is hidden.
    void explainKeyOnlyWhenFiling()
    {
        Face_A_AddAnswer *e = EditorTest::FunShow(EditorTest::FunExam(2), 0);
        int explains = 0;
        e->listen(QStringLiteral("FunShowExplain"), [&] { ++explains; });
        EditorTest::FunKeys(e, keys("explain"));
        QCOMPARE(explains, 1);
        GuiTest::screenshot(QStringLiteral("editor_empty_portrait"));
        Face_A_AddAnswer *b = EditorTest::FunShow(EditorTest::FunExam(2), 1);
        QVERIFY(!b->sprite_Keyboard->FunKey(QStringLiteral("mc_ExplainBtn"))->isVisible());
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below for the
// Q_OBJECT parts to be defined.
QTEST_MAIN(TestEditorKeys)
#include "tst_editorkeys.moc"
