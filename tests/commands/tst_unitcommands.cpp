// The unit and reason commands against the in-process stand-in: the request texts in their
// element order, and how each reply is merged into the catalogue's books and Book.xml.
#include "CommandSuite.h"
#include "StandIn.h"
#include "TestEnv.h"

#include "Ass/Ass_Catalogue.h"
#include "Ass/Ass_UnitName.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_Xml.h"
#include "Data/Data_Unit.h"
#include "Local/Local_BookData.h"
#include "Net/Net_AddUnit.h"
#include "Net/Net_AddWrongReason.h"
#include "Net/Net_GetUnit.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QtTest>

namespace {
// Two reason groups whose ids differ from their positions: position 0 is group 1 with reasons 11
// and 12, position 1 is group 3 with no reasons. The tests rely on both facts, so changing this
// text means changing the counts and ids they expect.
const QString kReasons = QStringLiteral(
    "<reason><prtid>1</prtid><prtname>知识性错误</prtname><rsn><rsnid>11</rsnid><rsnname>概念不清</rsnname></rsn>"
    "<rsn><rsnid>12</rsnid><rsnname>记忆错误</rsnname></rsn></reason><reason><prtid>3</prtid><prtname>其他</prtname></"
    "reason>");

// The fragment may hold several sibling dy elements or none, so it is wrapped in a single root to
// make it parseable XML.
Data_Unit unitsOf(const QString &xml)
{
    return Ass_Catalogue::FunAssUnits(Basic_Xml::FunParse(QStringLiteral("<r>") + xml + QStringLiteral("</r>"), true));
}

// Rebuilds the parallel book lists from scratch, one unit per book. The id is incremented before
// use, so the first book gets unit 101 named "old 101", the second 102, the third 103. Book_Num
// has to match the list sizes, because storedBooks() loops up to it.
void setBooks(const QList<QPair<QString, QString>> &books)
{
    Var_Main::Book_Subject.clear();
    Var_Main::Book_Version.clear();
    Var_Main::Book_UnitData.clear();
    int id = 100;
    for (const auto &b : books) {
        Var_Main::Book_Subject << b.first;
        Var_Main::Book_Version << b.second;
        Var_Main::Book_UnitData << unitsOf(QStringLiteral("<dy><id>%1</id><name>old %1</name></dy>").arg(++id));
    }
    Var_Main::Book_Num = static_cast<int>(books.size());
}

// Unit_Num decides how many entries count, so only that many ids are taken from the front of the
// list.
QStringList unitIds(int book)
{
    const Data_Unit &u = Var_Main::Book_UnitData.at(book);
    return u.Unit_Id.mid(0, u.Unit_Num);
}

// The books as Book.xml holds them: "subject/edition:unit ids".
QStringList storedBooks()
{
    // Loading comes first, so the strings below describe what was saved. Tests that look into
    // Var_Main after this call therefore see the loaded books.
    Local_BookData::FunGet();
    QStringList out;
    for (int b = 0; b < Var_Main::Book_Num; ++b)
        out << Var_Main::Book_Subject.at(b) + QLatin1Char('/') + Var_Main::Book_Version.at(b) + QLatin1Char(':') +
                   unitIds(b).join(QLatin1Char(','));
    return out;
}
} // namespace

class TestUnitCommands : public QObject, public CommandSuite {
    Q_OBJECT
private slots:
    // Runs once before all tests; if the server does not start, QtTest skips the test functions.
    void initTestCase() { QVERIFY(startServer()); }
    // QtTest calls this before every data row, so no row sees books changed by an earlier one.
    void init()
    {
        // The markup characters in the user id make the request texts show escaping: s<1> has to
        // arrive as s&lt;1&gt;.
        freshTest(QStringLiteral("s<1>"));
        // The last two books share subject 3 and edition integer 15, which lets the tests check
        // that only the first match is touched.
        setBooks({{"1", "12"}, {"3", "15|31"}, {"3", "15"}});
        // storedBooks() reads the file, so the starting books have to be in it as well as in
        // memory.
        Local_BookData::FunSave();
    }

