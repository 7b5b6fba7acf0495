/*
 * Fetches the daily maths plan and publishes it in Var_Main. All instances share one fetch state,
 * so a new one reports a stored plan, sends the request or joins the wait for a running one.
 * FunSendPlan claims the state under a fresh generation number, and the later ends (reply,
 * refusal, time limit) may change it only while that claim holds. A good reply goes through
 * FunReadPlan into a local Plan, then FunStore copies it out, and only then does the state become
 * 2.
 */
#include "Net/Net_PracticeMathBook.h"

#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Data/Data_ExamXml.h"
#include "Platform/Stage.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
// The request that may set the fetch state: the last one sent. An older one's late end
// belongs to a state that has been reset or sent again since.
int g_generation = 0;

// Bounds of one reply: a reply beyond them is unreadable.
constexpr int kMaxEntries = 20000;

// The element names handed to FunReadWire for both kinds of exam in a unit. The list is built at
// the first call and shared by later ones.
const QStringList &exampleElements()
{
    static const QStringList names{QStringLiteral("id"),      QStringLiteral("verify"),  QStringLiteral("imgdir"),
                                   QStringLiteral("imgpath"), QStringLiteral("mp3path"), QStringLiteral("handwrite"),
                                   QStringLiteral("imgdeal"), QStringLiteral("video"),   QStringLiteral("dcrbtxt"),
                                   QStringLiteral("formula"), QStringLiteral("pass")};
    return names;
}

QList<Data_Exam> examplesOf(const QDomElement &unit, const QString &name)
{
    QList<Data_Exam> out;
    for (const QDomElement &e : Basic_Xml::FunChildren(unit, name, kMaxEntries)) {
        Data_Exam exam = Data_ExamXml::FunReadWire(e, exampleElements());
        // Set after the read, so each exam of this plan carries the same subject whatever the
        // reply says.
        exam.Subject = 2;
        out.append(exam);
    }
    return out;
}
} // namespace

std::shared_ptr<Net_PracticeMathBook> Net_PracticeMathBook::FunStart(std::function<void()> onSuccess,
                                                                     std::function<void()> onFailure)
{
    auto self = std::shared_ptr<Net_PracticeMathBook>(new Net_PracticeMathBook());
    Var_Main::RecommendBook_NowUnit = 0;
    self->str_User_Session = Var_Basic::User_Session;
    // Built before the state is looked at: a fetch that waits first may have to send this same
    // text frames later, and FunSendPlan does not build it.
    self->str_UpData = Basic_XmlText()
                           .Begin(QStringLiteral("user.CT_G4Examples"))
                           .Add(QStringLiteral("uid"), self->str_User_Session)
                           .End(QStringLiteral("user.CT_G4Examples"))
                           .FunText();
    if (Var_Net::Net_Recommend_Success == 2) {
        if (onSuccess)
            onSuccess();
        return self;
    }
    self->FunSetEnds(std::move(onSuccess), std::move(onFailure));
    if (Var_Net::Net_Recommend_Success == 0)
        self->FunSendPlan();
    else
        self->FunWait();
    return self;
}

void Net_PracticeMathBook::FunSendPlan()
{
    Var_Net::Net_Recommend_Success = 1;
    // Taking a new number ends the claim of an earlier request. If A holds 1, the state is reset
    // and B takes 2, A's late end compares 1 with 2 and leaves B's state alone.
    int_Generation = ++g_generation;
    // The timer holds only a weak pointer, so it does not keep a finished fetch alive until the
    // limit.
    std::weak_ptr<Net_PracticeMathBook> weak = FunSelf<Net_PracticeMathBook>();
    QTimer::singleShot(int_TimeLimit_Ms, QCoreApplication::instance(), [weak] {
        if (auto self = weak.lock(); self && !self->FunEnded()) {
            // Released before the callback runs, so an onFailure that starts a new fetch finds
            // state 0 and sends instead of waiting.
            self->FunRelease();
            self->FunEndFailure(); // its reply, should it still come, finds the fetch ended
        }
    });
    FunSendNext();
}

void Net_PracticeMathBook::FunWait()
{
    Platform::Stage *stage = Platform::Stage::instance();
    // Without a stage there is no frame tick to wait on, so this fetch sends its own request
    // although the state is 1; the new generation makes it the owner.
    if (!stage) {
        FunSendPlan();
        return;
    }
    // The callbacks of the frame tick hold the fetch until it has acted.
    auto self = FunSelf<Net_PracticeMathBook>();
    int_Frame_Id = stage->onFrame([self] {
        const int state = Var_Net::Net_Recommend_Success;
        if (state == 1)
            return;
        // The hook goes before anything else, or the next frame would act a second time. With two
        // waiters and a failed request, the first to run sends and sets the state back to 1, so
        // the second sees 1 and goes on waiting.
        self->FunStopWait();
        if (state == 2)
            self->FunEndSuccess();
        else
            self->FunSendPlan();
    });
}

