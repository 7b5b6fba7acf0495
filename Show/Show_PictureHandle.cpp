#include "Show/Show_PictureHandle.h"

#include "Ass/Ass_VCode.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_Parents.h"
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

#include <QCoreApplication>

namespace {
const QString kLoadingShot = QStringLiteral("加载图片数据...");
const QString kUploading = QStringLiteral("上传图片中....");
} // namespace

QPointer<Show_PictureHandle> Show_PictureHandle::FunCreate(const QImage &cut, std::function<void()> removePrevious)
{
    return new Show_PictureHandle(cut, std::move(removePrevious));
}

Show_PictureHandle::Show_PictureHandle(const QImage &cut, std::function<void()> removePrevious)
    : QObject(QCoreApplication::instance()), bitmap_Picture(cut), fun_Remove(std::move(removePrevious))
{
    if (auto remove = std::exchange(fun_Remove, nullptr))
        remove();
    sprite_HandlePicture = new Face_P_Handle();
    int_Face_Num = Basic_Parents::FunShow(sprite_HandlePicture);
    sprite_HandlePicture->FunShow(bitmap_Picture);
    QPointer<Show_PictureHandle> self(this);
    sprite_HandlePicture->listen(Basic_Events::FunExit, [self] {
        if (!self)
            return;
        self->FunReadShot(Var_Picture::Pat_NowShow, [self](const QImage &shot) {
            Show_PictureCut::FunCreate(shot, self->FunRemoveCallback());
        });
    });
    sprite_HandlePicture->listen(Basic_Events::FunAgain, [self] {
        if (!self)
            return;
        self->FunReadShot(Var_Picture::Pat_NowShow, [self](const QImage &shot) {
            self->FunSaveCurrent();
            Show_PictureCut::FunCreate(shot, self->FunRemoveCallback());
        });
    });
    sprite_HandlePicture->listen(Basic_Events::FunHandleNext, [self] {
        if (!self || !self->sprite_HandlePicture)
            return;
        const int next = self->sprite_HandlePicture->int_NextHandle_Num;
        self->FunReadShot(next, [self, next](const QImage &shot) {
            self->FunSaveCurrent();
            Var_Picture::Pat_NowShow = next;
            Show_PictureCut::FunCreate(shot, self->FunRemoveCallback());
        });
    });
    sprite_HandlePicture->listen(Basic_Events::FunShowNext, [self] {
        // The problem is saved only together with the new picture; giving up saves nothing.
        Show_PictureFlow::FunGetPicture(
            [self](const QImage &picture) {
                if (!self || !self->sprite_HandlePicture)
                    return;
                self->FunSaveCurrent();
                Show_PictureFlow::FunDeleteShots();
                Show_PicturePreview::FunCreate(0, picture, self->FunRemoveCallback());
            },
            [] {});
    });
    sprite_HandlePicture->listen(Basic_Events::FunFinish, [self] {
        if (!self || !self->sprite_HandlePicture || self->boo_Finishing)
            return;
        const bool waiting = self->sprite_HandlePicture->int_NextHandle_Num != -1;
        self->FunSaveCurrent();
        if (waiting) {
            Basic_Loading::FunShow(kUploading);
            self->int_Now_Up = 0;
            self->FunWalk();
        } else {
            self->FunEndBatch();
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
    if (!sprite_HandlePicture)
        return;
    sprite_HandlePicture->FunAssExamData();
    ++int_Saving;
    QPointer<Show_PictureHandle> self(this);
    FunSaveProblem(bitmap_Picture, sprite_HandlePicture->str_Now_HiddenAnswer, Var_Picture::Pat_NowShow,
                   [self](const QString &code, bool saved) {
                       // The flow goes on without waiting for the upload.
                       if (saved)
                           Net_UpExam::FunStart(code, [] {}, [] {});
                       if (!self)
                           return;
                       --self->int_Saving;
                       if (self->boo_Finishing && self->int_Saving == 0)
                           self->FunEndBatch();
                   });
}

void Show_PictureHandle::FunReadShot(int index, std::function<void(const QImage &)> read)
{
    Basic_Loading::FunShow(kLoadingShot);
    QPointer<Show_PictureHandle> self(this);
    Basic_Local::FunGetPicture(
        Var_Picture::Pat_Address.value(index),
        [self, read](const QImage &shot) {
            Basic_Loading::FunRemove();
            if (self && self->sprite_HandlePicture)
                read(shot);
        },
        [] { Basic_Loading::FunRemove(); });
}

void Show_PictureHandle::FunWalk()
{
    QPointer<Show_PictureHandle> self(this);
    const auto next = [self] {
        if (!self)
            return;
        ++self->int_Now_Up;
        self->FunWalk();
    };
    while (int_Now_Up < Var_Picture::Pat_Num) {
        const int i = int_Now_Up;
        if (i == Var_Picture::Pat_NowShow || Var_Picture::Pat_HasHandle.value(i) != 0) {
            ++int_Now_Up; // the current shot, or one already saved: passed over
            continue;
        }
        // Read, saved whole, uploaded; the walk goes on when the upload ends either way.
        Basic_Local::FunGetPicture(
            Var_Picture::Pat_Address.value(i),
            [self, i, next](const QImage &shot) {
                if (!self)
                    return;
                FunSaveProblem(shot, QString(), i, [next](const QString &code, bool saved) {
                    if (saved)
                        Net_UpExam::FunStart(code, next, next);
                    else
                        next(); // the picture could not be written: nothing to upload
                });
            },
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

std::function<void()> Show_PictureHandle::FunRemoveCallback()
{
    QPointer<Show_PictureHandle> self(this);
    return [self] {
        if (self)
            self->FunRemove();
    };
}

void Show_PictureHandle::FunRemove()
{
    if (sprite_HandlePicture) {
        sprite_HandlePicture->unlistenAll();
        sprite_HandlePicture->FunRemove();
        Basic_Parents::FunRemove(int_Face_Num);
        int_Face_Num = -1;
        sprite_HandlePicture = nullptr;
    }
    bitmap_Picture = QImage();
    deleteLater();
}
