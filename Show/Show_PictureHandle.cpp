/*
 * Runs the cover step for one cut: the view's five events become steps that save the cut, read
 * another shot or leave. A step starts through FunBegin, which sets boo_Busy. Only FunStepOver
 * clears that flag, so a step that leads to another screen keeps the events shut until this one
 * goes. FunSaveCurrent hands the view's picture to FunSaveProblem, which writes the file, adds the
 * records through addRecords and reports back. Finishing with shots still open runs FunWalk, which
 * sends them through the same FunSaveProblem and ends in FunEndBatch. The batch itself lives in
 * Var_Picture, shared with the preview.
 */
#include "Show/Show_PictureHandle.h"

#include "Ass/Ass_ExamList.h"
#include "Ass/Ass_PatBatch.h"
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
#include "Show/Show_Routes.h"
#include "Var/Var_Main.h"
#include "Var/Var_Picture.h"

namespace {
const QString kLoadingShot = QStringLiteral("加载图片数据...");
const QString kUploading = QStringLiteral("上传图片中....");
const QString kNotWritten = QStringLiteral("图片保存失败，请检查存储空间。");

// The two records into the lists, each list's file written at once. A list that storage
// refuses takes both back out, so no list names a problem the other lacks.
bool addRecords(const Data_Exam &exam)
{
    // Both lists are copied before either changes, because the catch block needs the state from
    // before the save. With three queued records, the append makes the count four, and a failure
    // puts back the copied list and a count of three.
    const QList<Data_Exam> queue = Ass_ExamList::FunHead(Var_Main::UnUp_Exam_Data, Var_Main::UnUp_Exam_Num);
    const QList<Data_Exam> unanalysed =
        Ass_ExamList::FunHead(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num);
    try {
        Var_Main::UnUp_Exam_Data = queue;
        Var_Main::UnUp_Exam_Data.append(Data_AssExam::FunAss(exam));
        Var_Main::UnUp_Exam_Num = static_cast<int>(Var_Main::UnUp_Exam_Data.size());
        Local_UnUpData::FunSave();
        Var_Main::AnalysisList_Exam_Data = unanalysed;
        Var_Main::AnalysisList_Exam_Data.prepend(Data_AssExam::FunAss(exam));
        Var_Main::AnalysisList_Exam_Num = static_cast<int>(Var_Main::AnalysisList_Exam_Data.size());
        Local_AnalysisListData::FunSave();
        return true;
    } catch (...) {
        Var_Main::UnUp_Exam_Data = queue;
        Var_Main::UnUp_Exam_Num = static_cast<int>(queue.size());
        Var_Main::AnalysisList_Exam_Data = unanalysed;
        Var_Main::AnalysisList_Exam_Num = static_cast<int>(unanalysed.size());
        // The queue's file may already hold the new record when the second save throws, so it is
        // written again from the restored list. This goes through FunTrySave because the function
        // still has to report false to its caller.
        Local_Files::FunTrySave(Local_UnUpData::FunSave);
        return false;
    }
}
} // namespace

QPointer<Show_PictureHandle> Show_PictureHandle::FunCreate(const Platform::PendingPicture &cut,
                                                           std::function<void()> removePrevious)
{
    return new Show_PictureHandle(cut, std::move(removePrevious));
}

