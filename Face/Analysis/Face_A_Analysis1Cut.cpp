// The analysis screen's re-cut and re-cover of the problem's picture, the save-app tips of
// an edition in volumes kept without a volume, and the batch-done tips.
#include "Face/Analysis/Face_A_Analysis1.h"

#include "Ass/Ass_Catalogue.h"
#include "Ass/Ass_ExamList.h"
#include "Ass/Ass_Version.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_SavePicture.h"
#include "Face/Picture/Face_P_Cut.h"
#include "Face/Picture/Face_P_Handle.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_AnalysisListData.h"
#include "Local/Local_BookData.h"
#include "Local/Local_UnUpAnalysisData.h"
#include "Local/Local_UnUpData.h"
#include "Net/Net_UpDataPicture.h"
#include "Net/Net_UpExam.h"
#include "Net/Set/Net_S_Version.h"
#include "Var/Var_Main.h"
#include "Var/Var_Picture.h"

namespace {
// Gives the first record of the code the new marks; true when the list holds the code.
bool newMarks(QList<Data_Exam> &list, int num, const QString &code, const QString &hidden)
{
    const int i = Ass_ExamList::FunIndex(list, num, code);
    if (i < 0)
        return false;
    list[i].HiddenAnswer = hidden;
    return true;
}
} // namespace

void Face_A_Analysis1::HandlePictureBtn()
{
    // Without a picture there is nothing to cut.
    if (bitmap_Picture.isNull() || boo_PictureLoading)
        return;
    FunShowCutPicture();
}

void Face_A_Analysis1::FunShowCutPicture()
{
    FunRemoveExamProblem(); // the step and every choice stay
    Var_Picture::Pat_Subject = int_Exam_Subject;
    Face_P_Cut *cut = slot_CutPicture.FunOpen(new Face_P_Cut());
    cut->FunShow(bitmap_Picture);
    cut->int_ShowFace_Type = 1;
    cut->boo_CutLater = true; // the cover view shows the cut while it is made
    if (cut->sprite_Cut) {
        for (const char *b : {"mc_RemakeBtn", "mc_ContinueBtn"})
            if (Clip *btn = cut->sprite_Cut->part(QString::fromLatin1(b)))
                btn->gotoFrame(2);
    }
    cut->FunShowChooser(false);
    slot_CutPicture.FunListen(Basic_Events::FunExit, Basic_Guard::FunWhile(this, [this] {
                                  slot_CutPicture.FunClose();
                                  FunShowExamProblem();
                              }));
    slot_CutPicture.FunListen(Basic_Events::FunFinish, Basic_Guard::FunWhile(this, [this] {
                                  Face_P_Cut *view = slot_CutPicture.FunView<Face_P_Cut>();
                                  const Platform::PendingPicture picture =
                                      view ? view->obj_Cut : Platform::PendingPicture();
                                  slot_CutPicture.FunClose();
                                  if (picture.size.isEmpty()) {
                                      FunShowExamProblem();
                                      return;
                                  }
                                  FunShowHandlePicture(picture);
                              }));
}

void Face_A_Analysis1::FunShowHandlePicture(const Platform::PendingPicture &picture)
{
    Face_P_Handle *handle = slot_HandlePicture.FunOpen(new Face_P_Handle());
    handle->FunShow(picture);
    handle->FunHideContinue();
    slot_HandlePicture.FunListen(Basic_Events::FunExit, Basic_Guard::FunWhile(this, [this] {
                                     // Back to the crop view on the picture as it was: the cut is dropped.
                                     slot_HandlePicture.FunClose();
                                     FunShowCutPicture();
                                 }));
    slot_HandlePicture.FunListen(Basic_Events::FunFinish,
                                 Basic_Guard::FunWhile(this, [this] { FunFinishHandlePicture(); }));
}

