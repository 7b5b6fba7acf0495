// The edition texts (choice, offer, covers) and the table they are shown by, the edition
// save with its merge of the reply into the catalogue books, and the grade change's
// takeover of a new grade's catalogue, each against the in-process stand-in.
#include "StandIn.h"
#include "Fixtures.h"
#include "TestEnv.h"
#include "Ass/Ass_Version.h"
#include "Data/Data_Unit.h"
#include "Local/Local_BookData.h"
#include "Net/Set/Net_S_Information.h"
#include "Net/Set/Net_S_Version.h"
#include "BuildSettings.h"
#include "Platform/Http.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QtTest>

namespace {
const QString kSave = QStringLiteral("user.CT_UpdPbb");
const QString kGrade = QStringLiteral("user.UINFO_UpdUinfo");

// Units with just an id and a name made from it: "7" becomes unit 7 named 单元7.
Data_Unit unitsOf(const QStringList &ids)
{
    QList<Fixtures::Unit> units;
    for (const QString &id : ids)
        units.append({id, QStringLiteral("单元") + id, {}});
    return Fixtures::units(units);
}

// One <group> of a reply. Each unit carries one wrong reason with one sub-reason, 看错, which
// saveMerge() looks up again at index 0, 0, 0. The arguments go into the XML unescaped, so they
// must be plain text.
QString group(const QString &course, const QString &bb, const QStringList &units)
{
    QString s =
        QStringLiteral("<group><course>") + course + QStringLiteral("</course><bb>") + bb + QStringLiteral("</bb>");
    for (const QString &u : units)
        s += QStringLiteral("<dy><id>") + u + QStringLiteral("</id><name>单元") + u +
             QStringLiteral("</name><reason><prtid>1</prtid><prtname>粗心</prtname><rsn><rsnid>4</rsnid><rsnname>看错</"
                            "rsnname></rsn></reason></dy>");
    return s + QStringLiteral("</group>");
}

// "subject:edition:unit ids" per book, as Var_Main holds them.
QStringList books()
{
    // Reads no further than Book_Num and Unit_Num, so entries beyond the counts do not appear.
    // After oldCatalogue() it gives "2:12|34-35:1", "2:12:2" and "3:15:3".
    QStringList out;
    for (int i = 0; i < Var_Main::Book_Num; ++i)
        out << Var_Main::Book_Subject.at(i) + QLatin1Char(':') + Var_Main::Book_Version.at(i) + QLatin1Char(':') +
                   QStringList(Var_Main::Book_UnitData.at(i).Unit_Id.mid(0, Var_Main::Book_UnitData.at(i).Unit_Num))
                       .join(QLatin1Char(','));
    return out;
}

// Fills the edition table in the order given and keeps repeated ids, which some cases rely on.
// Version_Num is set along with the lists because lookups stop at the count.
void setTable(const QStringList &pairs) // "id=name"
{
    Var_Main::Version_Id.clear();
    Var_Main::Version_Name.clear();
    for (const QString &p : pairs) {
        Var_Main::Version_Id.append(p.section(QLatin1Char('='), 0, 0));
        Var_Main::Version_Name.append(p.section(QLatin1Char('='), 1));
    }
    Var_Main::Version_Num = static_cast<int>(pairs.size());
}

// Writes each item as "id=name@picture"; an item without a cover ends in a bare "@", as in
// "40=沪教版@".
QString itemsText(const QList<Ass_VersionItem> &items)
{
    QStringList out;
    for (const auto &i : items)
        out << i.str_Id + QLatin1Char('=') + i.str_Name + QLatin1Char('@') + i.str_Picture;
    return out.join(QLatin1Char(' '));
}

} // namespace

