/*
 * Leads the pupil through filing a batch of problems, from the analysis screen to the answer
 * editor and the explanation recorder. The screens share one working copy, data_AnalysisExam, and
 * the lists in Var_Main stay unchanged until a save. A save with answer files writes the new files
 * first, then changes the lists in memory, and deletes old files after the lists have reached the
 * disk. Answer pictures load one after another in the background, and steps that need them wait
 * through FunAfterPictures. The flow ends once, in FunReturnBook or FunReturnOver, whichever sets
 * boo_Ended first.
 */
#include "Show/Show_Analysis.h"

#include "Ass/Ass_AnswerText.h"
#include "Ass/Ass_ExamList.h"
#include "Ass/Ass_ExplainScript.h"
#include "Ass/Ass_VoiceClip.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Loader.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_Value.h"
#include "Data/Data_AssExam.h"
#include "Face/Analysis/Face_A_AddAnswerBase.h"
#include "Face/Analysis/Face_A_Analysis1.h"
#include "Face/Analysis/Face_A_ExplainExamBase.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_AnalysisListData.h"
#include "Local/Local_BookData.h"
#include "Local/Local_Files.h"
#include "Local/Local_UnUpAnalysisData.h"
#include "Net/Net_AnalysisExam.h"
#include "Platform/Picture.h"
#include "Show/Show_Routes.h"
#include "Var/Var_Main.h"

#include <QCoreApplication>
#include <QPair>
#include <QSet>
#include <QTimer>
#include <memory>

namespace {
// Splitting an empty string would give one empty entry, so an empty list is answered separately.
// Empty entries inside a list are kept because the position is the picture's index: "a,,c" gives
// three entries and c stays at 2.
QStringList entriesOf(const QString &list) { return list.isEmpty() ? QStringList() : list.split(QLatin1Char(',')); }

// The picture indices the formula text's p boxes name.
QSet<int> pictureBoxes(const QString &formula)
{
    Data_Answer a;
    Ass_AnswerText::FunAssFormulaData(formula, a, Ass_AnswerText::Reader::Viewer);
    QSet<int> used;
    for (int r = 0; r < a.int_Row_Num; ++r)
        for (int j = 0; j < a.arr_Row_BoxNum.at(r); ++j)
            if (Ass_AnswerText::FunBoxType(a.arr_Row_BoxName.at(r).at(j)) == QLatin1String("p"))
                used.insert(Basic_Value::FunInt(Ass_AnswerText::FunBoxValue(a.arr_Row_BoxName.at(r).at(j))));
    // A set, because the formula may show the same picture in several boxes.
    return used;
}

const QString kNotSaved = QStringLiteral("保存失败，请检查存储空间。");

// The old answer files of a filing that no record of its code names any more: deleted once
// the saved lists no longer name them either. A file that cannot be deleted stays behind.
void deleteUnnamed(const QString &code, const QStringList &old)
{
    // Names come from the book, the upload queue and the list still to be filed, since a record
    // with this code may stand in more than one. If a new file took over an old name, that name is
    // found here and the file survives.
    QSet<QString> named;
    const auto add = [&named, &code](const QList<Data_Exam> &list, int num) {
        for (const Data_Exam &e : Ass_ExamList::FunHead(list, num))
            if (e.VCode == code)
                for (const QString &entry : entriesOf(e.AnswerPicture) + entriesOf(e.AnswerSound))
                    named.insert(entry);
    };
    add(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num);
    add(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num);
    add(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num);
    for (const QString &path : old)
        if (!path.isEmpty() && !named.contains(path) && Basic_Local::FunMediaPath(path) && Basic_Local::FunJuge(path))
            Local_Files::FunTrySave([&path] { Basic_Local::FunDeleteFile(path); });
}

// One callback for several list saves: saved(true) once every one is on the disk, saved(false)
// once they have ended and one was refused.
std::function<void(std::exception_ptr)> allSaved(int saves, std::function<void(bool)> saved)
{
    // The returned function is copied into several saves, so the count and the flag are shared
    // between the copies. With three saves of which the second is refused, the count runs 3, 2, 1,
    // 0 and the third call reports false.
    auto left = std::make_shared<int>(saves);
    auto ok = std::make_shared<bool>(true);
    return [left, ok, saved = std::move(saved)](const std::exception_ptr &error) {
        if (error)
            *ok = false;
        if (--*left == 0 && saved)
            saved(*ok);
    };
}

} // namespace

