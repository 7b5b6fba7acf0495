#include "Show/Show_PictureHandle.h"

#include "Ass/Ass_VCode.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_SavePicture.h"
#include "Data/Data_AssExam.h"
#include "Data/Data_Exam.h"
#include "Face/Picture/Face_P_Handle.h"
#include "Local/Local_AnalysisListData.h"
#include "Local/Local_Files.h"
#include "Local/Local_UnUpData.h"
#include "Net/Net_UpExam.h"
#include "Show/Show_PictureCut.h"
#include "Show/Show_PictureFlow.h"
#include "Show/Show_PicturePreview.h"
#include "Var/Var_Main.h"
#include "Var/Var_Picture.h"

namespace {
const QString kLoadingShot = QStringLiteral("加载图片数据...");
const QString kUploading = QStringLiteral("上传图片中....");
} // namespace

QPointer<Show_PictureHandle> Show_PictureHandle::FunCreate(const QImage &cut, std::function<void()> removePrevious)
{
    return new Show_PictureHandle(cut, std::move(removePrevious));
}

Show_PictureHandle::Show_PictureHandle(const QImage &cut, std::function<void()> removePrevious)
    : Show_Base(std::move(removePrevious)), bitmap_Picture(cut)
{
    FunRemovePrevious();
    FunShowView(new Face_P_Handle())->FunShow(bitmap_Picture);
    FunListen(Basic_Events::FunExit, [this] {
        FunReadShot(Var_Picture::Pat_NowShow,
                    [this](const QImage &shot) { Show_PictureCut::FunCreate(shot, FunRemoveCallback()); });
    });
    FunListen(Basic_Events::FunAgain, [this] {
        FunReadShot(Var_Picture::Pat_NowShow, [this](const QImage &shot) {
            FunSaveCurrent();
            Show_PictureCut::FunCreate(shot, FunRemoveCallback());
        });
    });
    FunListen(Basic_Events::FunHandleNext, [this] {
        const int next = FunView<Face_P_Handle>()->int_NextHandle_Num;
        FunReadShot(next, [this, next](const QImage &shot) {
            FunSaveCurrent();
            Var_Picture::Pat_NowShow = next;
            Show_PictureCut::FunCreate(shot, FunRemoveCallback());
        });
    });
    FunListen(Basic_Events::FunShowNext, [this] {
        // The problem is saved only together with the new picture; giving up saves nothing.
        Show_PictureFlow::FunGetPicture(Basic_Guard::FunWhile(this,
                                                              [this](const QImage &picture) {
                                                                  if (!FunViewShown())
                                                                      return;
                                                                  FunSaveCurrent();
                                                                  Show_PictureFlow::FunDeleteShots();
                                                                  Show_PicturePreview::FunCreate(0, picture,
                                                                                                 FunRemoveCallback());
                                                              }),
                                        [] {});
    });
    FunListen(Basic_Events::FunFinish, [this] {
        if (boo_Finishing)
            return;
        const bool waiting = FunView<Face_P_Handle>()->int_NextHandle_Num != -1;
        FunSaveCurrent();
        if (waiting) {
            Basic_Loading::FunShow(kUploading);
            int_Now_Up = 0;
            FunWalk();
        } else {
            FunEndBatch();
        }
    });
}