void Face_A_Analysis1::FunFinishHandlePicture()
{
    Face_P_Handle *handle = slot_HandlePicture.FunView<Face_P_Handle>();
    if (!handle)
        return;
    handle->FunAssExamData();
    const QString hidden = handle->str_Now_HiddenAnswer;
    const QImage picture = handle->FunPicture();
    slot_HandlePicture.FunClose();
    bitmap_Picture = picture;
    str_Exam_HiddenAnswer = hidden;
    // A problem upload of this code that is on its way reads the old file and text; the new
    // cut is written once it has ended, at the path the lists hold then.
    const QString code = str_Exam_VCode, path = str_Exam_PictureAddress;
    if (Net_UpExam::set_Uploading.contains(code)) {
        Basic_Loading::FunShow(QStringLiteral("上传图片中...."));
        // The new cut is kept also when the pupil leaves the screen meanwhile.
        const auto moved =
            Basic_Guard::FunWhile(this, [this](const QString &written) { str_Exam_PictureAddress = written; });
        Net_UpExam::FunAfterUpload(code, [moved, code, path, picture, hidden] {
            Basic_Loading::FunRemove();
            moved(FunSaveCut(code, path, picture, hidden));
        });
    } else {
        str_Exam_PictureAddress = FunSaveCut(code, path, picture, hidden);
    }
    FunShowExamProblem();
}

QString Face_A_Analysis1::FunSaveCut(const QString &code, const QString &oldPath, const QImage &picture,
                                     const QString &hidden)
{
    // Where the problem's picture is now: its upload may have moved it to the server path.
    QString path = oldPath;
    for (const auto *list : {&Var_Main::AnalysisList_Exam_Data, &Var_Main::All_Exam_Data}) {
        const int n =
            list == &Var_Main::AnalysisList_Exam_Data ? Var_Main::AnalysisList_Exam_Num : Var_Main::All_Exam_Num;
        const int i = Ass_ExamList::FunIndex(*list, n, code);
        if (i >= 0) {
            path = list->at(i).PictureAddress;
            break;
        }
    }
    const bool queued = Ass_ExamList::FunHas(Var_Main::UnUp_Exam_Data, Var_Main::UnUp_Exam_Num, code);
    // Written later by the one ordered writer, off the app thread: nothing here reads the
    // files again, and a list file that cannot be written keeps the new marks in memory.
    if (newMarks(Var_Main::UnUp_Exam_Data, Var_Main::UnUp_Exam_Num, code, hidden))
        Local_UnUpData::FunSaveLater();
    if (newMarks(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num, code, hidden))
        Local_AnalysisListData::FunSaveLater();
    if (newMarks(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, code, hidden))
        Local_AllListData::FunSaveLater({});
    if (newMarks(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num, code, hidden))
        Local_UnUpAnalysisData::FunSaveLater();
    if (path.isEmpty())
        return path;
    // A downloaded copy still waiting to be written must not overwrite the new cut.
    Basic_SavePicture::FunDrop(path);
    Basic_SavePicture::FunSaveNow(picture, path, [path, queued](bool written) {
        // A problem still queued sends the new file and marks with its own upload.
        if (written && !queued)
            Net_UpDataPicture upload(path);
    });
    return path;
}

// --- the save-app tips

void Face_A_Analysis1::FunShowSaveAppTips()
{
    slot_SaveAppTips.FunOpenTips(
        QStringLiteral("您可以选择相应的课本"), {QStringLiteral("去选择"), QStringLiteral("跳 过")},
        Basic_Guard::FunWhile(this, [this](int chosen) {
            slot_SaveAppTips.FunClose();
            if (chosen != 1)
                return; // the pupil goes on choosing volumes
            const int own = FunSubjectIndex(int_Exam_Subject);
            if (own < 0)
                return;
            int_Exam_Version = Ass_Version::FunChoiceEdition(str_NowChooseVersion);
            Var_Main::Subject_Version[own] = str_NowChooseVersion;
            Net_S_Version::FunStart(Var_Main::Subject_Num, Var_Main::Subject_Id, Var_Main::Subject_Version, {}, {});
            try {
                Local_BookData::FunSave();
            } catch (...) {
            }
            if (Ass_Catalogue::FunFindBook(int_Exam_Subject, int_Exam_Version) >= 0) {
                FunRemoveChooseSubject();
                FunShowChooseSubject();
            } else {
                FunGetUnitData();
            }
        }));
}

// --- the batch-done tips

void Face_A_Analysis1::FunShowTips()
{
    auto done = Basic_Guard::FunWhile(this, [this] {
        slot_Tips.FunClose();
        dispatch(Basic_Events::FunOver);
    });
    slot_Tips.FunOpenTips(
        QStringLiteral("批量归类处理完成。\n在浏览中可以选择“编辑”进行修改或添加答案。"), {QStringLiteral("确 定")},
        [done](int) { done(); }, done);
}
