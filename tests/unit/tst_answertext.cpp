// The formula and drawing texts of a model answer: the one writer and the readers.
#include "TestEnv.h"
#include "Ass/Ass_AnswerText.h"

#include <QtTest>

namespace {
// One box to put into an answer: its row, its name as type:value, the quote number as text (-1 for
// none) and the remark.
struct Box {
    int row;
    QString name, quote, remark;
};

// Builds an answer by hand, without the reader under test. Rows are added first because the boxes
// index into the row lists, so a box's row must be below rows.
Data_Answer answerOf(int rows, const QList<Box> &boxes, const QStringList &drawings = {})
{
    Data_Answer a;
    for (int r = 0; r < rows; ++r)
        a.FunAddRow();
    for (const Box &b : boxes) {
        a.arr_Row_BoxName[b.row] << b.name;
        a.arr_Row_BoxQuote[b.row] << b.quote;
        a.arr_Row_BoxRemarks[b.row] << b.remark;
        // The count is kept beside the lists and must grow with them, since it is what rowsOf
        // loops over.
        ++a.arr_Row_BoxNum[b.row];
    }
    a.int_AnswerDraw_Num = static_cast<int>(drawings.size());
    a.arr_AnswerDraw = drawings;
    return a;
}

// Rows as "name/quote/remark" boxes joined by " ", rows joined by ";".
QString rowsOf(const Data_Answer &a)
{
    // An empty row still adds a separator: two empty rows give ";". No row and one empty row both
    // give an empty string, so a test that must tell them apart has to look at int_Row_Num.
    QStringList rows;
    for (int r = 0; r < a.int_Row_Num; ++r) {
        QStringList boxes;
        for (int j = 0; j < a.arr_Row_BoxNum.at(r); ++j)
            boxes << a.arr_Row_BoxName.at(r).at(j) + QLatin1Char('/') + a.arr_Row_BoxQuote.at(r).at(j) +
                         QLatin1Char('/') + a.arr_Row_BoxRemarks.at(r).at(j);
        rows << boxes.join(QLatin1Char(' '));
    }
    return rows.join(QLatin1Char(';'));
}
// n number boxes in each of the given rows, as a formula text.
QString boxes(const QList<int> &perRow)
{
    // A count of 0 writes nothing for its row, so {500, 0, 500} leaves row 1 without items but
    // still puts the last 500 in row 2.
    QStringList items;
    for (int r = 0; r < perRow.size(); ++r)
        for (int j = 0; j < perRow.at(r); ++j)
            items << QStringLiteral("%1,s:%2,-1,").arg(r).arg(j);
    return items.join(QLatin1Char('|'));
}

// Drawing 0 as strokes of the given point counts, each point (1,2).
QString strokes(const QList<int> &points)
{
    // A list of n ones gives n strokes of one point, while a single n gives one stroke of n
    // points; the two limits can thus be tested apart.
    QStringList out;
    for (const int n : points) {
        QStringList xy;
        for (int i = 0; i < n; ++i)
            xy << QStringLiteral("1,2");
        out << QStringLiteral("0|5|1|") + xy.join(QLatin1Char(',')) + QStringLiteral("|3355443");
    }
    return out.join(QLatin1Char('#'));
}
} // namespace

// Lets QTest store the list in a data column. It stands outside the unnamed namespace because the
// macro specialises a Qt template at global scope.
Q_DECLARE_METATYPE(QList<Box>)

