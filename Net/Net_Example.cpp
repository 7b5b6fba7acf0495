#include "Net/Net_Example.h"

#include "Ass/Ass_Catalogue.h"
#include "Ass/Ass_UnitName.h"
#include "Basic/Basic_Error.h"
#include "Basic/Basic_Loader.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Data/Data_ExamXml.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Example.h"

namespace {
const QStringList kTopic = {"id", "width", "path", "imgdeal", "course", "bbid", "verify", "dcrbtxt", "createdt"};
const QStringList kItem = {"id",       "width", "path",      "imgdeal", "course",  "bbid",        "verify",  "dcrbtxt",
                           "createdt", "dyid",  "knowledge", "rsnids",  "cids",    "handwrite",   "imgpath", "mp3path",
                           "lookcnt",  "docnt", "wrongcnt",  "video",   "formula", "analysistxt", "rst3"};

// Everything of one visited pupil, read whole before any of it reaches Var_Example.
struct Pupil {
    QString sound, picture;
    int grade = 0, semester = 0, hasNext = 0;
    QList<QString> bookSubject, bookVersion;
    QList<Data_Unit> bookUnits;
    QList<int> subjectId;
    QList<QString> subjectName, subjectVersion, subjectVersionName;
    QList<QString> recently;
    QList<Data_Exam> analysis, all;
};

Pupil FunAssData(const QDomElement &reply)
{
    Pupil p;
    p.sound = Basic_Xml::FunText(reply, QStringLiteral("presetmp3"));
    p.picture = Basic_Xml::FunText(reply, QStringLiteral("presetimg"));
    p.grade = Basic_Xml::FunInt(reply, QStringLiteral("nianji"));
    p.semester = Basic_Xml::FunInt(reply, QStringLiteral("updown"));
    p.hasNext = Basic_Xml::FunInt(reply, QStringLiteral("nextbln"));
    // The books first: the analysed problems' unit names are looked up in them.
    for (const QDomElement &g : Basic_Xml::FunChildren(reply, QStringLiteral("group"), Ass_Catalogue::int_Max_Books)) {
        p.bookSubject.append(Basic_Xml::FunText(g, QStringLiteral("course")));
        p.bookVersion.append(Basic_Xml::FunText(g, QStringLiteral("bb")));
        p.bookUnits.append(Ass_Catalogue::FunAssUnits(g));
    }
    for (const QDomElement &s : Basic_Xml::FunChildren(reply, QStringLiteral("pcs"), Ass_Catalogue::int_Max_Subjects)) {
        p.subjectId.append(Basic_Xml::FunInt(s, QStringLiteral("csid")));
        p.subjectName.append(Basic_Xml::FunText(s, QStringLiteral("csname")));
        p.subjectVersion.append(Basic_Xml::FunText(s, QStringLiteral("bb")));
        p.subjectVersionName.append(Basic_Xml::FunText(s, QStringLiteral("bbname")));
    }
    const QString tids = Basic_Xml::FunText(reply, QStringLiteral("tids"));
    if (!tids.isEmpty())
        p.recently = tids.split(QLatin1Char(','));
    if (p.recently.size() > Net_Example::int_Max_Ids)
        throw Basic_Error(QStringLiteral("too many latest ids"));
    for (const QDomElement &t : Basic_Xml::FunChildren(reply, QStringLiteral("topic"), Net_Example::int_Max_Problems))
        p.analysis.append(Data_ExamXml::FunReadWire(t, kTopic));
    const Ass_BookList books{static_cast<int>(p.bookSubject.size()), &p.bookSubject, &p.bookVersion, &p.bookUnits};
    for (const QDomElement &i : Basic_Xml::FunChildren(reply, QStringLiteral("item"), Net_Example::int_Max_Problems)) {
        Data_Exam exam = Data_ExamXml::FunReadWire(i, kItem);
        exam.UnitName = Ass_UnitName::FunAss(books, exam.Subject, exam.Version, exam.UnitId);
        p.all.append(exam);
    }
    return p;
}

void FunCommit(Pupil &&p)
{
    Var_Example::DetailFace_ShowPlace = 0;
    Var_Example::DetailFace_ShowSubject = 0;
    Var_Example::Address_Sound = p.sound;
    Var_Example::Address_Picture = p.picture;
    Var_Example::User_Grade_Id = p.grade;
    Var_Example::User_Grace_Semester = p.semester;
    Var_Example::Page_HasNext = p.hasNext;
    Var_Example::Page_Now += 1;
    Var_Example::Book_Num = static_cast<int>(p.bookSubject.size());
    Var_Example::Book_Subject = std::move(p.bookSubject);
    Var_Example::Book_Version = std::move(p.bookVersion);
    Var_Example::Book_UnitData = std::move(p.bookUnits);
    Var_Example::Subject_Num = static_cast<int>(p.subjectId.size());
    Var_Example::Subject_Id = std::move(p.subjectId);
    Var_Example::Subject_Name = std::move(p.subjectName);
    Var_Example::Subject_Version = std::move(p.subjectVersion);
    Var_Example::Subject_VersionName = std::move(p.subjectVersionName);
    Var_Example::Recently_Exam_Num = static_cast<int>(p.recently.size());
    Var_Example::Recently_Exam_Id = std::move(p.recently);
    Var_Example::AnalysisList_Exam_Num = static_cast<int>(p.analysis.size());
    Var_Example::AnalysisList_Exam_Data = std::move(p.analysis);
    Var_Example::All_Exam_Num = static_cast<int>(p.all.size());
    Var_Example::All_Exam_Data = std::move(p.all);
}
} // namespace

