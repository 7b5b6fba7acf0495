// Measuring text in the app font, and the shuffled order of indices.
#include "TestEnv.h"
#include "Basic/Basic_Random.h"
#include "Basic/Basic_Text.h"

#include <QSet>
#include <QtTest>
#include <algorithm>

// Checks text measuring and index shuffling. Widths are compared with one another, because the
// font decides the actual advance, while heights are held to exact values. The height rows that
// wrap take their field width from FunAssTextWidth, so a wrong width upsets them as well. The
// application is set up once, before anything is measured.
class TestText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestEnv::initApp(); }
    void init() { TestEnv::watchWarnings(); }

    void width()
    {
        QCOMPARE(Basic_Text::FunAssTextWidth(QString(), 20), 4.0); // the margins alone
        const double one = Basic_Text::FunAssTextWidth(QStringLiteral("数"), 20);
        const double two = Basic_Text::FunAssTextWidth(QStringLiteral("数学"), 20);
        QVERIFY(one > 4);
        // With the margins of 4 taken off, two characters must be twice as wide as one; comparing
        // the raw widths would count the margins twice.
        QVERIFY(qAbs((two - 4) - 2 * (one - 4)) < 0.5); // a CJK font: equal advances
        // Size scales the text part, not the margins.
        const double big = Basic_Text::FunAssTextWidth(QStringLiteral("数学"), 40);
        QVERIFY(qAbs((big - 4) - 2 * (two - 4)) < 1.0);
        QVERIFY(Basic_Text::FunAssTextWidth(QStringLiteral("错题本 abc"), 20) > two);
    }

    // The heights follow 4 + lines * 1.16 * size, with the leading added once between two lines:
    // one line at 20 gives 4 + 23.2 = 27.2, two at 25 with leading 5 give 4 + 58 + 5 = 67.
    void height_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("leading");
        QTest::addColumn<int>("fitChars"); // field width: this many CJK characters (0: very wide)
        QTest::addColumn<double>("height");
        QTest::newRow("empty") << "" << 20 << 0 << 0 << 27.2;
        QTest::newRow("one line") << "错题本" << 20 << 0 << 0 << 27.2;
        QTest::newRow("explicit break") << "一\n二" << 20 << 0 << 0 << 50.4;
        QTest::newRow("crlf break") << "一\r\n二" << 20 << 0 << 0 << 50.4;
        QTest::newRow("empty line between") << "一\n\n二" << 20 << 0 << 0 << 73.6;
        QTest::newRow("two wrapped lines at 25") << "一二三四五六" << 25 << 0 << 4 << 62.0;
        QTest::newRow("two wrapped lines, leading 5") << "一二三四五六" << 25 << 5 << 4 << 67.0;
        QTest::newRow("three wrapped lines") << "一二三四五六七八九" << 25 << 0 << 4 << 91.0;
    }
    void height()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        QFETCH(int, leading);
        QFETCH(int, fitChars);
        QFETCH(double, height);
        // The extra 1 keeps rounding from pushing the last fitting character onto the next line.
        // With room for 4, six characters make two lines and nine make three.
        const double width =
            fitChars == 0 ? 2000.0 : Basic_Text::FunAssTextWidth(QString(fitChars, QChar(0x4E00)), size) + 1;
        QCOMPARE(Basic_Text::FunAssTextHeight(text, size, width, leading), height);
    }

    void longWordsWrapToo()
    {
        // A narrow field breaks inside a word rather than letting it run out of the field.
        const double narrow = Basic_Text::FunAssTextWidth(QStringLiteral("abcd"), 20);
        QVERIFY(Basic_Text::FunLineCount(QStringLiteral("abcdefghijklmnop"), 20, narrow) >= 3);
        QCOMPARE(Basic_Text::FunLineCount(QStringLiteral("ab cd"), 20, 2000), 1);
    }

    void shuffledOrder_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
        QTest::newRow("many") << 200;
        QTest::newRow("negative") << -3;
    }
    void shuffledOrder()
    {
        QFETCH(int, n);
        const QList<int> order = Basic_Random::FunAssRandom(n);
        QCOMPARE(order.size(), std::max(0, n));
        QList<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        // With the size already checked, this proves that each index from 0 to n - 1 comes exactly
        // once; for -3 the list is empty and nothing is compared.
        for (int i = 0; i < sorted.size(); ++i)
            QCOMPARE(sorted.at(i), i);
    }

    void shuffleIsRandom()
    {
        // Every order of three comes up, and long orders differ from call to call.
        QSet<QList<int>> seen;
        // Stops once all 3! = 6 orders were seen; with an even shuffle, 300 draws practically
        // cannot miss one.
        for (int i = 0; i < 300 && seen.size() < 6; ++i)
            seen.insert(Basic_Random::FunAssRandom(3));
        QCOMPARE(seen.size(), 6);
        QVERIFY(Basic_Random::FunAssRandom(50) != Basic_Random::FunAssRandom(50));
        QCOMPARE(Basic_Random::FunAssRandom(1), QList<int>{0});
    }
};

QTEST_MAIN(TestText)
#include "tst_text.moc"
