#include "FilingHost.h"

#include "App_Morvel.h"
#include "Ass/Ass_AnswerText.h"
#include "Ass/Ass_Catalogue.h"
#include "Basic/Basic_Xml.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_AnalysisListData.h"
#include "Local/Local_BookData.h"
#include "Local/Local_UnUpData.h"
#include "Platform/Picture.h"
#include "Show/Show_Analysis.h"
#include "Show/Show_Routes.h"
#include "TestEnv.h"

#include <QtEndian>
#include <cstring>
#include "Var/Var_Main.h"

void StandInAddAnswer::FunShow(int, int enterType, const Data_Exam &exam, int pictureNum, const QList<QImage> &pictures)
{
    // The arguments are kept as they came, apart from the answer arrays filled below, so a test
    // can check what the flow passed even after it has changed the answer.
    FunTakeBackKey();
    int_EnterType = enterType;
    data_Shown = exam;
    int_PictureNum_Shown = pictureNum;
    arr_Picture_Shown = pictures;
    // As the editor does: the stored answer read back, the pictures as handed over.
    Ass_AnswerText::FunAssFormulaData(exam.AnswerFormula, *this, Ass_AnswerText::Reader::Editor);
    Ass_AnswerText::FunAssDrawData(exam.AnswerDraw, *this);
    int_AnswerPicture_Num = pictureNum;
    arr_AnswerPicture = pictures;
}

void StandInAddAnswer::FunSetRow(const QStringList &names)
{
    // Any earlier answer is dropped, so the new boxes are in row 0. The name, quote, remark and
    // count arrays run in parallel and must grow together for each box.
    FunClearAnswer();
    FunAddRow();
    for (const QString &n : names) {
        arr_Row_BoxName[0] << n;
        arr_Row_BoxQuote[0] << QStringLiteral("-1");
        arr_Row_BoxRemarks[0] << QString();
        ++arr_Row_BoxNum[0];
        if (n.startsWith(QLatin1String("d:"))) {
            // A box "d:n" refers to drawing n, so the drawing list must reach that index: "d:1"
            // alone gives a count of 2 and two empty drawings. The maximum keeps a later "d:0"
            // from lowering the count.
            int_AnswerDraw_Num = std::max(int_AnswerDraw_Num, n.mid(2).toInt() + 1);
            while (arr_AnswerDraw.size() < int_AnswerDraw_Num)
                arr_AnswerDraw << QString();
        }
    }
    FunAddRow();
}

void StandInAddAnswer::FunRemove()
{
    FunMarkRemoved();
    // Nothing is deleted here, so a test can read the flag for as long as the object lives.
    boo_Removed = true;
}

void StandInExplainExam::FunShow(const Data_Exam &exam, int pictureNum, const QList<QImage> &)
{
    // Of the pictures only the number is kept, which is why their parameter has no name.
    FunTakeBackKey();
    data_Shown = exam;
    int_PictureNum_Shown = pictureNum;
}

void StandInExplainExam::FunRemove()
{
    FunMarkRemoved();
    boo_Removed = true;
}

void FilingHost::FunInstall(bool editor, bool recorder)
{
    // These are static and would otherwise carry over from the test before. Both hooks are cleared
    // too, so passing false really leaves that hook empty and not set by an earlier call.
    arr_Return.clear();
    int_OpenerRemoved = int_Editors = int_Recorders = 0;
    Show_Analysis::fun_CreateAddAnswer = nullptr;
    Show_Analysis::fun_CreateExplainExam = nullptr;
    if (editor)
        Show_Analysis::fun_CreateAddAnswer = []() -> Face_A_AddAnswerBase * {
            ++int_Editors;
            // The flow receives the raw pointer, while editor_Last is a guarded one that turns
            // null when the object is deleted. If the flow makes several editors, only the newest
            // can be reached.
            editor_Last = new StandInAddAnswer();
            return editor_Last;
        };
    if (recorder)
        Show_Analysis::fun_CreateExplainExam = []() -> Face_A_ExplainExamBase * {
            ++int_Recorders;
            recorder_Last = new StandInExplainExam();
            return recorder_Last;
        };
    // A book's controller calls the remove function it is handed first.
    Show_Routes::WrongBook = [](std::function<void()> remove) {
        // Noted before remove runs, so anything the removal itself records comes after it.
        arr_Return << QStringLiteral("book");
        if (remove)
            remove();
    };
    Show_Routes::PracticeOtherBook = [](std::function<void()> remove) {
        arr_Return << QStringLiteral("practice");
        if (remove)
            remove();
    };
}

void FilingHost::FunUninstall()
{
    Show_Analysis::fun_CreateAddAnswer = nullptr;
    Show_Analysis::fun_CreateExplainExam = nullptr;
    App_Morvel::FunFillRoutes();
    // FunOpen may have left its recording callback here, and a later flow would still find it.
    Var_Main::Analysis_Over = nullptr;
}

void FilingHost::FunOpen(int mode, const QStringList &codes, int type, int enterType)
{
    // The mode, and the callback of modes 2 and 3, must be set before FunCreate, since the flow
    // takes them from these globals and not from its arguments.
    Var_Main::Analysis_Type = mode;
    if (mode == 2 || mode == 3) {
        Var_Main::Analysis_Over = [] { arr_Return << QStringLiteral("over"); };
        // The book stays underneath: an empty remove function.
        Show_Analysis::FunCreate(enterType, type, static_cast<int>(codes.size()), codes, [] {});
        return;
    }
    // In the other modes the opener does go away, which the counter shows. Analysis_Over is left
    // as it was.
    Show_Analysis::FunCreate(enterType, type, static_cast<int>(codes.size()), codes, [] { ++int_OpenerRemoved; });
}

