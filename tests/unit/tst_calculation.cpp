// The formula calculation behind the "=" results: whole formulas, one operation with its
// decimal rule and rounding, the legality test and the percent value.
#include "TestEnv.h"
#include "Ass/Ass_Calculation.h"

#include <QtTest>

namespace {
// The formula texts in the tables are written with ASCII stand-ins: + - * / ( ) = for the
// full-width operators, brackets and equals, and ~ for the ASCII minus sign of a number.
QString f(const char *ascii)
{
    QString out;
    for (const char *p = ascii; *p; ++p) {
        switch (*p) {
        case '+': out += QChar(0xFF0B); break;
        case '-': out += QChar(0xFF0D); break;
        case '*': out += QChar(0x00D7); break;
        case '/': out += QChar(0x00F7); break;
        case '(': out += QChar(0xFF08); break;
        case ')': out += QChar(0xFF09); break;
        case '=': out += QChar(0xFF1D); break;
        case '~': out += QLatin1Char('-'); break;
        default: out += QLatin1Char(*p);
        }
    }
    return out;
}
} // namespace

class TestCalculation : public QObject {
    Q_OBJECT
private slots:
    void init() { TestEnv::watchWarnings(); }
    void formulas_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("result");
        const char *rows[][2] = {
            {"1+2", "3"},
            {"1+2=", "3"},
            {"2+3*4", "14"},
            {"(2+3)*4", "20"},
            {"10-2*3+4/2", "6"},
            {"1-(2-3)", "2"},
            {"((1+2)*3)", "9"},
            {"10/4", "2.5"},
            {"1/3", "0.33333333"},
            {"2/3*3", "2.00000001"},
            {"100/7", "14.28571429"},
            {"1/300000000", "3e-9"},
            {"3.3/1.1", "3"},
            {"5*~3", "-15"},
            {"5-~3", "8"},
            {"1-5+2", "-2"},
            {"0.1+0.2", "0.3"},
            {"1.5*1.5", "2.25"},
            {"007", "007"},
            {"(5)", "5"},
            {"", ""},
            {"()", ""},
            {"3+", "3"},
            {"3*", "0"},
            {"3/", "Infinity"},
            {"3/0", "Infinity"},
            {"~3/0", "-Infinity"},
            {"0/0", "NaN"},
            {"1.2.3+2", "NaN"},
            {"2(3)", "23"},
            {"-3", "UnLegal"},
            {"2*(-3)", "UnLegal"},
            {"1++2", "UnLegal"},
            {"(1+2", "UnLegal"},
            {"|3", "UnLegal"},
            {"|3-5|", "|-2|"},
            // Division and percent keep one exact decimal rule (changed rows).
            {"2.5/2", "1.25"},
            {"7.5/2", "3.75"},
            {"12.5/100", "0.125"},
            {"0.5/100", "0.005"},
            // A closing bracket that none opened is refused.
            {")1+2(", "UnLegal"},
            // An intermediate in exponent form is carried on as one operand.
            {"1/300000000*3", "9e-9"},
            {"(1/300000000)*3", "9e-9"},
            {"100000000000*100000000000*10", "1e+23"},
            // A value that is not finite ends the evaluation with its text.
            {"3/0+1", "Infinity"},
            {"(0/0)*2", "NaN"},
            {"2*(3/0)", "Infinity"},
            // Digits joined around a bracket stay as written.
            {"0(0.5+0.5)", "01"},
            {"1=2", "1＝2"},
            // Decimals are counted on a value's plain form, never on its exponent text.
            {"0.00000015+0.1", "0.10000015"},
            {"1/300000000+1", "1.000000003"},
            {"0.0000001*3", "3e-7"},
            {"1/80000000", "1e-8"},
            {"10000000000000000000000*2", "2e+22"},
        };
        // Results are written as they come back (ASCII minus signs).
        for (const auto &r : rows)
            QTest::newRow(r[0][0] ? r[0] : "empty") << f(r[0]) << QString::fromUtf8(r[1]);
    }
    void formulas()
    {
        QFETCH(QString, formula);
        QFETCH(QString, result);
        QCOMPARE(Ass_Calculation::FunCalculation(formula), result);
    }

    void oneOperation_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("result");
        const char *rows[][2] = {
            {"1.50+1", "2.5"},  // decimals counted on the number's own form
            {"1.25*1", "1.25"}, // k = 2: nothing to round
            {"0.125+0.5", "0.625"},
            {"1.05*1", "1.05"},
            {"2.675*1", "2.675"},
            {"1.25+0.1", "1.35"}, // 1.35 exactly is not a double: judged on its value
            {"0.3-0.1", "0.2"},
            {"0.000001*1", "0.000001"},
            {"0.0000001*1", "1e-7"},
            {"0.00000081*1", "8.1e-7"},
            {"123456789*123456789", "15241578750190520"},
            {"1000000000000*1000000000", "1e+21"},
            {"0*~1", "0"}, // negative zero prints as 0
            {"~0.5*0", "0"},
            {"1/8", "0.125"},
            {"1/7", "0.14285714"},
            {"2/3", "0.66666667"},
            {"~2/3", "-0.66666667"},
            {"1/30000000000", "3e-11"}, // b is 11 characters long: 11 decimals
            {"1.123456789/3", "0.374485596"},
            {".5+5.", "5.5"},
            {"+", "0"},
            {"~+1", "NaN"},
            {"0.00000015+0.1", "0.10000015"},
            {"0.000000003+1", "1.000000003"},
            {"0.0000003*0.5", "1.5e-7"},
        };
        for (const auto &r : rows)
            QTest::newRow(r[0]) << f(r[0]) << QString::fromUtf8(r[1]);
    }
    void oneOperation()
    {
        QFETCH(QString, operation);
        QFETCH(QString, result);
        QCOMPARE(Ass_Calculation::FunCalculateSimpleFormula(operation), result);
    }

    // Rounding is judged on the exact value of the double: an exact half goes away from
    // zero, a quotient just below a half goes down although its decimal form ends in 5.
    void rounding_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("result");
        QTest::newRow("exact half") << f("1/512") << "0.00195313";
        QTest::newRow("exact half, negative") << f("~1/512") << "-0.00195313";
        QTest::newRow("just below a half") << f("0.24691357/2") << "0.12345678";
        QTest::newRow("just below a half, smaller") << f("0.12345679/2") << "0.06172839";
        QTest::newRow("repeating") << f("5/9") << "0.55555556";
    }
    void rounding()
    {
        QFETCH(QString, operation);
        QFETCH(QString, result);
        QCOMPARE(Ass_Calculation::FunCalculateSimpleFormula(operation), result);
    }

    void legality_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<int>("illegal");
        QTest::newRow("plain") << f("1+2") << 0;
        QTest::newRow("operators touch") << f("1*/2") << 1;
        QTest::newRow("brackets differ") << f("((1)") << 1;
        QTest::newRow("brackets out of order") << f(")(") << 0;
        QTest::newRow("odd bars") << f("|1|+|2") << 1;
        QTest::newRow("leading operator") << f("+1") << 0;
    }
    void legality()
    {
        QFETCH(QString, formula);
        QFETCH(int, illegal);
        QCOMPARE(Ass_Calculation::FunJugeFormulaLegal(formula), illegal);
    }

    void operatorPlace()
    {
        QCOMPARE(Ass_Calculation::FunAssCalculateOperatorsPlace(f("1+2*3")), 3);
        QCOMPARE(Ass_Calculation::FunAssCalculateOperatorsPlace(f("1+2-3")), 1);
        QCOMPARE(Ass_Calculation::FunAssCalculateOperatorsPlace(f("~12")), -1);
        QVERIFY(Ass_Calculation::FunJugeNumber(QStringLiteral("-")));
        QVERIFY(!Ass_Calculation::FunJugeNumber(f("-")));
        QVERIFY(Ass_Calculation::FunJugeOperators(f("/")));
        QVERIFY(!Ass_Calculation::FunJugeOperators(QStringLiteral("-")));
    }

    // A percent value enters as the exact decimal v / 100, whatever its length.
    void percent_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("entered");
        QTest::newRow("12.5") << "12.5"
                              << "0.125";
        QTest::newRow("33.3") << "33.3"
                              << "0.333";
        QTest::newRow("50") << "50"
                            << "0.5";
        QTest::newRow("-50") << "-50"
                             << "-0.5";
        QTest::newRow("5") << "5"
                           << "0.05";
        QTest::newRow("0.001") << "0.001"
                               << "0.00001";
        QTest::newRow("tiny, no exponent") << "0.00001"
                                           << "0.0000001";
        QTest::newRow("exponent form") << "1e+21"
                                       << "10000000000000000000";
        QTest::newRow("empty") << ""
                               << "0";
        QTest::newRow("lone sign") << "-"
                                   << "NaN";
    }
    void percent()
    {
        QFETCH(QString, value);
        QFETCH(QString, entered);
        QCOMPARE(Ass_Calculation::FunPercentValue(value), entered);
    }

    // A number box's value as it enters a formula: exponent forms written out plain, a
    // percent as v / 100, anything else as it stands.
    void operandText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("entered");
        QTest::newRow("small") << "1e-7"
                               << "0.0000001";
        QTest::newRow("small, negative") << "-1.5e-7"
                                         << "-0.00000015";
        QTest::newRow("large") << "1e+22"
                               << "10000000000000000000000";
        QTest::newRow("large, digits") << "1.2345678901234568e+21"
                                       << "1234567890123456800000";
        QTest::newRow("plain stays") << "007"
                                     << "007";
        QTest::newRow("typed point stays") << "0.10"
                                           << "0.10";
        QTest::newRow("percent") << "50%"
                                 << "0.5";
        QTest::newRow("percent of an exponent form") << "1e-7%"
                                                     << "0.000000001";
        QTest::newRow("not finite") << "Infinity"
                                    << "Infinity";
        QTest::newRow("beyond a double") << "1e+400"
                                         << "1e+400";
        QTest::newRow("empty") << ""
                               << "";
    }
    void operandText()
    {
        QFETCH(QString, value);
        QFETCH(QString, entered);
        QCOMPARE(Ass_Calculation::FunOperandText(value), entered);
    }

    // 12.5% x 8 = 1, whichever path builds the formula.
    void percentInAFormula()
    {
        const QString formula = Ass_Calculation::FunPercentValue(QStringLiteral("12.5")) + f("*8");
        QCOMPARE(Ass_Calculation::FunCalculation(formula), QStringLiteral("1"));
    }
};

QTEST_GUILESS_MAIN(TestCalculation)
#include "tst_calculation.moc"