// By value on purpose: removing the previous screen below frees the cut it handed over.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
Show_PictureHandle::Show_PictureHandle(Platform::PendingPicture cut, std::function<void()> removePrevious)
    : Show_Base(std::move(removePrevious))
{
    FunRemovePrevious();
    FunShowView(new Face_P_Handle())->FunShow(cut);
    // Leaving goes back to the crop of the same shot without saving. The shot is read from its
    // file again, as this screen holds only the cut.
    FunListen(Basic_Events::FunExit, [this] {
        if (!FunBegin())
            return;
        FunReadShot(Var_Picture::Pat_NowShow, [this](const QImage &shot) {
            Basic_Loading::FunRemove();
            Show_Routes::PictureCut(shot, FunRemoveCallback());
        });
    });
    // Same way back to the crop as the exit, but the cut is saved first, so the shot can yield a
    // second problem under its own code.
    FunListen(Basic_Events::FunAgain, [this] {
        if (!FunBegin())
            return;
        FunReadShot(Var_Picture::Pat_NowShow, [this](const QImage &shot) {
            FunSaveCurrent([this, shot] {
                Basic_Loading::FunRemove();
                Show_Routes::PictureCut(shot, FunRemoveCallback());
            });
        });
    });
    FunListen(Basic_Events::FunHandleNext, [this] {
        if (!FunBegin())
            return;
        const int next = FunView<Face_P_Handle>()->int_NextHandle_Num;
        FunReadShot(next, [this, next](const QImage &shot) {
            FunSaveCurrent([this, next, shot] {
                // Pat_NowShow moves only after the save, since FunSaveCurrent passes it on as the
                // shot to mark handled. Set earlier, it would mark the next shot instead of the
                // one just cut.
                Var_Picture::Pat_NowShow = next;
                Basic_Loading::FunRemove();
                Show_Routes::PictureCut(shot, FunRemoveCallback());
            });
        });
    });
    FunListen(Basic_Events::FunShowNext, [this] {
        if (Var_Picture::Pat_Type != 1 && Var_Picture::Pat_Type != 2)
            return; // no source to ask
        if (!FunBegin())
            return;
        // The problem is saved only together with the new picture; giving up saves nothing.
        const auto picked = [this](const QImage &picture) {
            FunSaveCurrent([this, picture] {
                // The old batch is cleared before the route opens: mode 0 numbers its shots from 0
                // again and stores the first one while the preview is being built.
                Ass_PatBatch::FunDeleteShots();
                Show_Routes::PicturePreview(0, picture, FunRemoveCallback());
            });
        };
        Ass_PatBatch::FunGetPicture(Basic_Guard::FunWhile(this, picked),
                                    Basic_Guard::FunWhile(this, [this] { FunStepOver(); }));
    });
    FunListen(Basic_Events::FunFinish, [this] {
        if (!FunBegin())
            return;
        // Read before the save starts; -1 means no other shot waits, and then the batch ends right
        // after the save with no upload overlay.
        const bool waiting = FunView<Face_P_Handle>()->int_NextHandle_Num != -1;
        if (waiting)
            Basic_Loading::FunShow(kUploading);
        FunSaveCurrent([this, waiting] {
            if (!waiting) {
                FunEndBatch();
                return;
            }
            int_Now_Up = 0;
            FunWalk();
        });
    });
}

// The gate for each event of the view. It refuses while a step runs, after the end of the batch
// has opened the book, and when the view is not shown. A caller that gets true must end in
// FunStepOver or in another screen, or the view stays deaf.
bool Show_PictureHandle::FunBegin()
{
    if (boo_Busy || boo_Opened || !FunViewShown())
        return false;
    boo_Busy = true;
    return true;
}

void Show_PictureHandle::FunStepOver()
{
    Basic_Loading::FunRemove();
    boo_Busy = false;
}

void Show_PictureHandle::FunSaveProblem(const QImage &picture, const QString &hiddenAnswer, int shot,
                                        std::function<void(const QString &, bool)> done)
{
    const QString code = Ass_VCode::FunAss();
    Var_Main::WrongBook_Subject = Var_Picture::Pat_Subject;
    Data_Exam exam;
    exam.PictureWidth = 640;
    exam.VCode = code;
    exam.HiddenAnswer = hiddenAnswer;
    exam.Subject = Var_Picture::Pat_Subject;
    exam.PictureAddress = QStringLiteral("CachePicture/") + code + QStringLiteral(".jpg");
    // The callback holds its own copy of the record and no controller, so the lists are still
    // updated if the screen has gone by the time the file is written.
    Basic_SavePicture::FunSaveNow(picture, exam.PictureAddress, [exam, shot, done = std::move(done)](bool written) {
        const bool saved = written && addRecords(exam);
        // The range is checked now and not at the call, because a new batch may have emptied
        // Pat_HasHandle while the picture was being written.
        if (saved && shot >= 0 && shot < Var_Picture::Pat_HasHandle.size())
            Var_Picture::Pat_HasHandle[shot] = 1;
        // The picture was written but its records were refused, so the file is deleted again; no
        // list would name it.
        if (written && !saved)
            Local_Files::FunTrySave([&exam] { Basic_Local::FunDeleteFile(exam.PictureAddress); });
        if (done)
            done(exam.VCode, saved);
    });
}