    void requestTexts_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("text");
        QTest::newRow("units fetch") << 0
                                     << "<user.CT_GDy><uid>s&lt;1&gt;</uid><course>3</course><bb>15</bb></user.CT_GDy>";
        QTest::newRow("custom unit") << 1
                                     << "<user.CT_AddDy><uid>s&lt;1&gt;</uid><course>3</course><bb>15</"
                                        "bb><dyname>A&amp;B &lt;1&gt;</dyname></user.CT_AddDy>";
        QTest::newRow("custom reason") << 2
                                       << "<user.CT_AddDyRsn><uid>s&lt;1&gt;</uid><dyid>301</dyid><parent>2</"
                                          "parent><reason>抄错 &amp; 漏写</reason></user.CT_AddDyRsn>";
    }
    void requestTexts()
    {
        QFETCH(int, which);
        QFETCH(QString, text);
        // One reply body serves all three commands: it carries both a dyid and an rsnids, so
        // whichever command the row starts finds the id it needs.
        for (const char *c : {"user.CT_GDy", "user.CT_AddDy", "user.CT_AddDyRsn"})
            server.reply(QString::fromLatin1(c),
                         standInReply(QString::fromLatin1(c), QStringLiteral("<dyid>9</dyid><rsnids>9</rsnids>")));
        if (which == 0)
            Net_GetUnit::FunStart(3, 15, onOk(), onFail());
        else if (which == 1)
            Net_AddUnit::FunStart(QStringLiteral("A&B <1>"), 3, 15, onOk(), onFail());
        else
            Net_AddWrongReason::FunStart(301, 2, QStringLiteral("抄错 & 漏写"), onOk(), onFail());
        QCOMPARE(ok + fail, 0); // never from inside the constructor
        oneOutcome();
        QCOMPARE(ok, 1);
        // Checked before at(0), which must not be called on an empty list.
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests.at(0).text, text);
    }

    void unitsFetch_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("books");
        QTest::newRow("a book the device lacks is added at the end")
            << 2 << 13 << "<dy><id>301</id><name>Unit 1</name></dy><dy><id>302</id><name>Unit 2</name></dy>"
            << QStringList({"1/12:101", "3/15|31:102", "3/15:103", "2/13:301,302"});
        // The edition of a book is the integer before any "|": the first book of 3 and 15 is the second.
        QTest::newRow("a book on the device is replaced in place")
            << 3 << 15 << "<dy><id>302</id><name>Unit 2</name></dy><dy><id>301</id><name>Unit 1</name></dy>"
            << QStringList({"1/12:101", "3/15|31:302,301", "3/15:103"});
        // An empty reply still counts as success and empties the book: 1/12 stays in the list but
        // loses unit 101.
        QTest::newRow("a reply without units") << 1 << 12 << "" << QStringList({"1/12:", "3/15|31:102", "3/15:103"});
    }
    void unitsFetch()
    {
        QFETCH(int, subject);
        QFETCH(int, edition);
        QFETCH(QString, units);
        QFETCH(QStringList, books);
        server.reply(QStringLiteral("user.CT_GDy"), standInReply(QStringLiteral("user.CT_GDy"), units));
        Net_GetUnit::FunStart(subject, edition, onOk(), onFail());
        oneOutcome();
        QCOMPARE(ok, 1);
        // For 3 and 15 the second entry goes from 102 to 302,301: the reply's unit order is kept,
        // the edition text stays 15|31, and the third book keeps 103.
        QCOMPARE(storedBooks(), books);
    }

    void unitsFetchReasonTree()
    {
        server.reply(
            QStringLiteral("user.CT_GDy"),
            standInReply(QStringLiteral("user.CT_GDy"), "<dy><id>301</id><name>Unit 1</name>" + kReasons + "</dy>"));
        Net_GetUnit::FunStart(2, 13, onOk(), onFail());
        oneOutcome();
        // Subject 2, edition 13 is not among the three starting books, so the fetched book is
        // appended at index 3.
        const Data_Unit &u = Var_Main::Book_UnitData.at(3);
        QCOMPARE(u.Unit_WrongReason_Num.at(0), 2);
        QCOMPARE(u.Unit_WrongReason_Id.at(0), QList<QString>({"1", "3"}));
        // The outer index is the unit, the inner one the group. A group without reasons is still
        // listed, with a count of 0.
        QCOMPARE(u.Unit_WrongReason_SubNum.at(0), QList<int>({2, 0}));
        QCOMPARE(u.Unit_WrongReason_SubName.at(0).at(0), QList<QString>({"概念不清", "记忆错误"}));
        QCOMPARE(Ass_UnitName::FunAss(2, 13, 301), QStringLiteral("Unit 1"));
    }

    void customUnit_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("edition");
        QTest::addColumn<QStringList>("books");
        // The new unit goes in front of the existing one, giving 777,102, which is why the checks
        // on position 0 hold for both rows.
        QTest::newRow("first in its book") << 3 << 15 << QStringList({"1/12:101", "3/15|31:777,102", "3/15:103"});
        // No book on the device: the book is opened with the new unit, as the units fetch would.
        QTest::newRow("a book the device lacks")
            << 2 << 12 << QStringList({"1/12:101", "3/15|31:102", "3/15:103", "2/12:777"});
    }
    void customUnit()
    {
        QFETCH(int, subject);
        QFETCH(int, edition);
        QFETCH(QStringList, books);
        server.reply(QStringLiteral("user.CT_AddDy"),
                     standInReply(QStringLiteral("user.CT_AddDy"), QStringLiteral("<dyid>777</dyid>") + kReasons));
        // The command is kept so that its reply can be read after the outcome.
        auto cmd = Net_AddUnit::FunStart(QStringLiteral("我的单元"), subject, edition, onOk(), onFail());
        oneOutcome();
        QCOMPARE(ok, 1);
        QCOMPARE(Basic_Xml::FunText(cmd->xml_Return, QStringLiteral("dyid")), QStringLiteral("777"));
        QCOMPARE(storedBooks(), books);
        // Looked up after storedBooks() has loaded the file, so the checks below cover the saved
        // name and reasons too. For 3 and 15 this has to be the first match, index 1.
        const int b = Ass_Catalogue::FunFindBook(subject, edition);
        // The reply holds no name, so this one can only come from the argument given to FunStart.
        QCOMPARE(Var_Main::Book_UnitData.at(b).Unit_Name.at(0), QStringLiteral("我的单元"));
        QCOMPARE(Var_Main::Book_UnitData.at(b).Unit_WrongReason_Num.at(0), 2);
        QCOMPARE(Var_Main::Book_UnitData.at(b).Unit_WrongReason_SubId.at(0).at(0), QList<QString>({"11", "12"}));
    }

    void customReasonChangesNoBook()
    {
        server.reply(QStringLiteral("user.CT_AddDyRsn"),
                     standInReply(QStringLiteral("user.CT_AddDyRsn"), QStringLiteral("<rsnids>8801</rsnids>")));
        // Taken before the command starts, to be compared with the file afterwards.
        const QStringList before = storedBooks();
        auto cmd = Net_AddWrongReason::FunStart(101, 1, QStringLiteral("抄错"), onOk(), onFail());
        oneOutcome();
        QCOMPARE(ok, 1);
        QCOMPARE(Basic_Xml::FunText(cmd->xml_Return, QStringLiteral("rsnids")), QStringLiteral("8801"));
        QCOMPARE(storedBooks(), before);
        // The caller appends the reason to its group.
        Data_Unit u = unitsOf("<dy><id>1</id><name>u</name>" + kReasons + "</dy>");
        // The first two arguments are positions, not ids: unit 0, group 1, which is the group with
        // id 3. It starts empty, so its count goes from 0 to 1.
        QVERIFY(u.FunAddReason(0, 1, QStringLiteral("8801"), QStringLiteral("抄错")));
        QCOMPARE(u.Unit_WrongReason_SubNum.at(0).at(1), 1);
        QCOMPARE(u.Unit_WrongReason_SubId.at(0).at(1), QList<QString>({"8801"}));
        // Positions out of range are refused: there are two groups, so 2 is past the end, and in
        // the next check unit 1 does not exist.
        QVERIFY(!u.FunAddReason(0, 2, QStringLiteral("1"), QStringLiteral("x")));
        QVERIFY(!u.FunAddReason(1, 0, QStringLiteral("1"), QStringLiteral("x")));
    }

    // A reply that names no usable id for the new reason is a failure: an empty id (or one
    // that would split the reason text) is never stored.
    void customReasonWithoutId_data()
    {
        QTest::addColumn<QString>("inner");
        QTest::newRow("no rsnids") << "";
        QTest::newRow("empty rsnids") << "<rsnids></rsnids>";
        QTest::newRow("blank rsnids") << "<rsnids>  </rsnids>";
        QTest::newRow("two ids") << "<rsnids>8,9</rsnids>";
    }
    void customReasonWithoutId()
    {
        QFETCH(QString, inner);
        // The reply is otherwise built like the successful one above, so the failure depends on
        // the rsnids content alone.
        server.reply(QStringLiteral("user.CT_AddDyRsn"), standInReply(QStringLiteral("user.CT_AddDyRsn"), inner));
        Net_AddWrongReason::FunStart(101, 1, QStringLiteral("抄错"), onOk(), onFail());
        oneOutcome();
        QCOMPARE(fail, 1);
    }

    void failuresChangeNothing_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("how");
        // Two commands with four kinds of reply give eight rows; the command name in each row
        // title keeps them distinct.
        for (int w = 0; w < 2; ++w) {
            const char *name = w == 0 ? "units fetch" : "custom unit";
            QTest::addRow("%s refused", name) << w << "refused";
            QTest::addRow("%s unreadable", name) << w << "unreadable";
            QTest::addRow("%s connection", name) << w << "drop";
            QTest::addRow("%s -1 calls neither", name) << w << "neither";
        }
    }
    void failuresChangeNothing()
    {
        QFETCH(int, which);
        QFETCH(QString, how);
        // Has to name the same command that is started further down, or the prepared reply would
        // not reach it.
        const QString cmd = which == 0 ? QStringLiteral("user.CT_GDy") : QStringLiteral("user.CT_AddDy");
        if (how == QLatin1String("refused"))
            server.reply(cmd, standInReply(cmd, QStringLiteral("<msg>no</msg>"), 0));
        else if (how == QLatin1String("unreadable"))
            server.replyRaw(cmd, "not framed");
        else if (how == QLatin1String("drop"))
            server.drop(cmd);
        else
            server.reply(cmd, standInReply(cmd, QStringLiteral("<dyid>5</dyid><dy><id>9</id><name>x</name></dy>"), -1));
        Local_BookData::FunSave();
        // Raw bytes are compared rather than storedBooks(), so a change to a unit name or a reason
        // would show as well.
        const QByteArray before = TestEnv::readFile(Var_Main::Local_BookFile_Address);
        if (which == 0)
            Net_GetUnit::FunStart(2, 13, onOk(), onFail());
        else
            Net_AddUnit::FunStart(QStringLiteral("x"), 3, 15, onOk(), onFail());
        // With -1 neither callback runs, so there is no outcome to wait for. The test first waits
        // until the request has arrived, then lets things settle; checking the counters straight
        // away would pass before any reply was handled.
        if (how == QLatin1String("neither")) {
            QTRY_COMPARE(server.requests.size(), 1);
            QVERIFY(TestEnv::settle());
            QCOMPARE(ok + fail, 0);
        } else {
            oneOutcome();
            QCOMPARE(fail, 1);
        }
        // Catches a book wrongly added by the units fetch for 2 and 13. A unit wrongly added to 3
        // and 15 would leave the count at 3, and the file comparison is what shows it.
        QCOMPARE(Var_Main::Book_Num, 3);
        QCOMPARE(TestEnv::readFile(Var_Main::Local_BookFile_Address), before);
    }
};

// Supplies main() and runs the private slots as tests. The moc file is included because the
// Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestUnitCommands)
#include "tst_unitcommands.moc"
