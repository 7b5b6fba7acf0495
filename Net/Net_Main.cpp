/*
 * Signs in again in the background when the start type asks for it, then requests the catalogue
 * and starts the other downloads once it has come. Control passes through callbacks: FunGetLogin,
 * FunGetInformation and FunGetDetail follow each other on success, and the first two send
 * themselves again through FunRetry on failure. The sign-in callbacks hold a shared pointer to the
 * object, which keeps it alive between replies. Var_Net::Net_Detail_Success carries the state of
 * the catalogue fetch (0 none, 1 running, 2 succeeded), and the generation number lets
 * FunCancelAuto silence a background sign-in.
 */
#include "Net/Net_Main.h"

#include "Ass/Ass_Catalogue.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Local/Local_BookData.h"
#include "Local/Local_Files.h"
#include "Local/Local_TrackData.h"
#include "Net/Net_AnalysisList.h"
#include "Net/Net_ExamList.h"
#include "Net/Net_GetFeedback.h"
#include "Net/Net_PracticeMathBook.h"
#include "Net/Login/Net_L_GetInformation.h"
#include "Net/Login/Net_L_Login.h"
#include "Platform/Clock.h"
#include "Platform/SecretStore.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
// The automatic path runs once, also when the main view is rebuilt while it signs in.
bool g_autoRunning = false;
// Raised by each cancel. An object keeps the value it started with, so after a rise from 4 to 5
// the callbacks of one started at 4 find it stale.
int g_generation = 0;
} // namespace

void Net_Main::FunCancelAuto()
{
    ++g_generation;
    g_autoRunning = false;
}

bool Net_Main::FunStale() const { return int_Generation != g_generation; }

bool Net_Main::FunAutoRunning() { return g_autoRunning; }

std::shared_ptr<Net_Main> Net_Main::FunStart()
{
    if (Var_Net::Net_Detail_Success != 0)
        return nullptr;
    // The catalogue state is still 0 while the background sign-in runs, so the test above would
    // let a second one through.
    if (Var_Basic::Login_StartShowType == 1 && g_autoRunning)
        return nullptr;
    // The constructor is private, which std::make_shared could not reach.
    auto self = std::shared_ptr<Net_Main>(new Net_Main());
    self->int_Generation = g_generation;
    Var_Main::All_GetData_Over = 0;
    Var_Main::Analysis_GetData_Over = 0;
    Var_Main::Main_ShowPlace = 0;
    Var_Main::Main_ShowSubject = 0;
    if (Var_Basic::Login_StartShowType == 1) {
        g_autoRunning = true;
        // The background sign-in needs the stored password, which may still be on its way
        // from the protected store.
        Platform::SecretStore::whenLoaded([self] {
            if (self->FunStale())
                return;
            if (Var_Basic::User_Local_LoginType == 1 && Var_Basic::User_Password.isEmpty()) {
                // An empty password would only be refused, again and again, in silence.
                g_autoRunning = false;
                // Later, from the event loop: the main screen may still be on its way up.
                if (auto again = std::exchange(fun_SignInAgain, nullptr))
                    QTimer::singleShot(0, QCoreApplication::instance(), [again] { again(); });
                return;
            }
            self->FunGetLogin();
        });
    } else {
        self->FunGetDetail();
    }
    return self;
}

void Net_Main::FunRetry(void (Net_Main::*step)())
{
    // With the values from the header the pauses run 3000, 6000, 12000, 24000, 48000, then 60000
    // ms, as twice 48000 is over the limit.
    int_Retry_Ms = int_Retry_Ms == 0 ? int_Retry_FirstMs : std::min(int_Retry_Ms * 2, int_Retry_MaxMs);
    auto self = FunSelf<Net_Main>();
    QTimer::singleShot(int_Retry_Ms, QCoreApplication::instance(), [self, step] {
        if (!self->FunStale())
            ((*self).*step)();
    });
}

void Net_Main::FunGetLogin()
{
    auto self = FunSelf<Net_Main>();
    Net_L_Login::FunStart(
        1,
        [self] {
            if (self->FunStale())
                return;
            Var_Basic::User_Local_Id = Var_Basic::User_Id;
            Var_Basic::User_Local_Name = Var_Basic::User_Name;
            Var_Basic::User_Local_Password = Var_Basic::User_Password;
            // The user-information request starts its own pauses from the first value again.
            self->int_Retry_Ms = 0;
            self->FunGetInformation();
        },
        [self] { self->FunRetry(&Net_Main::FunGetLogin); });
}

