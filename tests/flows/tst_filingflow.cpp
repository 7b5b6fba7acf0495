// The filing flow through its opener and the stand-in editor and recorder: the table of
// events in modes 0 to 3, the returns, and what each save writes (lists, files, recent ids,
// the upload that starts after it).
#include "FilingHost.h"
#include "GuiTest.h"
#include "StandIn.h"
#include "TestEnv.h"

#include "Ass/Ass_ExamList.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Parents.h"
#include "Face/Analysis/Face_A_Analysis1.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_AnalysisListData.h"
#include "Local/Local_BookData.h"
#include "Local/Local_UnUpAnalysisData.h"
#include "Net/Net_UpExam.h"
#include "Platform/Picture.h"
#include "Platform/TextField.h"
#include "Show/Show_Analysis.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QDir>
#include <QFile>
#include <QScopedValueRollback>
#include <QTcpServer>
#include <QtEndian>
#include <QtTest>
#include <cstring>

namespace {
// The upload command of a filing. init scripts an answer with flag 0 for it, and the tests count
// the requests of this name to tell whether a filing has gone up yet.
const QString kCmd = QStringLiteral("user.CT_EOneUndealTopic");

// A problem that can be filed at once: edition and unit are already set, which is what lets
// toReasons go straight to btn_Next without choosing either. It carries no answer and no
// explanation, so whatever the book holds in those fields afterwards was written by the filing.
Data_Exam filable(const QString &code, int id)
{
    Data_Exam e = FilingHost::FunProblem(code, id);
    e.Version = 12;
    e.UnitId = 101;
    e.UnitName = QStringLiteral("第一单元 识字");
    return e;
}

// A problem already filed once. The practice counters add up to 11, HasPractice is 0 and the date
// is an old one, so a re-file that resets them shows in every one of these fields.
// "#sound:#width:" is an explanation with no script and no clips.
Data_Exam filed(const QString &code, int id)
{
    Data_Exam e = filable(code, id);
    e.WrongReason = QStringLiteral("2-21");
    e.AnswerFormula = QStringLiteral("0,s:1,-1,");
    e.AnswerDraw = QStringLiteral("");
    e.AnswerVideo = QStringLiteral("#sound:#width:");
    e.SeeNum = 4;
    e.DoNum = 3;
    e.WrongNum = 2;
    e.DoPass = 1;
    e.DayRightNum = 1;
    e.HasPractice = 0;
    e.CreateDate = QStringLiteral("2026-01-01");
    return e;
}

// The lists are kept with a separate count, so both go to FunHead; comparing the codes then checks
// order and length in one step.
QStringList codes(const QList<Data_Exam> &list, int num)
{
    QStringList out;
    for (const Data_Exam &e : Ass_ExamList::FunHead(list, num))
        out << e.VCode;
    return out;
}

// Finds the analysis screen among the shown faces. A QPointer turns null when its object is
// deleted, and a screen already taken off can still be alive for a while, so both cases are
// skipped. Null means no screen is up; callers wait on it with QTRY_VERIFY.
Face_A_Analysis1 *screen()
{
    for (const QPointer<Clip> &v : Basic_Parents::face_ShowSprite)
        if (auto *a = qobject_cast<Face_A_Analysis1 *>(v.data()); a && !a->FunRemoved())
            return a;
    return nullptr;
}

// A plain picture of 60 x 40. The size matters: JPEG does not keep pixels exactly, so a test that
// reads the saved file back compares its size. A new QImage has undefined content until it is
// filled.
QImage picture(const QColor &c)
{
    QImage i(60, 40, QImage::Format_RGB32);
    i.fill(c);
    return i;
}

// Clip data told apart by its length: the tests use 2 samples for an old clip and 3 or 5 for newly
// recorded ones, so comparing the bytes shows which clip ended up in a file.
QByteArray floats(int n) { return FilingHost::FunClip(QList<float>(n, 0.25f)); }

// Looks a code up in the book as it is in memory. A code that is not there gives a default record
// instead of an index out of range, so an expected empty field proves little unless another check
// shows the problem is filed. The reference points into the list and holds only until the list
// changes; fetch it again after a further save.
const Data_Exam &inBook(const QString &code)
{
    static Data_Exam none;
    const int i = Ass_ExamList::FunIndex(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, code);
    return i < 0 ? none : Var_Main::All_Exam_Data.at(i);
}
} // namespace

// Each test puts problems into the lists, opens the flow in a mode and reads what came back. Modes
// 0 (first filing) and 1 (re-file) start on the analysis screen and return "book"; mode 2 goes
// straight to the recorder and mode 3 straight to the editor, and both return "over". The server
// is shared by all tests, so init must clear its scripts and requests before a test counts them.
class TestFilingFlow : public QObject {
    Q_OBJECT
    StandIn server;

