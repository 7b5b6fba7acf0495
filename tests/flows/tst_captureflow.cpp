// The capture flow from the main screen's buttons to the saved problems, driven through the
// named parts with made pictures: the batch preview, the crop controller's shots, the cover
// step's saves and the end of a batch with its uploads against the stand-in.
#include "AppStart.h"
#include "GuiTest.h"
#include "StandIn.h"
#include "TestEnv.h"

#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_ProblemFace.h"
#include "Basic/Basic_SavePicture.h"
#include "Face/Picture/Face_P_Cut.h"
#include "Face/Picture/Face_P_CutShow.h"
#include "Face/Picture/Face_P_Handle.h"
#include "Local/Local_AnalysisListData.h"
#include "Local/Local_UnUpData.h"
#include "Net/Net_UpExam.h"
#include "Platform/Http.h"
#include "Platform/Picture.h"
#include "Platform/PictureSource.h"
#include "Platform/Storage.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"
#include "Var/Var_Picture.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QtTest>

using Platform::TestPictureSource;

namespace {
QImage photo(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    QPainter p(&img);
    p.fillRect(w / 4, h / 3, w / 2, h / 3, Qt::white);
    return img;
}

template <class View>
View *top(const char *drawn)
{
    Clip *c = GuiTest::clip(QString::fromLatin1(drawn));
    return c ? qobject_cast<View *>(c->parentObject()) : nullptr;
}

QStringList codes(const QList<Data_Exam> &list, int num)
{
    QStringList out;
    for (int i = 0; i < num; ++i)
        out << list.at(i).VCode;
    return out;
}
} // namespace

class TestCaptureFlow : public QObject {
    Q_OBJECT
    StandIn server;
    TestPictureSource *source = nullptr;

    int uploads() const { return server.hits(server.scriptFolder() + QStringLiteral("/ct_uploadimgpyp.php")); }
    // The cover step of the crop view's result: a box, then the finish.
    static Face_P_Handle *cover() { return top<Face_P_Handle>("p_Handle"); }
    static Face_P_Cut *crop() { return top<Face_P_Cut>("p_Cut"); }

