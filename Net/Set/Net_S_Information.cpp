#include "Net/Set/Net_S_Information.h"

#include "Ass/Ass_Catalogue.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_Xml.h"
#include "Data/Data_Unit.h"
#include "Local/Local_BookData.h"
#include "Net/Login/Net_L_SetInformation.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

namespace {
// What the takeover replaces, kept to put back when it cannot finish.
struct Catalogue {
    int versionNum = Var_Main::Version_Num;
    QList<QString> versionId = Var_Main::Version_Id, versionName = Var_Main::Version_Name;
    int subjectNum = Var_Main::Subject_Num;
    QList<QString> subjectId = Var_Main::Subject_Id, subjectName = Var_Main::Subject_Name,
                   subjectVersion = Var_Main::Subject_Version, subjectAll = Var_Main::Subject_AllVersion,
                   subjectCovers = Var_Main::Subject_AllVersion_PictureAddress;
    int bookNum = Var_Main::Book_Num;
    QList<QString> bookSubject = Var_Main::Book_Subject, bookVersion = Var_Main::Book_Version;
    QList<Data_Unit> bookUnits = Var_Main::Book_UnitData;
    int recentNum = Var_Main::Recently_Exam_Num;
    QList<QString> recent = Var_Main::Recently_Exam_Id;
    QString bookFile = Var_Main::Local_BookFile_Address;

    void restore() const
    {
        Var_Main::Version_Num = versionNum;
        Var_Main::Version_Id = versionId;
        Var_Main::Version_Name = versionName;
        Var_Main::Subject_Num = subjectNum;
        Var_Main::Subject_Id = subjectId;
        Var_Main::Subject_Name = subjectName;
        Var_Main::Subject_Version = subjectVersion;
        Var_Main::Subject_AllVersion = subjectAll;
        Var_Main::Subject_AllVersion_PictureAddress = subjectCovers;
        Var_Main::Book_Num = bookNum;
        Var_Main::Book_Subject = bookSubject;
        Var_Main::Book_Version = bookVersion;
        Var_Main::Book_UnitData = bookUnits;
        Var_Main::Recently_Exam_Num = recentNum;
        Var_Main::Recently_Exam_Id = recent;
        Var_Main::Local_BookFile_Address = bookFile;
    }
};

// The recent problem ids kept in that grade's Book.xml, none when it has no readable one.
QList<QString> storedRecent(const QString &bookFile)
{
    if (!Basic_Local::FunJuge(bookFile))
        return {};
    try {
        const QString ids = Basic_Xml::FunText(Basic_Local::FunGetXML(bookFile), QStringLiteral("recentlyexamid"));
        return ids.isEmpty() ? QList<QString>() : ids.split(QLatin1Char(','));
    } catch (...) {
        return {};
    }
}
} // namespace

std::shared_ptr<Net_S_Information> Net_S_Information::FunStart(std::function<void()> onSuccess,
                                                               std::function<void()> onFailure)
{
    auto self = std::shared_ptr<Net_S_Information>(new Net_S_Information());
    self->obj_Scope = Net_Scope::Pupil; // it changes the grade itself
    // Taken now: a further grade change may be under way when this reply arrives.
    self->str_Folder = Var_Basic::FunUserFolder(Var_Basic::User_Id, Var_Basic::FunGradeIndex());
    self->str_UpData = Net_L_SetInformation::FunUpData();
    ++int_InFlight;
    // Whichever end runs, the change is over once the caller has heard of it.
    const auto thenEnded = [](std::function<void()> fn) {
        return [fn = std::move(fn)] {
            struct Ended {
                ~Ended() { FunEnded(); }
            } ended;
            if (fn)
                fn();
        };
    };
    self->FunSend(thenEnded(std::move(onSuccess)), thenEnded(std::move(onFailure)), thenEnded({}));
    return self;
}

void Net_S_Information::FunWhenDone(std::function<void()> done)
{
    if (int_InFlight == 0) {
        if (done)
            done();
        return;
    }
    arr_Waiting.append(std::move(done));
}

void Net_S_Information::FunEnded()
{
    if (--int_InFlight > 0)
        return;
    const auto waiting = std::exchange(arr_Waiting, {});
    for (const auto &w : waiting)
        if (w)
            w();
}

void Net_S_Information::FunAssData(const QDomElement &reply, const QString &folder)
{
    const Catalogue before;
    try {
        Ass_Catalogue::FunAssBody(reply);
        const QString bookFile = folder + QStringLiteral("Book.xml");
        // The recent ids name problems of the grade they were stored with.
        if (bookFile != Var_Main::Local_BookFile_Address) {
            Var_Main::Recently_Exam_Id = storedRecent(bookFile);
            Var_Main::Recently_Exam_Num = static_cast<int>(Var_Main::Recently_Exam_Id.size());
        }
        Var_Main::Local_BookFile_Address = bookFile;
        Local_BookData::FunSave();
    } catch (...) {
        before.restore();
        throw;
    }
}

void Net_S_Information::FunOnSuccess()
{
    FunAssData(xml_Return, str_Folder);
    FunEndSuccess();
    Ass_Catalogue::FunLoaderBookLogoPicture();
}

// A reply that asks for neither outcome fails, so the old grade comes back and "下一步"
// works again; a reply for another pupil (signed in since) touches nothing.
void Net_S_Information::FunOnNeither()
{
    if (boo_Dropped)
        FunEndNeither();
    else
        FunEndFailure();
}