class TestAnswerText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestEnv::initApp(); }
    void init() { TestEnv::watchWarnings(); }

    void writesTheFormulaText_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<Box>>("boxes");
        QTest::addColumn<QString>("text");
        QTest::newRow("no boxes") << 2 << QList<Box>{} << "";
        QTest::newRow("equals without quote or remark") << 2 << QList<Box>{{0, "f:5", "-1", ""}} << "0,f:5,-1,";
        // Each item carries its own row number, so the gap at row 1 survives although nothing is
        // written for it.
        QTest::newRow("rows 0 and 2, empty row 1 writes nothing")
            << 4 << QList<Box>{{0, "s:12.5%", "-1", ""}, {0, "f:3", "-1", ""}, {2, "s:3", "4", "长"}}
            << "0,s:12.5%,-1,|0,f:3,-1,|2,s:3,4,长";
        // Comma, bar, colon and hash in a free text become their full-width forms. The colon after
        // the type stays, so u:m:s becomes u:m：s. Replacing the hash also breaks up %#*, which
        // would otherwise cut the text off when read back.
        QTest::newRow("separators in free texts are replaced")
            << 2 << QList<Box>{{0, "u:m:s", "-1", "a,b|c"}, {0, "e:x#y,z|%#*", "-1", "1:2"}, {1, "s:1", "0", "#"}}
            << "0,u:m：s,-1,a，b｜c|0,e:x＃y，z｜%＃*,-1,1：2|1,s:1,0,＃";
    }
    void writesTheFormulaText()
    {
        QFETCH(int, rows);
        QFETCH(QList<Box>, boxes);
        QFETCH(QString, text);
        const Data_Answer a = answerOf(rows, boxes);
        QCOMPARE(Ass_AnswerText::FunAssAnswerFormula(a), text);
        // What was written reads back to the same boxes (with the replaced characters).
        Data_Answer back;
        Ass_AnswerText::FunAssFormulaData(text, back, Ass_AnswerText::Reader::Viewer);
        int n = 0;
        for (int r = 0; r < back.int_Row_Num; ++r)
            n += back.arr_Row_BoxNum.at(r);
        // Only the number of boxes is compared. A separator left in a free text would split an
        // item and could change that number.
        QCOMPARE(n, static_cast<int>(boxes.size()));
    }

    void writesTheDrawingText()
    {
        const QString s0 = QStringLiteral("0|5|1|10,20,11,21|3355443");
        const QString s1a = QStringLiteral("1|3|1|1,1|11923711");
        const QString s1b = QStringLiteral("1|20|1|5,5,6,6,7,7|3355443");
        // The drawings are joined in order with the same "#" that separates strokes inside a
        // drawing. The drawing number at the start of each stroke is what tells them apart again.
        QCOMPARE(Ass_AnswerText::FunAssAnswerDraw(answerOf(1, {}, {s0, s1a + "#" + s1b})), s0 + "#" + s1a + "#" + s1b);
        // Drawing 0 deleted in the editor: only drawing 1 is written.
        QCOMPARE(Ass_AnswerText::FunAssAnswerDraw(answerOf(1, {}, {QString(), s1a})), s1a);
        // Deleted drawings leave no stray "#" behind; the text is simply empty.
        QCOMPARE(Ass_AnswerText::FunAssAnswerDraw(answerOf(1, {}, {QString(), QString()})), QString());
    }

    // Both readers give one empty row after the last row used. They differ on an answer without
    // boxes: the viewer gets no rows, the editor two empty ones. nextQuote is one more than the
    // highest quote number, so -1 leads to 0.
    void readsTheFormulaText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("editor");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("drawings");
        QTest::addColumn<int>("nextQuote");
        QTest::newRow("empty, viewer") << "" << false << "" << 0 << 0;
        QTest::newRow("empty, editor: two empty rows") << "" << true << ";" << 0 << 0;
        QTest::newRow("a tail from %#* is dropped") << "%#*0,s:1,-1," << true << ";" << 0 << 0;
        // Rows 0 to 2 and one more make four. The highest quote is 7, so the next free number is
        // 8.
        QTest::newRow("rows 0 and 2 give an empty row between and one after")
            << "0,s:3,-1,|0,f:5,-1,|2,s:3,7,长" << true << "s:3/-1/ f:5/-1/;;s:3/7/长;" << 0 << 8;
        // The 99 behind %#* is not counted: the next quote is 3, from the 2 in front of it.
        QTest::newRow("tail after the answer") << "0,s:1,2,%#*0,s:9,99," << false << "s:1/2/;" << 0 << 3;
        // The count is the highest d number plus one, not the number of d boxes, and the p box
        // does not add to it.
        QTest::newRow("drawing count from the d boxes")
            << "0,d:1,-1,|1,p:0,-1,|1,d:0,-1," << false << "d:1/-1/;p:0/-1/ d:0/-1/;" << 2 << 0;
        QTest::newRow("row that is no number reads as 0") << "x,s:1,-1," << false << "s:1/-1/;" << 0 << 0;
        QTest::newRow("quote that is no number is kept and counts as 0") << "0,s:1,q,r" << true << "s:1/q/r;" << 0 << 1;
        QTest::newRow("further parts of an item are dropped") << "0,s:1,-1,re,mark" << false << "s:1/-1/re;" << 0 << 0;
        QTest::newRow("missing remark reads as empty") << "0,s:1,5" << false << "s:1/5/;" << 0 << 6;
        // Three items fall out: cd has no name, 1,s:2 has no quote and 1,,-1, has an empty name.
        // The items around them are kept.
        QTest::newRow("an item without name or quote is skipped")
            << "0,s:1,-1,a|cd|1,s:2|1,,-1,|1,s:3,-1," << false << "s:1/-1/a;s:3/-1/;" << 0 << 0;
        // A skipped item does not stretch the answer either: the row 501 adds no rows, and what
        // remains is rows 0 to 2.
        QTest::newRow("rows beyond 500 or below 0 are skipped")
            << "1,s:1,-1,|501,s:2,-1,|-1,s:3,-1," << false << ";s:1/-1/;" << 0 << 0;
        // Drawing 2 alone gives a count of 3, for the numbers 0 to 2; the skipped 501 does not
        // raise it.
        QTest::newRow("a drawing beyond 500 is skipped") << "0,d:501,-1,|0,d:2,-1," << false << "d:2/-1/;" << 3 << 0;
        // 2147483647 is the largest int and is accepted. The next number would be one higher, so
        // it stays at that value instead of overflowing.
        QTest::newRow("quote beyond an int is skipped")
            << "0,s:1,2147483648,|0,s:2,2147483647,|0,s:3,-2147483649,|0,s:4,1e10," << true << "s:2/2147483647/;" << 0
            << 2147483647;
        QTest::newRow("nothing readable is an empty answer, editor") << "9999,s:1,-1," << true << ";" << 0 << 0;
        QTest::newRow("nothing readable is an empty answer, viewer") << "||" << false << "" << 0 << 0;
    }
    void readsTheFormulaText()
    {
        QFETCH(QString, text);
        QFETCH(bool, editor);
        QFETCH(QString, rows);
        QFETCH(int, drawings);
        QFETCH(int, nextQuote);
        // The answer starts out with three rows, a box and a drawing, so anything the reader fails
        // to clear shows up in the comparison.
        Data_Answer a = answerOf(3, {{0, "s:old", "1", ""}}, {"x"}); // a reader starts afresh
        const int next = Ass_AnswerText::FunAssFormulaData(
            text, a, editor ? Ass_AnswerText::Reader::Editor : Ass_AnswerText::Reader::Viewer);
        QCOMPARE(rowsOf(a), rows);
        QCOMPARE(a.int_AnswerDraw_Num, drawings);
        // The return value is checked for the editor only; in the viewer rows nextQuote is not
        // compared.
        if (editor)
            QCOMPARE(next, nextQuote);
    }

    // A formula text beyond the bounds (500 boxes in a row, 1000 in all) is unreadable as a
    // whole: the empty answer, for the viewer and the editor alike.
    void boundsOfTheFormulaText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("read"); // boxes read, 0 for an unreadable text
        QTest::newRow("500 boxes in a row") << boxes({500}) << 500;
        QTest::newRow("501 boxes in a row") << boxes({501}) << 0;
        QTest::newRow("20000 boxes in a row") << boxes({20000}) << 0;
        QTest::newRow("1000 boxes in all") << boxes({500, 0, 500}) << 1000;
        QTest::newRow("1001 boxes in all") << boxes({500, 500, 1}) << 0;
        // The two items beyond row 500 are skipped before counting, so they do not push the 1000
        // boxes over the limit.
        QTest::newRow("1000 boxes and more beyond row 500")
            << boxes({500, 500}) + QStringLiteral("|1000000000,s:1,-1,|501,s:1,-1,") << 1000;
    }
    void boundsOfTheFormulaText()
    {
        QFETCH(QString, text);
        QFETCH(int, read);
        Data_Answer viewer;
        // An unreadable text gets a d box added at its end. Were that item read on its own, the
        // drawing count below would be 1 instead of 0. For readable texts repeated(0) adds
        // nothing, which keeps the expected total right.
        Ass_AnswerText::FunAssFormulaData(text + QStringLiteral("|0,d:0,-1,").repeated(read ? 0 : 1), viewer,
                                          Ass_AnswerText::Reader::Viewer);
        int total = 0;
        for (int r = 0; r < viewer.int_Row_Num; ++r)
            total += viewer.arr_Row_BoxNum.at(r);
        QCOMPARE(total, read);
        if (read == 0) {
            QCOMPARE(viewer.int_Row_Num, 0);
            QCOMPARE(viewer.int_AnswerDraw_Num, 0);
            Data_Answer editor;
            // The added box has quote 7, which would make the next number 8 if it were read. The
            // result 0 shows that nothing of the text was used.
            QCOMPARE(Ass_AnswerText::FunAssFormulaData(text + QStringLiteral("|0,s:1,7,"), editor,
                                                       Ass_AnswerText::Reader::Editor),
                     0);
            // The editor's empty answer is two empty rows, the same as for an empty text.
            QCOMPARE(rowsOf(editor), QStringLiteral(";"));
        }
    }

    // A drawing text beyond the bounds (1000 strokes, 50000 points, places within a million
    // units, pen sizes from 0 to 1000) is unreadable: every drawing is empty, the rows stay.
    void boundsOfTheDrawingText_data()
    {
        QTest::addColumn<QString>("draw");
        QTest::addColumn<bool>("readable");
        QTest::newRow("1000 strokes") << strokes(QList<int>(1000, 1)) << true;
        QTest::newRow("1001 strokes") << strokes(QList<int>(1001, 1)) << false;
        QTest::newRow("20000 strokes") << strokes(QList<int>(20000, 1)) << false;
        QTest::newRow("50000 points in one stroke") << strokes({50000}) << true;
        // Points are counted over the whole text: neither stroke is over 50000, but 25000 + 25001
        // is.
        QTest::newRow("50001 points in all") << strokes({25000, 25001}) << false;
        // The limit itself is allowed, on both sides of zero; only what lies beyond it is refused.
        QTest::newRow("a place of a million") << "0|5|1|1000000,-1000000|0" << true;
        QTest::newRow("a place beyond a million") << "0|5|1|1,1,1000001,1|0" << false;
        QTest::newRow("a place of 1e308") << "0|5|1|1e308,1|0" << false;
        QTest::newRow("an infinite place") << "0|5|1|1,-inf|0" << false;
        QTest::newRow("a pen of 1e308") << "0|1e308|1|1,1|0" << false;
        QTest::newRow("a negative pen") << "0|-5|1|1,1|0" << false;
        QTest::newRow("an infinite opacity") << "0|5|inf|1,1|0" << false;
        // Drawing 7 has no d box and would be dropped anyway, yet its bad pen size makes the whole
        // text unreadable, drawing 0 included.
        QTest::newRow("a bad stroke of a drawing not shown") << "0|5|1|1,1|0#7|1e308|1|1,1|0" << false;
    }
    void boundsOfTheDrawingText()
    {
        QFETCH(QString, draw);
        QFETCH(bool, readable);
        Data_Answer a;
        // The formula is read first because its d boxes set how many drawings there are, and
        // FunAssDrawData sorts the strokes into those.
        Ass_AnswerText::FunAssFormulaData(QStringLiteral("0,d:0,-1,|0,s:2,-1,"), a, Ass_AnswerText::Reader::Viewer);
        Ass_AnswerText::FunAssDrawData(draw, a);
        QCOMPARE(a.int_AnswerDraw_Num, 1);
        // The list keeps its one entry even when the text is refused; only the entry's content is
        // empty.
        QCOMPARE(a.arr_AnswerDraw.size(), 1);
        QCOMPARE(a.arr_AnswerDraw.at(0).isEmpty(), !readable);
        QCOMPARE(rowsOf(a), QStringLiteral("d:0/-1/ s:2/-1/;"));
    }

    void readsTheDrawings()
    {
        // Drawings 0 and 1, drawing 0 deleted: D is 2 and drawing 0 reads empty.
        Data_Answer a;
        // A single d:1 is enough for two drawings, since the count is the highest number plus one.
        Ass_AnswerText::FunAssFormulaData(QStringLiteral("0,d:1,-1,"), a, Ass_AnswerText::Reader::Editor);
        const QString s1a = QStringLiteral("1|3|1|1,1|11923711");
        const QString s1b = QStringLiteral("1|5|1|2,2,3,3|3355443");
        Ass_AnswerText::FunAssDrawData(s1a + "#" + s1b, a);
        QCOMPARE(a.int_AnswerDraw_Num, 2);
        QCOMPARE(a.arr_AnswerDraw, QStringList({QString(), s1a + "#" + s1b}));

        // Strokes of a drawing whose d box is not in the formula are lost; order is kept.
        Data_Answer b;
        Ass_AnswerText::FunAssFormulaData(QStringLiteral("0,d:0,-1,|0,d:1,-1,"), b, Ass_AnswerText::Reader::Viewer);
        Ass_AnswerText::FunAssDrawData(QStringLiteral("1|5|1|1,1|0#0|5|1|2,2|0#2|5|1|3,3|0##0|3|1|4,4|0#-1|5|1|0,0|0"),
                                       b);
        // Drawing 0 collects its two strokes in the order they came, though one of drawing 1
        // stands before them. The strokes numbered 2 and -1 and the empty piece between the two
        // hashes are dropped.
        QCOMPARE(b.arr_AnswerDraw, QStringList({"0|5|1|2,2|0#0|3|1|4,4|0", "1|5|1|1,1|0"}));

        // No d box: every stroke is dropped.
        Data_Answer c;
        Ass_AnswerText::FunAssFormulaData(QStringLiteral("0,s:1,-1,"), c, Ass_AnswerText::Reader::Viewer);
        Ass_AnswerText::FunAssDrawData(QStringLiteral("0|5|1|1,1|0"), c);
        QCOMPARE(c.int_AnswerDraw_Num, 0);
        QVERIFY(c.arr_AnswerDraw.isEmpty());
    }

    void freeTextAndBoxParts()
    {
        QCOMPARE(Ass_AnswerText::FunFreeText(QStringLiteral("a,b|c:d#e%#*")), QStringLiteral("a，b｜c：d＃e%＃*"));
        QCOMPARE(Ass_AnswerText::FunFreeText(QStringLiteral("平方米")), QStringLiteral("平方米"));
        QCOMPARE(Ass_AnswerText::FunBoxType(QStringLiteral("u:cm:x")), QStringLiteral("u"));
        // The value is the part between the first and the second colon; what follows is not
        // included.
        QCOMPARE(Ass_AnswerText::FunBoxValue(QStringLiteral("u:cm:x")), QStringLiteral("cm"));
        QCOMPARE(Ass_AnswerText::FunBoxValue(QStringLiteral("e:")), QString());
        QCOMPARE(Ass_AnswerText::FunQuoteColor(QStringLiteral("0")), 0xFF00CCu);
        QCOMPARE(Ass_AnswerText::FunQuoteColor(QStringLiteral("25")), 0x0000FFu);
        QCOMPARE(Ass_AnswerText::FunQuoteColor(QStringLiteral("q")), 0xFF00CCu); // no number: entry 0
        QVERIFY(!Ass_AnswerText::FunIsLinked(QStringLiteral("-1")));
        // Only the form -1 shown above counts as unlinked here: a quote that is no number is still
        // a link, in line with the reader, which keeps it and counts it as 0.
        QVERIFY(Ass_AnswerText::FunIsLinked(QStringLiteral("q")));
    }
};

QTEST_MAIN(TestAnswerText)
#include "tst_answertext.moc"
