#pragma once
// The practice plan fetch (user.CT_G4Examples): the server's daily maths plan, fetched at
// most once per session and kept in memory only (Var_Main's TodayWrong_Exam_*,
// Recommend_Unit_*, Address_ExpandPicture and Address_ExpandSound; the fetch state is
// Var_Net::Net_Recommend_Success: 0 not fetched or failed, 1 a request runs, 2 fetched).
//
// Creating one is the call. It sets Var_Main::RecommendBook_NowUnit to 0, then by the state:
// 0 sends; 2 calls onSuccess at once (before FunStart returns); 1 waits, looking once a
// display frame, until the running request has ended: 2 calls onSuccess with the plan that
// request stored, 0 sends this fetch's own request. The session fetch makes one with
// callbacks that do nothing, the maths practice book one each time it opens.
//
// Every request ends, in one of the two callbacks: a refusal, an unreadable reply, a reply
// that asks for neither (success -1 or another value) and no reply within int_TimeLimit_Ms
// all count as failed (state 0, onFailure; a late reply is then dropped). A reply for a
// session that has been left since (another sign-in, the re-login's reset, a grade change)
// fills nothing and sets no state; its fetch ends in onFailure. A reply is read whole before
// anything is stored, so an unreadable one leaves the plan as it was.
#include "BuildSettings.h"
#include "Data/Data_Exam.h"
#include "Net/Net_Command.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class Net_PracticeMathBook : public Net_Command {
public:
    static std::shared_ptr<Net_PracticeMathBook> FunStart(std::function<void()> onSuccess,
                                                          std::function<void()> onFailure);

    // The plan as one reply gives it.
    struct Plan {
        QString ctimg, ctmp3;
        QList<QString> todayId;
        QList<int> todayPass;
        QList<QString> unitId, unitName, unitUserExamId;
        QList<QList<Data_Exam>> unitExam, unitExplain;
    };
    static Plan FunReadPlan(const QDomElement &reply); // raises Basic_Error
    static void FunStore(const Plan &plan);

    QString str_User_Session;
    static inline int int_TimeLimit_Ms = BuildSettings::PracticePlanTimeLimitMs;

private:
    Net_PracticeMathBook() = default;
    void FunSendPlan();
    void FunWait();
    void FunStopWait();
    bool FunOwnsState() const;
    void FunRelease();
    void FunOnSuccess() override;
    void FunOnFailure() override;
    void FunOnNeither() override { FunOnFailure(); }
    int int_Generation = 0;
    int int_Frame_Id = -1;
};