// What a save with answer files makes: the working copy with its new lists, the files to
// write before the record changes, and the old files it no longer names.
struct Show_Analysis::AnswerFiles {
    Data_Exam data_Exam;
    QList<QPair<QString, QByteArray>> arr_Write;
    // May hold empty entries from the old list; deleteUnnamed skips them.
    QStringList arr_Old;
};

QPointer<Show_Analysis> Show_Analysis::FunCreate(int enterType, int type, int examNum, const QStringList &codes,
                                                 std::function<void()> removePrevious)
{
    return new Show_Analysis(enterType, type, examNum, codes, std::move(removePrevious));
}

Show_Analysis::Show_Analysis(int enterType, int type, int examNum, const QStringList &codes,
                             std::function<void()> removePrevious)
    : Show_Base(std::move(removePrevious))
{
    int_Enter_Type = enterType;
    // Keeps the count within the codes really given: 5 with three codes becomes 3, and a negative
    // number becomes 0.
    int_AnalysisExam_Num = std::clamp(examNum, 0, static_cast<int>(codes.size()));
    arr_AnalysisExam_VCode = codes.mid(0, int_AnalysisExam_Num);
    int_AnalysisType = type == 1 && int_AnalysisExam_Num > 1 ? 1 : 0; // a batch of one is one by one
    int_Now_AnalysisExam = 0;
    FunRemovePrevious();

    const int mode = Var_Main::Analysis_Type;
    // Modes 2 and 3 open the recorder or the editor directly on a record already in the book.
    // Analysis_Type is set to 1 so that loading and saving then work on All_Exam_Data, and
    // int_EnterType remembers the way in for the exits.
    if (mode == 2 || mode == 3) {
        int_EnterType = mode == 2 ? 1 : 2;
        Var_Main::Analysis_Type = 1;
        const bool hosted = mode == 2 ? bool(fun_CreateExplainExam) : bool(fun_CreateAddAnswer);
        // The return is put off to the event loop, because this is still the constructor and the
        // caller does not hold the new object yet.
        if (!FunLoadExam() || !hosted) {
            // Nothing to show it with: back at once, nothing saved.
            QTimer::singleShot(0, QCoreApplication::instance(),
                               Basic_Guard::FunWhile(this, [this] { FunReturnOver(); }));
            return;
        }
        Basic_Loading::FunShow(QStringLiteral("加载答案图片..."));
        FunLoaderAnswerPicture(Basic_Guard::FunWhile(this, [this] {
            if (boo_Ended)
                return;
            Basic_Loading::FunRemove();
            if (int_EnterType == 1)
                FunShowExplainExam();
            else
                FunShowAddAnswer();
        }));
        return;
    }
    int_EnterType = 0;
    FunShowAnalysis(0);
}

void Show_Analysis::FunRemove()
{
    slot_Tips.FunClose();
    Show_Base::FunRemove();
}

int Show_Analysis::FunListMode() const { return Var_Main::Analysis_Type == 0 ? 0 : 1; }

// Finds the current code in the list that the mode selects and copies its record. On false the
// working copy is left as it was, so callers must not go on with it.
bool Show_Analysis::FunLoadExam()
{
    // value() gives an empty code when the index is past the end, as with an empty batch.
    const QString code = arr_AnalysisExam_VCode.value(int_Now_AnalysisExam);
    const QList<Data_Exam> &list = FunListMode() == 0 ? Var_Main::AnalysisList_Exam_Data : Var_Main::All_Exam_Data;
    const int num = FunListMode() == 0 ? Var_Main::AnalysisList_Exam_Num : Var_Main::All_Exam_Num;
    const int i = Ass_ExamList::FunIndex(list, num, code);
    if (i < 0)
        return false;
    data_AnalysisExam = Data_AssExam::FunAss(list.at(i));
    return true;
}

void Show_Analysis::FunRefreshExam()
{
    // The problem upload may have moved the picture meanwhile, and a re-cut changed its marks.
    const QList<Data_Exam> &list = FunListMode() == 0 ? Var_Main::AnalysisList_Exam_Data : Var_Main::All_Exam_Data;
    const int num = FunListMode() == 0 ? Var_Main::AnalysisList_Exam_Num : Var_Main::All_Exam_Num;
    const int i = Ass_ExamList::FunIndex(list, num, data_AnalysisExam.VCode);
    if (i < 0)
        return;
    // Just these two fields are taken over. The rest of the working copy may hold choices and
    // answers not saved yet, which a full reload would lose.
    data_AnalysisExam.PictureAddress = list.at(i).PictureAddress;
    data_AnalysisExam.HiddenAnswer = list.at(i).HiddenAnswer;
}