    // On the analysis screen with a unit chosen: on to the reasons.
    void toReasons()
    {
        // A failed QVERIFY returns from this helper only, not from the test that called it. The
        // test is marked as failed but runs on, so later errors in the same test may merely follow
        // from this one.
        QVERIFY(GuiTest::waitShown(QStringLiteral("btn_Next")));
        QVERIFY(GuiTest::tap(QStringLiteral("btn_Next")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("btn_Over")));
    }
    void tapReasonStep(const QString &button)
    {
        toReasons();
        QVERIFY(GuiTest::tap(button));
    }
    // Problem 1001 on the analysis screen again after a picture was added in the editor.
    void pictureAddedThenBack()
    {
        // Leaves the flow on the analysis screen with one new picture that belongs to the answer
        // but is not filed yet. The row's "p:0" refers to picture 0 of arr_AnswerPicture, and the
        // count has to be set along with the list.
        FilingHost::FunUnanalysed({filable("1001", 501)});
        FilingHost::FunOpen(0, {"1001"});
        tapReasonStep(QStringLiteral("btn_AddAnswer"));
        QTRY_VERIFY(FilingHost::editor());
        FilingHost::editor()->FunSetRow({"p:0"});
        FilingHost::editor()->arr_AnswerPicture = {picture(Qt::blue)};
        FilingHost::editor()->int_AnswerPicture_Num = 1;
        FilingHost::editor()->FunSend(QStringLiteral("FunExit"));
        QTRY_VERIFY(screen());
    }

private slots:
    // The server is started once for the whole class and before useServer, which points the app at
    // it.
    void initTestCase()
    {
        TestEnv::initApp();
        QVERIFY(server.start());
        TestEnv::useServer(server);
    }
    // Storage is emptied first so that nothing saved by the previous test is loaded. The recent
    // list starts with "7", so a new id has an older one to be put in front of. Picture paths are
    // appended to Address_Picture: "upload/a/x0.jpg" is asked for at /pictures/upload/a/x0.jpg. A
    // test that changes these globals needs no undo, because they are set again here.
    void init()
    {
        TestEnv::freshStorage();
        GuiTest::startStage(QSize(720, 1280));
        server.clearScripts();
        server.requests.clear();
        server.reply(kCmd, standInReply(kCmd, QStringLiteral("<flag>0</flag>")));
        Var_Basic::User_Id = 57;
        Var_Basic::User_Session = QStringLiteral("s1");
        Var_Main::Recently_Exam_Id = {QStringLiteral("7")};
        Var_Main::Recently_Exam_Num = 1;
        Var_Main::Address_Picture = server.origin() + QStringLiteral("/pictures/");
        FilingHost::FunInstall();
        FilingHost::FunCatalogue();
    }
    void cleanup()
    {
        FilingHost::FunUninstall();
        GuiTest::resetDisplay();
    }

    // btn_NextExam saves the shown problem and brings up the next; btn_Over saves and ends the
    // flow. Of three problems two are filed this way. The book takes new filings at the front
    // while the upload queue takes them at the end, so the same two saves read 1002, 1001 in one
    // and 1001, 1002 in the other.
    void oneByOneNextThenFinish()
    {
        FilingHost::FunUnanalysed({filable("1001", 501), filable("1002", 502), filable("1003", 503)});
        FilingHost::FunOpen(0, {"1001", "1002", "1003"});
        QCOMPARE(FilingHost::int_OpenerRemoved, 1);
        tapReasonStep(QStringLiteral("btn_NextExam"));
        QTRY_VERIFY(screen() && screen()->str_Exam_VCode == QLatin1String("1002"));
        QVERIFY(server.commands(kCmd).isEmpty()); // the upload starts a little later
        tapReasonStep(QStringLiteral("btn_Over"));
        QCOMPARE(FilingHost::arr_Return, QStringList({"book"}));
        // The second before the first at the front; the third stays unanalysed.
        QCOMPARE(codes(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num), QStringList({"1002", "1001"}));
        QCOMPARE(codes(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num),
                 QStringList({"1001", "1002"}));
        QCOMPARE(codes(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num), QStringList({"1003"}));
        QCOMPARE(Var_Main::Recently_Exam_Id, QList<QString>({"502", "501", "7"}));
        QCOMPARE(inBook("1001").CreateDate, QStringLiteral("2026-12-26")); // in memory only
        // Reads the lists again from their files. Up to here the checks could pass on memory
        // alone; the repeated ones below show that the saves also reached storage. This has to
        // come before events run long enough for the uploads to empty the queue.
        Local_AllListData::FunGet();
        Local_AnalysisListData::FunGet();
        Local_UnUpAnalysisData::FunGet();
        Local_BookData::FunGet();
        QCOMPARE(codes(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num), QStringList({"1002", "1001"}));
        QCOMPARE(codes(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num), QStringList({"1003"}));
        QCOMPARE(codes(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num),
                 QStringList({"1001", "1002"}));
        QCOMPARE(Var_Main::Recently_Exam_Id, QList<QString>({"502", "501", "7"}));
        QCOMPARE(inBook("1001").UnitId, 101);
        // Each filing goes up on its own, 100 ms after its save.
        QTRY_COMPARE(server.commands(kCmd).size(), 2);
        QTRY_COMPARE(Var_Main::AnalysisUnUp_Exam_Num, 0);
    }

    // The last argument asks for a batch, but with a single problem the reasons step offers the
    // answer and picture buttons as in one-by-one filing. btn_NextExam is missing because no
    // problem follows.
    void aBatchOfOneIsOneByOne()
    {
        FilingHost::FunUnanalysed({filable("1001", 501)});
        FilingHost::FunOpen(0, {"1001"}, 1);
        toReasons();
        QVERIFY(GuiTest::shown(QStringLiteral("btn_AddAnswer")));
        QVERIFY(GuiTest::shown(QStringLiteral("mc_HandlePictureBtn")));
        QVERIFY(!GuiTest::shown(QStringLiteral("btn_NextExam")));
    }

