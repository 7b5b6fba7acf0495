#include "TestEnv.h"

#include "StandIn.h"
#include "StandInScript.h"

#include "App_Morvel.h"
#include "Basic/Basic_Loading.h"
#include "Net/Net_Main.h"
#include "Show/Show_Start.h"
#include "Basic/Basic_SavePicture.h"
#include "Platform/Config.h"
#include "Platform/FileDialog.h"
#include "Platform/Fonts.h"
#include "Platform/Http.h"
#include "Platform/SecretStore.h"
#include "Platform/Stage.h"
#include "Platform/Storage.h"
#include "Platform/TextField.h"
#include "Local/Local_ListFile.h"
#include "Local/Local_UserMessage.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Example.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThreadPool>

namespace {
// What a suite needs from its environment, for a suite run as a program of its own as well as
// under CTest (which sets the same): headless screens, the built assets of this build, and a
// web engine that runs as root. Set before main() makes the application.
void setDefault(const char *name, const QByteArray &value)
{
    if (qEnvironmentVariableIsEmpty(name))
        qputenv(name, value);
}
[[maybe_unused]] const bool g_environment = [] {
    setDefault("QT_QPA_PLATFORM", "offscreen");
    setDefault("QTWEBENGINE_DISABLE_SANDBOX", "1");
    setDefault("CUOTIBEN_TEST_INSTALL", CUOTIBEN_TEST_INSTALL_DEFAULT);
    return true;
}();
} // namespace

namespace {
// The few places the screen checks let be, each with the reason it is so by design. An
// entry names a part by its path or the end of it, and so every part it holds
// (Platform::ScreenCheck::names); several entries with one reason are separated by blanks.
struct Deliberate {
    const char *parts;
    const char *why;
};
const Deliberate kDeliberateClips[] = {
    {nullptr, nullptr},
};
// Covered tap areas, or the parts that cover them.
const Deliberate kDeliberateCovers[] = {
    {"face_WrongBook.mc_Screening example_WrongBook.mc_Screening practice_MathBook.mc_Screening "
     "practice_OtherBook.mc_Screening",
     "upright, the group list drops down over the problem list, and its shade over the rest of the list takes "
     "a tap to fold it"},
    {"face_BrowseExam.mc_FinishChoose example_SeeExam.mc_FinishChoose",
     "the finish panel rises over the bottom line (previous, next, delete, re-file) while it asks; its own "
     "buttons lead on"},
    {"practice_MathBook.mc_ExamListBack face_WrongBook.mc_ExamListBack example_WrongBook.mc_ExamListBack",
     "the list's background lies under the list and takes the taps between and below its cards"},
    {"p_Cut.mc_Side1 p_Cut.mc_Side2 p_Cut.mc_Side3 p_Cut.mc_Side4",
     "the crop frame's corner handles lie over the ends of its sides; on a low or narrow frame they meet in the "
     "middle of a side, whose handle is taken along the rest of its length"},
    {"a_AddAnswer.mc_Show.mc_ShowBack", "the answer's rows lie under their boxes and take the taps beside them"},
    {"a_AddAnswer.mc_Show.mc_Back", "the answer's pan surface lies under the problem, which pans as well"},
    {"a_AddAnswer.mc_EnterText",
     "the text entry panel lies over the top of the rows while a text box is typed; its \"确 定\" ends it"},
};

QStringList paths(const Deliberate *from, size_t n)
{
    QStringList out;
    for (size_t i = 0; i < n; ++i)
        if (from[i].parts)
            out << QString::fromUtf8(from[i].parts).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return out;
}
} // namespace

const QStringList &TestEnv::deliberateClips()
{
    static const QStringList all = paths(kDeliberateClips, std::size(kDeliberateClips));
    return all;
}

const QStringList &TestEnv::deliberateCovers()
{
    static const QStringList all = paths(kDeliberateCovers, std::size(kDeliberateCovers));
    return all;
}

void TestEnv::initApp()
{
    Platform::Fonts::registerAppFont();
    // Every field drawn with a text it cannot show whole says so, and the warning fails the
    // test that showed it.
    TextField::setReportClipped(true, deliberateClips());
    Platform::SecretStore::useMemoryOnly(true);
    // No browser opens and the app never quits the test process.
    Stage::setRecordOnly(true);
    // No real dialog can be answered in a headless run: tests script the file dialog.
    Platform::TestFileDialog::install();
    // A background sign-in that fails retries much later than any test runs, unless a test
    // asks for a short pause itself.
    Net_Main::int_Retry_FirstMs = 3600 * 1000;
    freshStorage();
}

void TestEnv::watchWarnings()
{
    // Once a test function (and data row): each call adds the pattern again.
    static QByteArray watched;
    const QByteArray now = QByteArray(QTest::currentTestFunction()) + '/' + QTest::currentDataTag();
    if (now == watched)
        return;
    watched = now;
    static const QStringList allowed = {
        // the offscreen platform
        QStringLiteral("This plugin does not support propagateSizeHints\\(\\)"),
        // the web engine on a machine without a graphics card, and its pages' console
        QStringLiteral("WebEngineContext used before QtWebEngineCore::initialize"),
        QStringLiteral("No suitable graphics backend found"),
        QStringLiteral("js: "),
        // a machine without a sound server
        QStringLiteral("PulseAudioService: pa_context_connect\\(\\) failed"),
        QStringLiteral("Warning: \"Failed to connect: Connection refused\""),
        // the camera's picture pipeline without a graphics card
        QStringLiteral("QRhi\\* initializeRHI\\(QRhi\\*\\) : No RHI backend"),
    };
    QTest::failOnWarning(
        QRegularExpression(QStringLiteral("^(?!(?:") + allowed.join(QLatin1Char('|')) + QStringLiteral(")).*"),
                           QRegularExpression::DotMatchesEverythingOption));
}