void Show_Analysis::FunLoaderAnswerPicture(std::function<void()> done)
{
    // A newer load, or the end of the flow, raises this number. Callbacks of an older load then
    // see a different one and stop, so pictures of one problem cannot land in the next. The done
    // function of an overtaken load is not called.
    const int generation = ++int_Load_Generation;
    arr_ExamAnswer_Picture_Address = entriesOf(data_AnalysisExam.AnswerPicture);
    int_ExamAnswer_Picture_Num = static_cast<int>(arr_ExamAnswer_Picture_Address.size());
    // Sized in advance with null pictures, so index i means the same entry in the addresses, the
    // pictures and the failure marks. An empty entry stays null without a failure mark; a picture
    // that could not be loaded is null with one.
    arr_ExamAnswer_Picture = QList<QImage>(int_ExamAnswer_Picture_Num);
    arr_Picture_Failed = QList<bool>(int_ExamAnswer_Picture_Num, false);
    boo_PictureLoading = true;
    const auto alive = Basic_Guard::FunWatch(this);
    // Each load holds the step on to the next one; nothing holds it once the last has come.
    auto step = std::make_shared<std::function<void(int)>>();
    // The function must not hold a shared pointer to itself, or the two would keep each other
    // alive for good. The strong pointer travels in the callbacks instead.
    std::weak_ptr<std::function<void(int)>> weak = step;
    *step = [this, alive, generation, done = std::move(done), weak](int i) {
        if (!alive() || int_Load_Generation != generation)
            return;
        // Empty entries have nothing to load: for "a,,c" the index goes 0, 2 and then 3, which
        // ends the load.
        while (i < int_ExamAnswer_Picture_Num && arr_ExamAnswer_Picture_Address.at(i).isEmpty())
            ++i;
        if (i >= int_ExamAnswer_Picture_Num) {
            // Cleared before done runs, so an action that done passes to FunAfterPictures starts
            // at once instead of waiting for a load that is over.
            boo_PictureLoading = false;
            if (done)
                done();
            // done may have deleted this object or begun another load, so both are checked again
            // before a member is touched. The waiting action is moved out before it is called,
            // which leaves the slot free for a new one.
            if (alive() && int_Load_Generation == generation)
                if (auto after = std::exchange(fun_AfterLoad, nullptr)) {
                    Basic_Loading::FunRemove();
                    after();
                }
            return;
        }
        const auto next = weak.lock();
        if (!next)
            return;
        Basic_Loader::FunLoaderPicture(Var_Main::Address_Picture, arr_ExamAnswer_Picture_Address.at(i),
                                       Basic_Guard::FunWhile(this,
                                                             [this, generation, next, i](const QImage &picture) {
                                                                 if (int_Load_Generation != generation)
                                                                     return;
                                                                 arr_ExamAnswer_Picture[i] = picture;
                                                                 (*next)(i + 1);
                                                             }),
                                       Basic_Guard::FunWhile(this, [this, generation, next, i] {
                                           if (int_Load_Generation != generation)
                                               return;
                                           // A failure does not stop the chain. The mark later
                                           // tells FunAssPictureFiles that the picture is missing
                                           // because of loading, not because the pupil removed it.
                                           arr_Picture_Failed[i] = true;
                                           (*next)(i + 1);
                                       }));
    };
    (*step)(0);
}

void Show_Analysis::FunAfterPictures(std::function<void()> action)
{
    if (!boo_PictureLoading) {
        action();
        return;
    }
    // There is one slot: an action given while another waits takes its place. The last step of the
    // load empties it.
    fun_AfterLoad = std::move(action);
    Basic_Loading::FunShow(QStringLiteral("加载答案图片..."));
}