// Null until the flow has made an editor, and null again once that one is deleted.
StandInAddAnswer *FilingHost::editor() { return editor_Last; }

StandInExplainExam *FilingHost::recorder() { return recorder_Last; }

void FilingHost::FunCatalogue()
{
    const QString reasons = QStringLiteral(
        "<reason><prtid>1</prtid><prtname>知识性错误</prtname><rsn><rsnid>11</rsnid><rsnname>概念不清</rsnname></rsn>"
        "<rsn><rsnid>12</rsnid><rsnname>记忆错误</rsnname></rsn></reason>"
        "<reason><prtid>2</prtid><prtname>非知识性错误</prtname><rsn><rsnid>21</rsnid><rsnname>粗心大意</rsnname></rsn>"
        "<rsn><rsnid>22</rsnid><rsnname>审题不清</rsnname></rsn></reason>");
    // Unit 101 takes both reason groups through the %1 mark, while unit 102 carries only group 2
    // with the single reason 21, so a test can tell whether the reasons follow the chosen unit.
    const QString reply =
        QStringLiteral(
            "<r><bbi><id>12</id><bb>人教版</bb></bbi><bbi><id>13</id><bb>北师大版</bb></bbi><bbi><id>14</"
            "id><bb>苏教版</bb></bbi>"
            "<bbi><id>15</id><bb>外研版</bb></bbi><bbi><id>31</id><bb>一年级起点</bb></bbi><bbi><id>30</"
            "id><bb>三年级起点</bb></bbi>"
            "<pcs><csid>1</csid><csname>语文</csname><bb>12</bb><allbb>12,14</allbb><logoimg>covers/yw-rj.jpg,covers/"
            "yw-sj.jpg</logoimg></pcs>"
            "<pcs><csid>2</csid><csname>数学</csname><bb>0</bb><allbb>12,13</allbb><logoimg>covers/sx-rj.jpg,covers/"
            "sx-bsd.jpg</logoimg></pcs>"
            "<pcs><csid>3</csid><csname>英语</csname><bb>0</bb><allbb>12,15|31-30</allbb><logoimg>covers/"
            "yy-rj.jpg,covers/yy-wy1.jpg|covers/yy-wy3.jpg</logoimg></pcs>"
            "<group><course>1</course><bb>12</bb><dy><id>101</id><name>第一单元 识字</name>%1</dy>"
            "<dy><id>102</id><name>第二单元 课文</name><reason><prtid>2</prtid><prtname>非知识性错误</prtname>"
            "<rsn><rsnid>21</rsnid><rsnname>粗心大意</rsnname></rsn></reason></dy></group></r>")
            .arg(reasons);
    // The reply goes through the app's own parser and catalogue reader, so the globals are filled
    // as by a real answer. The save comes after that, to write the filled state.
    Ass_Catalogue::FunAssBody(Basic_Xml::FunParse(reply, true));
    Var_Main::Date_Today = QStringLiteral("2026-12-26");
    Local_BookData::FunSave();
}

Data_Exam FilingHost::FunProblem(const QString &code, int id, bool withPicture)
{
    Data_Exam e;
    e.Id = id;
    e.VCode = code;
    e.PictureWidth = 640;
    e.Subject = 1;
    e.ProblemText = QStringLiteral("题 ") + code;
    // Code "A1" gives the path "CachePicture/A1.jpg" and a plain 320 by 180 JPEG written there.
    // Without a picture the address stays empty and no file is made. PictureWidth is 640 in both
    // cases and is not measured from the file.
    if (withPicture) {
        e.PictureAddress = QStringLiteral("CachePicture/") + code + QStringLiteral(".jpg");
        QImage picture(320, 180, QImage::Format_RGB32);
        picture.fill(QColor(0xF4, 0xD5, 0xD2));
        TestEnv::writeFile(e.PictureAddress, Platform::Picture::encodeJpeg(picture));
    }
    return e;
}

void FilingHost::FunUnanalysed(const QList<Data_Exam> &problems)
{
    Var_Main::AnalysisList_Exam_Data = problems;
    Var_Main::AnalysisList_Exam_Num = static_cast<int>(problems.size());
    Local_AnalysisListData::FunSave();
    // The unanalysed list is replaced but the upload queue is added to: ids 0, 5 and 0 give a list
    // of 3 and a queue longer by 2. A second call with the same problems would queue them twice.
    for (const Data_Exam &e : problems)
        if (e.Id == 0)
            Var_Main::UnUp_Exam_Data << e;
    // Taken from the queue's full size, not from this call's share, because entries may have been
    // there before.
    Var_Main::UnUp_Exam_Num = static_cast<int>(Var_Main::UnUp_Exam_Data.size());
    Local_UnUpData::FunSave();
}

void FilingHost::FunFiled(const QList<Data_Exam> &problems)
{
    // Replaces the whole list, so a second call does not add to the first.
    Var_Main::All_Exam_Data = problems;
    Var_Main::All_Exam_Num = static_cast<int>(problems.size());
    Local_AllListData::FunSave();
}

QByteArray FilingHost::FunClip(const QList<float> &samples)
{
    QByteArray b;
    for (float f : samples) {
        quint32 bits;
        // Copies the float's bit pattern unchanged; a cast would convert the value instead. Sample
        // 1.0 has the bits 0x3F800000 and becomes the bytes 3F 80 00 00.
        std::memcpy(&bits, &f, 4);
        char be[4];
        qToBigEndian(bits, be);
        // The explicit length matters because the bytes may be zero, which would end a plain C
        // string early. The result is 4 bytes per sample, and empty for no samples.
        b.append(be, 4);
    }
    return b;
}