void TestEnv::freshStorage()
{
    watchWarnings();
    Local_ListFile::FunWaitSaves(); // a list save of the last case writes into its own storage
    // So does any other off-thread step of the last case (a picture written by the write
    // queue, a decode that stores): its storage is deleted just below.
    QThreadPool::globalInstance()->waitForDone(10000);
    dir = std::make_unique<QTemporaryDir>();
    const QString install = qEnvironmentVariable("CUOTIBEN_TEST_INSTALL");
    Platform::Storage::setRoots(dir->path(), install);
    resetState();
}

QString TestEnv::storage() { return dir->path(); }

bool TestEnv::settle(int extra)
{
    // Off-thread decodes count too: their results come back as posted events; so does a
    // session's read of its files, and the sync it starts.
    const auto quiet = [extra] {
        return Platform::HttpClient::inFlight() <= StandIn::FunWaitingAll() + extra &&
               QThreadPool::globalInstance()->activeThreadCount() == 0 && !Show_Start::FunLoading();
    };
    const auto busy = [] {
        // Say what kept it busy, so a failure under load can be told from one that hangs.
        qWarning("settle: still busy: %d requests in flight (%d held by the stand-in), %d pool "
                 "threads, session read %s",
                 Platform::HttpClient::inFlight(), StandIn::FunWaitingAll(),
                 QThreadPool::globalInstance()->activeThreadCount(), Show_Start::FunLoading() ? "under way" : "done");
        return false;
    };
    // An answer may send the next request (a page, a step, a retry at once, the next pictures
    // of a list), and so on: rounds until one ends quiet, at least four.
    for (int round = 0; round < 40; ++round) {
        if (!QTest::qWaitFor(quiet, 5000))
            return busy();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (round >= 3 && quiet())
            return true;
    }
    return busy();
}

void TestEnv::useServer(const StandIn &server)
{
    Platform::Config::setServerOrigin(server.origin());
    Platform::Config::setWebOrigin(server.origin());
    Var_Basic::Reset(1, 13);
}

void TestEnv::freshCase(StandIn &server)
{
    freshStorage();
    useServer(server);
    server.clearScripts();
    server.requests.clear();
}

void TestEnv::resetState()
{
    Platform::SecretStore::clearMemory();
    newProcess();
    Var_Main::FunSetUserFolder(QStringLiteral("Cache/57/Grade5/"));
}

void TestEnv::newProcess()
{
    Basic_SavePicture::Reset();
    Basic_Loading::FunRemove();
    Var_Basic::Reset(1, 13);
    Var_Net::Reset();
    Net_Main::FunCancelAuto();
    Show_Start::FunDropLoad(); // a session read of the last case takes nothing into this one
    Var_Basic::Net_Failure_Type = 0;
    Var_Basic::Net_Failure_Message.clear();
    Var_Main::Reset();
    Var_Example::Reset();
    // A screen a case opens without the app routes as the app does; an entry the last case
    // replaced is the app's again.
    App_Morvel::FunFillRoutes();
}

QByteArray TestEnv::readFile(const QString &relative)
{
    QFile f(Platform::Storage::inStorage(relative));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void TestEnv::writeFile(const QString &relative, const QByteArray &bytes)
{
    const QString path = Platform::Storage::inStorage(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) // a name the system refuses leaves nothing behind
        f.write(bytes);
}

bool TestEnv::fileExists(const QString &relative) { return QFileInfo::exists(Platform::Storage::inStorage(relative)); }

void TestEnv::storeSignIn(int kind, int hasFirst)
{
    Var_Basic::Reset(1, 13);
    Local_UserMessage::FunDefaults();
    Var_Basic::User_Local_Id = 57;
    Var_Basic::User_Local_Name = QStringLiteral("xiaoming");
    Var_Basic::User_Local_Password = QStringLiteral("pw-1");
    Var_Basic::User_Local_GradeId = 2;
    Var_Basic::User_Local_GraceSemester = 1;
    Var_Basic::User_Local_LoginType = kind;
    Var_Basic::User_Local_LoginHasFirst = hasFirst;
    Var_Basic::App_Introduction = 1;
    Local_UserMessage::FunSave();
}

bool TestEnv::useDefaultScript(StandIn &server) { return useScriptParts(server, StandInScript::parts()); }

bool TestEnv::useScriptParts(StandIn &server, const QStringList &parts)
{
    server.clearScripts();
    server.requests.clear();
    QString error;
    const bool ok = StandInScript::loadParts(server, parts, &error);
    if (!ok)
        qWarning("stand-in script: %s", qPrintable(error));
    return ok;
}