// Kind 0 opens the problem at the current index with a fresh copy and a new picture load. Kind 1
// comes back from the editor and keeps the working copy and pictures, so nothing entered is lost.
void Show_Analysis::FunShowAnalysis(int kind)
{
    if (kind == 0) {
        // A code that names no record is passed over.
        while (!FunLoadExam()) {
            // With codes A, B, C and no record for B, the index moves from 1 to 2 and C is shown.
            // When no code is left, or the batch was empty, the flow ends.
            if (++int_Now_AnalysisExam >= int_AnalysisExam_Num) {
                FunEnd();
                return;
            }
        }
        // Until the editor has been opened for this problem, a save from the analysis screen
        // leaves its picture entries and files alone.
        boo_EditorVisited = false;
        // No done function is needed: the screen appears at once, and the steps that need the
        // pictures wait for them by themselves.
        FunLoaderAnswerPicture({});
    } else {
        FunRefreshExam();
    }
    sprite_Analysis = FunShowView(new Face_A_Analysis1());
    sprite_Analysis->boo_CanAddAnswer = bool(fun_CreateAddAnswer);
    sprite_Analysis->FunShow(int_AnalysisType, data_AnalysisExam, int_Now_AnalysisExam, int_AnalysisExam_Num);
    FunListen(Basic_Events::FunExit, [this] { FunAnalysisExit(); });
    FunListen(Basic_Events::FunNext, [this] { FunAnalysisNext(); });
    FunListen(Basic_Events::FunOver, [this] { FunAnalysisOver(); });
    FunListen(Basic_Events::FunNextExam, [this] { FunAnalysisNextExam(); });
}

void Show_Analysis::FunShowAddAnswer()
{
    if (!fun_CreateAddAnswer) {
        FunEnd();
        return;
    }
    FunRefreshExam();
    sprite_AddAnswer = FunShowView(fun_CreateAddAnswer());
    sprite_AddAnswer->FunShow(0, 0, data_AnalysisExam, int_ExamAnswer_Picture_Num, arr_ExamAnswer_Picture);
    FunListen(Basic_Events::FunExit, [this] { FunAddAnswerExit(); });
    FunListen(Basic_Events::FunNext, [this] { FunAddAnswerNext(); });
    FunListen(Basic_Events::FunShowExplain, [this] { FunAddAnswerExplain(); });
}

// Does not test for the recorder's factory itself. The constructor and FunAddAnswerExplain, which
// lead here, check it beforehand, and a new caller has to do the same.
void Show_Analysis::FunShowExplainExam()
{
    FunRefreshExam();
    sprite_ExplainExam = FunShowView(fun_CreateExplainExam());
    sprite_ExplainExam->FunShow(data_AnalysisExam, int_ExamAnswer_Picture_Num, arr_ExamAnswer_Picture);
    FunListen(Basic_Events::FunExit, [this] { FunExplainExit(); });
    FunListen(Basic_Events::FunNext, [this] { FunExplainNext(); });
}

void Show_Analysis::FunRemoveShown() { FunRemoveView(); }

void Show_Analysis::FunReturnBook()
{
    if (boo_Ended)
        return;
    // Set first, so a second exit event, or one raised while the next screen is being built, finds
    // the flow ended and does nothing.
    boo_Ended = true;
    ++int_Load_Generation; // late pictures are dropped
    // A waiting action means that FunAfterPictures has put up the loading box, so dropping the
    // action takes the box down too.
    if (std::exchange(fun_AfterLoad, nullptr))
        Basic_Loading::FunRemove();
    // The book takes this screen away, view and flow, once it has built its own.
    if (int_Enter_Type == 0)
        Show_Routes::WrongBook(FunRemoveCallback());
    else
        Show_Routes::PracticeOtherBook(FunRemoveCallback());
}

void Show_Analysis::FunReturnOver()
{
    if (boo_Ended)
        return;
    boo_Ended = true;
    ++int_Load_Generation;
    if (std::exchange(fun_AfterLoad, nullptr))
        Basic_Loading::FunRemove();
    // Copied to a local before FunRemove, after which no member of this object is used.
    const std::function<void()> over = Var_Main::Analysis_Over;
    FunRemove();
    if (over)
        over();
}

// A flow begun on the analysis screen goes back to a book. One opened directly in the editor or
// recorder goes back through Analysis_Over.
void Show_Analysis::FunEnd()
{
    if (int_EnterType == 0)
        FunReturnBook();
    else
        FunReturnOver();
}

// With three problems, index 1 becomes 2 and the third is shown; index 2 becomes 3 and the flow
// ends.
void Show_Analysis::FunAdvance()
{
    if (++int_Now_AnalysisExam < int_AnalysisExam_Num) {
        FunRemoveShown();
        FunShowAnalysis(0);
    } else {
        FunEnd();
    }
}

