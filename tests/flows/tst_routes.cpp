// Every route of the table opens its screen in the app as its start-up fills the table: the
// table is emptied first, the app started as a pupil finds it, and each entry taken from the
// main screen with nothing set by the suite. A route start-up leaves empty fails here, and so
// does an entry a new screen adds that this walk does not take.
#include "AppStart.h"
#include "GuiTest.h"
#include "StandIn.h"
#include "TestEnv.h"

#include "Net/Login/Net_L_Login.h"
#include "Platform/PictureSource.h"
#include "Show/Show_Example.h"
#include "Show/Show_Main.h"
#include "Show/Show_OtherLoginTips.h"
#include "Show/Show_Routes.h"
#include "Var/Var_Example.h"
#include "Var/Var_Main.h"
#include "Var/Var_Picture.h"

#include <QtTest>

namespace {
using Remove = std::function<void()>;

const QString kFiled = QStringLiteral("20261220093012345");      // 501, 语文
const QString kUnanalysed = QStringLiteral("20261224101530888"); // 502, 英语
const Remove kStays = [] {};                                     // handed over by an opener whose screen stays below

QImage shot()
{
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

template <class T>
T *newest()
{
    const auto all = QCoreApplication::instance()->findChildren<T *>(QString(), Qt::FindDirectChildrenOnly);
    return all.isEmpty() ? nullptr : all.last();
}

// One route: its entry, the drawn clip its screen shows, whether it takes the main screen
// away (else it is laid over it), and how the main screen's opener takes it.
struct Route {
    const char *entry;
    const char *screen;
    bool replaces;
    std::function<void(Remove removeMain)> take;
};

QList<Route> routes()
{
    return {
        {"Login", "l_Detail", true, [](Remove r) { Show_Routes::Login(r); }},
        {"Start", "f_Main", true, [](Remove r) { Show_Routes::Start(r); }},
        {"Main", "f_Main", true, [](Remove r) { Show_Routes::Main(r); }},
        {"Set", "face_Set", true, [](Remove r) { Show_Routes::Set(r); }},
        {"WrongBook", "face_WrongBook", true,
         [](Remove r) {
             Var_Main::WrongBook_Subject = 1;
             Show_Routes::WrongBook(r);
         }},
        {"Analysis", "analysis_Detail1", true,
         [](Remove r) {
             Var_Main::Analysis_Type = 0;
             Show_Routes::Analysis(0, 0, 1, {kUnanalysed}, r);
         }},
        {"Practice", "face_Practice", true, [](Remove r) { Show_Routes::Practice(0, 1, {kFiled}, {0}, r); }},
        {"PracticeMathBook", "practice_MathBook", true,
         [](Remove r) {
             Var_Main::PracticeBook_Subject = 2;
             Show_Routes::PracticeMathBook(r, [] { QFAIL("the plan did not come"); });
         }},
        {"PracticeOtherBook", "practice_OtherBook", true,
         [](Remove r) {
             Var_Main::PracticeBook_Subject = 1;
             Show_Routes::PracticeOtherBook(r);
         }},
        {"Example", "example_Detail", false,
         [](Remove) {
             Var_Example::Page_Now = 0;
             Show_Routes::Example(0, kStays, {}, nullptr);
         }},
        // From the visited pupil's home view, which it takes away; the main screen stays below.
        {"ExampleWrongBook", "example_WrongBook", false,
         [](Remove) {
             Var_Example::Page_Now = 0;
             Show_Routes::Example(0, kStays, {}, nullptr);
             QVERIFY(GuiTest::waitShown(QStringLiteral("example_Detail")));
             QPointer<Show_Example> home = newest<Show_Example>();
             QVERIFY(home);
             Var_Example::WrongBook_Subject = 2;
             Show_Routes::ExampleWrongBook(home->FunRemoveCallback());
             QTRY_VERIFY(!home);
         }},
        {"Picture", "p_Preview", true,
         [](Remove r) {
             Platform::TestPictureSource::install()->arr_Queued = {Platform::TestPictureSource::image(shot())};
             Var_Picture::Pat_Type = 1;
             Var_Picture::Pat_Subject = 0;
             Var_Picture::Pat_EnterType = 0;
             Show_Routes::Picture(r);
         }},
        {"PicturePreview", "p_Preview", true, [](Remove r) { Show_Routes::PicturePreview(0, shot(), r); }},
        {"PictureCut", "p_Cut", true, [](Remove r) { Show_Routes::PictureCut(shot(), r); }},
        {"PictureHandle", "p_Handle", true, [](Remove r) { Show_Routes::PictureHandle(shot(), r); }},
        // The login command's way to the prompt, the one the sign-in takes.
        {"OtherLoginTips", "t_Tips", false, [](Remove) { Net_L_Login::fun_ShowOtherLogin([] {}); }},
    };
}

// The app started on a table nobody filled: what routes is what start-up put there.
bool startOnAnEmptyTable()
{
    for (Show_RouteEntry *entry : Show_Routes::FunEntries())
        entry->FunEmpty();
    Net_L_Login::fun_ShowOtherLogin = nullptr;
    return AppStart::mainScreen();
}
} // namespace

class TestRoutes : public QObject {
    Q_OBJECT
    StandIn server;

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
    }
    void cleanup()
    {
        Platform::PictureSource::setForTests(nullptr);
        GuiTest::stopApp();
    }

