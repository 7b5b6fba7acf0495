// Book.xml and Track.xml, and the catalogue reply that fills the book's model.
#include "Fixtures.h"
#include "TestEnv.h"
#include "Ass/Ass_Catalogue.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_Xml.h"
#include "Data/Data_Unit.h"
#include "Local/Local_BookData.h"
#include "Local/Local_TrackData.h"
#include "Platform/Clock.h"
#include "Platform/Storage.h"
#include "Var/Var_Main.h"

#include <QRegularExpression>
#include <QtTest>

namespace {
// Compares two unit trees level by level: units, their reason groups, then the reasons in each
// group. The loops run to the counts and not to the list sizes, so entries beyond a count are
// ignored. A failed QCOMPARE leaves only this helper; the calling test is marked as failed but
// continues.
void compareUnits(const Data_Unit &a, const Data_Unit &b)
{
    // The counts have to agree before the loop, because b is indexed with the count of a. The same
    // holds for the two inner levels.
    QCOMPARE(a.Unit_Num, b.Unit_Num);
    for (int j = 0; j < a.Unit_Num; ++j) {
        QCOMPARE(a.Unit_Id.at(j), b.Unit_Id.at(j));
        QCOMPARE(a.Unit_Name.at(j), b.Unit_Name.at(j));
        QCOMPARE(a.Unit_WrongReason_Num.at(j), b.Unit_WrongReason_Num.at(j));
        for (int k = 0; k < a.Unit_WrongReason_Num.at(j); ++k) {
            QCOMPARE(a.Unit_WrongReason_Id.at(j).at(k), b.Unit_WrongReason_Id.at(j).at(k));
            QCOMPARE(a.Unit_WrongReason_Name.at(j).at(k), b.Unit_WrongReason_Name.at(j).at(k));
            QCOMPARE(a.Unit_WrongReason_SubNum.at(j).at(k), b.Unit_WrongReason_SubNum.at(j).at(k));
            for (int m = 0; m < a.Unit_WrongReason_SubNum.at(j).at(k); ++m) {
                QCOMPARE(a.Unit_WrongReason_SubId.at(j).at(k).at(m), b.Unit_WrongReason_SubId.at(j).at(k).at(m));
                QCOMPARE(a.Unit_WrongReason_SubName.at(j).at(k).at(m), b.Unit_WrongReason_SubName.at(j).at(k).at(m));
            }
        }
    }
}

// A catalogue with a reason group without reasons, a unit without groups and a book
// without units.
void fillCatalogue()
{
    // The model keeps each list next to a separate count, and it is the count that says how many
    // entries are valid. Both have to be set together.
    Var_Main::Recently_Exam_Id = {QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13")};
    Var_Main::Recently_Exam_Num = 3;
    Var_Main::Address_Picture = QStringLiteral("http://img.example/p/");
    Var_Main::Address_Thumbnail = QStringLiteral("http://img.example/t/");
    Var_Main::Address_Sound = QStringLiteral("http://img.example/s/");
    Var_Main::Address_LogoPicture = QStringLiteral("http://img.example/logo/");
    Var_Main::Book_Subject = {QStringLiteral("2"), QStringLiteral("3")};
    Var_Main::Book_Version = {QStringLiteral("12|34-35"), QStringLiteral("8")};
    // Book 0 has unit 31 with two groups, 5 with two reasons and 6 with none, and unit 32 without
    // groups. Book 1 has no units. The name with <, > and & forces the writer to escape it.
    Var_Main::Book_UnitData = {
        Fixtures::units({{"31", "第一单元", {{"5", "粗心", {{"51", "看错题"}, {"52", "算<错>&"}}}, {"6", "概念", {}}}},
                         {"32", "第二单元", {}}}),
        Data_Unit()};
    Var_Main::Book_Num = 2;
    Var_Main::Version_Id = {QStringLiteral("12"), QStringLiteral("34"), QStringLiteral("35")};
    Var_Main::Version_Name = {QStringLiteral("人教版"), QStringLiteral("上册"), QStringLiteral("下册")};
    Var_Main::Version_Num = 3;
    Var_Main::Subject_Id = {QStringLiteral("2"), QStringLiteral("3")};
    Var_Main::Subject_Name = {QStringLiteral("数学"), QStringLiteral("语文")};
    Var_Main::Subject_Version = {QStringLiteral("12|34-35"), QStringLiteral("0")};
    Var_Main::Subject_AllVersion = {QStringLiteral("12|34-35,8"), QStringLiteral("8")};
    // In this data the pictures follow the shape of the versions above: a.jpg for 12, b.jpg for
    // 34-35 and c.jpg for 8. The second subject has no picture, which must come back as an empty
    // entry so that the lists stay in step.
    Var_Main::Subject_AllVersion_PictureAddress = {QStringLiteral("a.jpg|b.jpg,c.jpg"), QString()};
    Var_Main::Subject_Num = 2;
}

// Fills the model with wrong values before a read, so anything the reader fails to overwrite shows
// up. The counts 3, 7 and 5 are larger than those in the test data, which exposes a reader that
// adds to an old count or keeps it.
void scrambleCatalogue()
{
    Var_Main::Recently_Exam_Id = {QStringLiteral("x")};
    Var_Main::Recently_Exam_Num = 1;
    Var_Main::Recently_ShowNum = 40;
    Var_Main::Book_Subject = {QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("9")};
    Var_Main::Book_Num = 3;
    Var_Main::Version_Num = 7;
    Var_Main::Subject_Num = 5;
    Var_Main::Address_Picture = QStringLiteral("old");
    Var_Main::Address_Thumbnail = QStringLiteral("old");
    Var_Main::Address_Sound = QStringLiteral("old");
}

// A reply in which bbi elements become versions, pcs subjects, group books, dy units, reason the
// groups and rsn the single reasons. Subject 4 has no group element, so three subjects come with
// only two books.
QString catalogueReply()
{
    return QStringLiteral(
        "<user.CT_GHP><success>1</success><nowdt>2015-07-03</nowdt><ais>http://i/p/</ais><asis>http://i/t/</asis>"
        "<ams>http://i/s/</ams><logo>http://i/logo/</logo>"
        "<bbi><id>12</id><bb>人教版</bb></bbi><bbi><id>34</id><bb>上册</bb></bbi>"
        "<pcs><csid>2</csid><csname>数学</csname><bb>12|34</bb><allbb>12|34-35</allbb><logoimg>a.jpg|b.jpg</logoimg></"
        "pcs>"
        "<pcs><csid>3</csid><csname>语文</csname><bb>0</bb><allbb>8</allbb><logoimg></logoimg></pcs>"
        "<pcs><csid>4</csid><csname>英语</csname><bb>0</bb><allbb>9</allbb><logoimg>e.jpg</logoimg></pcs>"
        "<group><course>2</course><bb>12|34-35</bb>"
        "<dy><id>31</id><name>第一单元</name><reason><prtid>5</prtid><prtname>粗心</prtname>"
        "<rsn><rsnid>51</rsnid><rsnname>看错题</rsnname></rsn></reason>"
        "<reason><prtid>6</prtid><prtname>概念</prtname></reason></dy>"
        "<dy><id>32</id><name>第二单元</name></dy></group>"
        "<group><course>3</course><bb>8</bb></group>"
        "</user.CT_GHP>");
}
} // namespace

// The catalogue lives in the Var_Main globals, which are shared by all tests. Each test therefore
// fills or scrambles the parts it depends on before it saves or reads.
class TestBookFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestEnv::initApp(); }
    void init() { TestEnv::freshStorage(); }
    void cleanup()
    {
        Platform::Files::simulateCrashOnNextWrite(-1);
        Platform::Clock::setFixed(std::nullopt);
    }

    // --- Book.xml and Track.xml ---------------------------------------------------------

    void newUserFolderFiles()
    {
        // The scrambled values give FunEmpty something to clear. On an already empty model the
        // check below would prove little.
        scrambleCatalogue();
        Local_BookData::FunEmpty();
        Local_BookData::FunSave();
        // An empty catalogue still writes the recent ids and the three addresses as empty
        // elements, but no version, subject or book element.
        QCOMPARE(TestEnv::readFile(QStringLiteral("Cache/57/Grade5/Book.xml")),
                 QByteArray("<root><recentlyexamid></recentlyexamid><picture></picture><thumbnail></thumbnail>"
                            "<sound></sound></root>"));
        // The number of shown exams goes back from 40 to 20. It has no element of its own in the
        // file above.
        QCOMPARE(Var_Main::Recently_ShowNum, 20);
        Var_Main::UserOperation_TrackData.clear();
        Local_TrackData::FunSave();
        QCOMPARE(TestEnv::readFile(QStringLiteral("Cache/57/Grade5/Track.xml")),
                 QByteArray("<root><track></track></root>"));
    }

    void bookRoundTrip()
    {
        fillCatalogue();
        // A copy, taken before FunGet replaces the book data, to compare the units with later.
        const Data_Unit units0 = Var_Main::Book_UnitData.at(0);
        Local_BookData::FunSave();
        const QString text = QString::fromUtf8(TestEnv::readFile(Var_Main::Local_BookFile_Address));
        QVERIFY(text.startsWith(QStringLiteral("<root><recentlyexamid>11,12,13</recentlyexamid>"
                                               "<picture>http://img.example/p/</picture>")));
        // A group without reasons is written with its id and name only, with no empty rsn element
        // that would be read back as a reason.
        QVERIFY(text.contains(QStringLiteral("<reason><prtid>6</prtid><prtname>概念</prtname></reason>")));
        QVERIFY(text.contains(QStringLiteral("<rsnname>算&lt;错&gt;&amp;</rsnname>")));
        // A book without units consists of its subject and version alone.
        QVERIFY(text.contains(QStringLiteral("<book><subject>3</subject><version>8</version></book>")));
        QVERIFY(!text.contains(QStringLiteral("logo"))); // the cover base is never stored
        // The XML is written without line breaks, so exact text comparisons like those above are
        // possible.
        QVERIFY(!text.contains(QStringLiteral("\n")));

        scrambleCatalogue();
        Local_BookData::FunGet();
        QCOMPARE(Var_Main::Recently_Exam_Num, 3);
        // Lists may be longer than their count, so only the valid first entries are compared, here
        // and in the checks that follow.
        QCOMPARE(Var_Main::Recently_Exam_Id.mid(0, 3), (QList<QString>{"11", "12", "13"}));
        QCOMPARE(Var_Main::Recently_ShowNum, 20);
        QCOMPARE(Var_Main::Address_Picture, QStringLiteral("http://img.example/p/"));
        QCOMPARE(Var_Main::Address_Thumbnail, QStringLiteral("http://img.example/t/"));
        QCOMPARE(Var_Main::Address_Sound, QStringLiteral("http://img.example/s/"));
        QCOMPARE(Var_Main::Book_Num, 2);
        QCOMPARE(Var_Main::Book_Subject.mid(0, 2), (QList<QString>{"2", "3"}));
        QCOMPARE(Var_Main::Book_Version.mid(0, 2), (QList<QString>{"12|34-35", "8"}));
        compareUnits(Var_Main::Book_UnitData.at(0), units0);
        // The three empty cases must come back as zero counts: group 1 of unit 0 has no reasons,
        // unit 1 has no groups and book 1 has no units.
        QCOMPARE(Var_Main::Book_UnitData.at(0).Unit_WrongReason_SubNum.at(0).at(1), 0);
        QCOMPARE(Var_Main::Book_UnitData.at(0).Unit_WrongReason_Num.at(1), 0);
        QCOMPARE(Var_Main::Book_UnitData.at(1).Unit_Num, 0);
        // root-level version and subject lists, not the books' own elements
        QCOMPARE(Var_Main::Version_Num, 3);
        QCOMPARE(Var_Main::Version_Id.mid(0, 3), (QList<QString>{"12", "34", "35"}));
        QCOMPARE(Var_Main::Version_Name.mid(0, 3), (QList<QString>{"人教版", "上册", "下册"}));
        // Each book element has a subject and a version child of its own. A search through all
        // levels would find 2 + 2 = 4 subjects and 3 + 2 = 5 versions instead of 2 and 3.
        QCOMPARE(Var_Main::Subject_Num, 2);
        QCOMPARE(Var_Main::Subject_Id.mid(0, 2), (QList<QString>{"2", "3"}));
        QCOMPARE(Var_Main::Subject_Name.mid(0, 2), (QList<QString>{"数学", "语文"}));
        QCOMPARE(Var_Main::Subject_Version.mid(0, 2), (QList<QString>{"12|34-35", "0"}));
        QCOMPARE(Var_Main::Subject_AllVersion.mid(0, 2), (QList<QString>{"12|34-35,8", "8"}));
        QCOMPARE(Var_Main::Subject_AllVersion_PictureAddress.mid(0, 2), (QList<QString>{"a.jpg|b.jpg,c.jpg", ""}));
    }

    // The lists keep all their entries while the counts are lowered. FunSave has to stop at the
    // counts, so leftovers from a longer catalogue never reach the file.
    void bookCountsBoundTheFile()
    {
        fillCatalogue();
        Var_Main::Subject_Num = 1;
        Var_Main::Book_Num = 1;
        Var_Main::Version_Num = 2;
        Var_Main::Recently_Exam_Num = 2;
        Local_BookData::FunSave();
        const QDomElement root = Basic_Local::FunGetXML(Var_Main::Local_BookFile_Address);
        QCOMPARE(Basic_Xml::FunChildren(root, QStringLiteral("subject")).size(), 1);
        QCOMPARE(Basic_Xml::FunChildren(root, QStringLiteral("book")).size(), 1);
        QCOMPARE(Basic_Xml::FunChildren(root, QStringLiteral("version")).size(), 2);
        // Three ids are in the list but the count is 2, so 13 is left out and no comma trails.
        QCOMPARE(Basic_Xml::FunText(root, QStringLiteral("recentlyexamid")), QStringLiteral("11,12"));
    }

    void bookRecentIds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("three") << "<root><recentlyexamid>11,12,13</recentlyexamid></root>"
                               << QStringList{"11", "12", "13"};
        QTest::newRow("one") << "<root><recentlyexamid>9</recentlyexamid></root>" << QStringList{"9"};
        // Splitting an empty text at the commas gives one empty part, not none. The reader has to
        // treat this case separately to arrive at a count of 0.
        QTest::newRow("empty") << "<root><recentlyexamid></recentlyexamid></root>" << QStringList();
        QTest::newRow("missing") << "<root></root>" << QStringList();
        QTest::newRow("zero length") << "" << QStringList();
    }
    void bookRecentIds()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, ids);
        // Leaves one old id, x, with a count of 1, which the rows without ids must bring down to
        // 0.
        scrambleCatalogue();
        TestEnv::writeFile(Var_Main::Local_BookFile_Address, file.toUtf8());
        Local_BookData::FunGet();
        QCOMPARE(Var_Main::Recently_Exam_Num, ids.size());
        QCOMPARE(Var_Main::Recently_Exam_Id.mid(0, ids.size()), ids);
        QCOMPARE(Var_Main::Recently_ShowNum, 20);
        // Picks the rows by length: an empty root has 13 characters and the zero length file 0,
        // while the file with an empty id element already has 46.
        if (file.size() < 20) { // no catalogue at all in the file
            // The scrambled counts were 3, 7 and 5, so a file without a catalogue resets the model
            // and does not leave the old one in place.
            QCOMPARE(Var_Main::Book_Num, 0);
            QCOMPARE(Var_Main::Version_Num, 0);
            QCOMPARE(Var_Main::Subject_Num, 0);
            QCOMPARE(Var_Main::Address_Picture, QString());
            QCOMPARE(Var_Main::Address_Sound, QString());
        }
    }

    void trackFile()
    {
        // The track is stored as one text and is not split, so the trailing bar has to survive as
        // well.
        Var_Main::UserOperation_TrackData = QStringLiteral("2015-7-3|2015-7-14|");
        Local_TrackData::FunSave();
        QCOMPARE(TestEnv::readFile(Var_Main::Local_TrackFile_Address),
                 QByteArray("<root><track>2015-7-3|2015-7-14|</track></root>"));
        Var_Main::UserOperation_TrackData.clear();
        Local_TrackData::FunGet();
        QCOMPARE(Var_Main::UserOperation_TrackData, QStringLiteral("2015-7-3|2015-7-14|"));
        // The global still holds the dates from the read before, so the empty result shows that a
        // zero length file clears it.
        TestEnv::writeFile(Var_Main::Local_TrackFile_Address, QByteArray());
        Local_TrackData::FunGet();
        QCOMPARE(Var_Main::UserOperation_TrackData, QString());
    }

    // --- the catalogue reply ------------------------------------------------------------

    void catalogueReplyFillsModel()
    {
        fillCatalogue(); // an older, longer catalogue with a custom unit
        Var_Main::Subject_Num = 2;
        const QDomElement reply = Basic_Xml::FunParse(catalogueReply(), true);
        Ass_Catalogue::FunAssHeader(reply);
        Ass_Catalogue::FunAssBody(reply);
        QCOMPARE(Var_Main::Date_Today, QStringLiteral("2015-07-03"));
        QCOMPARE(Var_Main::Address_Picture, QStringLiteral("http://i/p/"));
        QCOMPARE(Var_Main::Address_Thumbnail, QStringLiteral("http://i/t/"));
        QCOMPARE(Var_Main::Address_Sound, QStringLiteral("http://i/s/"));
        QCOMPARE(Var_Main::Address_LogoPicture, QStringLiteral("http://i/logo/"));
        // The older catalogue had three versions. The count has to drop to 2, and only the first
        // two names are valid afterwards.
        QCOMPARE(Var_Main::Version_Num, 2);
        QCOMPARE(Var_Main::Version_Name.mid(0, 2), (QList<QString>{"人教版", "上册"}));
        // Here the count grows from 2 to 3, so the lists have to take one entry more than the
        // older catalogue had.
        QCOMPARE(Var_Main::Subject_Num, 3);
        QCOMPARE(Var_Main::Subject_Id.mid(0, 3), (QList<QString>{"2", "3", "4"}));
        // The bb element of a subject gives its version and allbb the full list. They differ in
        // this reply, 12|34 against 12|34-35, so mixing them up is noticed.
        QCOMPARE(Var_Main::Subject_Version.at(0), QStringLiteral("12|34"));
        QCOMPARE(Var_Main::Subject_AllVersion.at(0), QStringLiteral("12|34-35"));
        QCOMPARE(Var_Main::Subject_AllVersion_PictureAddress.at(0), QStringLiteral("a.jpg|b.jpg"));
        // Books are counted by group elements and not by subjects, which is why three subjects go
        // with two books.
        QCOMPARE(Var_Main::Book_Num, 2);
        QCOMPARE(Var_Main::Book_Version.at(0), QStringLiteral("12|34-35"));
        const Data_Unit &u = Var_Main::Book_UnitData.at(0);
        QCOMPARE(u.Unit_Num, 2);
        QCOMPARE(u.Unit_Name.at(0), QStringLiteral("第一单元"));
        QCOMPARE(u.Unit_WrongReason_Num.at(0), 2);
        // The second group has no rsn element but still gets an entry of 0, so the counts stay in
        // step with the groups.
        QCOMPARE(u.Unit_WrongReason_SubNum.at(0), (QList<int>{1, 0}));
        QCOMPARE(u.Unit_WrongReason_SubName.at(0).at(0).at(0), QStringLiteral("看错题"));
        QCOMPARE(u.Unit_WrongReason_Num.at(1), 0);
        QCOMPARE(Var_Main::Book_UnitData.at(1).Unit_Num, 0); // replaced, custom units gone

        // A later reply with two subjects: the third old entry is neither read nor written.
        QString shorter = catalogueReply();
        // Cuts subject 4 out of the text. The dot does not match a line break, so this relies on
        // the reply being a single line.
        shorter.remove(QRegularExpression(QStringLiteral("<pcs><csid>4</csid>.*?</pcs>")));
        // Only the body is applied this time, on top of the model left by the first reply, and
        // that is enough to update the subjects.
        Ass_Catalogue::FunAssBody(Basic_Xml::FunParse(shorter, true));
        QCOMPARE(Var_Main::Subject_Num, 2);
        Local_BookData::FunSave();
        const QDomElement root = Basic_Local::FunGetXML(Var_Main::Local_BookFile_Address);
        // The save goes by the new count of 2, so the third subject is missing from the file even
        // if its entry is still in memory.
        QCOMPARE(Basic_Xml::FunChildren(root, QStringLiteral("subject")).size(), 2);
        QVERIFY(!TestEnv::readFile(Var_Main::Local_BookFile_Address).contains(QStringLiteral("英语").toUtf8()));

        // No subjects at all.
        Ass_Catalogue::FunAssBody(Basic_Xml::FunParse(QStringLiteral("<r><success>1</success></r>"), true));
        // A reply without any catalogue elements sets all three counts to 0 and does not keep the
        // catalogue from before.
        QCOMPARE(Var_Main::Subject_Num, 0);
        QCOMPARE(Var_Main::Book_Num, 0);
        QCOMPARE(Var_Main::Version_Num, 0);
    }
};

QTEST_MAIN(TestBookFile)
#include "tst_bookfile.moc"
