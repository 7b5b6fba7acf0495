// The records and every local XML file: the problem record and its element table, the four
// problem list files, Book.xml and Track.xml, the catalogue reply that fills them, and the
// app-level files with the device id.
#include "TestEnv.h"
#include "Ass/Ass_Catalogue.h"
#include "Ass/Ass_EquipmentId.h"
#include "Basic/Basic_Error.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_Xml.h"
#include "Data/Data_AssExam.h"
#include "Data/Data_Exam.h"
#include "Data/Data_ExamXml.h"
#include "Data/Data_Unit.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_AnalysisListData.h"
#include "Local/Local_BookData.h"
#include "Local/Local_EquipmentId.h"
#include "Local/Local_SetInformation.h"
#include "Local/Local_TrackData.h"
#include "Local/Local_UnUpAnalysisData.h"
#include "Local/Local_UnUpData.h"
#include "Local/Local_UserMessage.h"
#include "Local/Local_Version.h"
#include "Platform/Clock.h"
#include "Platform/Config.h"
#include "Platform/SecretStore.h"
#include "Platform/Storage.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"

#include <QRegularExpression>
#include <QtTest>

namespace {
// Every field of a record as text, by field name.
QMap<QString, QString> fieldsOf(const Data_Exam &e)
{
    // Tests compare whole records through this map, so a field added to Data_Exam goes unchecked
    // until it gets an entry here. Numbers become text so that a mismatch can be reported by name;
    // PictureWidth uses QString::number's default six significant digits, giving 612.5 as "612.5".
    return {
        {"Id", QString::number(e.Id)},
        {"PictureWidth", QString::number(e.PictureWidth)},
        {"PictureAddress", e.PictureAddress},
        {"HiddenAnswer", e.HiddenAnswer},
        {"ProblemText", e.ProblemText},
        {"Subject", QString::number(e.Subject)},
        {"Version", QString::number(e.Version)},
        {"UnitId", QString::number(e.UnitId)},
        {"UnitName", e.UnitName},
        {"Knowlege", e.Knowlege},
        {"WrongReason", e.WrongReason},
        {"ExampleId", e.ExampleId},
        {"VCode", e.VCode},
        {"AnswerDraw", e.AnswerDraw},
        {"AnswerPicture", e.AnswerPicture},
        {"AnswerSound", e.AnswerSound},
        {"AnswerVideo", e.AnswerVideo},
        {"AnswerFormula", e.AnswerFormula},
        {"AnswerAnalysis", e.AnswerAnalysis},
        {"SeeNum", QString::number(e.SeeNum)},
        {"DoNum", QString::number(e.DoNum)},
        {"WrongNum", QString::number(e.WrongNum)},
        {"DoPass", QString::number(e.DoPass)},
        {"CreateDate", e.CreateDate},
        {"HasPractice", QString::number(e.HasPractice)},
        {"DayRightNum", QString::number(e.DayRightNum)},
    };
}

// A record whose every field differs from its default and from the other records'.
Data_Exam full(int i)
{
    // The index i makes each record recognisable: full(1) has Id 101, UnitId 31 and VCode
    // "2015001". Tests that check order or origin compare VCode, because values such as Subject
    // and Version are the same in each record.
    Data_Exam e;
    e.Id = 100 + i;
    e.PictureWidth = 612.5;
    e.PictureAddress = QStringLiteral("upload/%1.jpg").arg(i);
    // The < and & force the writers to escape and the readers to unescape; plain text would pass
    // even without either step.
    e.HiddenAnswer = QStringLiteral("h<&%1").arg(i);
    e.ProblemText = QStringLiteral("t %1").arg(i);
    e.Subject = 2;
    e.Version = 7;
    e.UnitId = 30 + i;
    e.UnitName = QStringLiteral("第一单元");
    e.Knowlege = QStringLiteral("k%1").arg(i);
    e.WrongReason = QStringLiteral("5-1,2");
    e.ExampleId = QStringLiteral("e%1").arg(i);
    e.VCode = QString::number(2015000 + i);
    e.AnswerDraw = QStringLiteral("d%1").arg(i);
    e.AnswerPicture = QStringLiteral("ap%1").arg(i);
    e.AnswerSound = QStringLiteral("as%1").arg(i);
    e.AnswerVideo = QStringLiteral("1|2#sound:0#width:640");
    e.AnswerFormula = QStringLiteral("f%1").arg(i);
    e.AnswerAnalysis = QStringLiteral("an%1").arg(i);
    e.SeeNum = 5;
    e.DoNum = 3;
    e.WrongNum = 2;
    e.DoPass = 4;
    e.CreateDate = QStringLiteral("2015-07-03");
    // Zero on purpose: a new record starts with HasPractice 1, so a reader that skipped the
    // element would give 1 and fail the comparison.
    e.HasPractice = 0;
    e.DayRightNum = 6;
    return e;
}

// Builds the run full(from) to full(from + n - 1), so records(60, 500) carries VCodes 2015500 to
// 2015559. Two lists with different starts share no VCode as long as their ranges don't overlap,
// which is how tests tell new data from stale data. With n = 0 the list is empty.
QList<Data_Exam> records(int n, int from = 0)
{
    QList<Data_Exam> out;
    for (int i = 0; i < n; ++i)
        out.append(full(from + i));
    return out;
}

// Gives the tag names of the direct child elements in document order, so comparing the result with
// a list checks the names, the order and the absence of extra elements at once. Text nodes and
// deeper elements are skipped.
QStringList childNames(const QDomElement &e)
{
    QStringList out;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        out.append(c.tagName());
    return out;
}

// One problem list file as a table row: the globals it is saved from and read into, its two
// functions, and what its items must hold. It stores addresses of the Var_Main globals instead of
// copies, so a test works on the live state that save and get use.
struct ListFile {
    const char *name;
    // Null when the list is split over numbered files and has no single path; listPath then builds
    // the name. Being a pointer, it yields the path the global holds while the test runs, not the
    // one at start-up.
    QString *path;
    QList<Data_Exam> *list;
    // Kept apart from the list's own size: the list may be longer than the count, and entries from
    // the count onwards are not part of the data.
    int *count;
    void (*save)();
    void (*get)();
    // The item's child elements in the exact order in which they must be written.
    QStringList elements;
    // The Data_Exam fields that survive a save and a read. A field missing here must come back
    // with its default value. Order does not matter, since the fields are looked up by name.
    QStringList fields;
};

// CreateDate is left out because no list file stores it, so the last row of kListFiles can use
// this as its full field set. newRecordAndCopy, which checks a whole record, adds CreateDate
// itself.
const QStringList kAllFields = {"Id",          "PictureWidth", "PictureAddress", "HiddenAnswer",  "ProblemText",
                                "Subject",     "Version",      "UnitId",         "UnitName",      "Knowlege",
                                "WrongReason", "ExampleId",    "VCode",          "AnswerDraw",    "AnswerPicture",
                                "AnswerSound", "AnswerVideo",  "AnswerFormula",  "AnswerAnalysis", "SeeNum",
                                "DoNum",       "WrongNum",     "DoPass",         "HasPractice",   "DayRightNum"};

// The data-driven tests refer to these rows by index. The element sets differ on purpose:
// UnUpData.xml has no id, for example, so a record read from it has Id 0. When a writer gains or
// loses an element, change both the element list and the field list of its row.
const ListFile kListFiles[] = {
    {"UnUpData.xml", &Var_Main::Local_UnUpFile_Address, &Var_Main::UnUp_Exam_Data, &Var_Main::UnUp_Exam_Num,
     Local_UnUpData::FunSave, Local_UnUpData::FunGet,
     {"imgdeal", "course", "bbid", "dyid", "dyname", "width", "path", "dcrbtxt", "verify"},
     {"HiddenAnswer", "Subject", "Version", "UnitId", "UnitName", "PictureWidth", "PictureAddress", "ProblemText",
      "VCode"}},
    {"AnalysisListData.xml", &Var_Main::Local_AnalysisListFile_Address, &Var_Main::AnalysisList_Exam_Data,
     &Var_Main::AnalysisList_Exam_Num, Local_AnalysisListData::FunSave, Local_AnalysisListData::FunGet,
     {"id", "width", "path", "imgdeal", "course", "bbid", "dyid", "dyname", "verify", "dcrbtxt", "seenum", "donum",
      "wrongnum", "haspractice", "dayrightnum"},
     {"Id", "PictureWidth", "PictureAddress", "HiddenAnswer", "Subject", "Version", "UnitId", "UnitName", "VCode",
      "ProblemText", "SeeNum", "DoNum", "WrongNum", "HasPractice", "DayRightNum"}},
    {"UnUpAnalysisData.xml", &Var_Main::Local_UnUpAnalysisFile_Address, &Var_Main::AnalysisUnUp_Exam_Data,
     &Var_Main::AnalysisUnUp_Exam_Num, Local_UnUpAnalysisData::FunSave, Local_UnUpAnalysisData::FunGet,
     {"id", "width", "path", "imgdeal", "course", "bbid", "dyid", "dyname", "verify", "reason", "knowlege",
      "exampleid", "answerdraw", "answerpicture", "answersound", "answervideo", "formula", "dcrbtxt", "analysis"},
     {"Id", "PictureWidth", "PictureAddress", "HiddenAnswer", "Subject", "Version", "UnitId", "UnitName", "VCode",
      "WrongReason", "Knowlege", "ExampleId", "AnswerDraw", "AnswerPicture", "AnswerSound", "AnswerVideo",
      "AnswerFormula", "ProblemText", "AnswerAnalysis"}},
    {"AllListData0.xml", nullptr, &Var_Main::All_Exam_Data, &Var_Main::All_Exam_Num, Local_AllListData::FunSave,
     Local_AllListData::FunGet,
     {"id", "width", "path", "imgdeal", "course", "bbid", "dyid", "dyname", "verify", "reason", "knowlege",
      "exampleid", "answerdraw", "answerpicture", "answersound", "answervideo", "formula", "seenum", "donum",
      "wrongnum", "dcrbtxt", "analysis", "dopass", "haspractice", "dayrightnum"},
     kAllFields},
};

// For the split list this names file 0, which is enough for tests with at most 50 records, because
// those fit in the first file.
QString listPath(const ListFile &f)
{
    return f.path ? *f.path : Var_Main::Local_AllListFile_Address + QStringLiteral("0.xml");
}

// Local_AllListFile_Address is only a prefix; the number and the extension complete it, and
// counting starts at 0.
QString allFile(int n) { return Var_Main::Local_AllListFile_Address + QString::number(n) + QStringLiteral(".xml"); }

// Items in wrong-book file n, or -1 when the file does not exist.
int itemsInAllFile(int n)
{
    // The separate value keeps a missing file apart from a file with no items, which would give 0.
    // The splitting test needs this to show that surplus files are removed and not just emptied.
    if (!TestEnv::fileExists(allFile(n)))
        return -1;
    return static_cast<int>(Basic_Xml::FunChildren(Basic_Local::FunGetXML(allFile(n)), QStringLiteral("item")).size());
}

// Turns nested literals (unit, then reason groups, then reasons) into the parallel lists of
// Data_Unit, so that test data can be written as a tree. Every count is taken from the size of the
// list it describes and so cannot disagree with it. A unit with groups 5 (reasons 51 and 52) and 6
// (none) gets Unit_WrongReason_Num 2 and SubNum {2, 0}.
Data_Unit unitsOf(const QList<std::tuple<QString, QString, QList<std::tuple<QString, QString, QList<QPair<QString, QString>>>>>> &units)
{
    Data_Unit u;
    for (const auto &[id, name, groups] : units) {
        u.Unit_Id.append(id);
        u.Unit_Name.append(name);
        QList<QString> gid, gname;
        QList<int> subNum;
        QList<QList<QString>> subId, subName;
        for (const auto &[pid, pname, reasons] : groups) {
            gid.append(pid);
            gname.append(pname);
            QList<QString> rid, rname;
            for (const auto &[i, n] : reasons) {
                rid.append(i);
                rname.append(n);
            }
            // Appended for a group without reasons too, as 0 together with empty id and name
            // lists. Skipping it would shift the later groups, since the k-th entry of each list
            // belongs to the k-th group.
            subNum.append(static_cast<int>(rid.size()));
            subId.append(rid);
            subName.append(rname);
        }
        // The six appends run once per unit, with or without groups, so index j means the same
        // unit in all the outer lists.
        u.Unit_WrongReason_Num.append(static_cast<int>(gid.size()));
        u.Unit_WrongReason_Id.append(gid);
        u.Unit_WrongReason_Name.append(gname);
        u.Unit_WrongReason_SubNum.append(subNum);
        u.Unit_WrongReason_SubId.append(subId);
        u.Unit_WrongReason_SubName.append(subName);
    }
    u.Unit_Num = static_cast<int>(u.Unit_Id.size());
    return u;
}

// Compares only the entries covered by the counts, so leftovers behind them are ignored. A failed
// QCOMPARE returns from this helper, not from the test that called it; the failure is still
// recorded, but the caller goes on with its next line.
void compareUnits(const Data_Unit &a, const Data_Unit &b)
{
    // The count must be compared before the loop: the loop runs over a's count and indexes b with
    // it, and at() past the end of b would stop the program instead of reporting a mismatch. The
    // counts further in guard their own loops in the same way.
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
    // Lists and counts are set separately, as the program's globals are, and have to agree here.
    // bookCountsBoundTheFile lowers the counts afterwards to separate the two.
    Var_Main::Recently_Exam_Id = {QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13")};
    Var_Main::Recently_Exam_Num = 3;
    Var_Main::Address_Picture = QStringLiteral("http://img.example/p/");
    Var_Main::Address_Thumbnail = QStringLiteral("http://img.example/t/");
    Var_Main::Address_Sound = QStringLiteral("http://img.example/s/");
    Var_Main::Address_LogoPicture = QStringLiteral("http://img.example/logo/");
    Var_Main::Book_Subject = {QStringLiteral("2"), QStringLiteral("3")};
    Var_Main::Book_Version = {QStringLiteral("12|34-35"), QStringLiteral("8")};
    // Each shape that could be written or read wrongly occurs once: group 6 has no reasons, unit
    // 32 has no groups, and the second book has an empty Data_Unit. The name of reason 52 contains
    // <, > and & to test escaping.
    Var_Main::Book_UnitData = {
        unitsOf({{"31",
                  "第一单元",
                  {{"5", "粗心", {{"51", "看错题"}, {"52", "算<错>&"}}}, {"6", "概念", {}}}},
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
    // The second subject has no picture, so an empty entry must keep its place in the list and not
    // be dropped.
    Var_Main::Subject_AllVersion_PictureAddress = {QStringLiteral("a.jpg|b.jpg,c.jpg"), QString()};
    Var_Main::Subject_Num = 2;
}

// Plants stale values before a read, so a check that passes afterwards can't be passing on what
// fillCatalogue left behind. The counts are set too high on purpose: a reader that added to them
// or left them alone would be caught.
void scrambleCatalogue()
{
    Var_Main::Recently_Exam_Id = {QStringLiteral("x")};
    Var_Main::Recently_Exam_Num = 1;
    // Readers are expected to set this back to 20, so it starts from another value.
    Var_Main::Recently_ShowNum = 40;
    Var_Main::Book_Subject = {QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("9")};
    Var_Main::Book_Num = 3;
    Var_Main::Version_Num = 7;
    Var_Main::Subject_Num = 5;
    Var_Main::Address_Picture = QStringLiteral("old");
    Var_Main::Address_Thumbnail = QStringLiteral("old");
    Var_Main::Address_Sound = QStringLiteral("old");
}

// A reply with two versions, three subjects and two book groups. It includes a reason without rsn
// children, a unit without reasons and a group without units, which must turn into zero counts.
// catalogueReplyFillsModel cuts the subject with csid 4 out of this text by pattern, so keep that
// pcs element in its present form.
QString catalogueReply()
{
    return QStringLiteral(
        "<user.CT_GHP><success>1</success><nowdt>2015-07-03</nowdt><ais>http://i/p/</ais><asis>http://i/t/</asis>"
        "<ams>http://i/s/</ams><logo>http://i/logo/</logo>"
        "<bbi><id>12</id><bb>人教版</bb></bbi><bbi><id>34</id><bb>上册</bb></bbi>"
        "<pcs><csid>2</csid><csname>数学</csname><bb>12|34</bb><allbb>12|34-35</allbb><logoimg>a.jpg|b.jpg</logoimg></pcs>"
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

// Qt Test runs each private slot as a test, except the set-up slots and those ending in _data,
// which supply rows to the test of the same name. The tests work on the program's global
// variables, so each one sets the globals it depends on and does not count on the order of the
// slots.
class TestLocal : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestEnv::initApp(); }
    // Runs before every test and again before every data row, so files written for one row are not
    // there for the next.
    void init() { TestEnv::freshStorage(); }
    void cleanup()
    {
        // Cleanup also runs after a test has failed. If a test stops between arming the crash and
        // the write that uses it, the crash would otherwise hit the next test's first write; -1
        // disarms it.
        Platform::Files::simulateCrashOnNextWrite(-1);
        // Drops the time that deviceId fixes, so later tests don't run on a frozen clock.
        Platform::Clock::setFixed(std::nullopt);
    }

    // --- global state -------------------------------------------------------------------

    void globalStateReset()
    {
        // Set before Reset because the full Net_Address checked below must contain this origin,
        // port included. The expected address is the origin, then Net_Address_Type, then the
        // script name.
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
        // All four flags are made non-zero first, with a sum of 8, so the zero sum after Reset
        // shows that it cleared them and not that they had never been set.
        Var_Net::Net_Detail_Success = 2;
        Var_Net::Net_Print_Success = 1;
        Var_Net::Net_Recommend_Success = 2;
        Var_Net::Net_Feedback_Success = 3;
        Var_Net::Reset();
        QCOMPARE(Var_Net::Net_Detail_Success + Var_Net::Net_Print_Success + Var_Net::Net_Recommend_Success +
                     Var_Net::Net_Feedback_Success,
                 0);
        // Two consecutive indexes belong to each grade: grade 5 with semester 1 gives 11, and with
        // semester 2 gives 12.
        QCOMPARE(Var_Basic::FunGradeIndex(), Var_Basic::User_Grade_Id * 2 + Var_Basic::User_Grace_Semester);
    }

    // --- the problem record -------------------------------------------------------------

    void newRecordAndCopy()
    {
        const Data_Exam fresh;
        QMap<QString, QString> expected;
        // Starts with "0" for every name in kAllFields and then replaces the text fields, so only
        // the numeric ones keep the zero.
        for (const QString &f : kAllFields)
            expected.insert(f, QStringLiteral("0"));
        // CreateDate is not in kAllFields, so this loop adds its key; without it the map would
        // lack an entry that fieldsOf produces and the comparison would fail.
        for (const char *t : {"PictureAddress", "HiddenAnswer", "ProblemText", "UnitName", "Knowlege", "WrongReason",
                              "ExampleId", "VCode", "AnswerDraw", "AnswerPicture", "AnswerSound", "AnswerVideo",
                              "AnswerFormula", "AnswerAnalysis", "CreateDate"})
            expected.insert(QString::fromLatin1(t), QString());
        // The one number that does not start at zero. A problem counts as having practice until a
        // file or a reply says otherwise, which is why a missing element and an element holding 0
        // give different results in the list readers.
        expected.insert(QStringLiteral("HasPractice"), QStringLiteral("1"));
        QCOMPARE(fieldsOf(fresh), expected);

        Data_Exam source = full(1);
        Data_Exam copy = Data_AssExam::FunAss(source);
        QCOMPARE(fieldsOf(copy), fieldsOf(source));
        // Changes one number and one text in the copy and then looks at the source: the two
        // records must not share data, or editing a copy would alter the record it was taken from.
        copy.DoNum = 99;
        copy.AnswerDraw = QStringLiteral("changed");
        QCOMPARE(source.DoNum, 3);
        QCOMPARE(source.AnswerDraw, QStringLiteral("d1"));

        // FunInit has to bring a used record back to exactly the state of a new one, HasPractice 1
        // included. The source is fully filled here, so a field it forgot would show up.
        source.FunInit();
        QCOMPARE(fieldsOf(source), expected);
    }

    // Checks how reply elements map to record fields. Several names differ from those in the local
    // files: rsnids here is reason there, cids is exampleid and lookcnt is seenum. The two formats
    // therefore can't share one name table.
    void wireElements()
    {
        // The wrong-book list reply's 25 elements, each with its own value.
        const QDomElement item = Basic_Xml::FunParse(
            QStringLiteral("<item><id>7</id><width>612.5</width><path>p.jpg</path><imgdeal>h</imgdeal><course>2</course>"
                           "<bbid>12</bbid><dyid>31</dyid><knowledge>k</knowledge><rsnids>5-1,2</rsnids><cids>c</cids>"
                           "<handwrite>d</handwrite><imgpath>ap</imgpath><mp3path>as</mp3path><verify>2015</verify>"
                           "<lookcnt>5</lookcnt><docnt>3</docnt><wrongcnt>2</wrongcnt><video>v</video>"
                           "<formula>f</formula><dcrbtxt>t</dcrbtxt><analysistxt>an</analysistxt><rst3>4</rst3>"
                           "<createdt>2015-07-03</createdt><doview>0</doview><daytimes>6</daytimes></item>"),
            true);
        // The set of names the caller allows. FunReadWire fills only fields whose element is both
        // in this set and in the item, so each kind of reply can state which elements it carries.
        const QStringList wrongBook = {"id",       "width",  "path",    "imgdeal",     "course", "bbid",    "dyid",
                                       "knowledge", "rsnids", "cids",    "handwrite",   "imgpath", "mp3path", "verify",
                                       "lookcnt",  "docnt",  "wrongcnt", "video",      "formula", "dcrbtxt", "analysistxt",
                                       "rst3",     "createdt", "doview", "daytimes"};
        const Data_Exam e = Data_ExamXml::FunReadWire(item, wrongBook);
        // UnitName stays empty because the reply carries the unit's id but no name. The least
        // obvious pairs are rst3 to DoPass, doview to HasPractice and daytimes to DayRightNum.
        const QMap<QString, QString> expected = {
            {"Id", "7"},           {"PictureWidth", "612.5"}, {"PictureAddress", "p.jpg"}, {"HiddenAnswer", "h"},
            {"ProblemText", "t"},  {"Subject", "2"},          {"Version", "12"},           {"UnitId", "31"},
            {"UnitName", ""},      {"Knowlege", "k"},         {"WrongReason", "5-1,2"},    {"ExampleId", "c"},
            {"VCode", "2015"},     {"AnswerDraw", "d"},       {"AnswerPicture", "ap"},     {"AnswerSound", "as"},
            {"AnswerVideo", "v"},  {"AnswerFormula", "f"},    {"AnswerAnalysis", "an"},    {"SeeNum", "5"},
            {"DoNum", "3"},        {"WrongNum", "2"},         {"DoPass", "4"},             {"CreateDate", "2015-07-03"},
            {"HasPractice", "0"},  {"DayRightNum", "6"}};
        QCOMPARE(fieldsOf(e), expected);

        // An element outside the reader's set is not read; a missing dyid reads as 0.
        const Data_Exam few = Data_ExamXml::FunReadWire(item, {"id", "verify"});
        QCOMPARE(few.Id, 7);
        QCOMPARE(few.UnitId, 0);
        // The item does contain a handwrite element; it is left out because the caller's set
        // doesn't list it.
        QCOMPARE(few.AnswerDraw, QString());
        const Data_Exam noUnit = Data_ExamXml::FunReadWire(
            Basic_Xml::FunParse(QStringLiteral("<item><id>8</id></item>"), true), wrongBook);
        QCOMPARE(noUnit.UnitId, 0);
        QCOMPARE(noUnit.Id, 8);

        // The practice plan's own names.
        const Data_Exam plan = Data_ExamXml::FunReadWire(
            Basic_Xml::FunParse(QStringLiteral("<topic><imgdir>e/1.jpg</imgdir><pass>2</pass></topic>"), true),
            {"id", "verify", "imgdir", "imgpath", "pass"});
        // Here imgdir fills PictureAddress and pass fills DoPass, where the wrong-book reply uses
        // path and rst3. The element is a topic and not an item, so the reader doesn't depend on
        // the tag of the element it is given.
        QCOMPARE(plan.PictureAddress, QStringLiteral("e/1.jpg"));
        QCOMPARE(plan.DoPass, 2);
    }

    // --- the problem list files ---------------------------------------------------------

    void listFileElements_data()
    {
        // Rows carry an index into kListFiles and not the row itself, since a table of pointers
        // and lists would need to be a registered metatype to be passed as test data.
        QTest::addColumn<int>("file");
        for (int i = 0; i < int(std::size(kListFiles)); ++i)
            QTest::newRow(kListFiles[i].name) << i;
    }
    // Saves, checks the element order, fills the globals with other data and reads back. The
    // expected record starts from the defaults and takes only the fields the file holds, so a
    // missing element that was skipped and a stale value that was kept both show up.
    void listFileElements()
    {
        QFETCH(int, file);
        const ListFile &f = kListFiles[file];
        *f.list = records(3);
        *f.count = 2; // the count bounds the writer
        // Three records are in the list but the count says two, so a writer that went by the
        // list's size would produce a third item.
        f.save();

        const QDomElement root = Basic_Local::FunGetXML(listPath(f));
        QCOMPARE(root.tagName(), QStringLiteral("root"));
        const auto items = Basic_Xml::FunChildren(root, QStringLiteral("item"));
        QCOMPARE(items.size(), 2);
        QCOMPARE(childNames(items.at(0)), f.elements);

        *f.list = records(5, 50);
        *f.count = 5;
        // At this point the list holds five unrelated records, 50 to 54. The read must replace
        // them and set the count to 2, not append to them.
        f.get();
        QCOMPARE(*f.count, 2);
        for (int i = 0; i < 2; ++i) {
            // Fields outside f.fields must be at their defaults after the read. For UnUpData.xml
            // this means Id 0, although the saved record had 100 and the stale one 150.
            QMap<QString, QString> expected = fieldsOf(Data_Exam());
            const QMap<QString, QString> source = fieldsOf(full(i));
            for (const QString &field : f.fields)
                expected.insert(field, source.value(field));
            QCOMPARE(fieldsOf(f.list->at(i)), expected);
            QCOMPARE(f.list->at(i).CreateDate, QString()); // held by no file
        }
    }

    // Reuses the rows above, so a list file added to kListFiles is covered by both tests.
    void listFilesEmptyZeroLengthDamaged_data() { listFileElements_data(); }
    void listFilesEmptyZeroLengthDamaged()
    {
        QFETCH(int, file);
        const ListFile &f = kListFiles[file];
        if (f.path) { // the wrong-book list writes no file at all when empty (below)
            f.list->clear();
            *f.count = 0;
            f.save();
            // An empty list is still saved as a file with a bare root, so a later read finds a
            // file and yields an empty list.
            QCOMPARE(TestEnv::readFile(listPath(f)), QByteArray("<root></root>"));
        }
        TestEnv::writeFile(listPath(f), QByteArray());
        *f.list = records(2);
        *f.count = 2;
        // A file of length zero is taken as an empty list and not as damage. The two records in
        // memory must be gone afterwards.
        f.get();
        QCOMPARE(*f.count, 0);

        // The root is never closed, yet a complete item comes before the damage. A reader that
        // filled the list while parsing would already have taken that item when the error
        // appeared.
        TestEnv::writeFile(listPath(f), QByteArray("<root><item><id>1</id></item>"));
        *f.list = records(2);
        *f.count = 2;
        // The order inside get matters: the file has to be parsed completely before the list or
        // the count is touched, because callers that catch Basic_Error still hold the old list.
        QVERIFY_THROWS_EXCEPTION(Basic_Error, f.get());
        QCOMPARE(*f.count, 2); // an unreadable file changes nothing
        QCOMPARE(f.list->at(1).VCode, full(1).VCode);
    }

    // Fixes the bytes of the file, where listFileElements checks only the structure: no XML
    // declaration, no line breaks, escaped text, and elements in the order of the table.
    void upQueueFileText()
    {
        Data_Exam e = full(1);
        // A whole number, to show that the width is written as 640 without a decimal part.
        e.PictureWidth = 640;
        Var_Main::UnUp_Exam_Data = {e};
        Var_Main::UnUp_Exam_Num = 1;
        Local_UnUpData::FunSave();
        QCOMPARE(QString::fromUtf8(TestEnv::readFile(Var_Main::Local_UnUpFile_Address)),
                 QStringLiteral("<root><item><imgdeal>h&lt;&amp;1</imgdeal><course>2</course><bbid>7</bbid>"
                                "<dyid>31</dyid><dyname>第一单元</dyname><width>640</width><path>upload/1.jpg</path>"
                                "<dcrbtxt>t 1</dcrbtxt><verify>2015001</verify></item></root>"));
        Local_UnUpData::FunGet();
        // The saved record had Id 101. The file has no id element, so the read gives 0; a problem
        // in this list cannot be found again by Id after a restart.
        QCOMPARE(Var_Main::UnUp_Exam_Data.at(0).Id, 0);
        QCOMPARE(Var_Main::UnUp_Exam_Data.at(0).AnswerDraw, QString());
        QCOMPARE(Var_Main::UnUp_Exam_Data.at(0).HiddenAnswer, QStringLiteral("h<&1"));
    }

    // Shows the rule for elements a file may lack: a missing counter reads as 0, but a missing
    // haspractice reads as 1.
    void optionalListElements_data()
    {
        QTest::addColumn<bool>("wrongBook");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("seeNum");
        QTest::addColumn<int>("doNum");
        QTest::addColumn<int>("hasPractice");
        QTest::addColumn<int>("dayRightNum");
        QTest::addColumn<int>("doPass");
        // donum stands before seenum, the reverse of the order in which the writer puts them, so
        // the reader has to find elements by name and not by position.
        QTest::newRow("unanalysed, counters present") << false << "<donum>3</donum><seenum>5</seenum>" << 5 << 3 << 1 << 0 << 0;
        QTest::newRow("unanalysed, practice flag 0") << false << "<haspractice>0</haspractice>" << 0 << 0 << 0 << 0 << 0;
        // An element that is present but empty reads as 0, unlike one that is missing. The reader
        // therefore has to test for the element itself and not for empty text.
        QTest::newRow("unanalysed, empty practice flag") << false << "<haspractice></haspractice>" << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("wrong book, nothing optional") << true << "" << 0 << 0 << 1 << 0 << 0;
        QTest::newRow("wrong book, all present")
            << true << "<seenum>2</seenum><donum>1</donum><dopass>3</dopass><haspractice>0</haspractice><dayrightnum>4</dayrightnum>"
            << 2 << 1 << 0 << 4 << 3;
    }
    void optionalListElements()
    {
        QFETCH(bool, wrongBook);
        QFETCH(QString, item);
        // File 0 alone is a complete wrong book: the reader must accept it without a file 1.
        const QString path = wrongBook ? allFile(0) : Var_Main::Local_AnalysisListFile_Address;
        TestEnv::writeFile(path, (QStringLiteral("<root><item><id>1</id>") + item + QStringLiteral("</item></root>")).toUtf8());
        if (wrongBook)
            Local_AllListData::FunGet();
        else
            Local_AnalysisListData::FunGet();
        const Data_Exam &e = wrongBook ? Var_Main::All_Exam_Data.at(0) : Var_Main::AnalysisList_Exam_Data.at(0);
        // QTEST compares the value with the named column of the current row, so one body serves
        // both lists.
        QTEST(e.SeeNum, "seeNum");
        QTEST(e.DoNum, "doNum");
        QTEST(e.HasPractice, "hasPractice");
        QTEST(e.DayRightNum, "dayRightNum");
        QTEST(e.DoPass, "doPass");
        QCOMPARE(e.Id, 1);
    }

    // Each save starts from the files the previous one left behind, so the sequence also checks
    // that files no longer needed are removed. A leftover file would be read back as extra
    // problems at the next start.
    void wrongBookSplitsIntoFilesOf50()
    {
        // Sets the list and the count together, since FunSave goes by the count.
        auto save = [](int n) {
            Var_Main::All_Exam_Data = records(n);
            Var_Main::All_Exam_Num = n;
            Local_AllListData::FunSave();
        };
        // Looks one file beyond the largest case, 120 records in files 0 to 2, so an unwanted
        // extra file would be noticed.
        auto files = [] {
            QList<int> out;
            for (int n = 0; n < 4; ++n)
                out.append(itemsInAllFile(n));
            return out;
        };
        // 120 records fill two files of 50 and leave 20 for the third.
        save(120);
        QCOMPARE(files(), (QList<int>{50, 50, 20, -1}));
        save(60);
        QCOMPARE(files(), (QList<int>{50, 10, -1, -1}));
        // An exact multiple of 50 must not leave an empty third file.
        save(100);
        QCOMPARE(files(), (QList<int>{50, 50, -1, -1}));
        save(50);
        QCOMPARE(files(), (QList<int>{50, -1, -1, -1}));
        // With no records even file 0 goes. This differs from the other lists, which keep a file
        // with an empty root.
        save(0);
        QCOMPARE(files(), (QList<int>{-1, -1, -1, -1}));

        // Read back in list order across the files.
        save(73);
        // The list is emptied first, so the 73 records can only come from the two files, 50 from
        // the first and 23 from the second.
        Var_Main::All_Exam_Data.clear();
        Var_Main::All_Exam_Num = 0;
        Local_AllListData::FunGet();
        QCOMPARE(Var_Main::All_Exam_Num, 73);
        for (int i = 0; i < 73; ++i)
            QCOMPARE(Var_Main::All_Exam_Data.at(i).VCode, full(i).VCode);

        // Emptied: the next read starts with an empty list.
        save(0);
        // Two stale records are planted while no file exists. The read must clear them, since a
        // missing file means an empty list and not that the list in memory should stay.
        Var_Main::All_Exam_Data = records(2);
        Var_Main::All_Exam_Num = 2;
        Local_AllListData::FunGet();
        QCOMPARE(Var_Main::All_Exam_Num, 0);
    }

    // A save that touches several files must leave either the old list or the new one, never a
    // mixture. Here the first write fails, so all three old files have to be unchanged byte for
    // byte.
    void wrongBookCrashLeavesOldFiles()
    {
        Var_Main::All_Exam_Data = records(120);
        Var_Main::All_Exam_Num = 120;
        Local_AllListData::FunSave();
        const QByteArray before[] = {TestEnv::readFile(allFile(0)), TestEnv::readFile(allFile(1)),
                                     TestEnv::readFile(allFile(2))};

        // Sixty new records would change files 0 and 1 and remove file 2, so this save needs more
        // than one step on disk.
        Var_Main::All_Exam_Data = records(60, 500);
        Var_Main::All_Exam_Num = 60;
        Platform::Files::simulateCrashOnNextWrite(40);
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Local_AllListData::FunSave());
        for (int n = 0; n < 3; ++n)
            QCOMPARE(TestEnv::readFile(allFile(n)), before[n]);
        // The globals still hold the 60 new records after the failed save; only this read shows
        // what the files contain.
        Local_AllListData::FunGet();
        QCOMPARE(Var_Main::All_Exam_Num, 120);
        QCOMPARE(Var_Main::All_Exam_Data.at(119).VCode, full(119).VCode);
    }

    // Rebuilds by hand the state left by a save that was stopped halfway, then checks that FunGet
    // finishes it. The same journal text works as the complete new list, so the read doesn't need
    // to know how far the save had got.
    void wrongBookSaveCutShortIsFinishedFromItsJournal()
    {
        // A kill after the journal and the first new file left file 1 and 2 of the old list.
        Var_Main::All_Exam_Data = records(120);
        Var_Main::All_Exam_Num = 120;
        Local_AllListData::FunSave();
        QVERIFY(!TestEnv::fileExists(Local_AllListData::FunJournalFile())); // gone once the save is whole
        Var_Main::All_Exam_Data = records(60, 500);
        Var_Main::All_Exam_Num = 60;
        Local_AllListData::FunSave();
        // The new files are captured from a real save so that their bytes are exactly what FunSave
        // writes; file 0 holds 50 records and file 1 holds 10.
        const QByteArray newFirst = TestEnv::readFile(allFile(0)), newSecond = TestEnv::readFile(allFile(1));
        // Joins the two files into one root: chopped(7) takes the closing </root> off the first
        // and mid(6) takes the opening <root> off the second.
        const QByteArray journal = newFirst.chopped(7) + newSecond.mid(6); // the 60 records as one file
        Var_Main::All_Exam_Data = records(120);
        Var_Main::All_Exam_Num = 120;
        // Puts the old 120 records back on disk as files of 50, 50 and 20. The two writes below
        // then add the journal and overwrite file 0, leaving files 1 and 2 old.
        Local_AllListData::FunSave();
        TestEnv::writeFile(Local_AllListData::FunJournalFile(), journal);
        TestEnv::writeFile(allFile(0), newFirst);

        Var_Main::All_Exam_Data.clear();
        Var_Main::All_Exam_Num = 0;
        // Memory is empty here, so both the answer and the records that follow must come from
        // disk.
        QVERIFY(Local_AllListData::FunExists());
        Local_AllListData::FunGet();
        QCOMPARE(Var_Main::All_Exam_Num, 60);
        QCOMPARE(Var_Main::All_Exam_Data.at(59).VCode, records(60, 500).at(59).VCode);
        // Reading also repairs the disk: file 1 gets the 10 new records, file 2 is removed and the
        // journal goes last in these checks. Without the repair, the next read would join new and
        // old records once the journal was gone.
        QCOMPARE(TestEnv::readFile(allFile(1)), newSecond);
        QVERIFY(!TestEnv::fileExists(allFile(2)));
        QVERIFY(!TestEnv::fileExists(Local_AllListData::FunJournalFile()));

        // A journal alone (the list had no file before) is read too.
        TestEnv::writeFile(Local_AllListData::FunJournalFile(), newFirst);
        // File 2 was already removed by the read above, so this leaves the journal as the only
        // trace of the list.
        for (int n = 0; n < 2; ++n)
            QFile::remove(TestEnv::storage() + QLatin1Char('/') + allFile(n));
        // FunExists has to count a journal on its own, or a caller would take the list for missing
        // and the records in the journal would be lost.
        QVERIFY(Local_AllListData::FunExists());
        Local_AllListData::FunGet();
        QCOMPARE(Var_Main::All_Exam_Num, 50);

        // An unreadable journal is kept aside and the files read as they stand.
        TestEnv::writeFile(Local_AllListData::FunJournalFile(), "<root><item>");
        // File 0 holds 50 records by now, written when the previous journal was finished. A
        // damaged journal must not raise an error as a damaged list file does, because the list
        // files are still whole.
        Local_AllListData::FunGet();
        QCOMPARE(Var_Main::All_Exam_Num, 50);
        QVERIFY(!TestEnv::fileExists(Local_AllListData::FunJournalFile()));
    }

    // A journal is needed only when several files must change together. Replacing one file already
    // leaves either its old or its new content, so FunSave has to find which files differ and
    // write just those.
    void wrongBookOneChangedFileNeedsNoJournal()
    {
        Var_Main::All_Exam_Data = records(120);
        Var_Main::All_Exam_Num = 120;
        Local_AllListData::FunSave();
        // Record 70 belongs to file 1, since each file holds 50; files 0 and 2 keep their bytes
        // and need no write.
        Var_Main::All_Exam_Data[70].ProblemText = QStringLiteral("changed");
        Platform::Files::simulateCrashOnNextWrite(10); // the one write is file 1 itself
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Local_AllListData::FunSave());
        QVERIFY(!TestEnv::fileExists(Local_AllListData::FunJournalFile()));
        // The simulated crash is used up by one write, so the same save goes through the second
        // time. The change was still in memory and nothing had to be entered again.
        Local_AllListData::FunSave();
        Local_AllListData::FunGet();
        QCOMPARE(Var_Main::All_Exam_Data.at(70).ProblemText, QStringLiteral("changed"));
    }

    // File 0 is intact and file 1 is damaged. The read must raise an error instead of returning
    // the first 50 records, because a save after such a partial read would drop the rest.
    void wrongBookDamagedFileRaisesAndKeepsList()
    {
        Var_Main::All_Exam_Data = records(60);
        Var_Main::All_Exam_Num = 60;
        Local_AllListData::FunSave();
        TestEnv::writeFile(allFile(1), QByteArray("<root><item>"));
        // Three records unlike those on disk, so the checks below can tell a list left alone from
        // one partly filled from file 0.
        Var_Main::All_Exam_Data = records(3, 900);
        Var_Main::All_Exam_Num = 3;
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Local_AllListData::FunGet());
        QCOMPARE(Var_Main::All_Exam_Num, 3);
        QCOMPARE(Var_Main::All_Exam_Data.at(0).VCode, full(900).VCode);
    }

    // --- Book.xml and Track.xml ---------------------------------------------------------

    void newUserFolderFiles()
    {
        // Leaves non-zero book, version and subject counts, so FunEmpty has to clear them;
        // otherwise FunSave would write entries into a file that should have none.
        scrambleCatalogue();
        Local_BookData::FunEmpty();
        Local_BookData::FunSave();
        // The path is written out here, where other tests take it from Var_Main, so this also
        // fixes the folder layout. All four elements are present though empty.
        QCOMPARE(TestEnv::readFile(QStringLiteral("Cache/57/Grade5/Book.xml")),
                 QByteArray("<root><recentlyexamid></recentlyexamid><picture></picture><thumbnail></thumbnail>"
                            "<sound></sound></root>"));
        QCOMPARE(Var_Main::Recently_ShowNum, 20);
        Var_Main::UserOperation_TrackData.clear();
        Local_TrackData::FunSave();
        QCOMPARE(TestEnv::readFile(QStringLiteral("Cache/57/Grade5/Track.xml")), QByteArray("<root><track></track></root>"));
    }

    // Checks parts of the written text first and then reads it back over scrambled globals. The
    // text checks matter because a writer and a reader that made the same mistake would still
    // agree with each other.
    void bookRoundTrip()
    {
        fillCatalogue();
        // Copied before the read, since FunGet replaces Book_UnitData and there would be nothing
        // left to compare with.
        const Data_Unit units0 = Var_Main::Book_UnitData.at(0);
        Local_BookData::FunSave();
        const QString text = QString::fromUtf8(TestEnv::readFile(Var_Main::Local_BookFile_Address));
        QVERIFY(text.startsWith(QStringLiteral("<root><recentlyexamid>11,12,13</recentlyexamid>"
                                               "<picture>http://img.example/p/</picture>")));
        // A reason group without reasons is written with its id and name only, and must come back
        // as a group with SubNum 0 and not disappear.
        QVERIFY(text.contains(QStringLiteral("<reason><prtid>6</prtid><prtname>概念</prtname></reason>")));
        QVERIFY(text.contains(QStringLiteral("<rsnname>算&lt;错&gt;&amp;</rsnname>")));
        // A book without units consists of just its subject and version. The bar, the comma and
        // the hyphen in version texts are stored unchanged.
        QVERIFY(text.contains(QStringLiteral("<book><subject>3</subject><version>8</version></book>")));
        QVERIFY(!text.contains(QStringLiteral("logo"))); // the cover base is never stored
        QVERIFY(!text.contains(QStringLiteral("\n")));

        scrambleCatalogue();
        Local_BookData::FunGet();
        QCOMPARE(Var_Main::Recently_Exam_Num, 3);
        // Only the first entries, as many as the count says, are compared here and below; the
        // lists may be longer than their counts, and what lies behind is not data.
        QCOMPARE(Var_Main::Recently_Exam_Id.mid(0, 3), (QList<QString>{"11", "12", "13"}));
        QCOMPARE(Var_Main::Recently_ShowNum, 20);
        QCOMPARE(Var_Main::Address_Picture, QStringLiteral("http://img.example/p/"));
        QCOMPARE(Var_Main::Address_Thumbnail, QStringLiteral("http://img.example/t/"));
        QCOMPARE(Var_Main::Address_Sound, QStringLiteral("http://img.example/s/"));
        QCOMPARE(Var_Main::Book_Num, 2);
        QCOMPARE(Var_Main::Book_Subject.mid(0, 2), (QList<QString>{"2", "3"}));
        QCOMPARE(Var_Main::Book_Version.mid(0, 2), (QList<QString>{"12|34-35", "8"}));
        compareUnits(Var_Main::Book_UnitData.at(0), units0);
        QCOMPARE(Var_Main::Book_UnitData.at(0).Unit_WrongReason_SubNum.at(0).at(1), 0);
        QCOMPARE(Var_Main::Book_UnitData.at(0).Unit_WrongReason_Num.at(1), 0);
        QCOMPARE(Var_Main::Book_UnitData.at(1).Unit_Num, 0);
        // root-level version and subject lists, not the books' own elements
        QCOMPARE(Var_Main::Version_Num, 3);
        QCOMPARE(Var_Main::Version_Id.mid(0, 3), (QList<QString>{"12", "34", "35"}));
        QCOMPARE(Var_Main::Version_Name.mid(0, 3), (QList<QString>{"人教版", "上册", "下册"}));
        QCOMPARE(Var_Main::Subject_Num, 2);
        QCOMPARE(Var_Main::Subject_Id.mid(0, 2), (QList<QString>{"2", "3"}));
        QCOMPARE(Var_Main::Subject_Name.mid(0, 2), (QList<QString>{"数学", "语文"}));
        QCOMPARE(Var_Main::Subject_Version.mid(0, 2), (QList<QString>{"12|34-35", "0"}));
        QCOMPARE(Var_Main::Subject_AllVersion.mid(0, 2), (QList<QString>{"12|34-35,8", "8"}));
        QCOMPARE(Var_Main::Subject_AllVersion_PictureAddress.mid(0, 2), (QList<QString>{"a.jpg|b.jpg,c.jpg", ""}));
    }

    // Every count is set below the length of its list, so a writer that went by list size would
    // write too much.
    void bookCountsBoundTheFile()
    {
        fillCatalogue();
        Var_Main::Subject_Num = 1;
        Var_Main::Book_Num = 1;
        Var_Main::Version_Num = 2;
        Var_Main::Recently_Exam_Num = 2;
        Local_BookData::FunSave();
        const QDomElement root = Basic_Local::FunGetXML(Var_Main::Local_BookFile_Address);
        // A book has subject and version children of its own, so these numbers come out right only
        // because FunChildren looks at direct children of the root.
        QCOMPARE(Basic_Xml::FunChildren(root, QStringLiteral("subject")).size(), 1);
        QCOMPARE(Basic_Xml::FunChildren(root, QStringLiteral("book")).size(), 1);
        QCOMPARE(Basic_Xml::FunChildren(root, QStringLiteral("version")).size(), 2);
        QCOMPARE(Basic_Xml::FunText(root, QStringLiteral("recentlyexamid")), QStringLiteral("11,12"));
    }

    // Covers the comma-separated list down to nothing. The empty row matters most: splitting an
    // empty text at commas gives one empty string, which must not be counted as a problem id.
    void bookRecentIds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("three") << "<root><recentlyexamid>11,12,13</recentlyexamid></root>" << QStringList{"11", "12", "13"};
        QTest::newRow("one") << "<root><recentlyexamid>9</recentlyexamid></root>" << QStringList{"9"};
        QTest::newRow("empty") << "<root><recentlyexamid></recentlyexamid></root>" << QStringList();
        QTest::newRow("missing") << "<root></root>" << QStringList();
        QTest::newRow("zero length") << "" << QStringList();
    }
    void bookRecentIds()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, ids);
        scrambleCatalogue();
        TestEnv::writeFile(Var_Main::Local_BookFile_Address, file.toUtf8());
        Local_BookData::FunGet();
        QCOMPARE(Var_Main::Recently_Exam_Num, ids.size());
        QCOMPARE(Var_Main::Recently_Exam_Id.mid(0, ids.size()), ids);
        QCOMPARE(Var_Main::Recently_ShowNum, 20);
        // Only the rows "missing", with 13 characters, and "zero length", with none, are this
        // short; the other files are longer because they contain the recentlyexamid element.
        if (file.size() < 20) { // no catalogue at all in the file
            QCOMPARE(Var_Main::Book_Num, 0);
            QCOMPARE(Var_Main::Version_Num, 0);
            QCOMPARE(Var_Main::Subject_Num, 0);
            QCOMPARE(Var_Main::Address_Picture, QString());
            QCOMPARE(Var_Main::Address_Sound, QString());
        }
    }

    // The track is stored as plain text, including its final bar, and is not taken apart here. A
    // file of length zero must empty the variable and not leave the earlier track in place.
    void trackFile()
    {
        Var_Main::UserOperation_TrackData = QStringLiteral("2015-7-3|2015-7-14|");
        Local_TrackData::FunSave();
        QCOMPARE(TestEnv::readFile(Var_Main::Local_TrackFile_Address),
                 QByteArray("<root><track>2015-7-3|2015-7-14|</track></root>"));
        Var_Main::UserOperation_TrackData.clear();
        Local_TrackData::FunGet();
        QCOMPARE(Var_Main::UserOperation_TrackData, QStringLiteral("2015-7-3|2015-7-14|"));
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
        // The header and the body are read by separate calls on the same element. Further down
        // FunAssBody is called alone and still has to replace subjects, versions and books.
        Ass_Catalogue::FunAssHeader(reply);
        Ass_Catalogue::FunAssBody(reply);
        QCOMPARE(Var_Main::Date_Today, QStringLiteral("2015-07-03"));
        QCOMPARE(Var_Main::Address_Picture, QStringLiteral("http://i/p/"));
        QCOMPARE(Var_Main::Address_Thumbnail, QStringLiteral("http://i/t/"));
        QCOMPARE(Var_Main::Address_Sound, QStringLiteral("http://i/s/"));
        QCOMPARE(Var_Main::Address_LogoPicture, QStringLiteral("http://i/logo/"));
        QCOMPARE(Var_Main::Version_Num, 2);
        QCOMPARE(Var_Main::Version_Name.mid(0, 2), (QList<QString>{"人教版", "上册"}));
        // One more subject than before, so the lists have to grow past the two entries that
        // fillCatalogue put there.
        QCOMPARE(Var_Main::Subject_Num, 3);
        QCOMPARE(Var_Main::Subject_Id.mid(0, 3), (QList<QString>{"2", "3", "4"}));
        QCOMPARE(Var_Main::Subject_Version.at(0), QStringLiteral("12|34"));
        QCOMPARE(Var_Main::Subject_AllVersion.at(0), QStringLiteral("12|34-35"));
        QCOMPARE(Var_Main::Subject_AllVersion_PictureAddress.at(0), QStringLiteral("a.jpg|b.jpg"));
        QCOMPARE(Var_Main::Book_Num, 2);
        QCOMPARE(Var_Main::Book_Version.at(0), QStringLiteral("12|34-35"));
        const Data_Unit &u = Var_Main::Book_UnitData.at(0);
        QCOMPARE(u.Unit_Num, 2);
        QCOMPARE(u.Unit_Name.at(0), QStringLiteral("第一单元"));
        QCOMPARE(u.Unit_WrongReason_Num.at(0), 2);
        // The first group has one reason and the second none; the zero keeps its place so that
        // both groups still line up with their ids and names.
        QCOMPARE(u.Unit_WrongReason_SubNum.at(0), (QList<int>{1, 0}));
        QCOMPARE(u.Unit_WrongReason_SubName.at(0).at(0).at(0), QStringLiteral("看错题"));
        QCOMPARE(u.Unit_WrongReason_Num.at(1), 0);
        QCOMPARE(Var_Main::Book_UnitData.at(1).Unit_Num, 0); // replaced, custom units gone

        // A later reply with two subjects: the third old entry is neither read nor written.
        QString shorter = catalogueReply();
        // The pattern is non-greedy and starts at csid 4, so it removes that subject only and
        // leaves the book groups after it untouched.
        shorter.remove(QRegularExpression(QStringLiteral("<pcs><csid>4</csid>.*?</pcs>")));
        Ass_Catalogue::FunAssBody(Basic_Xml::FunParse(shorter, true));
        QCOMPARE(Var_Main::Subject_Num, 2);
        Local_BookData::FunSave();
        const QDomElement root = Basic_Local::FunGetXML(Var_Main::Local_BookFile_Address);
        QCOMPARE(Basic_Xml::FunChildren(root, QStringLiteral("subject")).size(), 2);
        // Looks for the removed subject's name in the raw bytes, which would find it anywhere in
        // the file and not only in a subject element.
        QVERIFY(!TestEnv::readFile(Var_Main::Local_BookFile_Address).contains(QStringLiteral("英语").toUtf8()));

        // No subjects at all.
        Ass_Catalogue::FunAssBody(Basic_Xml::FunParse(QStringLiteral("<r><success>1</success></r>"), true));
        // A reply without these elements empties the catalogue: missing here means none, not
        // unchanged.
        QCOMPARE(Var_Main::Subject_Num, 0);
        QCOMPARE(Var_Main::Book_Num, 0);
        QCOMPARE(Var_Main::Version_Num, 0);
    }

    // --- app-level files ----------------------------------------------------------------

    void firstStartValues()
    {
        // Writes the files from defaults and fixes their text, so a change to a default or to the
        // element order shows up here.
        Local_UserMessage::FunDefaults();
        Local_UserMessage::FunSave();
        Local_SetInformation::FunDefaults();
        Local_SetInformation::FunSave();
        Var_Basic::Version_Tips.clear();
        Local_Version::FunSave();
        QCOMPARE(TestEnv::readFile(QStringLiteral("App_SetData.xml")),
                 QByteArray("<root><duibi>0.5</duibi><screentype>2</screentype><seetype>0</seetype>"
                            "<tipsstart>0</tipsstart><tipspractice>0</tipspractice></root>"));
        QCOMPARE(TestEnv::readFile(QStringLiteral("App_Version.xml")), QByteArray("<root><version></version></root>"));

        const QDomElement user = Basic_Local::FunGetXML(QStringLiteral("UserLister.xml"));
        // Only the first eleven names and their order are fixed; elements that follow them would
        // not fail this check.
        QCOMPARE(childNames(user).mid(0, 11),
                 (QStringList{"id", "nickname", "sex", "name", "gradeid", "gracesemester", "password", "openid",
                              "logintype", "loginhasfirst", "appintroduction"}));
        QCOMPARE(Basic_Xml::FunText(user, QStringLiteral("id")), QStringLiteral("-1"));
        QCOMPARE(Basic_Xml::FunText(user, QStringLiteral("sex")), QStringLiteral("1"));
        QCOMPARE(Basic_Xml::FunText(user, QStringLiteral("logintype")), QStringLiteral("0"));
        QCOMPARE(Basic_Xml::FunText(user, QStringLiteral("loginhasfirst")), QStringLiteral("1"));
        QCOMPARE(Basic_Xml::FunText(user, QStringLiteral("appintroduction")), QStringLiteral("0"));

        // Moved away from the defaults before the read, so -1 and 1 below can only have come from
        // the file.
        Var_Basic::User_Local_Id = 5;
        Var_Basic::User_Local_LoginHasFirst = 0;
        Local_UserMessage::FunGet();
        QCOMPARE(Var_Basic::User_Local_Id, -1);
        QCOMPARE(Var_Basic::User_Local_LoginType, 0);
        QCOMPARE(Var_Basic::User_Local_LoginHasFirst, 1);
    }

    // Most missing elements read as 0. The introduction flag is derived when it is missing: 0 if
    // logintype is 0, otherwise 1, so someone who has already signed in counts as having seen it.
    void userMissingElements_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("sex");
        QTest::addColumn<int>("loginType");
        QTest::addColumn<int>("loginHasFirst");
        QTest::addColumn<int>("introduction");
        QTest::newRow("zero length") << "" << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("empty root") << "<root></root>" << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("nobody, no introduction flag") << "<root><logintype>0</logintype></root>" << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("account, no introduction flag") << "<root><id>57</id><logintype>1</logintype></root>" << 57 << 0 << 1 << 0 << 1;
        QTest::newRow("QQ, no introduction flag") << "<root><logintype>2</logintype></root>" << 0 << 0 << 2 << 0 << 1;
        QTest::newRow("Weibo, no introduction flag") << "<root><logintype>3</logintype></root>" << 0 << 0 << 3 << 0 << 1;
        // With logintype 2 the derived value would be 1, but the file says 0. An element that is
        // present always wins over the derived value.
        QTest::newRow("introduction flag present")
            << "<root><sex>2</sex><logintype>2</logintype><loginhasfirst>1</loginhasfirst><appintroduction>0</appintroduction></root>"
            << 0 << 2 << 2 << 1 << 0;
    }
    void userMissingElements()
    {
        QFETCH(QString, file);
        // The defaults differ from what a missing element must give: id -1 against 0 and
        // loginhasfirst 1 against 0. Starting from them shows that FunGet assigns each field and
        // doesn't leave the default standing.
        Local_UserMessage::FunDefaults();
        // A value the flag never has, so a read that forgot to set it would be noticed in every
        // row.
        Var_Basic::App_Introduction = 7;
        TestEnv::writeFile(QStringLiteral("UserLister.xml"), file.toUtf8());
        Local_UserMessage::FunGet();
        QTEST(Var_Basic::User_Local_Id, "id");
        QTEST(Var_Basic::User_Local_Sex, "sex");
        QTEST(Var_Basic::User_Local_LoginType, "loginType");
        QTEST(Var_Basic::User_Local_LoginHasFirst, "loginHasFirst");
        QTEST(Var_Basic::App_Introduction, "introduction");
        QCOMPARE(Var_Basic::User_Local_Name, QString());
        QCOMPARE(Var_Basic::User_Local_Password, QString());
    }

    // The account file and the secret store together make up the user record: the file keeps an
    // empty password element and the store keeps the text. Both must be written by FunSave and
    // joined again by FunGet.
    void userRoundTripAndPassword()
    {
        Local_UserMessage::FunDefaults();
        Var_Basic::User_Local_Id = 57;
        Var_Basic::User_Local_NickName = QStringLiteral("<小明&>");
        Var_Basic::User_Local_Sex = 2;
        Var_Basic::User_Local_Name = QStringLiteral("xiaoming");
        Var_Basic::User_Local_GradeId = 2;
        Var_Basic::User_Local_GraceSemester = 1;
        Var_Basic::User_Local_Password = QStringLiteral("p<w&1");
        Var_Basic::User_Local_OpenId = QStringLiteral("OPENID42");
        Var_Basic::User_Local_LoginType = 1;
        Var_Basic::User_Local_LoginHasFirst = 0;
        Var_Basic::App_Introduction = 1;
        Local_UserMessage::FunSave();

        const QByteArray text = TestEnv::readFile(QStringLiteral("UserLister.xml"));
        QVERIFY(text.contains(QStringLiteral("<nickname>&lt;小明&amp;&gt;</nickname>").toUtf8()));
        QVERIFY(text.contains("<password></password>"));
        // Looks for the plain form and the escaped form, because the writer escapes <, and a check
        // for the plain form alone would miss a password written as XML text.
        QVERIFY(!text.contains("p<w") && !text.contains("p&lt;w"));
        QCOMPARE(Platform::SecretStore::value(Local_UserMessage::FunPasswordKey()), QStringLiteral("p<w&1"));

        // Clears the globals, password included, so the value compared below has to come from the
        // secret store.
        Local_UserMessage::FunDefaults();
        Local_UserMessage::FunGet();
        QCOMPARE(Var_Basic::User_Local_Id, 57);
        QCOMPARE(Var_Basic::User_Local_NickName, QStringLiteral("<小明&>"));
        QCOMPARE(Var_Basic::User_Local_Sex, 2);
        QCOMPARE(Var_Basic::User_Local_Name, QStringLiteral("xiaoming"));
        QCOMPARE(Var_Basic::User_Local_GradeId, 2);
        QCOMPARE(Var_Basic::User_Local_GraceSemester, 1);
        QCOMPARE(Var_Basic::User_Local_Password, QStringLiteral("p<w&1"));
        QCOMPARE(Var_Basic::User_Local_OpenId, QStringLiteral("OPENID42"));
        QCOMPARE(Var_Basic::User_Local_LoginType, 1);
        QCOMPARE(Var_Basic::User_Local_LoginHasFirst, 0);
        QCOMPARE(Var_Basic::App_Introduction, 1);

        // Signing out empties the stored password.
        Var_Basic::User_Local_Password.clear();
        Local_UserMessage::FunSave();
        QCOMPARE(Platform::SecretStore::value(Local_UserMessage::FunPasswordKey()), QString());
    }

    // A file that still has the password in its text is accepted once: FunGet takes it from there,
    // and the next FunSave moves it to the secret store and writes the element empty.
    void passwordFromAnEarlierFile()
    {
        TestEnv::writeFile(QStringLiteral("UserLister.xml"),
                           QByteArray("<root><id>57</id><name>xiaoming</name><password>old&amp;pw</password>"
                                      "<logintype>1</logintype><loginhasfirst>0</loginhasfirst></root>"));
        Local_UserMessage::FunGet();
        QCOMPARE(Var_Basic::User_Local_Password, QStringLiteral("old&pw"));
        Local_UserMessage::FunSave();
        QVERIFY(TestEnv::readFile(QStringLiteral("UserLister.xml")).contains("<password></password>"));
        QCOMPARE(Platform::SecretStore::value(Local_UserMessage::FunPasswordKey()), QStringLiteral("old&pw"));
        // Shows that the move is complete: the file no longer has the password and memory is
        // cleared, so the second read must find it in the store.
        Var_Basic::User_Local_Password.clear();
        Local_UserMessage::FunGet();
        QCOMPARE(Var_Basic::User_Local_Password, QStringLiteral("old&pw"));
    }

    // Grade and term are used to compute indexes, so a value out of range makes the whole file
    // unreadable instead of being cut to fit. Zero for both is allowed, since a user may not have
    // filled in the profile yet.
    void storedGradeOutOfRangeIsUnreadable_data()
    {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("term");
        QTest::addColumn<bool>("readable");
        QTest::newRow("grade 11, term 2") << "11" << "2" << true;
        QTest::newRow("profile not done") << "0" << "0" << true;
        QTest::newRow("grade 57") << "57" << "1" << false;
        QTest::newRow("term 197") << "2" << "197" << false;
        // The smallest 32-bit integer: doubling it, as in grade * 2 + term, would overflow, so the
        // range has to be checked before any arithmetic.
        QTest::newRow("grade -2147483648") << "-2147483648" << "1" << false;
    }
    void storedGradeOutOfRangeIsUnreadable()
    {
        QFETCH(QString, grade);
        QFETCH(QString, term);
        QFETCH(bool, readable);
        TestEnv::writeFile(QStringLiteral("UserLister.xml"),
                           QStringLiteral("<root><id>57</id><gradeid>%1</gradeid><gracesemester>%2</gracesemester>"
                                          "<logintype>1</logintype></root>")
                               .arg(grade, term)
                               .toUtf8());
        if (readable)
            Local_UserMessage::FunGet();
        else
            QVERIFY_THROWS_EXCEPTION(Basic_Error, Local_UserMessage::FunGet());
    }

    // A missing element and the first-start default are not always the same: duibi starts at 0.5
    // but reads as 0 when missing, while screentype is 2 in both cases. An empty screentype is
    // present and therefore reads as 0.
    void settingsMissingElements_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("duibi");
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("tipsStart");
        QTest::newRow("zero length") << "" << 0.0 << 2 << 0;
        QTest::newRow("no screentype") << "<root><duibi>0.35</duibi><tipsstart>10</tipsstart></root>" << 0.35 << 2 << 10;
        QTest::newRow("no duibi") << "<root><screentype>0</screentype></root>" << 0.0 << 0 << 0;
        QTest::newRow("empty screentype") << "<root><screentype></screentype></root>" << 0.0 << 0 << 0;
    }
    void settingsMissingElements()
    {
        QFETCH(QString, file);
        Local_SetInformation::FunDefaults();
        // None of the rows has an element for this counter, so the 4 must become 0 and not survive
        // the read.
        Var_Basic::Tips_SeeFace_Num = 4;
        TestEnv::writeFile(QStringLiteral("App_SetData.xml"), file.toUtf8());
        Local_SetInformation::FunGet();
        QTEST(Var_Basic::SetPicture_DuiBi, "duibi");
        QTEST(Var_Basic::SetScreen_Type, "screen");
        QTEST(Var_Basic::Tips_StartFace_Num, "tipsStart");
        QCOMPARE(Var_Basic::Tips_SeeFace_Num, 0);
        QCOMPARE(Var_Basic::Tips_PracticeFace_Num, 0);
    }

    // Saves three separate files, clears the globals and reads them back. The values differ from
    // the first-start ones, so a read that did nothing would fail.
    void settingsVersionDeviceRoundTrip()
    {
        Var_Basic::SetPicture_DuiBi = 0.35;
        Var_Basic::SetScreen_Type = 1;
        Var_Basic::Tips_SeeFace_Num = 4;
        Var_Basic::Tips_StartFace_Num = 10;
        Var_Basic::Tips_PracticeFace_Num = 3;
        Local_SetInformation::FunSave();
        Var_Basic::Version_Tips = QStringLiteral("2V1.11.150901.1");
        Local_Version::FunSave();
        Var_Basic::Equipment_Id = QStringLiteral("201573456712345678");
        Local_EquipmentId::FunSave();
        QCOMPARE(TestEnv::readFile(QStringLiteral("App_EquipmentId.xml")), QByteArray("<root><id>201573456712345678</id></root>"));

        Local_SetInformation::FunDefaults();
        Var_Basic::Version_Tips.clear();
        Var_Basic::Equipment_Id.clear();
        Local_SetInformation::FunGet();
        Local_Version::FunGet();
        Local_EquipmentId::FunGet();
        QCOMPARE(Var_Basic::SetPicture_DuiBi, 0.35);
        QCOMPARE(Var_Basic::SetScreen_Type, 1);
        QCOMPARE(Var_Basic::Tips_SeeFace_Num, 4);
        QCOMPARE(Var_Basic::Tips_StartFace_Num, 10);
        QCOMPARE(Var_Basic::Tips_PracticeFace_Num, 3);
        QCOMPARE(Var_Basic::Version_Tips, QStringLiteral("2V1.11.150901.1"));
        QCOMPARE(Var_Basic::Equipment_Id, QStringLiteral("201573456712345678"));
    }

    // The head is the date and time down to the millisecond, joined without padding: 2015, 7, 3,
    // 4, 5, 6 and 7 give 2015734567. Heads therefore differ in length, from 10 digits in the first
    // row to 17 in the second, and an id cannot be split back into its parts.
    void deviceId_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("head");
        QTest::newRow("short fields") << QDateTime(QDate(2015, 7, 3), QTime(4, 5, 6, 7)) << "2015734567";
        QTest::newRow("long fields") << QDateTime(QDate(2026, 12, 26), QTime(23, 59, 59, 999)) << "20261226235959999";
        QTest::newRow("midnight") << QDateTime(QDate(2016, 1, 1), QTime(0, 0, 0, 0)) << "2016110000";
    }
    void deviceId()
    {
        QFETCH(QDateTime, when);
        QFETCH(QString, head);
        // With the clock fixed, all twenty ids share one head, so any difference between them must
        // come from the random tail.
        Platform::Clock::setFixed(when);
        QSet<QString> tails;
        for (int i = 0; i < 20; ++i) {
            const QString id = Ass_EquipmentId::FunAss();
            QVERIFY2(id.startsWith(head), qPrintable(id));
            const QString tail = id.mid(head.size());
            // The tail is a number from 0 to 99999999 without leading zeros; like the head, it is
            // not padded to a fixed width.
            QVERIFY2(QRegularExpression(QStringLiteral("^(0|[1-9][0-9]{0,7})$")).match(tail).hasMatch(), qPrintable(id));
            tails.insert(tail);
        }
        // At least 16 different tails out of 20 are required, not 20, so that a chance repeat
        // doesn't fail the test.
        QVERIFY(tails.size() > 15); // a new random part each time
    }
};

// Supplies main(), which creates the application object and runs the slots. The class with
// Q_OBJECT is defined in this source and not in a header, so the moc output has to be included
// after it.
QTEST_MAIN(TestLocal)
#include "tst_local.moc"