    // From the main screen's camera button: a batch of shots (all but the first in blue),
    // on to the crop view with a subject chosen, then to the cover view.
    bool batch(int shots)
    {
        source->arr_Queued = {TestPictureSource::image(photo(300, 200, Qt::red))};
        if (!GuiTest::tap(QStringLiteral("f_Main.mc_PatBtn")) || !GuiTest::waitShown(QStringLiteral("p_Preview")))
            return false;
        for (int i = 1; i < shots; ++i) {
            source->arr_Queued = {TestPictureSource::image(photo(300, 200, Qt::blue))};
            GuiTest::tap(QStringLiteral("p_Preview.mc_PatPictureBtn"));
            if (!GuiTest::waitFor([i] { return Var_Picture::Pat_Num == i + 1; }))
                return false;
        }
        return true;
    }
    bool toCrop(int subject)
    {
        return GuiTest::tap(QStringLiteral("p_Preview.mc_HandlePictureBtn")) &&
               GuiTest::waitShown(QStringLiteral("p_Cut")) &&
               GuiTest::tap(QStringLiteral("mc_ChooseSubject.mc_Subject") + QString::number(subject));
    }
    static bool toCover()
    {
        return GuiTest::tap(QStringLiteral("p_Cut.mc_YesBtn")) && GuiTest::waitShown(QStringLiteral("p_Handle"));
    }
    // From the main screen: three shots, the second cut and covered.
    bool secondOfThree()
    {
        if (!AppStart::mainScreen() || !batch(3))
            return false;
        Var_Picture::Pat_NowShow = 1;
        return toCrop(1) && toCover();
    }

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        QVERIFY(server.start());
    }
    void init()
    {
        TestEnv::freshStorage();
        QVERIFY(AppStart::serve(server));
        Platform::HttpClient::setTimeoutMs(5000);
        source = TestPictureSource::install();
        Var_Picture::Reset();
    }
    void cleanup()
    {
        GuiTest::stopApp();
        Platform::PictureSource::setForTests(nullptr);
    }

    void cancellingTheCameraLeavesTheMainScreen()
    {
        QVERIFY(AppStart::mainScreen());
        source->arr_Queued = {TestPictureSource::cancel()};
        QVERIFY(GuiTest::tap(QStringLiteral("f_Main.mc_PatBtn")));
        QTRY_COMPARE(source->arr_Opened.size(), 1);
        QVERIFY(TestEnv::settle());
        QVERIFY(GuiTest::shown(QStringLiteral("f_Main")));
        QVERIFY(!GuiTest::shown(QStringLiteral("p_Preview")));
        QCOMPARE(Var_Picture::Pat_Num, 0);
        QVERIFY(!TestEnv::fileExists(QStringLiteral("Picture/Pat0.jpg")));
    }

    void previewInLandscape()
    {
        QVERIFY(AppStart::mainScreen(QSize(1280, 720)));
        source->arr_Queued = {TestPictureSource::image(photo(4000, 1000, Qt::darkCyan))};
        QVERIFY(GuiTest::tap(QStringLiteral("f_Main.mc_PatBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("p_Preview")));
        // A wide picture fills the area from x 130: the buttons shrink to 130/160 of their size.
        const double H = Var_Basic::Screen_ShowHeight, W = Var_Basic::Screen_ShowWidth;
        Clip *add = GuiTest::clip(QStringLiteral("p_Preview.mc_PatPictureBtn"));
        Clip *next = GuiTest::clip(QStringLiteral("p_Preview.mc_HandlePictureBtn"));
        QCOMPARE(add->scaleXValue(), 0.8125);
        QCOMPARE(add->pos(), QPointF(65, H - 101.5625));
        QCOMPARE(next->pos(), QPointF(W - 65, H - 101.5625));
        QCOMPARE(add->currentFrame(), 1);
        GuiTest::screenshot(QStringLiteral("preview-landscape"));
    }

    void wholeRoad()
    {
        QVERIFY(AppStart::mainScreen());
        // Two shots from the camera, the second cropped from two pieces, filtered and covered.
        source->arr_Queued = {TestPictureSource::image(photo(1600, 1200, Qt::red))};
        QVERIFY(GuiTest::tap(QStringLiteral("f_Main.mc_PatBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("p_Preview")));
        QCOMPARE(Var_Picture::Pat_Type, 1);
        QCOMPARE(GuiTest::field(QStringLiteral("mc_PatPictureBtn.txt_Wide"))->text(), QStringLiteral("再拍一张"));
        GuiTest::screenshot(QStringLiteral("preview-portrait"));
        source->arr_Queued = {TestPictureSource::image(photo(1200, 1600, Qt::blue))};
        QVERIFY(GuiTest::tap(QStringLiteral("p_Preview.mc_PatPictureBtn")));
        QTRY_COMPARE(Var_Picture::Pat_Num, 2);
        QCOMPARE(Var_Picture::Pat_NowShow, 1);
        QTRY_VERIFY(TestEnv::fileExists(QStringLiteral("Picture/Pat1.jpg")));
        QCOMPARE(Platform::Picture::decode(TestEnv::readFile(QStringLiteral("Picture/Pat0.jpg"))).size(),
                 QSize(1600, 1200));

        QVERIFY(GuiTest::tap(QStringLiteral("p_Preview.mc_HandlePictureBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("p_Cut")));
        QVERIFY(GuiTest::shown(QStringLiteral("p_Cut.mc_UpPicture")));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_ChooseSubject.mc_Subject2"))); // 英语
        QCOMPARE(Var_Picture::Pat_Subject, 3);
        source->arr_Queued = {TestPictureSource::image(photo(800, 600, Qt::darkGreen))};
        QVERIFY(GuiTest::tap(QStringLiteral("p_Cut.mc_ContinueBtn")));
        QTRY_COMPARE(crop()->int_Picture_Num, 2);
        QVERIFY(GuiTest::tap(QStringLiteral("p_Cut.mc_YesBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("p_CutShow")));
        QVERIFY(GuiTest::tap(QStringLiteral("p_CutShow.mc_YesBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("p_Handle")));
        const QImage stitched = cover()->bitmap_Picture;
        QCOMPARE(stitched.width(), 1200); // the widest cut
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Btn.mc_CoverBox")));
        cover()->FunAssExamData();
        const QString marks = cover()->str_Now_HiddenAnswer;
        QVERIFY(marks.startsWith(QLatin1Char('#')));
        GuiTest::screenshot(QStringLiteral("cover-in-flow"));

        // "结 束" while shot 0 waits: the prompt, then both are saved and uploaded.
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Btn.mc_OverBtn")));
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn1")));
        // The batch ends in the book of its subject, on the unanalysed group.
        QVERIFY(GuiTest::waitShown(QStringLiteral("face_WrongBook"), 10000));
        QCOMPARE(Var_Main::WrongBook_Subject, 3);
        QCOMPARE(Var_Main::WrongBook_ShowType, 0);
        QVERIFY(!Basic_Loading::FunIsShown());
        QTRY_COMPARE(uploads(), 2);
        QTRY_COMPARE(Var_Main::UnUp_Exam_Num, 0);     // both went up
        QCOMPARE(Var_Main::AnalysisList_Exam_Num, 3); // the stand-in's own one stays last
        const Data_Exam whole = Var_Main::AnalysisList_Exam_Data.at(0),
                        covered = Var_Main::AnalysisList_Exam_Data.at(1);
        QCOMPARE(covered.HiddenAnswer, marks);
        QCOMPARE(whole.HiddenAnswer, QString());
        for (const Data_Exam &e : {whole, covered}) {
            QCOMPARE(e.Subject, 3);
            QCOMPARE(e.PictureWidth, 640.0);
            QVERIFY(e.Id > 0);
            QVERIFY(e.PictureAddress.startsWith(QStringLiteral("upload/new")));
            QVERIFY(TestEnv::fileExists(e.PictureAddress));
        }
        QCOMPARE(Platform::Picture::decode(TestEnv::readFile(whole.PictureAddress)).size(), QSize(1600, 1200));
        QCOMPARE(Platform::Picture::decode(TestEnv::readFile(covered.PictureAddress)).width(), 1200);
        // The shots are gone; the book lists the new problems, all ticked for filing.
        QVERIFY(!TestEnv::fileExists(QStringLiteral("Picture/Pat0.jpg")));
        QVERIFY(!TestEnv::fileExists(QStringLiteral("Picture/Pat1.jpg")));
        QVERIFY(GuiTest::texts(QStringLiteral("face_WrongBook")).contains(QStringLiteral("英语")));
        QVERIFY(GuiTest::texts(QStringLiteral("face_WrongBook")).contains(QStringLiteral("已选 3 题")));
        // The problem view draws the covered problem with its box over the saved picture.
        Basic_ProblemFace view;
        view.FunShow(Platform::Picture::decode(TestEnv::readFile(covered.PictureAddress)), covered.HiddenAnswer,
                     covered.ProblemText, 640);
        QCOMPARE(view.movie_CoverBox->childItems().size(), 1);
        QCOMPARE(view.movie_Picture->width(), 640.0);
        view.FunRemove();
        const auto filed = server.commands(QStringLiteral("user.CT_UplTopic4Undeal"));
        QCOMPARE(filed.size(), 2);
        QVERIFY(filed.at(0).text.contains(QStringLiteral("<imgdeal>") + marks + QStringLiteral("</imgdeal>")));
        QVERIFY(filed.at(0).text.contains(QStringLiteral("<course>3</course>")));
    }

    // "确定" on one piece opens the cover view while the full-size cut is still being made:
    // it is laid out at the cut's own size, and the problem is saved with the whole cut, also
    // when "结 束" comes before the cut is there.
    void coverOpensWhileTheCutIsMadeAndSavesItWhole()
    {
        QVERIFY(AppStart::mainScreen());
        source->arr_Queued = {TestPictureSource::image(photo(3200, 2400, Qt::red))};
        QVERIFY(GuiTest::tap(QStringLiteral("f_Main.mc_PatBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("p_Preview")));
        QVERIFY(toCrop(1));
        const QSize cut = crop()->obj_Frame.FunCutRect().size(); // the cut at the picture's own size
        QVERIFY(cut.width() == 3200);
        QVERIFY(toCover());
        QCOMPARE(cover()->size_Picture, cut);
        const double laidOut = cover()->num_Picture_Width;
        cover()->FunAddBox();
        cover()->OverBtn(); // no shot waits: the batch ends at once
        QVERIFY(GuiTest::waitShown(QStringLiteral("face_WrongBook"), 10000));
        QTRY_COMPARE(Var_Main::UnUp_Exam_Num, 0);
        const Data_Exam saved = Var_Main::AnalysisList_Exam_Data.at(0);
        const QImage stored = Platform::Picture::decode(TestEnv::readFile(saved.PictureAddress));
        QCOMPARE(stored.size(), cut);
        QVERIFY(laidOut > 500); // the fitted width, not the small stand-in's
        QVERIFY(!saved.HiddenAnswer.isEmpty());
    }

    void exitAfterThreeShotsDeletesThem()
    {
        QVERIFY(AppStart::mainScreen());
        source->boo_Library = true;
        source->arr_Queued = {TestPictureSource::image(photo(300, 200, Qt::red))};
        QVERIFY(GuiTest::tap(QStringLiteral("f_Main.mc_PictureBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("p_Preview")));
        QCOMPARE(GuiTest::field(QStringLiteral("mc_PatPictureBtn.txt_Wide"))->text(), QStringLiteral("再取一张"));
        for (int i = 0; i < 2; ++i) {
            source->arr_Queued = {TestPictureSource::image(photo(300, 200, Qt::blue))};
            QVERIFY(GuiTest::tap(QStringLiteral("p_Preview.mc_PatPictureBtn")));
            QTRY_COMPARE(Var_Picture::Pat_Num, i + 2);
        }
        QCOMPARE(Var_Picture::Pat_NowShow, 2);
        QTRY_COMPARE(Basic_SavePicture::FunSavingNow(), 0);
        for (int i = 0; i < 3; ++i)
            QVERIFY(TestEnv::fileExists(Var_Picture::FunShotPath(i)));
        GuiTest::back();
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn1")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        for (int i = 0; i < 3; ++i)
            QVERIFY(!TestEnv::fileExists(Var_Picture::FunShotPath(i)));
    }

    void stepsThroughTheShots()
    {
        QVERIFY(AppStart::mainScreen());
        QVERIFY(batch(3));
        GuiTest::tap(QStringLiteral("p_Preview.mc_HandlePictureBtn"));
        QVERIFY(GuiTest::waitShown(QStringLiteral("p_Cut")));
        QCOMPARE(Var_Picture::Pat_NowShow, 2);
        // From the last shot "下一张" goes round to the first, and "上一张" back again.
        QVERIFY(GuiTest::tap(QStringLiteral("p_Cut.mc_NextPicture")));
        QTRY_COMPARE(Var_Picture::Pat_NowShow, 0);
        QTRY_VERIFY(crop() && crop()->arr_Picture_Detail.value(0).pixelColor(2, 2).red() > 200);
        QVERIFY(GuiTest::tap(QStringLiteral("p_Cut.mc_UpPicture")));
        QTRY_COMPARE(Var_Picture::Pat_NowShow, 2);
        QTRY_VERIFY(crop() && crop()->arr_Picture_Detail.value(0).pixelColor(2, 2).blue() > 200);
        QVERIFY(!Basic_Loading::FunIsShown());
    }

    void endOfBatchOrder()
    {
        // Three shots, only the second cut and covered: the list starts with shot 2, then
        // shot 0, then the covered one; each upload of the walk waits for the one before.
        QVERIFY(secondOfThree());
        server.hold(QStringLiteral("user.CT_UplTopic4Undeal"));
        cover()->FunAddBox();
        cover()->OverBtn();
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn1")));
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("上传图片中...."));
        // The covered problem's upload and shot 0's run; shot 2 waits for shot 0's to end.
        const QString cmd = QStringLiteral("user.CT_UplTopic4Undeal");
        QTRY_COMPARE(server.commands(cmd).size(), 2);
        QVERIFY(TestEnv::settle());
        QCOMPARE(server.commands(cmd).size(), 2);
        const int shot0 = server.commands(cmd).at(0).text.contains(QStringLiteral("<imgdeal></imgdeal>")) ? 0 : 1;
        server.release(shot0);
        QTRY_COMPARE(server.commands(cmd).size(), 3);
        server.release(1 - shot0);
        server.release(2);
        QVERIFY(GuiTest::waitShown(QStringLiteral("face_WrongBook"), 10000));
        QTRY_COMPARE(Var_Main::UnUp_Exam_Num, 0);
        QCOMPARE(Var_Main::AnalysisList_Exam_Num, 4);
        const auto &list = Var_Main::AnalysisList_Exam_Data;
        QCOMPARE(list.at(2).HiddenAnswer.isEmpty(), false); // the covered one
        QCOMPARE(list.at(0).HiddenAnswer, QString());
        QCOMPARE(list.at(1).HiddenAnswer, QString());
        QCOMPARE(Var_Main::WrongBook_Subject, 2);
        QCOMPARE(Var_Main::WrongBook_ShowType, 0);
        // Shot 2's problem came from the blue shot, shot 0's from the red one.
        const QImage first = Platform::Picture::decode(TestEnv::readFile(list.at(0).PictureAddress));
        const QImage second = Platform::Picture::decode(TestEnv::readFile(list.at(1).PictureAddress));
        QVERIFY(first.pixelColor(2, 2).blue() > 200);
        QVERIFY(second.pixelColor(2, 2).red() > 200);
    }

    void theWalkGoesOnWhateverTheUploadSays_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("refused") << 0;
        QTest::newRow("success -1") << 1;
        QTest::newRow("success 7") << 2;
        QTest::newRow("no reply in time") << 3;
        QTest::newRow("picture upload refused") << 4;
    }
    void theWalkGoesOnWhateverTheUploadSays()
    {
        QFETCH(int, kind);
        QVERIFY(AppStart::mainScreen());
        const QString cmd = QStringLiteral("user.CT_UplTopic4Undeal");
        if (kind == 0)
            server.reply(cmd, standInReply(cmd, QStringLiteral("<msg>no</msg>"), 0));
        else if (kind == 1)
            server.reply(cmd, standInReply(cmd, QString(), -1));
        else if (kind == 2)
            server.reply(cmd, standInReply(cmd, QString(), 7));
        else if (kind == 3) {
            server.stall(cmd);
            Platform::HttpClient::setTimeoutMs(300);
        } else
            server.upload(QStringLiteral("ct_uploadimgpyp.php"),
                          [](const StandInRequest &) { return standInReply(QStringLiteral("upload"), QString(), 0); });
        QVERIFY(batch(3));
        QVERIFY(toCrop(0));
        QVERIFY(toCover());
        cover()->OverBtn();
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn1")));
        // Both waiting shots are saved and their uploads end; the flow reaches the book.
        QVERIFY(GuiTest::waitShown(QStringLiteral("face_WrongBook"), 10000));
        QVERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(Var_Main::AnalysisList_Exam_Num, 4);
        QTRY_COMPARE(Var_Main::UnUp_Exam_Num, 3); // nothing went up: all wait for a later retry
        const QStringList queued = codes(Var_Main::UnUp_Exam_Data, 3);
        QCOMPARE(QSet<QString>(queued.begin(), queued.end()).size(), 3);
    }

    void markAgainAndAShotThatCannotBeRead()
    {
        QVERIFY(AppStart::mainScreen());
        QVERIFY(batch(1));
        QVERIFY(toCrop(0));
        // "再标一题" twice on one shot: three problems from it, each with its own code.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(toCover());
            QVERIFY(GuiTest::tap(QStringLiteral("mc_Btn.mc_ContinueOldBtn")));
            QVERIFY(GuiTest::waitShown(QStringLiteral("p_Cut")));
        }
        QTRY_COMPARE(Var_Main::AnalysisList_Exam_Num, 3);
        QVERIFY(toCover());
        // The shot's file is gone: "再标一题" saves nothing and the cover view stays, twice.
        QTRY_COMPARE(Basic_SavePicture::FunSavingNow(), 0);
        const int before = Var_Main::AnalysisList_Exam_Num;
        QFile::remove(Platform::Storage::inStorage(Var_Picture::FunShotPath(0)));
        for (int i = 0; i < 2; ++i) {
            QVERIFY(GuiTest::tap(QStringLiteral("mc_Btn.mc_ContinueOldBtn")));
            QTRY_VERIFY(!Basic_Loading::FunIsShown());
            QVERIFY(GuiTest::shown(QStringLiteral("p_Handle")));
        }
        QVERIFY(TestEnv::settle());
        QCOMPARE(Var_Main::AnalysisList_Exam_Num, before);
        // "结 束" then saves it once.
        cover()->OverBtn();
        QVERIFY(GuiTest::waitShown(QStringLiteral("face_WrongBook"), 10000));
        QCOMPARE(Var_Main::AnalysisList_Exam_Num, before + 1);
    }

    // Once "结 束" has started the end of a batch, the back key waits: no crop view opens over
    // the walk, and every shot of the batch is saved before the book opens.
    void theBackKeyWaitsForTheEndOfBatch()
    {
        QVERIFY(secondOfThree());
        const QString cmd = QStringLiteral("user.CT_UplTopic4Undeal");
        server.hold(cmd);
        cover()->OverBtn();
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn1")));
        QTRY_COMPARE(server.commands(cmd).size(), 2); // the covered problem's and shot 0's
        for (int i = 0; i < 2; ++i)
            GuiTest::back();
        QVERIFY(TestEnv::settle());
        QVERIFY(!GuiTest::shown(QStringLiteral("p_Cut")));
        QVERIFY(GuiTest::shown(QStringLiteral("p_Handle")));
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("上传图片中...."));
        server.release(0);
        server.release(1);
        QTRY_COMPARE(server.commands(cmd).size(), 3); // shot 2's, after shot 0's answer
        GuiTest::back();
        server.release(2);
        QVERIFY(GuiTest::waitShown(QStringLiteral("face_WrongBook"), 10000));
        QVERIFY(!GuiTest::shown(QStringLiteral("p_Cut")));
        QCOMPARE(Var_Main::AnalysisList_Exam_Num, 4); // three saved, the stand-in's own last
        QTRY_COMPARE(Var_Main::UnUp_Exam_Num, 0);
        for (int i = 0; i < 3; ++i)
            QVERIFY(TestEnv::fileExists(Var_Main::AnalysisList_Exam_Data.at(i).PictureAddress));
    }

    // A finished cover view takes no further action while its problem is still being
    // written: no picture source opens over the book, nothing is saved twice.
    void theFinishedViewTakesNoFurtherStep()
    {
        QVERIFY(AppStart::mainScreen());
        QVERIFY(batch(1));
        QVERIFY(toCrop(0));
        QVERIFY(toCover());
        const int before = Var_Main::AnalysisList_Exam_Num;
        const qsizetype opened = source->arr_Opened.size();
        source->arr_Queued = {TestPictureSource::image(photo(200, 300, Qt::blue))};
        cover()->OverBtn();     // no shot waits: the finish at once
        cover()->ContinueBtn(); // "再拍一张" before the picture is on disk
        cover()->FunExit();
        QVERIFY(GuiTest::waitShown(QStringLiteral("face_WrongBook"), 10000));
        QVERIFY(TestEnv::settle());
        QCOMPARE(source->arr_Opened.size(), opened);
        QVERIFY(!GuiTest::shown(QStringLiteral("p_Preview")));
        QVERIFY(!GuiTest::shown(QStringLiteral("p_Cut")));
        QCOMPARE(Var_Main::AnalysisList_Exam_Num, before + 1);
    }

    // A problem that storage refuses (a plain file where the picture folder must be, or a
    // folder where the unanalysed list's file must be) is not dropped: the pupil is told, the
    // cover view stays with the shot unhandled and no list names the problem, and once storage
    // takes it again the same step saves it.
    void aPictureThatCannotBeWrittenIsKept_data()
    {
        QTest::addColumn<bool>("list");
        QTest::newRow("picture folder") << false;
        QTest::newRow("unanalysed list") << true;
    }
    void aPictureThatCannotBeWrittenIsKept()
    {
        QFETCH(bool, list);
        QVERIFY(AppStart::mainScreen());
        QVERIFY(batch(1));
        QVERIFY(toCrop(0));
        QVERIFY(toCover());
        QTRY_COMPARE(Basic_SavePicture::FunSavingNow(), 0);
        const int listed = Var_Main::AnalysisList_Exam_Num, queued = Var_Main::UnUp_Exam_Num;
        const QString blocked = Platform::Storage::inStorage(list ? Var_Main::Local_AnalysisListFile_Address
                                                                  : QStringLiteral("CachePicture"));
        if (list) {
            QVERIFY(QFile::remove(blocked));
            QVERIFY(QDir().mkpath(blocked));
        } else {
            TestEnv::writeFile(QStringLiteral("CachePicture"), "not a folder");
        }
        const QByteArray queueFile = TestEnv::readFile(Var_Main::Local_UnUpFile_Address);
        cover()->OverBtn();
        QVERIFY(GuiTest::waitShown(QStringLiteral("t_Tips")));
        QVERIFY(GuiTest::field(QStringLiteral("t_Tips.txt_Tips"))->text().startsWith(QStringLiteral("图片保存失败")));
        QCOMPARE(GuiTest::field(QStringLiteral("t_Tips.mc_Btn0.txt_Name"))->text(), QStringLiteral("确 定"));
        QVERIFY(TestEnv::settle());
        GuiTest::screenshot(QStringLiteral("cover-not-saved"));
        QVERIFY(GuiTest::shown(QStringLiteral("p_Handle")));
        QVERIFY(!GuiTest::shown(QStringLiteral("face_WrongBook")));
        QVERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(Var_Picture::Pat_HasHandle.value(0), 0);
        QCOMPARE(Var_Main::AnalysisList_Exam_Num, listed);
        QCOMPARE(Var_Main::UnUp_Exam_Num, queued);
        QCOMPARE(TestEnv::readFile(Var_Main::Local_UnUpFile_Address), queueFile);
        QVERIFY(QDir(Platform::Storage::inStorage(QStringLiteral("CachePicture"))).entryList(QDir::Files).isEmpty());
        QVERIFY(TestEnv::fileExists(Var_Picture::FunShotPath(0)));
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn0")));
        QVERIFY(!GuiTest::shown(QStringLiteral("t_Tips")));
        QVERIFY(list ? QDir(blocked).removeRecursively() : QFile::remove(blocked));
        cover()->OverBtn();
        QVERIFY(GuiTest::waitShown(QStringLiteral("face_WrongBook"), 10000));
        QCOMPARE(Var_Main::AnalysisList_Exam_Num, listed + 1);
        QVERIFY(TestEnv::fileExists(Var_Main::AnalysisList_Exam_Data.at(0).PictureAddress));
    }

    // At the end of a batch a waiting shot whose picture cannot be written stops the walk: the
    // pupil is told and stays on the cover view; "结 束" again saves that shot and not the
    // covered problem a second time.
    void theWalkStopsAtAPictureThatCannotBeWritten()
    {
        QVERIFY(secondOfThree());
        const QString cmd = QStringLiteral("user.CT_UplTopic4Undeal");
        server.hold(cmd);
        const int listed = Var_Main::AnalysisList_Exam_Num;
        cover()->OverBtn();
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn1")));
        // The covered problem and shot 0 are saved; shot 2 waits for shot 0's upload.
        QTRY_COMPARE(server.commands(cmd).size(), 2);
        QCOMPARE(Var_Main::AnalysisList_Exam_Num, listed + 2);
        const QString folder = Platform::Storage::inStorage(QStringLiteral("CachePicture"));
        QVERIFY(QDir().rename(folder, folder + QStringLiteral(".away")));
        TestEnv::writeFile(QStringLiteral("CachePicture"), "not a folder");
        server.release(0);
        server.release(1);
        QVERIFY(GuiTest::waitShown(QStringLiteral("t_Tips")));
        QVERIFY(GuiTest::field(QStringLiteral("t_Tips.txt_Tips"))->text().startsWith(QStringLiteral("图片保存失败")));
        QVERIFY(!Basic_Loading::FunIsShown());
        QVERIFY(GuiTest::shown(QStringLiteral("p_Handle")));
        QCOMPARE(Var_Main::AnalysisList_Exam_Num, listed + 2);
        QCOMPARE(Var_Picture::Pat_HasHandle.value(2), 0);
        QVERIFY(TestEnv::fileExists(Var_Picture::FunShotPath(2)));
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn0")));
        QVERIFY(QFile::remove(folder));
        QVERIFY(QDir().rename(folder + QStringLiteral(".away"), folder));
        QCOMPARE(cover()->int_NextHandle_Num, 2);
        cover()->OverBtn();
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn1")));
        QTRY_COMPARE(server.commands(cmd).size(), 3);
        server.release(2);
        QVERIFY(GuiTest::waitShown(QStringLiteral("face_WrongBook"), 10000));
        QCOMPARE(Var_Main::AnalysisList_Exam_Num, listed + 3);
        QTRY_COMPARE(Var_Main::UnUp_Exam_Num, 0);
        // Shot 2's problem came from the blue shot.
        const QImage first =
            Platform::Picture::decode(TestEnv::readFile(Var_Main::AnalysisList_Exam_Data.at(0).PictureAddress));
        QVERIFY(first.pixelColor(2, 2).blue() > 200);
    }

    void givingUpTheNextBatchSavesNothing()
    {
        QVERIFY(AppStart::mainScreen());
        QVERIFY(batch(1));
        QVERIFY(toCrop(0));
        QVERIFY(toCover());
        const int before = Var_Main::AnalysisList_Exam_Num;
        source->arr_Queued = {TestPictureSource::cancel()};
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Btn.mc_ContinueBtn"))); // "再拍一张"
        QVERIFY(TestEnv::settle());
        QVERIFY(GuiTest::shown(QStringLiteral("p_Handle")));
        QCOMPARE(Var_Main::AnalysisList_Exam_Num, before);
        // With a picture: saved once, and a new batch begins with it.
        source->arr_Queued = {TestPictureSource::image(photo(200, 300, Qt::blue))};
        GuiTest::tap(QStringLiteral("mc_Btn.mc_ContinueBtn"));
        QVERIFY(GuiTest::waitShown(QStringLiteral("p_Preview")));
        QTRY_COMPARE(Var_Main::AnalysisList_Exam_Num, before + 1);
        QCOMPARE(Var_Picture::Pat_Num, 1);
    }
};

QTEST_MAIN(TestCaptureFlow)
#include "tst_captureflow.moc"