    // The walk below takes every entry of the table, and only those.
    void theWalkNamesEveryEntry()
    {
        QStringList table, walked;
        for (const Show_RouteEntry *entry : Show_Routes::FunEntries())
            table << QString::fromLatin1(entry->FunName());
        for (const Route &route : routes())
            walked << QString::fromLatin1(route.entry);
        table.sort();
        walked.sort();
        QCOMPARE(walked, table);
    }

    void everyRouteOpensItsScreen_data()
    {
        QTest::addColumn<int>("index");
        const QList<Route> all = routes();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(all.at(i).entry) << i;
    }
    void everyRouteOpensItsScreen()
    {
        QFETCH(int, index);
        const Route route = routes().at(index);
        QVERIFY(startOnAnEmptyTable());
        QPointer<Show_Main> main = newest<Show_Main>();
        QVERIFY(main);
        const auto filled = [](const char *name) {
            for (const Show_RouteEntry *entry : Show_Routes::FunEntries())
                if (qstrcmp(entry->FunName(), name) == 0)
                    return entry->FunFilled();
            return false;
        };
        QVERIFY2(filled(route.entry), route.entry);
        int removed = 0;
        route.take([&removed, remove = main->FunRemoveCallback()] {
            ++removed;
            remove();
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(GuiTest::waitShown(QString::fromLatin1(route.screen), 10000), route.screen);
        if (qstrcmp(route.entry, "OtherLoginTips") == 0)
            QVERIFY(GuiTest::texts(QStringLiteral("t_Tips")).contains(Show_OtherLoginTips::FunText()));
        // The screen takes the main screen away once, or leaves it below when laid over it.
        QCOMPARE(removed, route.replaces ? 1 : 0);
        if (route.replaces)
            QTRY_VERIFY(!main);
        QVERIFY(TestEnv::settle());
        QCOMPARE(main.isNull(), route.replaces);
    }

    // The shape of the fault the table replaced: the practice button of a book whose route
    // nobody filled. It opens nothing, the main screen stays usable, and the log names the route.
    void anEmptyRouteOpensNothingAndSaysWhich()
    {
        QVERIFY(AppStart::shelf(AppStart::kPhone));
        QPointer<Show_Main> main = newest<Show_Main>();
        QVERIFY(main);
        Show_Routes::PracticeOtherBook.FunEmpty();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("route PracticeOtherBook\\b")));
        QVERIFY(AppStart::bookButton(QStringLiteral("语文"), QStringLiteral("mc_PracticeBtn")));
        QVERIFY(TestEnv::settle());
        QVERIFY(main);
        QVERIFY(GuiTest::shown(QStringLiteral("f_Main")));
        QVERIFY(!GuiTest::find(QStringLiteral("practice_OtherBook")));
        // The other routes still go.
        QVERIFY(AppStart::bookButton(QStringLiteral("语文"), QStringLiteral("mc_WrongBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("face_WrongBook")));
    }
};

QTEST_MAIN(TestRoutes)
#include "tst_routes.moc"
