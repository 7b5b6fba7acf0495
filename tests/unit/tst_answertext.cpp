// The formula and drawing texts of a model answer: the one writer and the readers.
#include "TestEnv.h"
#include "Ass/Ass_AnswerText.h"

#include <QtTest>

namespace {
struct Box {
    int row;
    QString name, quote, remark;
};

Data_Answer answerOf(int rows, const QList<Box> &boxes, const QStringList &drawings = {})
{
    Data_Answer a;
    for (int r = 0; r < rows; ++r)
        a.FunAddRow();
    for (const Box &b : boxes) {
        a.arr_Row_BoxName[b.row] << b.name;
        a.arr_Row_BoxQuote[b.row] << b.quote;
        a.arr_Row_BoxRemarks[b.row] << b.remark;
        ++a.arr_Row_BoxNum[b.row];
    }
    a.int_AnswerDraw_Num = static_cast<int>(drawings.size());
    a.arr_AnswerDraw = drawings;
    return a;
}

// Rows as "name/quote/remark" boxes joined by " ", rows joined by ";".
QString rowsOf(const Data_Answer &a)
{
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
} // namespace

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
        QTest::newRow("rows 0 and 2, empty row 1 writes nothing")
            << 4 << QList<Box>{{0, "s:12.5%", "-1", ""}, {0, "f:3", "-1", ""}, {2, "s:3", "4", "长"}}
            << "0,s:12.5%,-1,|0,f:3,-1,|2,s:3,4,长";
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
        QCOMPARE(n, static_cast<int>(boxes.size()));
    }

    void writesTheDrawingText()
    {
        const QString s0 = QStringLiteral("0|5|1|10,20,11,21|3355443");
        const QString s1a = QStringLiteral("1|3|1|1,1|11923711");
        const QString s1b = QStringLiteral("1|20|1|5,5,6,6,7,7|3355443");
        QCOMPARE(Ass_AnswerText::FunAssAnswerDraw(answerOf(1, {}, {s0, s1a + "#" + s1b})), s0 + "#" + s1a + "#" + s1b);
        // Drawing 0 deleted in the editor: only drawing 1 is written.
        QCOMPARE(Ass_AnswerText::FunAssAnswerDraw(answerOf(1, {}, {QString(), s1a})), s1a);
        QCOMPARE(Ass_AnswerText::FunAssAnswerDraw(answerOf(1, {}, {QString(), QString()})), QString());
    }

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
        QTest::newRow("rows 0 and 2 give an empty row between and one after")
            << "0,s:3,-1,|0,f:5,-1,|2,s:3,7,长" << true << "s:3/-1/ f:5/-1/;;s:3/7/长;" << 0 << 8;
        QTest::newRow("tail after the answer") << "0,s:1,2,%#*0,s:9,99," << false << "s:1/2/;" << 0 << 3;
        QTest::newRow("drawing count from the d boxes")
            << "0,d:1,-1,|1,p:0,-1,|1,d:0,-1," << false << "d:1/-1/;p:0/-1/ d:0/-1/;" << 2 << 0;
        QTest::newRow("row that is no number reads as 0") << "x,s:1,-1," << false << "s:1/-1/;" << 0 << 0;
        QTest::newRow("quote that is no number is kept and counts as 0") << "0,s:1,q,r" << true << "s:1/q/r;" << 0 << 1;
        QTest::newRow("further parts of an item are dropped") << "0,s:1,-1,re,mark" << false << "s:1/-1/re;" << 0 << 0;
        QTest::newRow("missing remark reads as empty") << "0,s:1,5" << false << "s:1/5/;" << 0 << 6;
        QTest::newRow("an item without name or quote is skipped")
            << "0,s:1,-1,a|cd|1,s:2|1,,-1,|1,s:3,-1," << false << "s:1/-1/a;s:3/-1/;" << 0 << 0;
        QTest::newRow("rows beyond 500 or below 0 are skipped")
            << "1,s:1,-1,|501,s:2,-1,|-1,s:3,-1," << false << ";s:1/-1/;" << 0 << 0;
        QTest::newRow("a drawing beyond 500 is skipped") << "0,d:501,-1,|0,d:2,-1," << false << "d:2/-1/;" << 3 << 0;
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
        Data_Answer a = answerOf(3, {{0, "s:old", "1", ""}}, {"x"}); // a reader starts afresh
        const int next = Ass_AnswerText::FunAssFormulaData(
            text, a, editor ? Ass_AnswerText::Reader::Editor : Ass_AnswerText::Reader::Viewer);
        QCOMPARE(rowsOf(a), rows);
        QCOMPARE(a.int_AnswerDraw_Num, drawings);
        if (editor)
            QCOMPARE(next, nextQuote);
    }

    void readsTheDrawings()
    {
        // Drawings 0 and 1, drawing 0 deleted: D is 2 and drawing 0 reads empty.
        Data_Answer a;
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
        QCOMPARE(Ass_AnswerText::FunBoxValue(QStringLiteral("u:cm:x")), QStringLiteral("cm"));
        QCOMPARE(Ass_AnswerText::FunBoxValue(QStringLiteral("e:")), QString());
        QCOMPARE(Ass_AnswerText::FunQuoteColor(QStringLiteral("0")), 0xFF00CCu);
        QCOMPARE(Ass_AnswerText::FunQuoteColor(QStringLiteral("25")), 0x0000FFu);
        QCOMPARE(Ass_AnswerText::FunQuoteColor(QStringLiteral("q")), 0xFF00CCu); // no number: entry 0
        QVERIFY(!Ass_AnswerText::FunIsLinked(QStringLiteral("-1")));
        QVERIFY(Ass_AnswerText::FunIsLinked(QStringLiteral("q")));
    }
};

QTEST_MAIN(TestAnswerText)
#include "tst_answertext.moc"