    void withoutAnEditorNoAddAnswer()
    {
        // Replaces the installation made by init, and must come before FunOpen. Two problems are
        // opened so that btn_NextExam is there: the step is shown in full and only the answer
        // button is left out.
        FilingHost::FunInstall(false, false);
        FilingHost::FunUnanalysed({filable("1001", 501), filable("1002", 502)});
        FilingHost::FunOpen(0, {"1001", "1002"});
        toReasons();
        QVERIFY(!GuiTest::shown(QStringLiteral("btn_AddAnswer")));
        QVERIFY(GuiTest::shown(QStringLiteral("btn_NextExam")));
    }

    // The reason is set on the screen directly, and then has to survive two changes of view: into
    // the editor, which is handed the record with it, and back to a newly shown analysis screen.
    // The empty arr_Return shows that the opener was not called back on the way.
    void theEditorAndBackKeepTheChoices()
    {
        FilingHost::FunUnanalysed({filable("1001", 501)});
        FilingHost::FunOpen(0, {"1001"});
        toReasons();
        screen()->str_Exam_WrongReason = QStringLiteral("1-11");
        QVERIFY(GuiTest::tap(QStringLiteral("btn_AddAnswer")));
        QTRY_VERIFY(FilingHost::editor());
        StandInAddAnswer *editor = FilingHost::editor();
        QCOMPARE(editor->int_EnterType, 0);
        QCOMPARE(editor->data_Shown.WrongReason, QStringLiteral("1-11"));
        // The boxes all go into row 0. In AnswerFormula a box is written as row, content, link and
        // remark, with "|" between boxes, so these three become "0,s:3,-1,|0,f:5,-1,|0,s:3,-1,";
        // -1 stands for no link and the empty end for no remark.
        editor->FunSetRow({"s:3", "f:5", "s:3"});
        // The back key on the editor leads back to the analysis screen, not to the book.
        GuiTest::back();
        QTRY_VERIFY(screen());
        QVERIFY(editor->boo_Removed);
        QCOMPARE(screen()->str_Exam_WrongReason, QStringLiteral("1-11"));
        QCOMPARE(screen()->int_Exam_UnitId, 101);
        QVERIFY(FilingHost::arr_Return.isEmpty());
        // Reopened, the editor shows the answer it had.
        tapReasonStep(QStringLiteral("btn_AddAnswer"));
        // The count tells that a second editor was made. From here FilingHost::editor() is the new
        // one, while the local pointer still means the first.
        QTRY_COMPARE(FilingHost::int_Editors, 2);
        QCOMPARE(FilingHost::editor()->data_Shown.AnswerFormula, QStringLiteral("0,s:3,-1,|0,f:5,-1,|0,s:3,-1,"));
    }

    // A picture's place in the list is its number in the answer. With the second of three removed
    // its place stays empty, "10010.jpg,,10012.jpg", so that "p:2" still finds the third. With the
    // last removed nothing follows that could shift, and the list simply ends after two.
    void finishedInTheEditor_data()
    {
        QTest::addColumn<QList<bool>>("present");
        QTest::addColumn<QString>("list");
        QTest::newRow("no pictures") << QList<bool>{} << "";
        QTest::newRow("the second of three removed")
            << QList<bool>{true, false, true} << "CacheSoundAnswer/10010.jpg,,CacheSoundAnswer/10012.jpg";
        QTest::newRow("the third of three removed")
            << QList<bool>{true, true, false} << "CacheSoundAnswer/10010.jpg,CacheSoundAnswer/10011.jpg";
    }
    void finishedInTheEditor()
    {
        QFETCH(QList<bool>, present);
        QFETCH(QString, list);
        FilingHost::FunUnanalysed({filable("1001", 501)});
        FilingHost::FunOpen(0, {"1001"});
        tapReasonStep(QStringLiteral("btn_AddAnswer"));
        QTRY_VERIFY(FilingHost::editor());
        StandInAddAnswer *editor = FilingHost::editor();
        // The same four boxes are set for each data row, whatever pictures are present, so the
        // expected formula does not depend on the row.
        editor->FunSetRow({"p:0", "p:1", "p:2", "d:0"});
        editor->arr_AnswerDraw = {QStringLiteral("0|5|1|1,1|3355443")};
        // A null image stands for a removed picture and still counts: {true, false, true} gives a
        // count of 3. Leaving it out would move the third picture to number 1.
        for (bool p : present)
            editor->arr_AnswerPicture << (p ? picture(Qt::red) : QImage());
        editor->int_AnswerPicture_Num = static_cast<int>(present.size());
        editor->FunSend(QStringLiteral("FunNext"));
        QCOMPARE(FilingHost::arr_Return, QStringList({"book"}));
        const Data_Exam &e = inBook("1001");
        QCOMPARE(e.AnswerPicture, list);
        QCOMPARE(e.AnswerSound, QString());
        // The problem had no explanation at all before; finishing in the editor writes the empty
        // form. Finishing on the analysis screen leaves the field empty instead, as
        // picturesAddedInTheEditorAreKeptByFinish checks.
        QCOMPARE(e.AnswerVideo, QStringLiteral("#sound:#width:"));
        QCOMPARE(e.AnswerFormula, QStringLiteral("0,p:0,-1,|0,p:1,-1,|0,p:2,-1,|0,d:0,-1,"));
        QCOMPARE(e.AnswerDraw, QStringLiteral("0|5|1|1,1|3355443"));
        for (int i = 0; i < present.size(); ++i) {
            // The file name is the problem's code followed by the picture's number: code 1001 and
            // picture 2 give 10012.jpg. A removed picture must leave no file under its number.
            const QString name = QStringLiteral("CacheSoundAnswer/1001%1.jpg").arg(i);
            QCOMPARE(TestEnv::fileExists(name), present.at(i));
            if (present.at(i))
                QCOMPARE(Platform::Picture::decode(TestEnv::readFile(name)).size(), QSize(60, 40));
        }
    }