void Net_Main::FunGetInformation()
{
    auto self = FunSelf<Net_Main>();
    Net_L_GetInformation::FunStart(
        [self] {
            if (self->FunStale())
                return;
            // The automatic path ends here, before the catalogue: while the start type stays 0, a
            // FunStart after a failed catalogue fetch goes straight to FunGetDetail instead of
            // signing in again.
            g_autoRunning = false;
            Var_Net::Reset();
            Var_Basic::Login_StartShowType = 0;
            self->FunGetDetail();
        },
        [self] { self->FunRetry(&Net_Main::FunGetInformation); });
}

void Net_Main::FunGetDetail()
{
    if (Var_Basic::Login_NeedUpData == 1)
        Basic_Loading::FunShow(QStringLiteral("数据同步中..."));
    // Set before the request goes out, so that a FunStart meanwhile returns null.
    Var_Net::Net_Detail_Success = 1;
    str_User_Session = Var_Basic::User_Session;
    str_Folder = Var_Main::Local_BookFile_Address;
    str_UpData = Basic_XmlText()
                     .Begin(QStringLiteral("user.CT_GHP"))
                     .Add(QStringLiteral("uid"), str_User_Session)
                     .End(QStringLiteral("user.CT_GHP"))
                     .FunText();
    FunSend({});
    Net_GetFeedback::FunStart();
}

void Net_Main::FunOnSuccess()
{
    Var_Net::Net_Detail_Success = 2;
    FunAssData();
    FunGetExamIdList();
    Net_ExamList::FunStart();
    Net_AnalysisList::FunStart();
    Net_PracticeMathBook::FunStart({}, {});
    FunUpTrackData();
    Ass_Catalogue::FunLoaderBookLogoPicture();
    FunEndSuccess();
}

void Net_Main::FunOnFailure()
{
    // Back to 0, so that a later FunStart may fetch again; nothing here retries by itself.
    Var_Net::Net_Detail_Success = 0;
    if (Var_Basic::Login_NeedUpData == 1)
        Basic_Loading::FunRemove();
    FunEndFailure();
}

void Net_Main::FunAssData()
{
    Ass_Catalogue::FunAssHeader(xml_Return);
    Ass_Catalogue::FunAssBody(xml_Return);
    Local_BookData::FunSave();
}

void Net_Main::FunGetExamIdList()
{
    const QString text = Basic_XmlText()
                             .Begin(QStringLiteral("user.CT_GTids"))
                             .Add(QStringLiteral("uid"), str_User_Session)
                             .End(QStringLiteral("user.CT_GTids"))
                             .FunText();
    // A reply for a session that has been left (a grade change meanwhile) is dropped.
    Net_Command::FunStart(text, [](const QDomElement &reply) {
        // Splitting an empty string would give one empty id and a count of 1, hence the case of
        // its own.
        const QString tids = Basic_Xml::FunText(reply, QStringLiteral("tids"));
        Var_Main::Recently_Exam_Id = tids.isEmpty() ? QList<QString>() : tids.split(QLatin1Char(','));
        Var_Main::Recently_Exam_Num = static_cast<int>(Var_Main::Recently_Exam_Id.size());
        Local_BookData::FunSave();
    });
}

QString Net_Main::FunTrackWith(const QString &track, const QDate &today)
{
    const QString day = QString::number(today.year()) + QLatin1Char('-') + QString::number(today.month()) +
                        QLatin1Char('-') + QString::number(today.day());
    // Comparing whole entries keeps 2024-1-1 apart from 2024-1-11, which a plain text search would
    // take for a match.
    const QStringList entries = track.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    if (entries.contains(day))
        return track;
    // The closing bar after each day lets the next be appended directly: 2024-3-4| becomes
    // 2024-3-4|2024-3-5|.
    return track + day + QLatin1Char('|');
}

void Net_Main::FunUpTrackData()
{
    Var_Main::UserOperation_TrackData = FunTrackWith(Var_Main::UserOperation_TrackData, Platform::Clock::now().date());
    Local_Files::FunTrySave(Local_TrackData::FunSave);
}
