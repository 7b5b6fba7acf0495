// The answer editor's model: loading a stored answer, the two edits and the automatic
// calculation with its linked copies, and deleting boxes.
#include "EditorTest.h"
#include "GuiTest.h"
#include "TestEnv.h"
#include "Ass/Ass_AnswerText.h"
#include "Face/Analysis/Face_A_AddAnswer.h"
#include "Face/Answer/Face_A_Keyboard.h"
#include "Platform/Clip.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"

#include <QtTest>

namespace {
// Takes the short notation used throughout these cases: boxes stand apart by a space, rows by " /
// ", a quote follows in [ ] and a remark in { }. FunFormula turns it into the stored form, and the
// shown editor comes back ready to edit.
Face_A_AddAnswer *load(const QString &answer, const QString &draw = QString())
{
    return EditorTest::FunShow(EditorTest::FunExam(2, EditorTest::FunFormula(answer), draw));
}

// Reads the editor back in the notation load() takes, so before and after compare as text. Empty
// rows at the end are left out, but one between filled rows shows as a gap.
QString rows(const Face_A_AddAnswer *e) { return EditorTest::FunFilled(e); }
QString formula(const QString &rows) { return EditorTest::FunFormula(rows); }
} // namespace

class TestEditorCalc : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestEnv::initApp(); }
    // Qt Test calls this before each data row too, so every case gets its own storage and stage,
    // and no links or calculated results carry over from the case before.
    void init()
    {
        TestEnv::freshStorage();
        GuiTest::startStage(QSize(720, 1280));
    }
    void cleanup() { GuiTest::stopApp(); }

    void loading_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("rowCount");
        // One above the highest quote in use, or 0 when no box is linked; a box with quote -1 is
        // unlinked.
        QTest::addColumn<int>("nextQuote");
        QTest::addColumn<int>("drawings");
        QTest::newRow("empty: two empty rows") << "" << 2 << 0 << 0;
        // The row count reaches two past the last filled row index: row 1 gives 3, row 0 gives 2.
        QTest::newRow("one box in row 1") << "1,s:5,-1," << 3 << 0 << 0;
        // Had the tail been read, its quote 9 would make the next quote 10 instead of 0.
        QTest::newRow("a tail from %#* is not there") << "0,s:5,-1,%#*0,s:1,9," << 2 << 0 << 0;
        QTest::newRow("quotes 3 and 7") << "0,s:5,3,|1,s:5,7," << 3 << 8 << 0;
        // Slots are counted from the index in the box, not from the drawings supplied: index 2
        // needs slots 0, 1 and 2.
        QTest::newRow("drawing 2 gives three slots") << "0,d:2,-1," << 2 << 0 << 3;
        QTest::newRow("a row beyond 500 is skipped") << "501,s:1,-1,|0,s:2,-1," << 2 << 0 << 0;
        // Only the faulty entry is dropped. Reading goes on, so quote 4 in the second entry still
        // gives 5.
        QTest::newRow("a quote beyond an int is skipped") << "0,s:1,99999999999,|0,s:2,4," << 2 << 5 << 0;
        // 3 + 4 is 7, yet the stored 9 must survive: loading runs no calculation.
        QTest::newRow("stored results stand as saved")
            << "0,s:3,-1,|0,f:1,-1,|0,s:4,-1,|0,f:5,-1,|0,s:9,-1," << 2 << 0 << 0;
    }
    void loading()
    {
        QFETCH(QString, stored);
        QFETCH(int, rowCount);
        QFETCH(int, nextQuote);
        QFETCH(int, drawings);
        // Every case gets the same drawings, with indexes 2 and 5, so the cases without a drawing
        // box also check that unused drawings open no slots.
        Face_A_AddAnswer *e =
            EditorTest::FunShow(EditorTest::FunExam(2, stored, QStringLiteral("2|5|1|1,1|3355443#5|5|1|2,2|3355443")));
        QCOMPARE(e->int_Row_Num, rowCount);
        QCOMPARE(e->int_Now_Quote, nextQuote);
        QCOMPARE(e->int_AnswerDraw_Num, drawings);
        // Reads as row, then box; box -1 means that no box is chosen in that row.
        QCOMPARE(EditorTest::FunChosen(e), QStringLiteral("0,-1 closed"));
        if (drawings == 3)
            QCOMPARE(e->arr_AnswerDraw, (QStringList{"", "", "2|5|1|1,1|3355443"})); // index 5 is in no slot
        if (stored.startsWith(QLatin1String("0,s:3")))
            QCOMPARE(rows(e), QStringLiteral("s:3 f:1 s:4 f:5 s:9"));
    }

    // A linked box shows its quote colour: id 25 is entry 1, 0x0000FF.
    void quoteColours()
    {
        Face_A_AddAnswer *e = load(QStringLiteral("s:5[25]"));
        TextField *t = e->arr_Row_BoxMovie.at(0).at(0)->field(QStringLiteral("txt_Name"));
        QCOMPARE(t->color(), QColor(0x0000FF));
    }

    void addBox()
    {
        Face_A_AddAnswer *e = load(QStringLiteral("p:0 / e:txt / s:1"));
        // Row 0 holds the picture, and rows 1 and 2 are filled, so the number lands in row 3.
        e->FunAddBox(0, 1, QStringLiteral("s:4"), QStringLiteral("-1"), QString());
        // A picture stands alone: the box goes to the first empty row below it.
        QCOMPARE(rows(e), QStringLiteral("p:0 / e:txt / s:1 / s:4"));
        QCOMPARE(EditorTest::FunChosen(e), QStringLiteral("3,0 open"));
        // The text in row 1 also keeps its row to itself. Rows 2 and 3 are taken by now, which
        // leaves row 4.
        e->FunAddBox(1, 0, QStringLiteral("f:3"), QStringLiteral("-1"), QString());
        QCOMPARE(rows(e), QStringLiteral("p:0 / e:txt / s:1 / s:4 / f:3"));
        QCOMPARE(EditorTest::FunChosen(e), QStringLiteral("4,0 closed"));
        // At least one empty row must remain below the current one, so there is still a place to
        // move down to.
        QVERIFY(e->int_Row_Num >= e->int_Now_Row + 2);
        QCOMPARE(e->arr_Row_BoxNum.last(), 0);
    }

    // The first key on a plain copy of a linked result only unlinks it; the next changes it.
    void changeACopyOfAResult()
    {
        Face_A_AddAnswer *e = load(QStringLiteral("s:3 f:1 s:4 f:5 s:7[0] / s:7[0] f:3 s:2"));
        // Quote 0 includes the result right of the equals in row 0, which is why this call writes
        // no 8.
        e->FunChangeBox(QStringLiteral("s:8"), 1, 0);
        QCOMPARE(rows(e), QStringLiteral("s:3 f:1 s:4 f:5 s:7 / s:7 f:3 s:2")); // the result was alone: unlinked too
        // The same call again now finds an unlinked number and writes it. Row 0 is no longer tied
        // to it and keeps its 7.
        e->FunChangeBox(QStringLiteral("s:8"), 1, 0);
        QCOMPARE(rows(e), QStringLiteral("s:3 f:1 s:4 f:5 s:7 / s:8 f:3 s:2"));

        Face_A_AddAnswer *f = load(QStringLiteral("s:3 f:1 s:4 f:5 s:7[0] / s:7[0] / s:7[0]"));
        f->FunChangeBox(QStringLiteral("s:1"), 1, 0);
        QCOMPARE(rows(f), QStringLiteral("s:3 f:1 s:4 f:5 s:7[0] / s:7 / s:7[0]")); // two stay linked
    }

    // A linked number whose group holds no result: every copy changes and rows follow.
    void changeALinkedNumber()
    {
        Face_A_AddAnswer *e = load(QStringLiteral("s:2[4] f:3 s:3 f:5 s:6 / s:2[4] / s:1 f:1 s:2[4] f:5 s:3"));
        // The edit is made on the copy in row 1, which has no formula of its own. Row 0 becomes 5
        // x 3 = 15 and row 2 becomes 1 + 5 = 6.
        e->FunChangeBox(QStringLiteral("s:5"), 1, 0);
        QCOMPARE(rows(e), QStringLiteral("s:5[4] f:3 s:3 f:5 s:15 / s:5[4] / s:1 f:1 s:5[4] f:5 s:6"));
    }

    // Each case makes one edit at row and box and compares all the rows afterwards. In the
    // formulas f:1 is plus, f:3 is times and f:5 is equals; box positions count signs as well as
    // numbers, from 0.
    void recalculation_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("name"); // empty: delete the box
        QTest::addColumn<QString>("after");
        QTest::newRow("the result keeps its quote and remark") << "s:3 f:1 s:4 f:5 s:7[2]{和}" << 0 << 0 << "s:5"
                                                               << "s:5 f:1 s:4 f:5 s:9[2]{和}";
        QTest::newRow("nothing after the equals: a result is appended") << "s:3 f:1 s:4 f:5" << 0 << 0 << "s:5"
                                                                        << "s:5 f:1 s:4 f:5 s:9";
        // The unit is not kept beside the result: it goes together with its remark, and a plain 9
        // takes its place.
        QTest::newRow("a unit after the equals is replaced") << "s:3 f:1 s:4 f:5 u:cm{x}" << 0 << 0 << "s:5"
                                                             << "s:5 f:1 s:4 f:5 s:9";
        // The edit writes the 12 that is already there; even an unchanged value left of the equals
        // starts the calculation.
        QTest::newRow("a percent enters as the exact decimal") << "s:12 f:3 s:50% f:5" << 0 << 0 << "s:12"
                                                               << "s:12 f:3 s:50% f:5 s:6";
        QTest::newRow("12.5% x 8 is 1 here too") << "s:12.5% f:3 s:8 f:5 s:0.8" << 0 << 2 << "s:8"
                                                 << "s:12.5% f:3 s:8 f:5 s:1";
        // Without a sign between 5 and 4 there is nothing to calculate, so the 7 is removed. That
        // leaves a single box with quote 3, and a link needs two, so the copy in row 1 becomes a
        // plain 7.
        QTest::newRow("two numbers side by side: the result and its link go")
            << "s:3 s:4 f:5 s:7[3] / s:7[3]" << 0 << 0 << "s:5"
            << "s:5 s:4 f:5 / s:7";
        QTest::newRow("a greater-than sign: illegal") << "s:3 f:12 s:4 f:5 s:1" << 0 << 0 << "s:5"
                                                      << "s:5 f:12 s:4 f:5";
        // The unit drops out and 5 and 3 are read as 53, unlike two numbers directly side by side,
        // which make the row illegal.
        QTest::newRow("a unit between numbers joins their digits") << "s:5 u:cm s:3 f:5" << 0 << 0 << "s:5"
                                                                   << "s:5 u:cm s:3 f:5 s:53";
        // The result box stays, with no text in it; an illegal row would lose the box.
        QTest::newRow("units alone give an empty result") << "u:m f:5 s:7" << 0 << 0 << "u:cm"
                                                          << "u:cm f:5 s:";
        // The equals is box 3, so box 4 lies to its right and the entered 8 stands although 3 + 4
        // is 7.
        QTest::newRow("a change right of the equals starts none") << "s:3 f:1 s:4 f:5 s:9" << 0 << 4 << "s:8"
                                                                  << "s:3 f:1 s:4 f:5 s:8";
        // With the first equals gone the row reads 3 + 4 + 1, and the 8 replaces the 9 after the
        // equals that remains.
        QTest::newRow("deleting the first of two equals") << "s:3 f:1 s:4 f:5 f:1 s:1 f:5 s:9" << 0 << 3 << ""
                                                          << "s:3 f:1 s:4 f:1 s:1 f:5 s:8";
        // The 8 moves up behind the equals and must not be overwritten with 7.
        QTest::newRow("deleting the result starts none") << "s:3 f:1 s:4 f:5 s:7 s:8" << 0 << 4 << ""
                                                         << "s:3 f:1 s:4 f:5 s:8";
        // What is left starts with a plus, which counts as illegal, so the old result goes and no
        // new one comes.
        QTest::newRow("deleting left of the equals") << "s:3 f:1 s:4 f:5 s:7" << 0 << 0 << ""
                                                     << "f:1 s:4 f:5";
        // 5 + 4 = 9 goes into both copies; row 2 then works out 9 x 2 = 18 from its new number.
        QTest::newRow("a copy in another formula follows, depth first")
            << "s:3 f:1 s:4 f:5 s:7[1] / s:7[1] / s:7[1] f:3 s:2 f:5 s:14" << 0 << 0 << "s:5"
            << "s:5 f:1 s:4 f:5 s:9[1] / s:9[1] / s:9[1] f:3 s:2 f:5 s:18";
        // Each result feeds the next row: 2 + 1 = 3, 3 x 2 = 6, 6 + 1 = 7.
        QTest::newRow("a chain through three rows")
            << "s:1 f:1 s:1 f:5 s:2[1] / s:2[1] f:3 s:2 f:5 s:4[2] / s:4[2] f:1 s:1 f:5 s:5" << 0 << 0 << "s:2"
            << "s:2 f:1 s:1 f:5 s:3[1] / s:3[1] f:3 s:2 f:5 s:6[2] / s:6[2] f:1 s:1 f:5 s:7";
        // Row 0 gives 1 + 3 = 4 and row 1 gives 4 + 1 = 5. That 5 is not written back into the
        // first box of row 0, although both have quote 5; otherwise the two rows would keep
        // raising each other without end.
        QTest::newRow("two rows linked into each other: each once, the first keeps what it read")
            << "s:1[5] f:1 s:2 f:5 s:3[6] / s:3[6] f:1 s:1 f:5 s:4[5]" << 0 << 2 << "s:3"
            << "s:1[5] f:1 s:3 f:5 s:4[6] / s:4[6] f:1 s:1 f:5 s:5[5]";
        // The copy loses only its link. Its value 7 and the 14 worked out from it stay as they
        // were.
        QTest::newRow("an illegal row takes its result's link from every copy")
            << "s:3 f:1 s:4 f:5 s:7[0] / s:7[0] f:3 s:2 f:5 s:14" << 0 << 1 << "f:12"
            << "s:3 f:12 s:4 f:5 / s:7 f:3 s:2 f:5 s:14";
        QTest::newRow("a copy in exponent form enters as its plain decimal")
            << "s:1e-7[0] f:3 s:2 f:5 s:2e-7" << 0 << 2 << "s:3"
            << "s:1e-7[0] f:3 s:3 f:5 s:3e-7";
        QTest::newRow("a lone value comes back as it stands") << "s:2 f:5 s:2" << 0 << 0 << "s:1e-7"
                                                              << "s:1e-7 f:5 s:1e-7";
        // Row 0 has an equals but gains no result: losing a link does not change its number, so no
        // calculation starts there.
        QTest::newRow("one of two linked deleted: the other stands alone") << "s:4[2] f:5 / s:4[2]" << 1 << 0 << ""
                                                                           << "s:4 f:5";
        // The emptied row keeps its place, so the rows below it do not move up.
        QTest::newRow("one of three linked deleted: two stay linked") << "s:4[2] / s:4[2] / s:4[2]" << 1 << 0 << ""
                                                                      << "s:4[2] /  / s:4[2]";
    }
    void recalculation()
    {
        QFETCH(QString, before);
        QFETCH(int, row);
        QFETCH(int, box);
        QFETCH(QString, name);
        QFETCH(QString, after);
        Face_A_AddAnswer *e = load(before);
        // An empty name stands for deletion; mode 0 is the real deletion, as opposed to a move.
        if (name.isEmpty())
            e->FunDeleteBox(0, row, box);
        else
            e->FunChangeBox(name, row, box);
        QCOMPARE(rows(e), after);
        QVERIFY(e->int_Row_Num >= e->int_Now_Row + 2);
    }

    // Off, a change, on again: the old result stays until the next change left of "=".
    void switchOffAndOn()
    {
        Face_A_AddAnswer *e = load(QStringLiteral("s:3 f:1 s:4 f:5 s:7"));
        e->AutomaticCalculationBtn();
        QCOMPARE(e->int_AutomaticCalculation, 0);
        e->FunChangeBox(QStringLiteral("s:5"), 0, 0);
        // 5 + 4 would be 9; the 7 shows that nothing was calculated while the setting was off.
        QCOMPARE(rows(e), QStringLiteral("s:5 f:1 s:4 f:5 s:7"));
        e->AutomaticCalculationBtn();
        QCOMPARE(rows(e), QStringLiteral("s:5 f:1 s:4 f:5 s:7"));
        e->FunChangeBox(QStringLiteral("s:6"), 0, 0);
        QCOMPARE(rows(e), QStringLiteral("s:6 f:1 s:4 f:5 s:10"));
    }

    // Deleting a picture empties its slot; the count stays. Moving (mode 1) keeps it.
    void deletingSlots()
    {
        QImage pic(50, 40, QImage::Format_RGB32);
        pic.fill(Qt::blue);
        Face_A_AddAnswer *e =
            EditorTest::FunShow(EditorTest::FunExam(2, formula(QStringLiteral("p:0 / p:1 / d:0"))), 0, 2, {pic, pic});
        e->FunDeleteBox(0, 0, 0);
        QVERIFY(e->arr_AnswerPicture.at(0).isNull());
        QCOMPARE(e->int_AnswerPicture_Num, 2);
        // Mode 1 takes the box out of its row but leaves the picture in its slot, since a moved
        // box still refers to it by index.
        e->FunDeleteBox(1, 1, 0);
        QVERIFY(!e->arr_AnswerPicture.at(1).isNull());
        // Both emptied rows remain, so the drawing is still found in row 2 by the next call.
        QCOMPARE(rows(e), QStringLiteral(" /  / d:0"));
        e->FunDeleteBox(0, 2, 0);
        QCOMPARE(e->arr_AnswerDraw.value(0), QString());
        QCOMPARE(e->int_AnswerDraw_Num, 1);
    }

    // The chosen box after a deletion: the one before it, or the new first one.
    void choiceAfterDeleting()
    {
        Face_A_AddAnswer *e = load(QStringLiteral("s:3 f:1 s:4"));
        e->FunChooseBox(0, 0);
        // No box stands before the deleted one, so the choice stays at position 0, where the plus
        // has moved.
        e->FunDeleteBox(0, 0, 0);
        QCOMPARE(EditorTest::FunChosen(e), QStringLiteral("0,0 closed")); // the plus sign
        Face_A_AddAnswer *f = load(QStringLiteral("s:3"));
        f->FunChooseBox(0, 0);
        f->FunDeleteBox(0, 0, 0);
        QCOMPARE(EditorTest::FunChosen(f), QStringLiteral("0,-1 closed"));
        Face_A_AddAnswer *g = load(QStringLiteral("s:3 f:1 s:4"));
        g->FunChooseBox(0, 2);
        // The deleted sign lies left of the chosen 4, so the choice follows the number from
        // position 2 to 1.
        g->FunDeleteBox(0, 0, 1);
        QCOMPARE(EditorTest::FunChosen(g), QStringLiteral("0,1 open"));
    }

    // Hosts read the arrays; FunRemove leaves what they took whole.
    void arraysAfterRemove()
    {
        Face_A_AddAnswer *e = load(QStringLiteral("s:3 f:1 s:4 f:5 s:7"));
        // A Qt list copy shares its data until one side changes; when the editor empties its own
        // list, this copy keeps the five names.
        const QList<QStringList> names = e->arr_Row_BoxName;
        const QString text = Ass_AnswerText::FunAssAnswerFormula(*e);
        e->FunRemove();
        QCOMPARE(names.at(0).size(), 5);
        QCOMPARE(text, QStringLiteral("0,s:3,-1,|0,f:1,-1,|0,s:4,-1,|0,f:5,-1,|0,s:7,-1,"));
        // The editor object itself must outlive FunRemove long enough to be read here; only its
        // contents are gone.
        QVERIFY(e->arr_Row_BoxName.isEmpty());
    }

    // Browsing and practice leave the back key with the host and offer no explain key.
    void enterTypes()
    {
        bool hostExit = false;
        // Set before the editor opens, so an editor that took the back key for itself would leave
        // hostExit false.
        Var_Basic::Android_FaceBack = [&] { hostExit = true; };
        Face_A_AddAnswer *e = EditorTest::FunShow(EditorTest::FunExam(2), 2);
        GuiTest::back();
        QVERIFY(hostExit);
        QVERIFY(!e->sprite_Keyboard->FunKey(QStringLiteral("mc_ExplainBtn"))->isVisible());
        int exits = 0;
        // With type 0 the editor handles the back key itself and reports it as FunExit, once per
        // press.
        Face_A_AddAnswer *f = EditorTest::FunShow(EditorTest::FunExam(2), 0);
        f->listen(QStringLiteral("FunExit"), [&] { ++exits; });
        GuiTest::back();
        QCOMPARE(exits, 1);
    }
};

QTEST_MAIN(TestEditorCalc)
#include "tst_editorcalc.moc"