    // The problem sits in the middle of the book and at the front of the upload queue, so both
    // rules can be seen: the book keeps its place, while the queue drops the old entry and adds
    // the new one at the end, turning 2001, 2000 into 2000, 2001. Without dropping the old entry
    // the problem would be queued twice.
    void reFiledFromTheAnalysisScreen()
    {
        Data_Exam other = filed("2000", 600);
        FilingHost::FunFiled({filed("1999", 599), filed("2001", 601), other});
        Var_Main::AnalysisUnUp_Exam_Data = {filed("2001", 601), other};
        Var_Main::AnalysisUnUp_Exam_Num = 2;
        FilingHost::FunOpen(1, {"2001"});
        tapReasonStep(QStringLiteral("btn_Over"));
        QCOMPARE(FilingHost::arr_Return, QStringList({"book"}));
        // In place, practice again from the start, last in the queue.
        QCOMPARE(codes(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num), QStringList({"1999", "2001", "2000"}));
        const Data_Exam &e = Var_Main::All_Exam_Data.at(1);
        // The five counters came in as 4, 3, 2, 1 and 1, so a sum of 0 means all were reset, given
        // that none of them goes below zero.
        QCOMPARE(e.SeeNum + e.DoNum + e.WrongNum + e.DoPass + e.DayRightNum, 0);
        QCOMPARE(e.HasPractice, 1);
        QCOMPARE(e.CreateDate, QStringLiteral("2026-12-26"));
        QCOMPARE(e.AnswerFormula, QStringLiteral("0,s:1,-1,"));
        QCOMPARE(e.AnswerVideo, QStringLiteral("#sound:#width:"));
        QCOMPARE(codes(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num),
                 QStringList({"2000", "2001"}));
        QCOMPARE(Var_Main::Recently_Exam_Id.first(), QStringLiteral("601"));
    }

    void answerOnlyLeftChangesNothing()
    {
        FilingHost::FunFiled({filed("2001", 601)});
        // The bytes of the book file are taken before the flow opens. Comparing the whole file
        // afterwards catches a change in any field, not only in those checked by name.
        const QByteArray book = TestEnv::readFile(Var_Main::Local_AllListFile_Address + QStringLiteral("0.xml"));
        FilingHost::FunOpen(3, {"2001"});
        QTRY_VERIFY(FilingHost::editor());
        // Opened with mode 3, the flow runs with Analysis_Type 1, the value of a re-file. The
        // difference the opener sees is the return: "over" instead of "book".
        QCOMPARE(Var_Main::Analysis_Type, 1);
        QCOMPARE(FilingHost::editor()->int_EnterType, 0);
        // A changed answer gives leaving something to throw away; the record must still hold "s:1"
        // and the queue must stay empty.
        FilingHost::editor()->FunSetRow({"s:9"});
        FilingHost::editor()->FunSend(QStringLiteral("FunExit"));
        QCOMPARE(FilingHost::arr_Return, QStringList({"over"}));
        QVERIFY(FilingHost::editor()->boo_Removed);
        QCOMPARE(TestEnv::readFile(Var_Main::Local_AllListFile_Address + QStringLiteral("0.xml")), book);
        QCOMPARE(inBook("2001").AnswerFormula, QStringLiteral("0,s:1,-1,"));
        QCOMPARE(Var_Main::AnalysisUnUp_Exam_Num, 0);
        QVERIFY(!Basic_Loading::FunIsShown());
    }

    void explanationOnly()
    {
        Data_Exam f = filed("2001", 601);
        f.AnswerSound = QStringLiteral("CacheSoundAnswer/20010.mp3");
        // The old clip has the same name that the first new clip will get, so the save has to
        // replace its content: 2 samples before, 3 after.
        TestEnv::writeFile(f.AnswerSound, floats(2));
        FilingHost::FunFiled({f});
        FilingHost::FunOpen(2, {"2001"});
        QTRY_VERIFY(FilingHost::recorder());
        StandInExplainExam *rec = FilingHost::recorder();
        rec->str_Video = QStringLiteral("sanswer:0,1|over:70000");
        rec->int_SoundNum = 3;
        // Empty segments are dropped and the rest numbered anew. Of the starts 0, 60010 and 60020
        // the middle one goes, leaving "0,60020", and the third segment with its 5 samples becomes
        // clip 1, in 20011.mp3. Clip files and start times must be dropped together, or the later
        // clips would play at the wrong moment.
        rec->arr_Segment = {floats(3), QByteArray(), floats(5)}; // the second never heard a thing
        rec->arr_Sound_StartTime = {QStringLiteral("0"), QStringLiteral("60010"), QStringLiteral("60020")};
        rec->FunSend(QStringLiteral("FunNext"));
        QCOMPARE(FilingHost::arr_Return, QStringList({"over"}));
        QVERIFY(rec->boo_Removed);
        const Data_Exam &e = inBook("2001");
        // 720 x 1280 pixels in portrait: 1137.7777777777778 design units high.
        QCOMPARE(e.AnswerVideo, QStringLiteral("sanswer:0,1|over:70000#sound:0,60020#height:1137.7777777777778"));
        QCOMPARE(e.AnswerSound, QStringLiteral("CacheSoundAnswer/20010.mp3,CacheSoundAnswer/20011.mp3"));
        QCOMPARE(TestEnv::readFile(QStringLiteral("CacheSoundAnswer/20010.mp3")), floats(3));
        QCOMPARE(TestEnv::readFile(QStringLiteral("CacheSoundAnswer/20011.mp3")), floats(5));
        QCOMPARE(e.AnswerFormula, QStringLiteral("0,s:1,-1,")); // no editor in this mode
        QCOMPARE(e.WrongReason, QStringLiteral("2-21"));
    }