// Reads the editor's fields directly, so it has to run before FunRemoveShown takes the editor
// away. It changes the working copy alone; the lists follow at the save.
void Show_Analysis::FunTakeAnswer()
{
    if (!sprite_AddAnswer)
        return;
    data_AnalysisExam.AnswerFormula = Ass_AnswerText::FunAssAnswerFormula(*sprite_AddAnswer);
    data_AnalysisExam.AnswerDraw = Ass_AnswerText::FunAssAnswerDraw(*sprite_AddAnswer);
    FunAssAnswerPicture();
    boo_EditorVisited = true;
}

// --- the analysis screen's events

void Show_Analysis::FunAnalysisExit() { FunReturnBook(); }

void Show_Analysis::FunAnalysisNext()
{
    // The choices are read while the analysis screen still stands, since the action below removes
    // it. The editor is given the pictures when it opens, which is why it waits for the load.
    FunAssAnalysisOverData();
    FunAfterPictures([this] {
        FunRemoveShown();
        FunShowAddAnswer();
    });
}

void Show_Analysis::FunAnalysisOver()
{
    // A batch filed together takes one set of choices for all its problems and writes no answer
    // files, so it needs neither the pictures nor a step to the next problem.
    if (int_AnalysisType == 1) {
        FunAssAllExamData();
        FunReturnBook();
        return;
    }
    FunSaveFromScreen([this] { FunReturnBook(); });
}

void Show_Analysis::FunAnalysisNextExam()
{
    FunSaveFromScreen([this] { FunAdvance(); });
}

void Show_Analysis::FunSaveFromScreen(std::function<void()> then)
{
    FunAssAnalysisOverData();
    FunAfterPictures([this, then = std::move(then)] {
        // Pictures added in the editor are kept; the explanation stays as it was.
        AnswerFiles files{data_AnalysisExam, {}, {}};
        // Without a visit to the editor the picture entries stay exactly as loaded, and no file is
        // written or marked as old.
        if (boo_EditorVisited)
            FunAssPictureFiles(files);
        // When the files are refused the next step is not taken, and the screen stays open for
        // another try.
        if (FunSaveWithFiles(files))
            then();
    });
}

// --- the editor's events

void Show_Analysis::FunAddAnswerExit()
{
    // The answer is taken before the editor goes. Back on the analysis screen it lives on in the
    // working copy; when the editor was opened directly, the flow ends here without a save.
    FunTakeAnswer();
    FunRemoveShown();
    if (int_EnterType == 0)
        FunShowAnalysis(1);
    else
        FunReturnOver();
}

void Show_Analysis::FunAddAnswerNext()
{
    FunTakeAnswer();
    // Kind 0 saves the answer without a new recording. On false the editor stays open with what
    // the pupil entered.
    if (FunAssOverData(0))
        FunAdvance();
}

void Show_Analysis::FunAddAnswerExplain()
{
    if (!fun_CreateExplainExam)
        return;
    // Taken first, because the recorder is shown from the working copy, and because leaving it
    // builds a new editor from the same copy.
    FunTakeAnswer();
    FunRemoveShown();
    FunShowExplainExam();
}

// --- the recorder's events

void Show_Analysis::FunExplainExit()
{
    // Nothing is read from the recorder on this way out, so the working copy keeps the sound and
    // script it had before.
    FunRemoveShown();
    if (int_EnterType == 1)
        FunReturnOver();
    else
        FunShowAddAnswer();
}

void Show_Analysis::FunExplainNext()
{
    if (FunAssOverData(1))
        FunAdvance();
}

// --- saving

void Show_Analysis::FunAssAnalysisOverData()
{
    // Without an analysis screen, the working copy keeps the choices it has.
    if (!sprite_Analysis)
        return;
    data_AnalysisExam.Subject = sprite_Analysis->int_Exam_Subject;
    data_AnalysisExam.Version = sprite_Analysis->int_Exam_Version;
    data_AnalysisExam.UnitId = sprite_Analysis->int_Exam_UnitId;
    data_AnalysisExam.UnitName = sprite_Analysis->str_Exam_UnitName;
    data_AnalysisExam.WrongReason = sprite_Analysis->str_Exam_WrongReason;
    data_AnalysisExam.Knowlege = sprite_Analysis->str_Exam_Knowlege;
}