void Net_PracticeMathBook::FunStopWait()
{
    // -1 means no hook is set, which makes a repeated call harmless.
    if (int_Frame_Id < 0)
        return;
    if (Platform::Stage *stage = Platform::Stage::instance())
        stage->offFrame(int_Frame_Id);
    int_Frame_Id = -1;
}

// Both tests are needed: the number tells whether a newer request was sent, the state whether it
// was reset to 0 since, which leaves the number unchanged.
bool Net_PracticeMathBook::FunOwnsState() const
{
    return int_Generation == g_generation && Var_Net::Net_Recommend_Success == 1;
}

void Net_PracticeMathBook::FunRelease()
{
    if (FunOwnsState())
        Var_Net::Net_Recommend_Success = 0;
}

void Net_PracticeMathBook::FunOnFailure()
{
    FunRelease();
    FunEndFailure();
}

void Net_PracticeMathBook::FunOnSuccess()
{
    // A reply that lost its claim or its session ends as a failure; FunRelease then clears the
    // state only if this request still owns it.
    if (boo_Dropped || !FunOwnsState() || Var_Basic::User_Session != str_User_Session) {
        FunOnFailure();
        return;
    }
    FunStore(FunReadPlan(xml_Return)); // an unreadable reply fails the fetch before anything is stored
    // Set after the lists are stored, because a waiting fetch that sees 2 calls its onSuccess at
    // once and expects the plan to be there.
    Var_Net::Net_Recommend_Success = 2;
    FunEndSuccess();
}

// Each dy adds one entry to all five unit lists, so index u means the same unit in each of them;
// FunStore relies on this.
Net_PracticeMathBook::Plan Net_PracticeMathBook::FunReadPlan(const QDomElement &reply)
{
    Plan plan;
    plan.ctimg = Basic_Xml::FunText(reply, QStringLiteral("ctimg"));
    plan.ctmp3 = Basic_Xml::FunText(reply, QStringLiteral("ctmp3"));
    for (const QDomElement &td : Basic_Xml::FunChildren(reply, QStringLiteral("td"), kMaxEntries)) {
        plan.todayId.append(QString::number(Basic_Xml::FunInt(td, QStringLiteral("topicid"))));
        plan.todayPass.append(Basic_Xml::FunInt(td, QStringLiteral("pass")));
    }
    for (const QDomElement &dy : Basic_Xml::FunChildren(reply, QStringLiteral("dy"), kMaxEntries)) {
        plan.unitId.append(Basic_Xml::FunText(dy, QStringLiteral("dyid")));
        plan.unitName.append(Basic_Xml::FunText(dy, QStringLiteral("dyname")));
        plan.unitUserExamId.append(Basic_Xml::FunText(dy, QStringLiteral("addids")));
        plan.unitExam.append(examplesOf(dy, QStringLiteral("topic")));
        plan.unitExplain.append(examplesOf(dy, QStringLiteral("item")));
    }
    return plan;
}

void Net_PracticeMathBook::FunStore(const Plan &plan)
{
    Var_Main::Address_ExpandPicture = plan.ctimg;
    Var_Main::Address_ExpandSound = plan.ctmp3;
    Var_Main::TodayWrong_Exam_Id = plan.todayId;
    Var_Main::TodayWrong_Exam_Pass = plan.todayPass;
    Var_Main::TodayWrong_Exam_Num = static_cast<int>(plan.todayId.size());
    Var_Main::Recommend_Unit_Id = plan.unitId;
    Var_Main::Recommend_Unit_Name = plan.unitName;
    Var_Main::Recommend_Unit_UserExamId = plan.unitUserExamId;
    Var_Main::Recommend_Unit_ExamData = plan.unitExam;
    Var_Main::Recommend_Unit_ExplainData = plan.unitExplain;
    // The loop below appends and adds up, so the counts of an earlier plan must go first. Two
    // units with 3 and 2 explain items give the counts 3 and 2 and the total 5.
    Var_Main::Recommend_Unit_ExamNum.clear();
    Var_Main::Recommend_Unit_ExplainNum.clear();
    Var_Main::Recommend_Unit_ExplainAllNum = 0;
    for (int u = 0; u < plan.unitId.size(); ++u) {
        Var_Main::Recommend_Unit_ExamNum.append(static_cast<int>(plan.unitExam.at(u).size()));
        Var_Main::Recommend_Unit_ExplainNum.append(static_cast<int>(plan.unitExplain.at(u).size()));
        Var_Main::Recommend_Unit_ExplainAllNum += static_cast<int>(plan.unitExplain.at(u).size());
    }
    Var_Main::Recommend_Unit_Num = static_cast<int>(plan.unitId.size());
}