std::shared_ptr<Net_Example> Net_Example::FunStart(std::function<void()> onSuccess, std::function<void()> onFailure,
                                                   std::function<bool()> wanted)
{
    auto self = std::shared_ptr<Net_Example>(new Net_Example());
    self->fun_Wanted = std::move(wanted);
    // A page that ends in neither (success -1, a session left, a page no longer wanted) ends
    // for the caller as a failure does: its overlay goes and nothing else changes.
    auto neither = onFailure;
    self->FunSetEnds(std::move(onSuccess), std::move(onFailure), std::move(neither));
    self->FunGetOtherUserBook();
    return self;
}

void Net_Example::FunGetOtherUserBook()
{
    str_User_Session = Var_Basic::User_Session;
    str_UpData = Basic_XmlText()
                     .Begin(QStringLiteral("user.PRS_XML"))
                     .Add(QStringLiteral("success"), 1)
                     .Add(QStringLiteral("uid"), str_User_Session)
                     .Add(QStringLiteral("next"), Var_Example::Page_Now)
                     .End(QStringLiteral("user.PRS_XML"))
                     .FunText();
    FunSendNext();
}

void Net_Example::FunOnSuccess()
{
    Pupil pupil = FunAssData(xml_Return); // an error here fails the request, nothing committed
    if (fun_Wanted && !fun_Wanted()) {
        FunEndNeither();
        return;
    }
    FunCommit(std::move(pupil));
    int_NowAnalysis_Loader = 0;
    int_NowAll_Loader = 0;
    FunLoaderAnalysisExamPicture();
    FunEndSuccess();
}

void Net_Example::FunLoaderAnalysisExamPicture()
{
    if (!FunLoaderNextPicture(Var_Example::AnalysisList_Exam_Data, Var_Example::AnalysisList_Exam_Num,
                              int_NowAnalysis_Loader, &Net_Example::FunLoaderAnalysisExamPicture))
        FunLoaderAllExamPicture();
}

void Net_Example::FunLoaderAllExamPicture()
{
    FunLoaderNextPicture(Var_Example::All_Exam_Data, Var_Example::All_Exam_Num, int_NowAll_Loader,
                         &Net_Example::FunLoaderAllExamPicture);
}

bool Net_Example::FunLoaderNextPicture(const QList<Data_Exam> &list, int count, int &at, void (Net_Example::*again)())
{
    while (at < std::min(count, static_cast<int>(list.size()))) {
        const QString path = list.at(at).PictureAddress;
        ++at;
        const QString base = Var_Example::Address_Picture;
        const QString keyed = Basic_Loader::FunKeyedPath(base, path);
        if (keyed.isEmpty() || Basic_Local::FunJuge(keyed)) // no picture, a refused path, or already here
            continue;
        auto self = FunSelf<Net_Example>();
        const auto next = [self, again] { ((*self).*again)(); };
        Basic_Loader::FunLoaderPicture(
            base, path, [next](const QImage &) { next(); }, next, Basic_Loader::Cache::Keyed);
        return true;
    }
    return false;
}