void Show_Analysis::FunAssAnswerPicture()
{
    if (!sprite_AddAnswer)
        return;
    // The count is held to the list's real length, so it always matches the cut list below and
    // later reads by index stay in range.
    int_ExamAnswer_Picture_Num = std::clamp(sprite_AddAnswer->int_AnswerPicture_Num, 0,
                                            static_cast<int>(sprite_AddAnswer->arr_AnswerPicture.size()));
    arr_ExamAnswer_Picture = sprite_AddAnswer->arr_AnswerPicture.mid(0, int_ExamAnswer_Picture_Num);
}

namespace {
// The filed record: the problem as the list holds it now, the filing from the working copy.
Data_Exam filedRecord(const Data_Exam &list, const Data_Exam &work)
{
    Data_Exam e;
    e.Id = list.Id;
    e.PictureWidth = list.PictureWidth;
    // The problem's own fields come from the list, because an upload may have changed them while
    // the pupil was working. Taking them from the working copy would bring back an outdated
    // picture address.
    e.PictureAddress = list.PictureAddress;
    e.HiddenAnswer = list.HiddenAnswer;
    e.ProblemText = list.ProblemText;
    e.Subject = work.Subject;
    e.Version = work.Version;
    e.UnitId = work.UnitId;
    e.UnitName = work.UnitName;
    e.WrongReason = work.WrongReason;
    e.Knowlege = work.Knowlege;
    e.VCode = list.VCode;
    e.ExampleId = work.ExampleId;
    e.AnswerAnalysis = work.AnswerAnalysis;
    e.AnswerFormula = work.AnswerFormula;
    e.AnswerDraw = work.AnswerDraw;
    e.AnswerPicture = work.AnswerPicture;
    e.AnswerSound = work.AnswerSound;
    e.AnswerVideo = work.AnswerVideo;
    // Filing a record again also moves this date to today.
    e.CreateDate = Var_Main::Date_Today;
    // Practice starts again, also when re-filing.
    e.SeeNum = e.DoNum = e.WrongNum = e.DoPass = e.DayRightNum = 0;
    e.HasPractice = 1;
    return e;
}
} // namespace

// Type 0 moves the problem from the list still to be filed into the book; any other type replaces
// a record that the book already holds.
void Show_Analysis::FunSaveOne(std::function<void(bool)> onDisk)
{
    if (Var_Main::Analysis_Type == 0)
        FunAssAnalysisAddData(std::move(onDisk));
    else
        FunAssAnalysisUpData(std::move(onDisk));
}

void Show_Analysis::FunAssAnalysisAddData(std::function<void(bool)> onDisk)
{
    const QString code = arr_AnalysisExam_VCode.value(int_Now_AnalysisExam);
    // The list is rebuilt without the filed code. For A, B, B, C and code B it becomes A, C, and
    // the book gets a single B at its front.
    QList<Data_Exam> kept;
    bool filed = false;
    int id = 0;
    for (const Data_Exam &e :
         Ass_ExamList::FunHead(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num)) {
        if (e.VCode != code) {
            kept.append(e);
            continue;
        }
        // A further record with the same code is dropped from the list without being filed a
        // second time.
        if (filed)
            continue;
        filed = true;
        const Data_Exam record = filedRecord(e, data_AnalysisExam);
        QList<Data_Exam> book = Ass_ExamList::FunHead(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num);
        book.prepend(record);
        Var_Main::All_Exam_Data = book;
        Var_Main::All_Exam_Num = static_cast<int>(book.size());
        QList<Data_Exam> queue =
            Ass_ExamList::FunHead(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num);
        queue.append(Data_AssExam::FunAss(record));
        Var_Main::AnalysisUnUp_Exam_Data = queue;
        Var_Main::AnalysisUnUp_Exam_Num = static_cast<int>(queue.size());
        id = record.Id;
    }
    Var_Main::AnalysisList_Exam_Data = kept;
    Var_Main::AnalysisList_Exam_Num = static_cast<int>(kept.size());
    // When no record matched, nothing is uploaded, yet the lists are still saved and the caller
    // still gets its report.
    if (filed)
        FunUpExamData(code, id);
    // Written later, in this order; nothing here needs the files on the disk yet.
    const auto saved = allSaved(3, std::move(onDisk));
    // The book and the queue come before the shortened list. If the writing stops in between, the
    // problem stands in two lists on the disk instead of in none.
    Local_AllListData::FunSaveLater(saved);
    Local_UnUpAnalysisData::FunSaveLater(saved);
    Local_AnalysisListData::FunSaveLater(saved);
}