    // Leaving the recorder in mode 2 ends the flow, since there is no editor to return to. The
    // explanation is unchanged and nothing is queued for upload.
    void explanationGivenUpAndLeft()
    {
        FilingHost::FunFiled({filed("2001", 601)});
        FilingHost::FunOpen(2, {"2001"});
        QTRY_VERIFY(FilingHost::recorder());
        FilingHost::recorder()->FunSend(QStringLiteral("FunExit"));
        QCOMPARE(FilingHost::arr_Return, QStringList({"over"}));
        QCOMPARE(inBook("2001").AnswerVideo, QStringLiteral("#sound:#width:"));
        QCOMPARE(Var_Main::AnalysisUnUp_Exam_Num, 0);
    }

    // In mode 0 the recorder is opened from the editor, so leaving it leads back there, while
    // FunNext files the problem and returns "book". The answer "s:8" is handed on at each change
    // of view, and the counts of editors and recorders show that new ones are made.
    void theExplainKeyAndBack()
    {
        FilingHost::FunUnanalysed({filable("1001", 501)});
        FilingHost::FunOpen(0, {"1001"});
        tapReasonStep(QStringLiteral("btn_AddAnswer"));
        QTRY_VERIFY(FilingHost::editor());
        FilingHost::editor()->FunSetRow({"s:8"});
        FilingHost::editor()->FunSend(QStringLiteral("FunShowExplain"));
        QTRY_VERIFY(FilingHost::recorder());
        QCOMPARE(FilingHost::recorder()->data_Shown.AnswerFormula, QStringLiteral("0,s:8,-1,"));
        FilingHost::recorder()->FunSend(QStringLiteral("FunExit"));
        // Back in the editor with the answer as it was.
        QTRY_COMPARE(FilingHost::int_Editors, 2);
        QCOMPARE(FilingHost::editor()->data_Shown.AnswerFormula, QStringLiteral("0,s:8,-1,"));
        FilingHost::editor()->FunSend(QStringLiteral("FunShowExplain"));
        QTRY_COMPARE(FilingHost::int_Recorders, 2);
        StandInExplainExam *rec = FilingHost::recorder();
        rec->str_Video = QString(); // given up
        rec->FunSend(QStringLiteral("FunNext"));
        QCOMPARE(FilingHost::arr_Return, QStringList({"book"}));
        // Even a given-up explanation records the screen measure once the recorder has finished:
        // "#height:" with the portrait height, where the editor's own finish writes "#width:".
        QCOMPARE(inBook("1001").AnswerVideo, QStringLiteral("#sound:#height:1137.7777777777778"));
        QCOMPARE(inBook("1001").AnswerFormula, QStringLiteral("0,s:8,-1,"));
    }

    void picturesAddedInTheEditorAreKeptByFinish()
    {
        pictureAddedThenBack();
        // The picture was added in the editor but the filing is finished on the analysis screen,
        // so this finish has to write the picture file as well as the record.
        tapReasonStep(QStringLiteral("btn_Over"));
        QCOMPARE(inBook("1001").AnswerPicture, QStringLiteral("CacheSoundAnswer/10010.jpg"));
        QVERIFY(TestEnv::fileExists(QStringLiteral("CacheSoundAnswer/10010.jpg")));
        QCOMPARE(inBook("1001").AnswerVideo, QString()); // the explanation stays as it was
    }

    // The record lists two pictures, of which the server has only x0. What happens to the entry of
    // x1 depends on the row: while box "p:1" is there its old path is kept, so the picture is not
    // lost to a failed load; once the box is gone the entry goes too.
    void aPictureThatFailedKeepsItsEntry_data()
    {
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QString>("list");
        QTest::newRow("its box remains") << QStringList({"p:0", "p:1"}) << "CacheSoundAnswer/20010.jpg,upload/a/x1.jpg";
        QTest::newRow("its box was removed") << QStringList({"p:0"}) << "CacheSoundAnswer/20010.jpg";
    }
    void aPictureThatFailedKeepsItsEntry()
    {
        QFETCH(QStringList, row);
        QFETCH(QString, list);
        QImage served(50, 30, QImage::Format_RGB32);
        served.fill(Qt::green);
        server.serve(QStringLiteral("/pictures/upload/a/x0.jpg"), Platform::Picture::encodeJpeg(served), "image/jpeg");
        Data_Exam f = filed("2001", 601);
        f.AnswerPicture = QStringLiteral("upload/a/x0.jpg,upload/a/x1.jpg"); // x1 cannot be fetched
        f.AnswerFormula = QStringLiteral("0,p:0,-1,|0,p:1,-1,");
        FilingHost::FunFiled({f});
        FilingHost::FunOpen(3, {"2001"});
        QTRY_VERIFY(FilingHost::editor());
        StandInAddAnswer *editor = FilingHost::editor();
        // The editor is told of two pictures although one could not be loaded. The null image
        // holds place 1, so the numbers in the formula still match.
        QCOMPARE(editor->int_PictureNum_Shown, 2);
        QVERIFY(!editor->arr_Picture_Shown.at(0).isNull());
        QVERIFY(editor->arr_Picture_Shown.at(1).isNull());
        editor->FunSetRow(row);
        editor->FunSend(QStringLiteral("FunNext"));
        QCOMPARE(FilingHost::arr_Return, QStringList({"over"}));
        QCOMPARE(inBook("2001").AnswerPicture, list);
        // The picture that did load is written under the answer's own name, 20010.jpg, which makes
        // the copy at its former path superfluous. Its removal may come after the return, so it is
        // waited for.
        QVERIFY(TestEnv::fileExists(QStringLiteral("CacheSoundAnswer/20010.jpg")));
        QTRY_VERIFY(!TestEnv::fileExists(QStringLiteral("upload/a/x0.jpg"))); // the old copy went
    }

