#pragma once
// The session fetch: brings a session up to date with the server. It acts only while no
// catalogue fetch of this session is running or has succeeded. On the automatic path it
// first signs in again in the background and fetches the user information; then it fetches
// the catalogue with the feedback list, and after the catalogue the recent problem ids, the
// two list downloads, the practice plan, the day in the usage track and the missing edition
// covers.
#include "Net/Net_Command.h"

#include <QDate>
#include <QString>
#include <memory>

class Net_Main : public Net_Command {
public:
    static std::shared_ptr<Net_Main> FunStart();

    // The usage track with today's entry added once (whole "|" entries are compared).
    static QString FunTrackWith(const QString &track, const QDate &today);

    QString str_User_Session;
    QString str_Folder; // the session's Book.xml when the catalogue request went out

    // The pause before a failed background sign-in or user-information request is sent
    // again: it grows from the first value to the last and stays there.
    static inline int int_Retry_FirstMs = 3000;
    static inline int int_Retry_MaxMs = 60000;
    static bool FunAutoRunning();
    // The automatic path finds a stored account without its password (no protected store
    // could keep it): it sends nothing and calls this instead, once (the main screen opens
    // the sign-in choice).
    static inline std::function<void()> fun_SignInAgain;
    // Ends a background sign-in still under way (the sign-in flow opened meanwhile); its
    // later replies and retries do nothing.
    static void FunCancelAuto();

private:
    Net_Main() = default;
    void FunGetLogin();
    void FunGetInformation();
    void FunRetry(void (Net_Main::*step)());
    void FunGetDetail();
    // The catalogue reply; one of a session that has been left ends in neither and does nothing.
    void FunOnSuccess() override;
    void FunOnFailure() override;
    void FunAssData();
    void FunGetExamIdList();
    void FunUpTrackData();
    int int_Retry_Ms = 0;
    int int_Generation = 0;
    bool FunStale() const;
};