void Show_Analysis::FunAssAnalysisUpData(std::function<void(bool)> onDisk)
{
    const QString code = data_AnalysisExam.VCode;
    const int i = Ass_ExamList::FunIndex(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, code);
    if (i < 0) {
        if (onDisk)
            onDisk(false); // nothing changed: the old files are still named
        return;
    }
    // The record is replaced at its own index, so re-filing does not move it within the book.
    const Data_Exam record = filedRecord(Var_Main::All_Exam_Data.at(i), data_AnalysisExam);
    Var_Main::All_Exam_Data[i] = record;
    // An entry of this code that still waits for upload is replaced by the new one, so the queue
    // holds the code once and with its latest data. Re-filing X in a queue X, A gives A, X.
    QList<Data_Exam> queue;
    for (const Data_Exam &e : Ass_ExamList::FunHead(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num))
        if (e.VCode != code)
            queue.append(e);
    queue.append(Data_AssExam::FunAss(record));
    Var_Main::AnalysisUnUp_Exam_Data = queue;
    Var_Main::AnalysisUnUp_Exam_Num = static_cast<int>(queue.size());
    FunUpExamData(code, record.Id);
    // The number must match the saves started below: with a higher one the report would never
    // come, with a lower one it would come before the last list is written.
    const auto saved = allSaved(2, std::move(onDisk));
    Local_AllListData::FunSaveLater(saved);
    Local_UnUpAnalysisData::FunSaveLater(saved);
}

void Show_Analysis::FunAssAllExamData()
{
    for (int i = 0; i < int_AnalysisExam_Num; ++i) {
        // FunLoadExam and FunAssAnalysisAddData both find their problem through this index, so it
        // has to move with the loop.
        int_Now_AnalysisExam = i;
        if (!FunLoadExam())
            continue;
        // Loading first and then laying the screen's choices on top keeps each problem's own
        // answer fields while subject, unit and reasons become the same for the whole batch.
        FunAssAnalysisOverData();
        FunAssAnalysisAddData();
    }
}

void Show_Analysis::FunAssPictureFiles(AnswerFiles &files) const
{
    Data_Exam &work = files.data_Exam;
    const QString code = work.VCode;
    if (!Basic_Value::FunIsDigits(code))
        return; // a code that is no file name: the filing is saved without answer files
    // An old entry whose picture could not be loaded keeps its place and its file while the
    // answer still shows it; only a picture the pupil removed gets an empty entry.
    const QStringList old = entriesOf(work.AnswerPicture);
    const QSet<int> boxes = pictureBoxes(work.AnswerFormula);
    // Covers the longer of the old and the present list, so entries past the present pictures are
    // judged too.
    QList<bool> keep(std::max<qsizetype>(old.size(), int_ExamAnswer_Picture_Num), false);
    for (int i = 0; i < old.size(); ++i) {
        const bool absent = i >= int_ExamAnswer_Picture_Num || arr_ExamAnswer_Picture.at(i).isNull();
        // A new picture at the same index makes absent false, so the old file is then given up.
        // The marks are read with value() because the editor may have added pictures beyond the
        // loaded ones, which count as not failed.
        keep[i] = !old.at(i).isEmpty() && arr_Picture_Failed.value(i) && absent && boxes.contains(i);
    }
    for (int i = 0; i < old.size(); ++i)
        if (!keep.at(i))
            files.arr_Old << old.at(i);
    QStringList entries;
    // Remembers the last filled entry so that empty ones at the end are cut while gaps before it
    // stay. Say the old list is "a,b,c", picture 0 is present, b failed to load but is still
    // shown, and c was removed: the result is the new name for 0 and b, while a and c count as
    // old. With nothing filled, last stays -1 and the list is empty.
    int last = -1;
    for (int i = 0; i < keep.size(); ++i) {
        const QImage picture = i < int_ExamAnswer_Picture_Num ? arr_ExamAnswer_Picture.at(i) : QImage();
        if (!picture.isNull()) {
            // The name is made from the entry's index, not from a running count, so it fits the
            // place that the formula's boxes refer to.
            const QString name = Net_AnalysisExam::FunOwnPicture(code, i);
            files.arr_Write.append({name, Platform::Picture::encodeJpeg(picture)});
            entries << name;
            last = i;
        } else if (keep.at(i)) {
            entries << old.at(i);
            last = i;
        } else {
            entries << QString();
        }
    }
    work.AnswerPicture = entries.mid(0, last + 1).join(QLatin1Char(','));
}