    // An answer added in the editor, after "添答案" or on the way of a re-file, keeps the
    // explanation the pupil did not touch: its script, its clip list and its clip files.
    void anAddedAnswerKeepsTheExplanation_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("answer only") << 3;
        QTest::newRow("re-filed") << 1;
    }
    void anAddedAnswerKeepsTheExplanation()
    {
        QFETCH(int, mode);
        // A script with clips and a height part, unlike the empty form the editor writes for a
        // problem without an explanation. If the finish rebuilt the field instead of keeping it,
        // the comparison below would show it.
        const QString script = QStringLiteral("sanswer:0,1|over:70000#sound:0#height:1137.7777777777778");
        Data_Exam f = filed("2001", 601);
        f.AnswerVideo = script;
        f.AnswerSound = QStringLiteral("CacheSoundAnswer/20010.mp3");
        TestEnv::writeFile(f.AnswerSound, floats(2));
        FilingHost::FunFiled({f});
        FilingHost::FunOpen(mode, {"2001"});
        if (mode == 1)
            tapReasonStep(QStringLiteral("btn_AddAnswer"));
        QTRY_VERIFY(FilingHost::editor());
        FilingHost::editor()->FunSetRow({"s:9"});
        FilingHost::editor()->FunSend(QStringLiteral("FunNext"));
        QCOMPARE(FilingHost::arr_Return, QStringList({mode == 3 ? "over" : "book"}));
        QCOMPARE(inBook("2001").AnswerFormula, QStringLiteral("0,s:9,-1,"));
        QCOMPARE(inBook("2001").AnswerVideo, script);
        QCOMPARE(inBook("2001").AnswerSound, f.AnswerSound);
        // Old files can be removed after the flow has returned, so pending work gets its turn
        // before the clip is checked. Looking at once could miss a late deletion.
        QVERIFY(TestEnv::settle());
        QCOMPARE(TestEnv::readFile(f.AnswerSound), floats(2));
    }

    // A write that storage refuses while filing is told to the pupil, who stays on the view
    // with nothing lost: the record, its old files and the queue as they were; once storage
    // takes it again the same finish saves the filing.
    void aFailedWriteLosesNothing_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("recorder, a folder where a clip must be") << QStringLiteral("recorder");
        QTest::newRow("editor, a file where the answer folder must be") << QStringLiteral("editor");
        QTest::newRow("analysis screen after the editor") << QStringLiteral("screen");
    }
    void aFailedWriteLosesNothing()
    {
        QFETCH(QString, where);
        const QString folder = TestEnv::storage() + QStringLiteral("/CacheSoundAnswer");
        const QString oldPicture = QStringLiteral("upload/a/x0.jpg");
        Data_Exam f = filed("2001", 601);
        if (where == QLatin1String("recorder")) {
            f.AnswerVideo = QStringLiteral("over:900#sound:0#width:1138");
            f.AnswerSound = QStringLiteral("CacheSoundAnswer/20010.mp3");
            TestEnv::writeFile(f.AnswerSound, floats(2));
            // A folder stands where the second clip must be written, while the first clip's path
            // is free. This tests a save that could succeed halfway: 20010.mp3 must still hold its
            // old 2 samples after the failure, so it may not be replaced for good before the other
            // clip is written.
            QVERIFY(QDir().mkpath(folder + QStringLiteral("/20011.mp3")));
            FilingHost::FunFiled({f});
            FilingHost::FunOpen(2, {"2001"});
            QTRY_VERIFY(FilingHost::recorder());
        } else if (where == QLatin1String("editor")) {
            f.AnswerPicture = oldPicture;
            f.AnswerFormula = QStringLiteral("0,p:0,-1,");
            TestEnv::writeFile(oldPicture, Platform::Picture::encodeJpeg(picture(Qt::green)));
            // A plain file named like the answer folder keeps any file from being created below
            // it. The old picture lies under upload/ and can still be read, so the editor opens
            // with it.
            TestEnv::writeFile(QStringLiteral("CacheSoundAnswer"), "not a folder");
            FilingHost::FunFiled({f});
            FilingHost::FunOpen(3, {"2001"});
            QTRY_VERIFY(FilingHost::editor());
            QVERIFY(!FilingHost::editor()->arr_Picture_Shown.value(0).isNull());
            FilingHost::editor()->FunSetRow({"p:0", "s:5"});
        } else {
            pictureAddedThenBack();
            toReasons();
            // Placed after the way through the editor and back, so that the finish is the step
            // that meets the obstacle.
            TestEnv::writeFile(QStringLiteral("CacheSoundAnswer"), "not a folder");
        }
        const QByteArray book = TestEnv::readFile(Var_Main::Local_AllListFile_Address + QStringLiteral("0.xml"));
        const QByteArray unanalysed = TestEnv::readFile(Var_Main::Local_AnalysisListFile_Address);
        // The same finish is run twice, first against the obstacle and then without it. The
        // recorder's data is set anew on each call, so the second run does not depend on what the
        // first left behind. A failed QVERIFY in here leaves only the lambda.
        const auto finish = [&where] {
            if (where == QLatin1String("recorder")) {
                StandInExplainExam *rec = FilingHost::recorder();
                rec->str_Video = QStringLiteral("over:500");
                rec->int_SoundNum = 2;
                rec->arr_Segment = {floats(3), floats(5)};
                rec->arr_Sound_StartTime = {QStringLiteral("0"), QStringLiteral("200")};
                rec->FunSend(QStringLiteral("FunNext"));
            } else if (where == QLatin1String("editor")) {
                FilingHost::editor()->FunSend(QStringLiteral("FunNext"));
            } else {
                QVERIFY(GuiTest::tap(QStringLiteral("btn_Over")));
            }
        };
        finish();
        QVERIFY(GuiTest::waitShown(QStringLiteral("t_Tips")));
        QVERIFY(GuiTest::field(QStringLiteral("t_Tips.txt_Tips"))->text().startsWith(QStringLiteral("保存失败")));
        QCOMPARE(GuiTest::field(QStringLiteral("t_Tips.mc_Btn0.txt_Name"))->text(), QStringLiteral("确 定"));
        // Pending work is let through before the checks, so that a late return, removal or
        // deletion would be seen. The view must still be up, as it holds what the pupil has not
        // saved.
        QVERIFY(TestEnv::settle());
        QVERIFY(FilingHost::arr_Return.isEmpty());
        if (where == QLatin1String("recorder"))
            QVERIFY(!FilingHost::recorder()->boo_Removed);
        else if (where == QLatin1String("editor"))
            QVERIFY(!FilingHost::editor()->boo_Removed);
        else
            QVERIFY(screen());
        QCOMPARE(Var_Main::AnalysisUnUp_Exam_Num, 0);
        QCOMPARE(TestEnv::readFile(Var_Main::Local_AllListFile_Address + QStringLiteral("0.xml")), book);
        QCOMPARE(TestEnv::readFile(Var_Main::Local_AnalysisListFile_Address), unanalysed);
        if (where == QLatin1String("screen")) {
            QCOMPARE(codes(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num), QStringList({"1001"}));
        } else {
            QCOMPARE(inBook("2001").AnswerFormula, f.AnswerFormula);
            QCOMPARE(inBook("2001").AnswerPicture, f.AnswerPicture);
            QCOMPARE(inBook("2001").AnswerSound, f.AnswerSound);
            QCOMPARE(inBook("2001").AnswerVideo, f.AnswerVideo);
        }
        if (where == QLatin1String("recorder"))
            QCOMPARE(TestEnv::readFile(f.AnswerSound), floats(2));
        if (where == QLatin1String("editor"))
            QVERIFY(TestEnv::fileExists(oldPicture));

        // Storage takes it again: the same finish files it, and the old files go only then.
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn0")));
        // The obstacle differs: for the recorder it is a folder and goes with removeRecursively,
        // in the other two cases it is a plain file and goes with QFile::remove, which does not
        // remove folders.
        if (where == QLatin1String("recorder"))
            QVERIFY(QDir(folder + QStringLiteral("/20011.mp3")).removeRecursively());
        else
            QVERIFY(QFile::remove(folder));
        finish();
        QCOMPARE(FilingHost::arr_Return, QStringList({where == QLatin1String("screen") ? "book" : "over"}));
        // Exactly one entry: the failed attempt must not have queued the problem as well. The
        // check needs no waiting, since the upload starts some time after the save.
        QCOMPARE(Var_Main::AnalysisUnUp_Exam_Num, 1);
        if (where == QLatin1String("recorder")) {
            QCOMPARE(inBook("2001").AnswerSound,
                     QStringLiteral("CacheSoundAnswer/20010.mp3,CacheSoundAnswer/20011.mp3"));
            QCOMPARE(TestEnv::readFile(QStringLiteral("CacheSoundAnswer/20011.mp3")), floats(5));
            QCOMPARE(TestEnv::readFile(f.AnswerSound), floats(3));
        } else if (where == QLatin1String("editor")) {
            QCOMPARE(inBook("2001").AnswerPicture, QStringLiteral("CacheSoundAnswer/20010.jpg"));
            QVERIFY(TestEnv::fileExists(QStringLiteral("CacheSoundAnswer/20010.jpg")));
            QTRY_VERIFY(!TestEnv::fileExists(oldPicture));
        } else {
            QCOMPARE(inBook("1001").AnswerPicture, QStringLiteral("CacheSoundAnswer/10010.jpg"));
            QVERIFY(TestEnv::fileExists(QStringLiteral("CacheSoundAnswer/10010.jpg")));
        }
    }

    void theEditorWaitsForThePictures()
    {
        // A picture server that takes its time.
        QTcpServer slow;
        QVERIFY(slow.listen(QHostAddress::LocalHost));
        // Replaces the address set by init for this test. The slash at the end is needed because
        // the picture's path is appended. The server accepts connections but never answers, which
        // keeps the load pending as long as the test wants.
        Var_Main::Address_Picture = QStringLiteral("http://127.0.0.1:%1/").arg(slow.serverPort());
        Data_Exam f = filed("2001", 601);
        f.AnswerPicture = QStringLiteral("upload/a/slow.jpg");
        FilingHost::FunFiled({f});
        FilingHost::FunOpen(1, {"2001"});
        tapReasonStep(QStringLiteral("btn_AddAnswer"));
        QTRY_VERIFY(Basic_Loading::FunIsShown());
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("加载答案图片..."));
        QTRY_VERIFY(slow.hasPendingConnections()); // the picture is asked for and never comes
        // Gives the flow a chance to open the editor too early; without a round of events the
        // count of 0 would say little about waiting.
        QCoreApplication::processEvents();
        QCOMPARE(FilingHost::int_Editors, 0);
        slow.close(); // the load fails: the editor comes, without the picture
        QTRY_VERIFY(slow.hasPendingConnections() || true);
        while (QTcpSocket *s = slow.nextPendingConnection())
            s->abort();
        QTRY_COMPARE_WITH_TIMEOUT(FilingHost::int_Editors, 1, 15000);
        QVERIFY(!Basic_Loading::FunIsShown());
        // The picture that failed still counts, so its place in the answer is kept, as in
        // aPictureThatFailedKeepsItsEntry.
        QCOMPARE(FilingHost::editor()->int_PictureNum_Shown, 1);
    }

    void aCodeThatIsNoFileNameWritesNoFiles()
    {
        // The code would become part of a file name, and its slashes and ".." would lead to other
        // folders. The problem is still filed with its formula, but the picture list stays empty.
        FilingHost::FunUnanalysed({filable("x/../y", 501)});
        FilingHost::FunOpen(0, {"x/../y"});
        tapReasonStep(QStringLiteral("btn_AddAnswer"));
        QTRY_VERIFY(FilingHost::editor());
        FilingHost::editor()->FunSetRow({"p:0"});
        FilingHost::editor()->arr_AnswerPicture = {picture(Qt::blue)};
        FilingHost::editor()->int_AnswerPicture_Num = 1;
        FilingHost::editor()->FunSend(QStringLiteral("FunNext"));
        QCOMPARE(inBook("x/../y").AnswerFormula, QStringLiteral("0,p:0,-1,"));
        QCOMPARE(inBook("x/../y").AnswerPicture, QString());
        // QDir::isEmpty is also true for a folder that does not exist, so this holds whether or
        // not the answer folder was created.
        QVERIFY(QDir(TestEnv::storage() + QStringLiteral("/CacheSoundAnswer")).isEmpty());
    }

    void aNewProblemGoesUpAfterItsProblem()
    {
        // Captured a moment ago: queued for its own upload, no server id yet.
        Data_Exam e = filable("1001", 0);
        e.PictureAddress = QStringLiteral("CachePicture/1001.jpg");
        TestEnv::writeFile(e.PictureAddress, "jpeg");
        FilingHost::FunUnanalysed({e});
        server.upload(QStringLiteral("ct_uploadimgpyp.php"), [](const StandInRequest &) {
            return standInReply(QStringLiteral("upload"),
                                QStringLiteral("<imgid>8</imgid><imgpath>upload/p777.jpg</imgpath>"));
        });
        server.reply(QStringLiteral("user.CT_UplTopic4Undeal"),
                     standInReply(QStringLiteral("user.CT_UplTopic4Undeal"),
                                  QStringLiteral("<id>777</id><createdt>2026-12-26</createdt>")));
        // With no delay before the upload, the missing request further down can be put down to the
        // missing id and not to the timer. The rollback restores the old value when the test ends,
        // also when a failed check returns early.
        const QScopedValueRollback<int> atOnce(Show_Analysis::int_UpStart_Ms, 0);
        FilingHost::FunOpen(0, {"1001"});
        tapReasonStep(QStringLiteral("btn_Over"));
        QCOMPARE(Var_Main::Recently_Exam_Id, QList<QString>({"7"})); // no id, no recent entry yet
        QVERIFY(GuiTest::settle());
        QVERIFY(server.commands(kCmd).isEmpty()); // its upload waits for the problem's id
        QCOMPARE(Var_Main::AnalysisUnUp_Exam_Num, 1);
        // Uploads the problem itself, which the server answers with id 777. That releases the
        // waiting filing: it goes up with this id, the recent list gets its entry now, and the
        // picture's address changes from the local cache to the server's path.
        Net_UpExam::FunStart(QStringLiteral("1001"), {}, {});
        QTRY_COMPARE(server.commands(kCmd).size(), 1);
        QVERIFY(server.commands(kCmd).at(0).text.contains(QStringLiteral("<id>777</id>")));
        QTRY_COMPARE(Var_Main::AnalysisUnUp_Exam_Num, 0);
        QCOMPARE(Var_Main::Recently_Exam_Id.first(), QStringLiteral("777"));
        QCOMPARE(inBook("1001").PictureAddress, QStringLiteral("upload/p777.jpg"));
    }
};

QTEST_MAIN(TestFilingFlow)
#include "tst_filingflow.moc"