void Show_PictureHandle::FunSaveProblem(const QImage &picture, const QString &hiddenAnswer, int shot,
                                        std::function<void(const QString &, bool)> done)
{
    const QString code = Ass_VCode::FunAss();
    Var_Main::WrongBook_Subject = Var_Picture::Pat_Subject;
    if (shot >= 0 && shot < Var_Picture::Pat_HasHandle.size())
        Var_Picture::Pat_HasHandle[shot] = 1;
    Data_Exam exam;
    exam.PictureWidth = 640;
    exam.VCode = code;
    exam.HiddenAnswer = hiddenAnswer;
    exam.Subject = Var_Picture::Pat_Subject;
    exam.PictureAddress = QStringLiteral("CachePicture/") + code + QStringLiteral(".jpg");
    Basic_SavePicture::FunSaveNow(picture, exam.PictureAddress, [exam, done](bool written) {
        if (written) {
            Var_Main::UnUp_Exam_Data = Var_Main::UnUp_Exam_Data.mid(0, Var_Main::UnUp_Exam_Num);
            Var_Main::UnUp_Exam_Data.append(Data_AssExam::FunAss(exam));
            Var_Main::UnUp_Exam_Num = static_cast<int>(Var_Main::UnUp_Exam_Data.size());
            Local_Files::FunTrySave(Local_UnUpData::FunSave);
            Var_Main::AnalysisList_Exam_Data = Var_Main::AnalysisList_Exam_Data.mid(0, Var_Main::AnalysisList_Exam_Num);
            Var_Main::AnalysisList_Exam_Data.prepend(Data_AssExam::FunAss(exam));
            Var_Main::AnalysisList_Exam_Num = static_cast<int>(Var_Main::AnalysisList_Exam_Data.size());
            Local_Files::FunTrySave(Local_AnalysisListData::FunSave);
        }
        if (done)
            done(exam.VCode, written);
    });
}

void Show_PictureHandle::FunSaveCurrent()
{
    auto *view = FunView<Face_P_Handle>();
    if (!view)
        return;
    view->FunAssExamData();
    ++int_Saving;
    // The flow goes on without waiting for the upload.
    auto counted = Basic_Guard::FunWhile(this, [this] {
        --int_Saving;
        if (boo_Finishing && int_Saving == 0)
            FunEndBatch();
    });
    FunSaveProblem(bitmap_Picture, view->str_Now_HiddenAnswer, Var_Picture::Pat_NowShow,
                   [counted](const QString &code, bool saved) {
                       if (saved)
                           Net_UpExam::FunStart(
                               code, [] {}, [] {});
                       counted();
                   });
}

void Show_PictureHandle::FunReadShot(int index, std::function<void(const QImage &)> read)
{
    Basic_Loading::FunShow(kLoadingShot);
    auto shown = Basic_Guard::FunWhile(this, [this, read](const QImage &shot) {
        if (FunViewShown())
            read(shot);
    });
    Basic_Local::FunGetPicture(
        Var_Picture::Pat_Address.value(index),
        [shown](const QImage &shot) {
            Basic_Loading::FunRemove();
            shown(shot);
        },
        [] { Basic_Loading::FunRemove(); });
}

void Show_PictureHandle::FunWalk()
{
    const auto next = Basic_Guard::FunWhile(this, [this] {
        ++int_Now_Up;
        FunWalk();
    });
    while (int_Now_Up < Var_Picture::Pat_Num) {
        const int i = int_Now_Up;
        if (i == Var_Picture::Pat_NowShow || Var_Picture::Pat_HasHandle.value(i) != 0) {
            ++int_Now_Up; // the current shot, or one already saved: passed over
            continue;
        }
        // Read, saved whole, uploaded; the walk goes on when the upload ends either way.
        Basic_Local::FunGetPicture(
            Var_Picture::Pat_Address.value(i),
            Basic_Guard::FunWhile(this,
                                  [i, next](const QImage &shot) {
                                      FunSaveProblem(shot, QString(), i, [next](const QString &code, bool saved) {
                                          if (saved)
                                              Net_UpExam::FunStart(code, next, next);
                                          else
                                              next(); // the picture could not be written: nothing to upload
                                      });
                                  }),
            next);
        return;
    }
    Basic_Loading::FunRemove();
    FunEndBatch();
}

void Show_PictureHandle::FunEndBatch()
{
    boo_Finishing = true;
    if (int_Saving > 0 || boo_Opened)
        return; // the book opens once the current problem's lists are written
    boo_Opened = true;
    Show_PictureFlow::FunDeleteShots();
    Show_PictureFlow::FunOpenBook(FunRemoveCallback());
}

void Show_PictureHandle::FunRemove()
{
    bitmap_Picture = QImage();
    Show_Base::FunRemove();
}