// The cases work on the global catalogue in Var_Main, which init() refills through oldCatalogue()
// each time. The Ass_Version cases need only that table and the texts they pass in. The save and
// grade cases also script a reply, start the command and compare books() before and after, then
// load Book.xml again with Local_BookData::FunGet() to see that file and memory agree. A failed
// change must leave the catalogue as it was.
class TestEdition : public QObject {
    Q_OBJECT
    StandIn server;
    int ok = 0, fail = 0;

    // The catalogue that saves and grade changes start from. Its values are chosen to collide with
    // the replies, so altering one changes what several cases expect.
    void oldCatalogue()
    {
        setTable({QStringLiteral("12=北师版"), QStringLiteral("15=人教版")});
        Var_Main::Subject_Id = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
        Var_Main::Subject_Name = {QStringLiteral("数学"), QStringLiteral("语文"), QStringLiteral("英语")};
        // The second subject has no edition chosen ("0") and none on offer, hence the empty
        // strings at its place in the two lists that follow.
        Var_Main::Subject_Version = {QStringLiteral("12"), QStringLiteral("0"), QStringLiteral("15")};
        Var_Main::Subject_AllVersion = {QStringLiteral("12"), QString(), QStringLiteral("15")};
        Var_Main::Subject_AllVersion_PictureAddress = {QStringLiteral("m.jpg"), QString(), QString()};
        Var_Main::Subject_Num = 3;
        // Subject 2 has two books of edition 12, one with a book choice and one without, so a
        // merge has to settle on one of them. The entry past Book_Num must not count either: a
        // book added later has to appear at index 3.
        Var_Main::Book_Subject = {QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("9")};
        Var_Main::Book_Version = {QStringLiteral("12|34-35"), QStringLiteral("12"), QStringLiteral("15"),
                                  QStringLiteral("stale")};
        Var_Main::Book_UnitData = {unitsOf({QStringLiteral("1")}), unitsOf({QStringLiteral("2")}),
                                   unitsOf({QStringLiteral("3")}), unitsOf({QStringLiteral("99")})};
        Var_Main::Book_Num = 3; // the fourth entry is stale
        // Recent ids of the old grade. They differ from those in the new grade's Book.xml, so
        // gradeChange() can tell which were loaded.
        Var_Main::Recently_Exam_Id = {QStringLiteral("31"), QStringLiteral("27")};
        Var_Main::Recently_Exam_Num = 2;
        // The date and the picture address are compared again after the grade change, which must
        // not touch them.
        Var_Main::Date_Today = QStringLiteral("2026-12-26");
        Var_Main::Address_Picture = QStringLiteral("http://p/");
        Var_Main::Address_Thumbnail = QStringLiteral("http://t/");
        Var_Main::Address_Sound = QStringLiteral("http://s/");
    }

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        QVERIFY(server.start());
    }
    void init()
    {
        TestEnv::freshCase(server);
        ok = fail = 0;
        // The cases write to paths under Cache/57, so this id and those paths belong together.
        Var_Basic::User_Id = 57;
        Var_Basic::User_Session = QStringLiteral("s-1");
        oldCatalogue();
    }

    // A choice is an edition id, optionally followed by "|" and book ids joined with "-".
    // "12|31-30" reads as edition 12 with books 31 and 30, in that order.
    void choiceGrammar_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("edition");
        QTest::addColumn<QStringList>("books");
        QTest::newRow("none") << "0" << 0 << QStringList();
        QTest::newRow("empty counts as none") << "" << 0 << QStringList();
        QTest::newRow("edition alone") << "12" << 12 << QStringList();
        QTest::newRow("edition with books") << "12|31-30" << 12 << QStringList{"31", "30"};
        // The table holds only 12 and 15 here; the edition is read from the text without looking
        // it up.
        QTest::newRow("edition missing from the table") << "77" << 77 << QStringList();
    }
    void choiceGrammar()
    {
        QFETCH(QString, choice);
        QFETCH(int, edition);
        QFETCH(QStringList, books);
        QCOMPARE(Ass_Version::FunChoiceEdition(choice), edition);
        QCOMPARE(Ass_Version::FunIsNone(choice), edition == 0);
        QCOMPARE(Ass_Version::FunChoiceBooks(choice), books);
        // Only a real edition makes the round trip back to its text: "0" and "" both read as
        // edition 0, so the parts cannot tell which of them it was.
        if (edition != 0)
            QCOMPARE(Ass_Version::FunJoinChoice(Ass_Version::FunChoiceEditionText(choice), books), choice);
    }

    // Taps: "e15" an edition, "b31" a book; each step's choice after it.
    void taps_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QStringList>("choices");
        // From "15", tapping 31 and then 30 gives "15|31-30"; tapping 31 again takes it out and
        // leaves "15|30", and the last tap removes the "|" too.
        QTest::newRow("books in the order tapped, and off again")
            << "15" << QStringList{"b31", "b30", "b31", "b30"} << QStringList{"15|31", "15|31-30", "15|30", "15"};
        // The first tap on the chosen edition takes only its books away; a second tap, with no
        // books left, clears the choice to "0".
        QTest::newRow("chosen edition drops its books, then clears")
            << "15|30" << QStringList{"e15", "e15"} << QStringList{"15", "0"};
        // Replacing the edition drops the old one's books, since 30 belongs to 15 and not to 12.
        // The third tap shows that choosing works from "0" as well.
        QTest::newRow("another edition replaces the choice")
            << "15|30" << QStringList{"e12", "e12", "e12"} << QStringList{"12", "0", "12"};
    }
    void taps()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, taps);
        QFETCH(QStringList, choices);
        QString choice = start;
        for (int i = 0; i < taps.size(); ++i) {
            // The first letter gives the kind of tap and the rest is the id, so "b31" is book 31.
            const QString id = taps.at(i).mid(1);
            choice = taps.at(i).startsWith(QLatin1Char('e')) ? Ass_Version::FunTapEdition(choice, id)
                                                             : Ass_Version::FunTapBook(choice, id);
            // Checked after each tap, because the result is the start of the next one.
            QCOMPARE(choice, choices.at(i));
        }
    }

    // The first row offers 12, 40 and 88. The table has no 88, so that edition is left out
    // together with its cover z.jpg, while 40 stays with an empty cover.
    void editionList_data()
    {
        QTest::addColumn<QString>("choice");
        // Editions are separated by commas; one that comes in books has "|" and its book ids after
        // it. "12,15|31-30-33" offers 12 alone and 15 with three books.
        QTest::addColumn<QString>("offer");
        // Commas match the editions of the offer, but here "|" separates the covers of one
        // edition's books. For "12,15|31-30-33", the text "a.jpg,b.jpg|c.jpg|" gives a.jpg to 12,
        // b.jpg to book 31, c.jpg to book 30 and nothing to 33.
        QTest::addColumn<QString>("covers");
        QTest::addColumn<QString>("editions");
        // Expected boo_HasBooks. It depends on the whole offer, not on the chosen edition.
        QTest::addColumn<bool>("tabs");
        QTest::addColumn<QString>("books");
        // Table order: 15 人教版, 33 必修三, 12 北师版, 30 必修二, 31 必修一, 40 沪教版.
        QTest::newRow("covers by offer position, shown in table order") << "12"
                                                                        << "12,40,88"
                                                                        << "a.jpg,,z.jpg"
                                                                        << "12=北师版@a.jpg 40=沪教版@" << false << "";
        // With tabs the view loads no edition cover; the edition with books has none of its own.
        QTest::newRow("books in table order with their covers by position")
            << "15|31"
            << "12,15|31-30-33"
            << "a.jpg,b.jpg|c.jpg|"
            << "15=人教版@ 12=北师版@a.jpg" << true << "33=必修三@ 30=必修二@c.jpg 31=必修一@b.jpg";
        // Edition 15 brings books, so there are tabs, but the chosen 12 has none and the book list
        // stays empty. b.jpg belongs to book 31, which is why 15 itself shows no cover.
        QTest::newRow("tabs, chosen edition without books") << "12"
                                                            << "12,15|31"
                                                            << "a.jpg,b.jpg"
                                                            << "15=人教版@ 12=北师版@a.jpg" << true << "";
        QTest::newRow("empty offer") << "0"
                                     << ""
                                     << ""
                                     << "" << false << "";
    }
    void editionList()
    {
        QFETCH(QString, choice);
        QFETCH(QString, offer);
        QFETCH(QString, covers);
        QFETCH(QString, editions);
        QFETCH(bool, tabs);
        QFETCH(QString, books);
        // Id 12 stands in the table twice. The expected lists show it once, under its first name.
        setTable({"15=人教版", "33=必修三", "12=北师版", "30=必修二", "31=必修一", "40=沪教版", "12=重名"});
        const Ass_Version::List list = Ass_Version::FunEditionList(choice, offer, covers);
        QCOMPARE(itemsText(list.arr_Editions), editions);
        QCOMPARE(list.boo_HasBooks, tabs);
        QCOMPARE(itemsText(list.arr_Books), books);
    }

    // Name lookup takes the first entry with the id and gives an empty text for an unknown one.
    void namesAndWarnings()
    {
        setTable({"12=北师版", "15=人教版", "12=重名"});
        QCOMPARE(Ass_Version::FunVersionName(QStringLiteral("12")), QStringLiteral("北师版"));
        QCOMPARE(Ass_Version::FunVersionName(QStringLiteral("77")), QString());
        Var_Main::Version_Num = 1; // the count bounds the table
        QCOMPARE(Ass_Version::FunVersionName(QStringLiteral("15")), QString());

        // Edition 12 is offered whole and 15 in books, so only "15" without a book is unfinished.
        // Choosing nothing ("0") raises no warning.
        const QString offer = QStringLiteral("12,15|31-30");
        QVERIFY(Ass_Version::FunNeedsBooks(QStringLiteral("15"), offer));
        QVERIFY(!Ass_Version::FunNeedsBooks(QStringLiteral("15|31"), offer));
        QVERIFY(!Ass_Version::FunNeedsBooks(QStringLiteral("12"), offer));
        QVERIFY(!Ass_Version::FunNeedsBooks(QStringLiteral("0"), offer));
    }

    // The reply plays no part here: none is scripted, both callbacks are empty, and only the text
    // that reached the server is compared.
    void saveRequest_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("three subjects in order")
            << 3
            << "<user.CT_UpdPbb><uid>s-1</uid><pcs><csid>2</csid><bb>0</bb></pcs><pcs><csid>3</csid><bb>12</bb></pcs>"
               "<pcs><csid>4</csid><bb>12|31-30</bb></pcs></user.CT_UpdPbb>";
        // The case passes three ids and three choices in each row; with a count of 1 only the
        // first pair may be sent.
        QTest::newRow("the count bounds the arrays")
            << 1 << "<user.CT_UpdPbb><uid>s-1</uid><pcs><csid>2</csid><bb>0</bb></pcs></user.CT_UpdPbb>";
        // A count of 0 still sends a request, holding nothing but the session text.
        QTest::newRow("no subjects") << 0 << "<user.CT_UpdPbb><uid>s-1</uid></user.CT_UpdPbb>";
    }
    void saveRequest()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        Net_S_Version::FunStart(count, {"2", "3", "4"}, {"0", "12", "12|31-30"}, {}, {});
        // The request arrives through the event loop, so it has to be waited for before its text
        // can be read.
        QTRY_COMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests.at(0).text, text);
    }

    // The reply's groups replace the units of the first matching book or add a book.
    void saveMerge()
    {
        // Group 2/12 matches the first book, stored as "12|34-35", which keeps that text and gets
        // unit 7; the second book of edition 12 stays as it is. The first 5/20 adds a book and the
        // next one replaces its units with 9 and 10. Group 3/"15|1" does not match the stored "15"
        // and becomes a book of its own.
        server.reply(kSave, standInReply(kSave, group("2", "12", {"7"}) + group("5", "20", {"8"}) +
                                                    group("5", "20", {"9", "10"}) + group("3", "15|1", {"11"})));
        // No subjects are sent, as the merge follows from the reply alone.
        Net_S_Version::FunStart(
            0, {}, {}, [this] { ++ok; }, [this] { ++fail; });
        QTRY_COMPARE(ok, 1);
        const QStringList expected{"2:12|34-35:7", "2:12:2", "3:15:3", "5:20:9,10", "3:15|1:11"};
        QCOMPARE(books(), expected);
        // The units' wrong reasons have to come over with them, not just their ids.
        QCOMPARE(Var_Main::Book_UnitData.at(0).Unit_WrongReason_SubName.at(0).at(0).at(0), QStringLiteral("看错"));
        // Loads the saved Book.xml over the lists in memory; the same books must come out, in the
        // same order.
        Local_BookData::FunGet();
        QCOMPARE(books(), expected);
    }

    void saveOutcomes_data()
    {
        QTest::addColumn<int>("mode"); // 0 no groups, 1 refused, 2 unwritable Book.xml
        QTest::newRow("reply without groups rewrites Book.xml unchanged") << 0;
        QTest::newRow("refused") << 1;
        QTest::newRow("Book.xml cannot be written") << 2;
    }
    void saveOutcomes()
    {
        QFETCH(int, mode);
        const QStringList before = books();
        // A plain file named like the grade's folder keeps Book.xml from being written there.
        if (mode == 2)
            TestEnv::writeFile(QStringLiteral("Cache/57/Grade5"), "a file where the folder should be");
        // The refused reply carries good groups as well, so it is the success value alone that
        // keeps them out. In mode 2 the reply is accepted and only the writing fails.
        server.reply(kSave, mode == 0 ? standInReply(kSave)
                                      : standInReply(kSave, group("2", "12", {"7"}) + group("8", "1", {"1"}),
                                                     mode == 1 ? 0 : 1));
        Net_S_Version::FunStart(
            0, {}, {}, [this] { ++ok; }, [this] { ++fail; });
        // Waits for either end, so a wrong one fails at the next check instead of running into the
        // time limit.
        QTRY_COMPARE(ok + fail, 1);
        QCOMPARE(ok, mode == 0 ? 1 : 0);
        if (mode == 2)
            QCOMPARE(Var_Basic::Net_Failure_Type, 2);
        // Holds in each mode. For mode 2 it means that a merge which cannot be saved must not stay
        // in memory.
        QCOMPARE(books(), before);
        // The file appears even when the reply brought no groups, and not at all when the save
        // failed.
        QCOMPARE(TestEnv::fileExists(Var_Main::Local_BookFile_Address), mode == 0);
        if (mode == 0) {
            Local_BookData::FunGet();
            QCOMPARE(books(), before);
        }
    }

    // The grade change: the new grade's catalogue replaces the old one whole, goes to that
    // grade's Book.xml, and the covers load only after the caller has seen it.
    void gradeChange()
    {
        // Grade 3 with semester 2 is the pair that leads to the folder Grade8; the catalogue held
        // so far belongs to Grade5.
        Var_Basic::User_Grade_Id = 3;
        Var_Basic::User_Grace_Semester = 2;
        Var_Basic::User_NickName = QStringLiteral("小明");
        Var_Basic::User_Sex = 2;
        // Covers are fetched from this address, so pointing it at the server makes each download
        // appear in server.requests.
        Var_Main::Address_LogoPicture = server.origin() + QStringLiteral("/logo/");
        // Each grade's file has its own recent ids. This one is compared byte for byte at the end,
        // and the other supplies the ids expected after the change.
        TestEnv::writeFile(QStringLiteral("Cache/57/Grade5/Book.xml"),
                           "<root><recentlyexamid>31,27</recentlyexamid></root>");
        TestEnv::writeFile(QStringLiteral("Cache/57/Grade8/Book.xml"),
                           "<root><recentlyexamid>5,6,7</recentlyexamid></root>");
        // Already in storage, so it must not be requested; new.jpg is only on the server.
        TestEnv::writeFile(QStringLiteral("have.jpg"), Fixtures::jpeg(4, 4));
        server.serve(QStringLiteral("/logo/new.jpg"), Fixtures::jpeg(4, 4), "image/jpeg");
        // The date and the logo address in this reply differ from the ones held, so taking them
        // over would show in the checks below.
        server.reply(
            kGrade,
            standInReply(kGrade,
                         QStringLiteral("<nowdt>2030-1-1</nowdt><logo>http://x/</logo>"
                                        "<bbi><id>50</id><bb>苏教版</bb></bbi>"
                                        "<pcs><csid>2</csid><csname>数学</csname><bb>50</bb><allbb>50,51|52</allbb>"
                                        "<logoimg>have.jpg,new.jpg|</logoimg></pcs>") +
                             group("2", "50", {"70", "71"})));
        // Stays -1 if the success callback never runs. The callback takes one off the request
        // count for the grade change itself, so 0 means that no cover had been asked for yet.
        int coverRequestsAtSuccess = -1;
        QStringList booksAtSuccess;
        auto change = Net_S_Information::FunStart(
            [&] {
                ++ok;
                // Copied inside the callback, because the point is what the caller can see at that
                // moment and not some time later.
                booksAtSuccess = books();
                coverRequestsAtSuccess = static_cast<int>(server.requests.size()) - 1;
            },
            [this] { ++fail; });
        // The request text is complete as soon as the start returns. Profile fields that hold
        // nothing are still sent, empty or as 0.
        QCOMPARE(change->str_UpData,
                 QStringLiteral(
                     "<user.UINFO_UpdUinfo><uid>s-1</uid><nianji>3</nianji><updown>2</updown><nickname>小明</nickname>"
                     "<age>0</age><tel></tel><email></email><birthday></birthday><sex>2</sex></user.UINFO_UpdUinfo>"));
        QTRY_COMPARE(ok, 1);
        // Subject 3's book and both old books of subject 2 are gone: unlike the edition save,
        // nothing is merged.
        QCOMPARE(booksAtSuccess, QStringList{"2:50:70,71"});
        QCOMPARE(coverRequestsAtSuccess, 0);
        QCOMPARE(Var_Main::Subject_Num, 1);
        QCOMPARE(Var_Main::Subject_Version.at(0), QStringLiteral("50"));
        QCOMPARE(Var_Main::Version_Num, 1);
        // No header is read.
        QCOMPARE(Var_Main::Date_Today, QStringLiteral("2026-12-26"));
        QCOMPARE(Var_Main::Address_LogoPicture, server.origin() + QStringLiteral("/logo/"));
        QCOMPARE(Var_Main::Address_Picture, QStringLiteral("http://p/"));
        // Written to grade index 8's folder, with that grade's own recent ids; the old
        // grade's Book.xml is left alone.
        QCOMPARE(Var_Main::Local_BookFile_Address, QStringLiteral("Cache/57/Grade8/Book.xml"));
        QCOMPARE(Var_Main::Recently_Exam_Id, (QList<QString>{"5", "6", "7"}));
        QCOMPARE(TestEnv::readFile(QStringLiteral("Cache/57/Grade5/Book.xml")),
                 QByteArray("<root><recentlyexamid>31,27</recentlyexamid></root>"));
        // Puts the old lists back in memory, so that the new catalogue found after FunGet() can
        // only have come from the file. The book path is not reset and still points to Grade8.
        oldCatalogue();
        Local_BookData::FunGet();
        QCOMPARE(books(), QStringList{"2:50:70,71"});
        QCOMPARE(Var_Main::Subject_AllVersion.at(0), QStringLiteral("50,51|52"));
        // Only the missing cover is downloaded.
        QTRY_COMPARE(server.requests.size(), 2);
        QCOMPARE(server.requests.at(1).path, QStringLiteral("/logo/new.jpg"));
        QTRY_VERIFY(TestEnv::fileExists(QStringLiteral("new.jpg")));
        QCOMPARE(fail, 0);
    }

    void gradeChangeFailures_data()
    {
        QTest::addColumn<int>("mode"); // 0 refused, 1 connection, 2 unwritable Book.xml, 3 success -1, 4 no reply
        QTest::addColumn<int>("kind");
        QTest::newRow("refused") << 0 << 1;
        QTest::newRow("connection") << 1 << 3;
        QTest::newRow("Book.xml cannot be written") << 2 << 2;
        // The plain command ends in neither on success -1; the grade change tells its caller of a
        // failure here, yet leaves Net_Failure_Type at 0.
        QTest::newRow("success -1") << 3 << 0;
        QTest::newRow("no reply in time") << 4 << 3;
    }
    void gradeChangeFailures()
    {
        QFETCH(int, mode);
        QFETCH(int, kind);
        Var_Basic::User_Grade_Id = 3;
        Var_Basic::User_Grace_Semester = 2;
        // A complete catalogue that could be applied, so any trace of it left after a failure
        // would be seen in the checks.
        const QString body =
            QStringLiteral("<bbi><id>50</id><bb>苏教版</bb></bbi><pcs><csid>2</csid></pcs>") + group("2", "50", {"70"});
        if (mode == 0)
            server.reply(kGrade, standInReply(kGrade, body, 0));
        else if (mode == 1)
            server.drop(kGrade);
        else if (mode == 3)
            server.reply(kGrade, standInReply(kGrade, body, -1));
        else if (mode == 4) {
            server.stall(kGrade);
            // Shortened for this mode alone, so that the silent server ends the request quickly.
            Platform::HttpClient::setTimeoutMs(300);
        } else {
            server.reply(kGrade, standInReply(kGrade, body));
            TestEnv::writeFile(QStringLiteral("Cache/57/Grade8"), "a file where the folder should be");
        }
        const QStringList before = books();
        // Needed for the success -1 row, which expects the value to be left alone.
        Var_Basic::Net_Failure_Type = 0;
        Net_S_Information::FunStart([this] { ++ok; }, [this] { ++fail; });
        QTRY_COMPARE(fail, 1);
        // init() does not set the time limit in this class, so the normal one is put back here,
        // after the failure has arrived.
        Platform::HttpClient::setTimeoutMs(BuildSettings::RequestTimeoutMs);
        QCOMPARE(ok, 0);
        QCOMPARE(Var_Basic::Net_Failure_Type, kind);
        // The whole old catalogue has to be in place: books, subjects, edition table, recent ids
        // and the path to the old grade's file. In mode 2 the failure comes only when the new
        // grade's file is written, so this also covers a change that had got that far.
        QCOMPARE(books(), before);
        QCOMPARE(Var_Main::Subject_Num, 3);
        QCOMPARE(Var_Main::Subject_Name.at(1), QStringLiteral("语文"));
        QCOMPARE(Var_Main::Version_Name.at(0), QStringLiteral("北师版"));
        QCOMPARE(Var_Main::Recently_Exam_Num, 2);
        QCOMPARE(Var_Main::Local_BookFile_Address, QStringLiteral("Cache/57/Grade5/Book.xml"));
        // A failed change must not leave a catalogue behind that a later start in that grade would
        // load.
        QVERIFY(!TestEnv::fileExists(QStringLiteral("Cache/57/Grade8/Book.xml")));
    }
};

QTEST_MAIN(TestEdition)
#include "tst_edition.moc"
