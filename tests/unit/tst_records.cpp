// The global state's resets and the problem record: a new record, a copy, and the element
// table of the wire and the files.
#include "TestEnv.h"
#include "LocalTest.h"
#include "Basic/Basic_Xml.h"
#include "Data/Data_AssExam.h"
#include "Data/Data_Exam.h"
#include "Data/Data_ExamXml.h"
#include "Platform/Clock.h"
#include "Platform/Storage.h"
#include "Platform/Config.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Net.h"

#include <QtTest>

using namespace LocalTest;

// Covers two separate things: the resets of the static Var_Basic and Var_Net values, and Data_Exam
// records. Records are mostly compared as a whole, through fieldsOf, which turns one into a map
// from field name to text, so a single compare catches a wrong value in any listed field.
class TestRecords : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestEnv::initApp(); }
    void init() { TestEnv::freshStorage(); }
    // Runs after each test, failed ones included, so that neither a pending write crash nor a
    // fixed clock can carry over into the next test.
    void cleanup()
    {
        Platform::Files::simulateCrashOnNextWrite(-1);
        Platform::Clock::setFixed(std::nullopt);
    }

    // --- global state -------------------------------------------------------------------

    void globalStateReset()
    {
        // The origin is set before Reset because the full address checked below starts with it:
        // origin, then Net_Address_Type, then the script name. The 13 passed as Net_Id comes back
        // as the v13 at the end of Net_Address_Type.
        Platform::Config::setServerOrigin(QStringLiteral("https://api.example:8443"));
        Var_Basic::Reset(1, 13);
        QCOMPARE(Var_Basic::App_Type, 1);
        QCOMPARE(Var_Basic::Net_Id, 13);
        QCOMPARE(Var_Basic::Local_UserMessage_Address, QStringLiteral("UserLister.xml"));
        QCOMPARE(Var_Basic::Local_SetInformation_Address, QStringLiteral("App_SetData.xml"));
        QCOMPARE(Var_Basic::Local_AppVersion_Address, QStringLiteral("App_Version.xml"));
        QCOMPARE(Var_Basic::Local_EquipmentId_Address, QStringLiteral("App_EquipmentId.xml"));
        QCOMPARE(Var_Basic::Net_Address_Type, QStringLiteral("/zpkra_v2/api4vek_v13"));
        QCOMPARE(Var_Basic::Net_Address, QStringLiteral("https://api.example:8443/zpkra_v2/api4vek_v13/api4vek.php"));
        // The four values are made nonzero first, 2 + 1 + 2 + 3 = 8 in sum; otherwise the zero sum
        // after Reset could simply be their starting state.
        Var_Net::Net_Detail_Success = 2;
        Var_Net::Net_Print_Success = 1;
        Var_Net::Net_Recommend_Success = 2;
        Var_Net::Net_Feedback_Success = 3;
        Var_Net::Reset();
        QCOMPARE(Var_Net::Net_Detail_Success + Var_Net::Net_Print_Success + Var_Net::Net_Recommend_Success +
                     Var_Net::Net_Feedback_Success,
                 0);
        // Two index steps belong to each grade: grade 3 gives 6 with semester 0 and 7 with
        // semester 1. The check uses whatever grade and semester are set at this point.
        QCOMPARE(Var_Basic::FunGradeIndex(), Var_Basic::User_Grade_Id * 2 + Var_Basic::User_Grace_Semester);
    }

    // --- the problem record -------------------------------------------------------------

    void newRecordAndCopy()
    {
        const Data_Exam fresh;
        // The expected map is built in layers: every field starts as "0", then the text fields and
        // HasPractice are overwritten, since insert replaces the value of an existing key. A new
        // field that does not start as 0 therefore needs its own entry below.
        QMap<QString, QString> expected;
        for (const QString &f : allFields())
            expected.insert(f, QStringLiteral("0"));
        // These names must match the keys of fieldsOf letter for letter, "Knowlege" included. A
        // name spelled differently would add a new key instead of replacing one, and the compare
        // would fail.
        for (const char *t : {"PictureAddress", "HiddenAnswer", "ProblemText", "UnitName", "Knowlege", "WrongReason",
                              "ExampleId", "VCode", "AnswerDraw", "AnswerPicture", "AnswerSound", "AnswerVideo",
                              "AnswerFormula", "AnswerAnalysis", "CreateDate"})
            expected.insert(QString::fromLatin1(t), QString());
        expected.insert(QStringLiteral("HasPractice"), QStringLiteral("1"));
        QCOMPARE(fieldsOf(fresh), expected);

        // The source comes filled, so a field that FunAss forgot would show up as a difference
        // from the default.
        Data_Exam source = full(1);
        Data_Exam copy = Data_AssExam::FunAss(source);
        QCOMPARE(fieldsOf(copy), fieldsOf(source));
        // Changing one number and one text in the copy must leave the source as it was, which
        // shows that the two records share no state.
        copy.DoNum = 99;
        copy.AnswerDraw = QStringLiteral("changed");
        QCOMPARE(source.DoNum, 3);
        QCOMPARE(source.AnswerDraw, QStringLiteral("d1"));

        // A used record must end up equal to a newly made one, so the same expected map serves for
        // both.
        source.FunInit();
        QCOMPARE(fieldsOf(source), expected);
    }

    void wireElements()
    {
        // The wrong-book list reply's 25 elements, each with its own value.
        const QDomElement item = Basic_Xml::FunParse(
            QStringLiteral(
                "<item><id>7</id><width>612.5</width><path>p.jpg</path><imgdeal>h</imgdeal><course>2</course>"
                "<bbid>12</bbid><dyid>31</dyid><knowledge>k</knowledge><rsnids>5-1,2</rsnids><cids>c</cids>"
                "<handwrite>d</handwrite><imgpath>ap</imgpath><mp3path>as</mp3path><verify>2015</verify>"
                "<lookcnt>5</lookcnt><docnt>3</docnt><wrongcnt>2</wrongcnt><video>v</video>"
                "<formula>f</formula><dcrbtxt>t</dcrbtxt><analysistxt>an</analysistxt><rst3>4</rst3>"
                "<createdt>2015-07-03</createdt><doview>0</doview><daytimes>6</daytimes></item>"),
            true);
        // The set of element names this reader accepts. FunReadWire takes it as an argument
        // because different replies carry different elements, as the shorter sets further down
        // show.
        const QStringList wrongBook = {
            "id",      "width",     "path",        "imgdeal", "course",   "bbid",    "dyid",    "knowledge", "rsnids",
            "cids",    "handwrite", "imgpath",     "mp3path", "verify",   "lookcnt", "docnt",   "wrongcnt",  "video",
            "formula", "dcrbtxt",   "analysistxt", "rst3",    "createdt", "doview",  "daytimes"};
        const Data_Exam e = Data_ExamXml::FunReadWire(item, wrongBook);
        // Has 26 entries for 25 elements: UnitName has no element in this reply and stays empty.
        // All fields must be listed, because maps are equal only when their keys match too.
        // HasPractice is sent as 0 since its default is 1, so the value can only come from doview.
        const QMap<QString, QString> expected = {{"Id", "7"},
                                                 {"PictureWidth", "612.5"},
                                                 {"PictureAddress", "p.jpg"},
                                                 {"HiddenAnswer", "h"},
                                                 {"ProblemText", "t"},
                                                 {"Subject", "2"},
                                                 {"Version", "12"},
                                                 {"UnitId", "31"},
                                                 {"UnitName", ""},
                                                 {"Knowlege", "k"},
                                                 {"WrongReason", "5-1,2"},
                                                 {"ExampleId", "c"},
                                                 {"VCode", "2015"},
                                                 {"AnswerDraw", "d"},
                                                 {"AnswerPicture", "ap"},
                                                 {"AnswerSound", "as"},
                                                 {"AnswerVideo", "v"},
                                                 {"AnswerFormula", "f"},
                                                 {"AnswerAnalysis", "an"},
                                                 {"SeeNum", "5"},
                                                 {"DoNum", "3"},
                                                 {"WrongNum", "2"},
                                                 {"DoPass", "4"},
                                                 {"CreateDate", "2015-07-03"},
                                                 {"HasPractice", "0"},
                                                 {"DayRightNum", "6"}};
        QCOMPARE(fieldsOf(e), expected);

        // An element outside the reader's set is not read; a missing dyid reads as 0.
        const Data_Exam few = Data_ExamXml::FunReadWire(item, {"id", "verify"});
        QCOMPARE(few.Id, 7);
        QCOMPARE(few.UnitId, 0);
        QCOMPARE(few.AnswerDraw, QString());
        // The opposite case: dyid is in the set but the item has no such element, and UnitId still
        // reads as 0 while id is read normally.
        const Data_Exam noUnit =
            Data_ExamXml::FunReadWire(Basic_Xml::FunParse(QStringLiteral("<item><id>8</id></item>"), true), wrongBook);
        QCOMPARE(noUnit.UnitId, 0);
        QCOMPARE(noUnit.Id, 8);

        // The practice plan's own names.
        const Data_Exam plan = Data_ExamXml::FunReadWire(
            Basic_Xml::FunParse(QStringLiteral("<topic><imgdir>e/1.jpg</imgdir><pass>2</pass></topic>"), true),
            {"id", "verify", "imgdir", "imgpath", "pass"});
        QCOMPARE(plan.PictureAddress, QStringLiteral("e/1.jpg"));
        QCOMPARE(plan.DoPass, 2);
    }
};

// Provides the main function that runs the private slots in the order they are declared. The moc
// include has to come after the class because the generated code refers to it.
QTEST_MAIN(TestRecords)
#include "tst_records.moc"