bool Show_Analysis::FunAssOverData(int kind)
{
    AnswerFiles files{data_AnalysisExam, {}, {}};
    // The changes go into the copy inside files, so data_AnalysisExam stays as it was if the save
    // is refused.
    Data_Exam &work = files.data_Exam;
    const QString code = work.VCode;
    const bool own = Basic_Value::FunIsDigits(code);
    if (kind == 1 && sprite_ExplainExam) {
        if (own)
            files.arr_Old << entriesOf(work.AnswerSound);
        // A segment without samples has nothing to hear: no file, and its start time goes
        // with it, so clips and times stay in step.
        QStringList names, times;
        for (int i = 0; i < sprite_ExplainExam->int_SoundNum; ++i) {
            const QByteArray samples = sprite_ExplainExam->FunSoundBytes(i);
            if (!own || Ass_VoiceClip::FunSampleCount(samples) == 0)
                continue;
            // Clips are numbered by those kept so far. Of three segments with an empty second one,
            // the first and third become clips 0 and 1, with the start times of segments 0 and 2.
            const QString name = Net_AnalysisExam::FunOwnSound(code, static_cast<int>(names.size()));
            files.arr_Write.append({name, samples});
            names << name;
            times << sprite_ExplainExam->arr_Sound_StartTime.value(i);
        }
        work.AnswerVideo = Ass_ExplainScript::FunAssScript(sprite_ExplainExam->str_Video, times);
        work.AnswerSound = names.join(QLatin1Char(','));
    } else if (!Ass_ExplainScript::FunHasExplain(work.AnswerVideo)) {
        // No explanation is recorded, so a leftover sound list is cleared and its files are marked
        // as old.
        if (own)
            files.arr_Old << entriesOf(work.AnswerSound);
        work.AnswerSound.clear();
        work.AnswerVideo = Ass_ExplainScript::FunNoExplain();
    }
    // Otherwise the answer alone changed: the explanation stays as the pupil left it.
    FunAssPictureFiles(files);
    return FunSaveWithFiles(files);
}

bool Show_Analysis::FunSaveWithFiles(const AnswerFiles &files)
{
    // The new files first, all of them or none, so a write that storage refuses loses
    // nothing: the pupil is told and stays on the view with the record as it was.
    try {
        if (!files.arr_Write.isEmpty())
            Basic_Local::FunSaveMediaFiles(files.arr_Write);
    } catch (...) {
        slot_Tips.FunOpenTips(kNotSaved, {QStringLiteral("确 定")}, [this](int) { slot_Tips.FunClose(); });
        // False tells the callers to stay where they are. The working copy still names the old
        // files, so another try works out the files afresh.
        return false;
    }
    // From here on the new files exist, so the record may name them.
    data_AnalysisExam = files.data_Exam;
    // The old files go once the saved lists no longer name them; lists the disk refused
    // still name them, so they stay.
    const QString code = data_AnalysisExam.VCode;
    // The report comes later, when this object may be gone or already at the next problem. The
    // callback therefore holds its own copies and no pointer to this.
    const QStringList old = files.arr_Old;
    FunSaveOne([code, old](bool onDisk) {
        if (onDisk)
            deleteUnnamed(code, old);
    });
    // True means the new files are written and the save has been handed on; the lists may still be
    // on their way to the disk.
    return true;
}

void Show_Analysis::FunUpExamData(const QString &code, int id)
{
    // The timer belongs to the application and carries just the code, so the upload starts even
    // when the flow has ended by then.
    QTimer::singleShot(int_UpStart_Ms, QCoreApplication::instance(),
                       [code] { Net_AnalysisExam::FunStart(code, {}, {}); });
    // A record whose id is 0 is not added to the recent ones.
    if (id != 0)
        FunAssRecentlyExam(id);
}

// The ids change in memory first; a Book.xml that storage refuses is written again with them
// at its next save, and the filing does not depend on it.
void Show_Analysis::FunAssRecentlyExam(int id)
{
    Local_Files::FunTrySave([id] { Local_BookData::FunAddRecent(id); });
}
