#include "Net/Net_UpExamSituation.h"

#include "Ass/Ass_ExamList.h"
#include "Basic/Basic_Value.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_AnalysisListData.h"
#include "Net/Net_RawUpload.h"
#include "Platform/Picture.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
QList<Data_Exam> &listOf(int type) { return type == 0 ? Var_Main::All_Exam_Data : Var_Main::AnalysisList_Exam_Data; }
int countOf(int type) { return type == 0 ? Var_Main::All_Exam_Num : Var_Main::AnalysisList_Exam_Num; }
// Written later: a count in memory is what the flows read; a file that cannot be written
// leaves it there for this run.
void saveList(int type)
{
    if (type == 0)
        Local_AllListData::FunSaveLater({});
    else
        Local_AnalysisListData::FunSaveLater();
}
} // namespace

int Net_UpExamSituation::FunRecordIndex(const Situation &s)
{
    if (!s.vcode.isEmpty())
        return Ass_ExamList::FunIndex(listOf(s.type), countOf(s.type), s.vcode);
    if (s.examid == 0)
        return -1; // no code and no id names no record
    const QList<Data_Exam> &list = listOf(s.type);
    for (int i = 0; i < countOf(s.type) && i < list.size(); ++i)
        if (list.at(i).Id == s.examid)
            return i;
    return -1;
}

std::shared_ptr<Net_UpExamSituation> Net_UpExamSituation::FunMake(const Situation &situation)
{
    auto self = std::shared_ptr<Net_UpExamSituation>(new Net_UpExamSituation());
    self->obj_Situation_Data = situation;
    self->str_User_Session = Var_Basic::User_Session;
    self->int_Picture_Num = std::clamp(situation.answerpicturenum, 0, static_cast<int>(situation.answerpicture.size()));
    self->arr_Picture = situation.answerpicture.mid(0, self->int_Picture_Num);
    return self;
}

std::shared_ptr<Net_UpExamSituation>
Net_UpExamSituation::FunStart(const Situation &situation, std::function<void()> onOver, std::function<void()> onFailure)
{
    auto self = FunMake(situation);
    self->FunSetEnds(std::move(onOver), std::move(onFailure));
    Situation &s = self->obj_Situation_Data;
    if (s.examid == 0 && s.sys == 0) {
        const int i = FunRecordIndex(s);
        if (i >= 0)
            s.examid = listOf(s.type).at(i).Id;
    }
    try {
        self->FunCount();
    } catch (...) {
        // A list file that cannot be written: the count stays in memory, the report goes on.
    }
    if (s.examid == 0) {
        // Held until the problem's own upload gives it an id; the caller is released now.
        // A plan example has its id from the plan or none at all.
        if (!s.vcode.isEmpty() && s.sys == 0)
            arr_Held.append(s);
        self->FunEndFailureLater();
        return self;
    }
    QTimer::singleShot(0, QCoreApplication::instance(), [self] { self->FunNextPicture(); });
    return self;
}

void Net_UpExamSituation::FunCount()
{
    const Situation &s = obj_Situation_Data;
    if (s.sys != 0)
        return; // a plan example's id names none of the pupil's records
    const QString id = QString::number(s.examid);
    for (int i = 0; s.examid != 0 && i < Var_Main::TodayWrong_Exam_Num && i < Var_Main::TodayWrong_Exam_Id.size() &&
                    i < Var_Main::TodayWrong_Exam_Pass.size();
         ++i)
        if (Basic_Value::FunInt(Var_Main::TodayWrong_Exam_Id.at(i)) == s.examid) {
            Var_Main::TodayWrong_Exam_Pass[i] = s.pass == 1 ? 1 : 0;
            break;
        }
    const int r = FunRecordIndex(s);
    if (r < 0)
        return;
    Data_Exam &e = listOf(s.type)[r];
    ++e.DoNum;
    if (s.pass == 0)
        ++e.WrongNum;
    saveList(s.type);
}

void Net_UpExamSituation::FunIdKnown(const QString &code, int id)
{
    if (id == 0)
        return;
    QList<Situation> go;
    for (int i = static_cast<int>(arr_Held.size()) - 1; i >= 0; --i)
        if (arr_Held.at(i).vcode == code)
            go.prepend(arr_Held.takeAt(i));
    // Counted already, its caller released: the report goes without callbacks.
    for (Situation s : go) {
        s.examid = id;
        auto self = FunMake(s);
        self->FunSetEnds({}, {});
        self->FunNextPicture();
    }
}

void Net_UpExamSituation::FunDropHeld() { arr_Held.clear(); }

void Net_UpExamSituation::FunNextPicture()
{
    if (int_NowPicture_Loader >= int_Picture_Num) {
        FunSendSituation();
        return;
    }
    const QImage picture = arr_Picture.at(int_NowPicture_Loader);
    if (picture.isNull()) {
        // A picture the pupil removed again: its place stays empty, nothing goes up.
        arr_Picture_Address << QString();
        ++int_NowPicture_Loader;
        FunNextPicture();
        return;
    }
    // Each picture is encoded just before its own upload.
    const QByteArray jpeg = Platform::Picture::encodeJpeg(picture);
    if (jpeg.isEmpty()) {
        FunEndFailure();
        return;
    }
    auto self = FunSelf<Net_UpExamSituation>();
    Net_RawUpload::FunPost(
        QStringLiteral("ct_uploadimg4explain.php"),
        {{QStringLiteral("uid"), Net_RawUpload::FunUserId()}, {QStringLiteral("imgexistflag"), QStringLiteral("1")}},
        jpeg, QString(), QStringLiteral("imgpath"), [self](const QString &path, const QDomElement &) {
            if (!self->obj_Session.FunMatches(Net_Session::FunNow(), self->obj_Scope)) {
                self->boo_Dropped = true; // another session: nothing is touched
                self->FunEndFailure();
                return;
            }
            if (path.isEmpty()) {
                self->FunEndFailure();
                return;
            }
            self->arr_Picture_Address << path;
            ++self->int_NowPicture_Loader;
            self->FunNextPicture();
        });
}

void Net_UpExamSituation::FunSendSituation()
{
    const Situation &s = obj_Situation_Data;
    str_UpData = Basic_XmlText()
                     .Begin(QStringLiteral("user.CT_U4Process"))
                     .Add(QStringLiteral("uid"), str_User_Session)
                     .Begin(QStringLiteral("item"))
                     .Add(QStringLiteral("topicid"), s.examid)
                     .Add(QStringLiteral("sys"), s.sys)
                     .Add(QStringLiteral("pass"), s.pass)
                     .Add(QStringLiteral("imgpath"), arr_Picture_Address.join(QLatin1Char(',')))
                     .Add(QStringLiteral("handwrite"), s.answerdraw)
                     .Add(QStringLiteral("formula"), s.answerformula)
                     .Add(QStringLiteral("usedtime"), QStringLiteral("0"))
                     .End(QStringLiteral("item"))
                     .End(QStringLiteral("user.CT_U4Process"))
                     .FunText();
    FunSendNext();
}

void Net_UpExamSituation::FunOnSuccess()
{
    const Situation &s = obj_Situation_Data;
    const int r = s.sys == 0 ? FunRecordIndex(s) : -1;
    if (r >= 0) {
        listOf(s.type)[r].DayRightNum = Basic_Xml::FunInt(xml_Return, QStringLiteral("daytimes"));
        saveList(s.type);
    }
    FunEndSuccess();
}
