// The practice session on the screen stack against the in-process stand-in: the finish
// panel by form, entry kind and explanation; the attempt's texts; the reports of own
// problems and plan examples with their late replies; a missing picture and "完成" before
// the display stands; codes without records; the explanation's clip wait with its time
// limit, late clips, the player's end, the replay and the back key; the layout after turns
// with the panels' scale; the start panel; leaving once; and the wrong book's road.
#include "GuiTest.h"
#include "SoundProbe.h"
#include "StandIn.h"
#include "TestEnv.h"

#include "Ass/Ass_VoiceClip.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_ProblemFace.h"
#include "Face/Analysis/Face_A_AddAnswer.h"
#include "Face/Face_PlayVideo.h"
#include "Face/Face_Practice.h"
#include "Face/Face_WrongBook.h"
#include "Local/Local_AllListData.h"
#include "Net/Net_UpExamSituation.h"
#include "Platform/Clip.h"
#include "Platform/Clock.h"
#include "Platform/Http.h"
#include "Platform/Stage.h"
#include "Platform/Tween.h"
#include "Platform/SoundOut.h"
#include "Show/Show_Practice.h"
#include "Show/Show_Routes.h"
#include "Show/Show_WrongBook.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"

#include <QBuffer>
#include <QtTest>

namespace {
const QString kReport = QStringLiteral("user.CT_U4Process");
const QString kExplained = QStringLiteral("sanswer:0,3|over:2000#sound:#width:640");

Data_Exam record(const QString &code, int id, const QString &picture = {}, const QString &video = {},
                 const QString &sound = {})
{
    Data_Exam e;
    e.VCode = code;
    e.Id = id;
    e.Subject = 2;
    e.ProblemText = QStringLiteral("计算 12 + 30 = ？（") + code + QStringLiteral("）");
    e.PictureAddress = picture;
    e.AnswerFormula = QStringLiteral("0,s:12,-1,|0,f:1,-1,|0,s:30,-1,|0,f:5,-1,|0,s:42,-1,");
    e.AnswerVideo = video;
    e.AnswerSound = sound;
    e.DoNum = 1;
    return e;
}

QByteArray png(int w, int h, const QColor &c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return out;
}

QStringList shownButtons(Face_Practice *p)
{
    QStringList out;
    for (const char *name :
         {"btn_Video", "btn_Again", "btn_Next", "btn_Master", "btn_UnMaster", "btn_Over", "btn_NextExam"})
        if (Clip *c = p->sprite_Practice->part(QStringLiteral("mc_FinishChoose.") + QLatin1String(name));
            c && c->isVisible())
            out << QLatin1String(name) + QLatin1Char('@') + QString::number(c->x());
    if (p->sprite_Practice->partVisible(QStringLiteral("mc_FinishChoose.mc_Tips")))
        out << QStringLiteral("mc_Tips");
    return out;
}
// The wrong book a session went back to (controllers live under the application).
Show_WrongBook *openedBook()
{
    const auto books =
        QCoreApplication::instance()->findChildren<Show_WrongBook *>(QString(), Qt::FindDirectChildrenOnly);
    return books.isEmpty() ? nullptr : books.last();
}
} // namespace

class TestPractice : public QObject {
    Q_OBJECT
    StandIn server;
    QPointer<Show_Practice> controller;
    QPointer<Show_WrongBook> book;    // the one the session went back to
    int int_Book = 0;                 // practice books opened by the session's exit
    std::function<void()> fun_Failed; // the last book's "failed"

