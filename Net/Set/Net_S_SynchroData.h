#pragma once
// The data sync the pupil asks for: every problem and every filing still queued for upload
// is sent at once, side by side, and when all of them have succeeded user.UINFO_UpdSyn tells
// the server the sync is done. Exactly one of the two callbacks runs, once, always later than FunStart.
//
// The sync always ends: the problems that no list holds any more are dropped from the queue
// first (they were deleted), a filing whose problem has no server id yet goes up behind the
// problem's own upload and counts with the rest (its problem failing fails it too), every
// upload answers once, and an upload that has not answered within the time limit counts as
// failed (a late answer is not counted again). Any failed upload skips the report; a report
// that fails, or asks for neither outcome, is a failure.
#include "BuildSettings.h"
#include "Net/Net_Command.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

class Net_S_SynchroData : public Net_Command {
public:
    static std::shared_ptr<Net_S_SynchroData> FunStart(std::function<void()> onSuccess,
                                                       std::function<void()> onFailure);

    QString str_User_Session;
    int int_AllUnUpNum = 0;
    int int_UpSuccessNum = 0;
    int int_UpFailureNum = 0;

    // How long each upload may take before it counts as failed (tests shorten it).
    static inline int int_Upload_TimeLimit_Ms = BuildSettings::SyncUploadTimeLimitMs;

private:
    Net_S_SynchroData() = default;
    void FunUpSuccess(int index);
    void FunUpFailure(int index);
    void FunUpTimeOut();
    void FunJuge();
    void FunShowSynchroDataSuccess();
    void FunSynchroDataSuccess();
    void FunOnFailure() override { FunEndFailure(); }
    void FunOnNeither() override { FunEndFailure(); }

    QList<bool> arr_Answered;
    QList<int> arr_Watch; // the filings behind their problems, watched
    bool boo_Decided = false;
    std::shared_ptr<Net_S_SynchroData> self_Keep; // alive until the uploads are judged
};