void Show_PictureHandle::FunSaveCurrent(std::function<void()> then)
{
    auto *view = FunView<Face_P_Handle>();
    // A cut that is already saved goes straight on. For example, when finishing saves the cut and
    // the walk then fails on a later shot, pressing finish again skips this save and only resumes
    // the walk.
    if (boo_Saved || !view) {
        then();
        return;
    }
    view->FunAssExamData();
    bitmap_Picture = view->FunPicture();
    FunSaveProblem(bitmap_Picture, view->str_Now_HiddenAnswer, Var_Picture::Pat_NowShow,
                   Basic_Guard::FunWhile(this, [this, then = std::move(then)](const QString &code, bool saved) {
                       if (!saved) {
                           FunSaveFailed();
                           return;
                       }
                       // Set before the flow goes on, so that a later step on this same view
                       // cannot give the cut a second code.
                       boo_Saved = true;
                       // The flow goes on without waiting for the upload.
                       Net_UpExam::FunStart(
                           code, [] {}, [] {});
                       then();
                   }));
}

void Show_PictureHandle::FunSaveFailed()
{
    // Busy state and overlay go first, so the pupil can close the tip and start the same step
    // again.
    FunStepOver();
    if (auto *view = FunView<Face_P_Handle>())
        view->FunFindNext(); // the shots the walk saved before are handled now
    slot_Tips.FunOpenTips(kNotWritten, {QStringLiteral("确 定")}, [this](int) { slot_Tips.FunClose(); });
}

void Show_PictureHandle::FunReadShot(int index, std::function<void(const QImage &)> read)
{
    Basic_Loading::FunShow(kLoadingShot);
    auto shown = Basic_Guard::FunWhile(this, [this, read = std::move(read)](const QImage &shot) {
        // The view is checked again because it may have gone while the file was being read; read
        // then does not run, and nothing is saved or opened.
        if (FunViewShown())
            read(shot);
    });
    auto failed = Basic_Guard::FunWhile(this, [this] { FunStepOver(); });
    // value() gives an empty path for an index outside the list, where operator[] would be out of
    // bounds.
    Basic_Local::FunGetPicture(Var_Picture::Pat_Address.value(index), shown, failed);
}

// Handles one shot per call and returns while its read, save and upload run; next then raises
// int_Now_Up and calls again. With four shots, Pat_NowShow 1 and Pat_HasHandle 0, 1, 1, 0, it
// saves shot 0, passes over 1 and 2, saves 3, and ends the batch when int_Now_Up reaches 4.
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
        // Read, saved whole, uploaded; the walk goes on when the upload ends either way. A
        // shot whose picture storage refuses stops the walk with its shot kept.
        const auto failed = Basic_Guard::FunWhile(this, [this] { FunSaveFailed(); });
        const auto saved = [next, failed](const QString &code, bool written) {
            if (written)
                Net_UpExam::FunStart(code, next, next);
            else
                failed();
        };
        const auto read = [i, saved](const QImage &shot) { FunSaveProblem(shot, QString(), i, saved); };
        // A read that fails goes to next as well, so the walk moves on without a record for that
        // shot.
        Basic_Local::FunGetPicture(Var_Picture::Pat_Address.value(i), Basic_Guard::FunWhile(this, read), next);
        return;
    }
    Basic_Loading::FunRemove();
    FunEndBatch();
}

void Show_PictureHandle::FunEndBatch()
{
    // The flag is never reset, so the book opens once at most, and FunBegin refuses later events
    // too.
    if (boo_Opened)
        return;
    boo_Opened = true;
    Ass_PatBatch::FunDeleteShots();
    Show_Routes::FunPictureEnd(FunRemoveCallback());
}

void Show_PictureHandle::FunRemove()
{
    // The tip belongs to this screen and its button calls back into it, so it is closed before the
    // base class takes the screen down.
    slot_Tips.FunClose();
    bitmap_Picture = QImage();
    Show_Base::FunRemove();
}