    Face_Practice *open(int entry, const QStringList &codes, const QList<int> &types)
    {
        controller = Show_Practice::FunCreate(entry, int(codes.size()), codes, types, [] {});
        return controller ? controller->FunPractice() : nullptr;
    }
    static Face_A_AddAnswer *editor(Face_Practice *p) { return p->sprite_DoExam; }
    // The editor's "完成", through its drawn button, once its picture is in.
    static bool finish(Face_Practice *p)
    {
        if (!QTest::qWaitFor(
                [p] {
                    return editor(p) && editor(p)->isVisible() && !Basic_Loading::FunIsShown() &&
                           GuiTest::find(QStringLiteral("mc_Control.mc_FinishBtn"));
                },
                5000))
            return false;
        return GuiTest::tap(QStringLiteral("mc_Control.mc_FinishBtn"));
    }
    static void endSlides()
    {
        for (int i = 0; i < 40 && Platform::Tween::runningCount() > 0; ++i) {
            Platform::Clock::setFixed(Platform::Clock::now().addMSecs(300));
            Platform::Stage::instance()->tickNow();
        }
    }
    static bool tapPanel(Face_Practice *p, const char *name)
    {
        endSlides();
        Clip *c = p->sprite_Practice->part(QStringLiteral("mc_FinishChoose.") + QLatin1String(name));
        if (!c || !c->isVisible())
            return false;
        return GuiTest::tapAt(c->sceneBoundingRect().center());
    }
    void setLists()
    {
        Var_Main::All_Exam_Data = {record(QStringLiteral("A"), 11), record(QStringLiteral("B"), 12, {}, kExplained),
                                   record(QStringLiteral("P"), 13, QStringLiteral("pic/p.png")),
                                   record(QStringLiteral("M"), 14, QStringLiteral("pic/missing.png"))};
        Var_Main::All_Exam_Num = int(Var_Main::All_Exam_Data.size());
        Data_Exam x = record(QStringLiteral("X"), 901, {}, kExplained, QStringLiteral("s/x0.mp3,s/x1.mp3"));
        Data_Exam y = record(QStringLiteral("Y"), 902);
        Var_Main::Expand_Exam_Data = {x, y};
        Var_Main::Expand_Exam_Num = 2;
        Var_Main::Recommend_Unit_Num = 1;
        Var_Main::Recommend_Unit_ExamNum = {2};
        Data_Exam px = x, py = y;
        px.DoPass = 1;
        Var_Main::Recommend_Unit_ExamData = {{py, px}};
    }

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        // Only the sounds' lengths, positions and ends count here: none goes to the sound server.
        Platform::TestSoundOut::install();
        QVERIFY(server.start());
    }
    void init()
    {
        TestEnv::freshCase(server);
        Platform::HttpClient::setTimeoutMs(5000);
        Net_UpExamSituation::FunDropHeld();
        Var_Net::Reset();
        Var_Basic::User_Id = 57;
        Var_Basic::User_Session = QStringLiteral("session-57");
        Var_Main::Address_Picture = server.origin() + QStringLiteral("/own/");
        Var_Main::Address_Sound = server.origin() + QStringLiteral("/ownsound/");
        Var_Main::Address_ExpandPicture = server.origin() + QStringLiteral("/ctimg/");
        Var_Main::Address_ExpandSound = server.origin() + QStringLiteral("/ctmp3/");
        Var_Main::PracticeBook_Subject = 2;
        setLists();
        server.serve(QStringLiteral("/own/pic/p.png"), png(300, 200, Qt::darkCyan), "image/png");
        server.serve(QStringLiteral("/own/pic/missing.png"),
                     [](const StandInRequest &) { return StandIn::Raw("", "text/plain", 404); });
        const QByteArray mp3 = SoundProbe::mp3(SoundProbe::tone(0.2, 800, 0.3));
        for (const char *path : {"/ctmp3/s/x0.mp3", "/ctmp3/s/x1.mp3"})
            server.serve(QLatin1String(path), mp3, "audio/mpeg");
        server.reply(kReport, standInReply(kReport, QStringLiteral("<rst3>3</rst3><daytimes>2</daytimes>")));
        int_Book = 0;
        fun_Failed = nullptr;
        Show_Routes::PracticeMathBook = [this](std::function<void()> remove, std::function<void()> failed) {
            ++int_Book;
            fun_Failed = std::move(failed);
            Q_UNUSED(remove);
        };
        Show_Routes::PracticeOtherBook = [this](std::function<void()>) {
            ++int_Book;
            fun_Failed = nullptr; // opens at once: never gives up
        };
        Face_Practice::int_ClipWait_Limit_Ms = 30000;
        Platform::Clock::setFixed(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        GuiTest::startStage(QSize(720, 1280));
    }
    void cleanup()
    {
        if (controller)
            controller->FunRemove();
        if (book)
            book->FunRemove();
        QVERIFY(TestEnv::settle());
        Platform::Clock::setFixed(std::nullopt);
        GuiTest::stopApp();
    }

    // ------------------------------------------------------------ the finish panel

    void finishPanel_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("own, no explanation") << 0 << QStringList{QStringLiteral("A")} << QList<int>{0}
                                             << QStringList{"btn_Next@-255", "btn_Master@105", "btn_UnMaster@-75"};
        QTest::newRow("own, explanation")
            << 1 << QStringList{QStringLiteral("B")} << QList<int>{0}
            << QStringList{"btn_Video@-345", "btn_Next@-165", "btn_Master@195", "btn_UnMaster@15"};
        // The panel is 840 units wide in portrait: end at 30 - 420.
        QTest::newRow("explained, last") << 2 << QStringList{QStringLiteral("X")} << QList<int>{1}
                                         << QStringList{"btn_Video@15", "btn_Over@-390", "mc_Tips"};
        QTest::newRow("explained, more follow, no explanation")
            << 2 << QStringList{QStringLiteral("Y"), QStringLiteral("X")} << QList<int>{1, 1}
            << QStringList{"btn_NextExam@-390"};
    }
    void finishPanel()
    {
        QFETCH(int, entry);
        QFETCH(QStringList, codes);
        QFETCH(QList<int>, types);
        QFETCH(QStringList, buttons);
        Face_Practice *p = open(entry, codes, types);
        QVERIFY(p);
        QVERIFY(finish(p));
        QTRY_VERIFY(p->int_HasShow_UserAnswer);
        QCOMPARE(shownButtons(p), buttons);
        endSlides();
        Clip *panel = p->sprite_Practice->part(QStringLiteral("mc_FinishChoose"));
        QCOMPARE(panel->y(), Var_Basic::Screen_ShowHeight - 100 * 640.0 / 840.0);
        // The hint beside "看讲解" points at it from the side: its pointer is not under it.
        if (buttons.contains(QStringLiteral("mc_Tips")))
            QVERIFY(panel->part(QStringLiteral("mc_Tips"))->sceneBoundingRect().left() >=
                    panel->part(QStringLiteral("btn_Video"))->sceneBoundingRect().right());
    }

    // ------------------------------------------------------------ the attempt

    // Two rows, only the second with boxes; a deleted drawing between two kept ones.
    void attemptTexts()
    {
        Face_Practice *p = open(0, {QStringLiteral("A")}, {0});
        QVERIFY(p);
        QTRY_VERIFY(editor(p) && editor(p)->isVisible());
        Face_A_AddAnswer *e = editor(p);
        e->FunAddBox(1, 0, QStringLiteral("s:5"), QStringLiteral("-1"), QString());
        e->FunAddBox(1, 1, QStringLiteral("f:1"), QStringLiteral("-1"), QStringLiteral("备注"));
        e->int_AnswerDraw_Num = 3;
        e->arr_AnswerDraw = {QStringLiteral("0|4|1|1,1,2,2|0"), QString(), QStringLiteral("2|4|1|3,3,4,4|0")};
        const QString formula = Face_Practice::FunAttemptFormula(*e);
        QVERIFY(!formula.isEmpty());
        for (const QString &item : formula.split(QLatin1Char('|')))
            QVERIFY2(item.startsWith(QLatin1String("1,")), qPrintable(formula));
        QVERIFY(finish(p));
        QCOMPARE(p->obj_Answer_Data.answerdraw, QStringLiteral("0|4|1|1,1,2,2|0#2|4|1|3,3,4,4|0"));
        QCOMPARE(p->obj_Answer_Data.answerformula, formula);
        QVERIFY(p->movie_UserAnswer && p->movie_UserAnswer->isVisible());
    }

    // Nothing entered: both texts empty, the report sends them empty and no pictures.
    void emptyAttemptReported()
    {
        Face_Practice *p = open(0, {QStringLiteral("A")}, {0});
        QVERIFY(finish(p));
        QCOMPARE(p->obj_Answer_Data.answerformula, QString());
        QCOMPARE(p->obj_Answer_Data.answerdraw, QString());
        QVERIFY(tapPanel(p, "btn_UnMaster"));
        QTRY_COMPARE(server.commands(kReport).size(), 1);
        const QString text = server.commands(kReport).at(0).text;
        QVERIFY2(text.contains(QLatin1String("<pass>0</pass>")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("<sys>0</sys>")), qPrintable(text));
        QCOMPARE(server.hits(QStringLiteral("/ct_uploadimg4explain.php")), 0);
    }

    // ------------------------------------------------------------ reports

    // Mastered on the last own problem: the session leaves at once; the late reply sets DoPass
    // to rst3 and writes the list files again.
    void masteredOwnProblemAfterLeaving()
    {
        server.hold(kReport);
        Face_Practice *p = open(0, {QStringLiteral("A")}, {0});
        QVERIFY(finish(p));
        QVERIFY(tapPanel(p, "btn_Master"));
        QTRY_VERIFY(!controller); // the wrong book took the session away
        book = openedBook();
        QTRY_COMPARE(server.heldCount(), 1);
        QCOMPARE(Var_Main::All_Exam_Data.at(0).DoPass, 0);
        server.release(0);
        QTRY_COMPARE(Var_Main::All_Exam_Data.at(0).DoPass, 3);
        Var_Main::All_Exam_Data[0].DoPass = 0;
        Local_AllListData::FunGet();
        QCOMPARE(Var_Main::All_Exam_Data.at(0).DoPass, 3);
    }

    // Not mastered on a plan example: the example's DoPass in the plan becomes 0, nothing is
    // written, and no own record is touched; the report names sys 1.
    void exampleReportInMemoryOnly()
    {
        Face_Practice *p = open(1, {QStringLiteral("X"), QStringLiteral("Y")}, {1, 1});
        QVERIFY(finish(p));
        QVERIFY(tapPanel(p, "btn_UnMaster"));
        QTRY_COMPARE(Var_Main::Recommend_Unit_ExamData.at(0).at(1).DoPass, 0);
        const QString text = server.commands(kReport).at(0).text;
        QVERIFY2(text.contains(QLatin1String("<sys>1</sys>")) && text.contains(QLatin1String("901")), qPrintable(text));
        QVERIFY(TestEnv::settle());
        QCOMPARE(Var_Main::All_Exam_Data.at(0).DoPass, 0);
        QCOMPARE(Var_Main::Expand_Exam_Data.at(0).DoPass, 0);
        QVERIFY(!TestEnv::fileExists(QStringLiteral("AllListData0.xml")));
        QCOMPARE(p->int_NowShow_Exam, 1); // on to Y
        QCOMPARE(p->str_Exam_VCode, QStringLiteral("Y"));
    }

    // A refused report changes no DoPass and shows nothing.
    void refusedReport()
    {
        server.reply(kReport, standInReply(kReport, {}, 0));
        Face_Practice *p = open(0, {QStringLiteral("A"), QStringLiteral("B")}, {0, 0});
        QVERIFY(finish(p));
        QVERIFY(tapPanel(p, "btn_Master"));
        QTRY_COMPARE(server.commands(kReport).size(), 1);
        QVERIFY(TestEnv::settle());
        QCOMPARE(Var_Main::All_Exam_Data.at(0).DoPass, 0);
        QVERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(p->str_Exam_VCode, QStringLiteral("B"));
    }

    // ------------------------------------------------------------ pictures and records

    // A picture that does not load: the display stands without it (text only, layout type
    // 1, picture width 0), and the attempt and the finish panel come all the same.
    void missingPicture()
    {
        Face_Practice *p = open(0, {QStringLiteral("M")}, {0});
        QTRY_VERIFY(p->int_HasShow_Exam);
        QCOMPARE(p->int_Show_Type, 1);
        QVERIFY(p->movie_Problem->movie_Picture == nullptr || p->movie_Problem->FunPictureWidth() == 0);
        QTRY_VERIFY(!Basic_Loading::FunIsShown());
        QVERIFY(finish(p));
        QVERIFY(p->int_HasShow_UserAnswer);
        QVERIFY(p->sprite_Practice->partVisible(QStringLiteral("mc_FinishChoose")));
    }

    // "完成" while the picture still loads: the attempt and the panel follow the display.
    void finishBeforeTheDisplay()
    {
        Face_Practice *p = open(0, {QStringLiteral("A")}, {0});
        QTRY_VERIFY(editor(p) && editor(p)->isVisible());
        // The same problem again, now with a picture held back by the server.
        server.hold(QStringLiteral("/own/pic/p.png"));
        controller->FunRemove();
        QTRY_VERIFY(!controller);
        p = open(0, {QStringLiteral("P")}, {0});
        QTRY_VERIFY(server.heldCount() >= 1);
        QVERIFY(!p->int_HasShow_Exam);
        p->sprite_DoExam->dispatch(Basic_Events::FunNext);
        QVERIFY(!p->int_HasShow_UserAnswer);
        QVERIFY(!p->sprite_Practice->partVisible(QStringLiteral("mc_FinishChoose")));
        for (int i = 0; i < server.heldCount(); ++i)
            server.release(i);
        QTRY_VERIFY(p->int_HasShow_UserAnswer);
        QVERIFY(p->movie_Problem->FunPictureWidth() > 0);
        QVERIFY(p->sprite_Practice->partVisible(QStringLiteral("mc_FinishChoose")));
    }

    // Codes without records are passed over; when none is left the session is left.
    void codesWithoutRecords()
    {
        Face_Practice *p = open(1, {QStringLiteral("gone"), QStringLiteral("A"), QStringLiteral("gone2")}, {0, 0, 0});
        QVERIFY(p);
        QCOMPARE(p->str_Exam_VCode, QStringLiteral("A"));
        QCOMPARE(p->int_NowShow_Exam, 1);
        QVERIFY(finish(p));
        QVERIFY(tapPanel(p, "btn_Next"));
        QCOMPARE(int_Book, 1);
        QVERIFY(server.commands(kReport).isEmpty());
        controller->FunRemove();
        open(1, {QStringLiteral("gone")}, {1});
        QCOMPARE(int_Book, 2);
    }

    // ------------------------------------------------------------ leaving once

    void leavesOnce()
    {
        Face_Practice *p = open(1, {QStringLiteral("A")}, {0});
        QTRY_VERIFY(editor(p) && editor(p)->isVisible());
        GuiTest::back();
        QVERIFY(GuiTest::tapAt(p->sprite_Practice->part(QStringLiteral("btn_Exit"))->sceneBoundingRect().center()));
        p->FunExit();
        QCOMPARE(int_Book, 1);
        QVERIFY(fun_Failed);
        fun_Failed(); // the book's fetch failed: the session stays and answers again
        QVERIFY(controller);
        p->FunExit();
        QCOMPARE(int_Book, 2);
    }

    // ------------------------------------------------------------ the explanation

    // Clips still loading: the busy overlay until both are in, then the player with both as
    // loaded sounds; back closes only the player, the display and the answer-form panel come
    // back, and the next back leaves.
    void clipWaitThenPlayer()
    {
        server.hold(QStringLiteral("/ctmp3/s/x1.mp3"));
        Face_Practice *p = open(2, {QStringLiteral("X")}, {1});
        QVERIFY(finish(p));
        QTRY_COMPARE(server.heldCount(), 1);
        QVERIFY(tapPanel(p, "btn_Video"));
        QVERIFY(p->FunClipWaiting());
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("加载资源中..."));
        Platform::Stage::instance()->tickNow();
        QVERIFY(!p->sprite_Video);
        server.release(0);
        QTRY_VERIFY(p->FunClipsReady());
        Platform::Stage::instance()->tickNow();
        QVERIFY(p->sprite_Video);
        QVERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(p->sprite_Video->arr_AnswerSound_Type, (QList<int>{1, 1}));
        QVERIFY(!p->sprite_Video->arr_AnswerSound.at(1).isEmpty());
        QVERIFY(!p->int_HasShow_Exam);
        GuiTest::back();
        QVERIFY(!p->sprite_Video);
        QVERIFY(p->int_HasShow_Exam && p->int_HasShow_UserAnswer);
        QCOMPARE(shownButtons(p), (QStringList{"btn_Video@15", "btn_Over@-390", "mc_Tips"}));
        QCOMPARE(int_Book, 0);
        GuiTest::back();
        QCOMPARE(int_Book, 1);
    }

    // Clips by problem kind: an own clip held on the device is read at once, one larger than
    // a recorded segment is handed over as none; a plan example's clip of the same path is
    // always loaded from the plan's voice base, never read from the device.
    void clipSources_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<int>("fetched");
        QTest::newRow("own, held") << 0 << qint64(4000) << 0 << true << 0;
        QTest::newRow("own, oversized") << 0 << Ass_VoiceClip::kMaxClipBytes + 1 << 1 << false << 0;
        QTest::newRow("example") << 1 << qint64(4000) << 1 << true << 1;
    }
    void clipSources()
    {
        QFETCH(int, type);
        QFETCH(qint64, bytes);
        QFETCH(int, kind);
        QFETCH(bool, loaded);
        QFETCH(int, fetched);
        const QString path = QStringLiteral("s/x0.mp3");
        TestEnv::writeFile(path, QByteArray(bytes, '\x01'));
        Data_Exam e = record(QStringLiteral("K"), 31, {}, kExplained, path);
        (type == 0 ? Var_Main::All_Exam_Data : Var_Main::Expand_Exam_Data).append(e);
        if (type == 0)
            Var_Main::All_Exam_Num = int(Var_Main::All_Exam_Data.size());
        else
            Var_Main::Expand_Exam_Num = int(Var_Main::Expand_Exam_Data.size());
        Face_Practice *p = open(type == 0 ? 0 : 2, {QStringLiteral("K")}, {type});
        QTRY_VERIFY(p->FunClipsReady());
        QCOMPARE(p->arr_AnswerSound_Type, QList<int>{kind});
        QCOMPARE(!p->arr_AnswerSound.at(0).isEmpty(), loaded);
        QCOMPARE(server.hits(QStringLiteral("/ctmp3/s/x0.mp3")), fetched);
        QCOMPARE(server.hits(QStringLiteral("/ownsound/s/x0.mp3")), 0);
    }

    // A clip that never comes: the wait ends at the time limit, the player opens with it as
    // none; its late result is dropped.
    void clipWaitTimeLimit()
    {
        server.hold(QStringLiteral("/ctmp3/s/x1.mp3"));
        Face_Practice::int_ClipWait_Limit_Ms = 1000;
        Face_Practice *p = open(2, {QStringLiteral("X")}, {1});
        QVERIFY(finish(p));
        QTRY_COMPARE(p->int_AnswerSound_NowLoader, 1);
        QVERIFY(tapPanel(p, "btn_Video"));
        QVERIFY(p->FunClipWaiting());
        Platform::Stage::instance()->tickNow();
        QVERIFY(!p->sprite_Video);
        Platform::Clock::setFixed(Platform::Clock::now().addMSecs(1000));
        Platform::Stage::instance()->tickNow();
        QVERIFY(p->sprite_Video);
        QVERIFY(!Basic_Loading::FunIsShown());
        QVERIFY(!p->sprite_Video->arr_AnswerSound.at(0).isEmpty());
        QVERIFY(p->sprite_Video->arr_AnswerSound.at(1).isEmpty());
    }

    // Played to the end: the replay form over the player, which keeps the back key; replay
    // starts again from 0 with the first clip.
    void endAndReplay()
    {
        Face_Practice *p = open(1, {QStringLiteral("B")}, {0});
        QVERIFY(finish(p));
        QVERIFY(tapPanel(p, "btn_Video"));
        QVERIFY(p->sprite_Video);
        Platform::Clock::setFixed(Platform::Clock::now().addMSecs(2500));
        Platform::Stage::instance()->tickNow();
        QTRY_COMPARE(shownButtons(p),
                     (QStringList{"btn_Again@-345", "btn_Next@-165", "btn_Master@195", "btn_UnMaster@15"}));
        Clip *screen = p->sprite_Video->sprite_Video;
        for (const char *name : {"mc_PlayBtn", "mc_PlayControl", "mc_ShowControlBtn"})
            QVERIFY2(!screen->part(QLatin1String(name))->isVisible(), name);
        QVERIFY(tapPanel(p, "btn_Again"));
        QCOMPARE(p->sprite_Video->int_NowSound_Play, 0);
        QVERIFY(p->sprite_Video->int_Play_Time < 100);
        QVERIFY(screen->part(QStringLiteral("mc_PlayControl"))->isVisible());
        QVERIFY(!p->sprite_Practice->partVisible(QStringLiteral("mc_FinishChoose")));
        GuiTest::back(); // the player only
        QVERIFY(!p->sprite_Video);
        QVERIFY(controller && !controller->FunLeaving());
    }

    // A clip result that comes after the session moved to the next problem is dropped.
    void lateClipDropped()
    {
        server.hold(QStringLiteral("/ctmp3/s/x0.mp3"));
        Face_Practice *p = open(2, {QStringLiteral("X"), QStringLiteral("X")}, {1, 1});
        QTRY_COMPARE(server.heldCount(), 1);
        QVERIFY(finish(p));
        QVERIFY(tapPanel(p, "btn_NextExam"));
        QCOMPARE(p->int_NowShow_Exam, 1);
        QTRY_COMPARE(server.heldCount(), 2);
        server.release(0);
        QVERIFY(TestEnv::settle());
        QCOMPARE(p->int_AnswerSound_NowLoader, 0);
        server.release(1);
        QTRY_COMPARE(p->int_AnswerSound_NowLoader, 2);
    }

    // ------------------------------------------------------------ layout

    // Portrait: the attempt above the reference answer, the panels at 640/840 with an 840
    // back; landscape with layout type 1: side by side, scale undone, back as wide as the
    // screen; back to portrait again.
    void turns()
    {
        Face_Practice *p = open(0, {QStringLiteral("P")}, {0});
        QVERIFY(finish(p));
        QTRY_VERIFY(p->int_HasShow_UserAnswer);
        endSlides();
        Clip *panel = p->sprite_Practice->part(QStringLiteral("mc_FinishChoose"));
        QCOMPARE(panel->scaleXValue(), 640.0 / 840.0);
        QCOMPARE(panel->part(QStringLiteral("mc_Back"))->width(), 840.0);
        QVERIFY(p->movie_Answer->y() > p->movie_UserAnswer->y() + p->movie_UserAnswer->num_Answer_ShowHeight);
        QCOMPARE(p->movie_Answer->x(), 20.0);
        GuiTest::screenshot(QStringLiteral("practice-portrait"));

        Platform::Stage::instance()->resizeStage(QSize(1280, 720));
        Basic_Parents::FunChangeScreen(1280, 720);
        QCOMPARE(Var_Basic::Screen_Direction, 1);
        const double W = Var_Basic::Screen_ShowWidth;
        QCOMPARE(panel->scaleXValue(), 1.0);
        QCOMPARE(panel->part(QStringLiteral("mc_Back"))->width(), W);
        QCOMPARE(panel->x(), W / 2);
        QCOMPARE(panel->y(), Var_Basic::Screen_ShowHeight - 100);
        if (p->int_Show_Type == 1) {
            QCOMPARE(p->movie_Answer->x(), W / 2 + 20);
            QCOMPARE(p->movie_Answer->y(), p->movie_UserAnswer->y());
        } else {
            QVERIFY(p->movie_Answer->y() > p->movie_UserAnswer->y());
        }
        QVERIFY(p->sprite_DoExam && !p->sprite_DoExam->isVisible());
        GuiTest::screenshot(QStringLiteral("practice-landscape"));

        Platform::Stage::instance()->resizeStage(QSize(720, 1280));
        Basic_Parents::FunChangeScreen(720, 1280);
        QCOMPARE(panel->scaleXValue(), 640.0 / 840.0);
        QCOMPARE(panel->part(QStringLiteral("mc_Back"))->width(), 840.0);
        QCOMPARE(p->movie_Answer->x(), 20.0);
    }

    // Entry kind 2: the start panel slides in with each problem; a tap during the slide does
    // not count, the first tap after it slides the panel out.
    void startPanel()
    {
        Face_Practice *p = open(2, {QStringLiteral("Y")}, {1});
        Clip *start = p->sprite_Practice->part(QStringLiteral("mc_StartChoose"));
        QVERIFY(start->isVisible());
        QVERIFY(!p->FunStartWaiting());
        GuiTest::tapAt(QPointF(10, 300));
        endSlides();
        QVERIFY(p->FunStartWaiting());
        QVERIFY(start->isVisible());
        GuiTest::screenshot(QStringLiteral("practice-start"));
        GuiTest::tapAt(QPointF(10, 300));
        QVERIFY(!p->FunStartWaiting());
        endSlides();
        QVERIFY(!start->isVisible());
    }

    // ------------------------------------------------------------ the wrong book's road

    void wrongBookRoad()
    {
        Var_Main::WrongBook_Subject = 2;
        QPointer<Show_WrongBook> first = Show_WrongBook::FunCreate([] {});
        QVERIFY(first);
        Show_Routes::Practice(0, 1, {QStringLiteral("A")}, {0}, first->FunRemoveCallback());
        QTRY_VERIFY(!first);
        QVERIFY(GuiTest::find(QStringLiteral("face_Practice")) ||
                GuiTest::find(QStringLiteral("mc_Control.mc_FinishBtn")));
        GuiTest::back();
        QTRY_VERIFY((book = openedBook()));
        QVERIFY(book->FunBook());
    }
};

QTEST_MAIN(TestPractice)
#include "tst_practice.moc"
