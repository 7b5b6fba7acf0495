// The wrong-question book's print panel hand-over and its print history: the documents made,
// newest first, fetched once per session; a tap copies a document's address again.
#include "Face/Face_WrongBook.h"

#include "Ass/Ass_ExamList.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_FramePlay.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_Text.h"
#include "Face/Face_WrongBookPrint.h"
#include "Net/Net_PrintList.h"
#include "Platform/Clip.h"
#include "Platform/ClipLibrary.h"
#include "Platform/Clipboard.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"

namespace {
constexpr double kItemX = 43;
// Rows stand at 20 + 120 * i and the list is 20 + 120 * n high: three rows lie at 20, 140 and 260
// in a height of 380.
constexpr double kItemStep = 120;
constexpr double kListStart = 20;

// "2026-12-28 10:20:31": the date, a line break, then the part after the first blank up to
// the next one; a date without a blank gets an empty second line.
QString twoLines(const QString &date)
{
    const int blank = date.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return date + QLatin1Char('\n');
    const QString rest = date.mid(blank + 1);
    // The second search runs on the rest alone, so its index counts from after the first blank.
    // Two blanks in a row give 0 here and so an empty second line.
    const int next = rest.indexOf(QLatin1Char(' '));
    return date.left(blank) + QLatin1Char('\n') + (next < 0 ? rest : rest.left(next));
}
} // namespace

// ---------------------------------------------------------------- the print panel

void Face_WrongBook::FunShowPrint()
{
    // The panel is opened once and then shown and hidden. sprite_Print is a plain pointer to it,
    // which FunRemovePrint must clear.
    sprite_Print = slot_Print.FunOpen(new Face_WrongBookPrint());
    sprite_Print->setVisible(false);
    // The panel stays hidden until "打印" asks for it: its parts are drawn once the book's
    // first frame is on the screen, or then if that comes first.
    if (Platform::Stage *stage = Platform::Stage::instance())
        stage->afterNextFrame(Basic_Guard::FunWhile(this, [this] {
            // FunWhile covers the book; this test covers a panel closed before the next frame
            // came.
            if (sprite_Print)
                sprite_Print->FunShow();
        }));
    else
        sprite_Print->FunShow();
    slot_Print.FunListen(Basic_Events::FunExit, [this] { FunExitPrint(); });
    slot_Print.FunListen(Basic_Events::FunCreatePrintFile, [this] { FunCreatePrintFile(); });
    slot_Print.FunListen(Basic_Events::FunShowPrintHistory, [this] { FunShowPrintHistory(); });
}

// Clearing the pointer is what tells the delayed drawing and the other methods that the panel is
// gone.
void Face_WrongBook::FunRemovePrint()
{
    slot_Print.FunClose();
    sprite_Print = nullptr;
}

void Face_WrongBook::PrintExamBtn()
{
    arr_FinishPrint_Id.clear();
    for (int i = 0; i < int_Print_ExamNum && i < arr_Print_ExamVCode.size(); ++i) {
        const QString &code = arr_Print_ExamVCode.at(i);
        int id = 0;
        const int filed = Ass_ExamList::FunIndex(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, code);
        if (filed >= 0)
            id = Var_Main::All_Exam_Data.at(filed).Id;
        // An id of 0 counts as none, whether the code was not found or its record has no id yet.
        // The second list is then tried.
        if (id == 0) {
            const int open =
                Ass_ExamList::FunIndex(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num, code);
            if (open >= 0)
                id = Var_Main::AnalysisList_Exam_Data.at(open).Id;
        }
        // Problems without an id are left out, so fewer may be printed than were ticked: five
        // ticked with two lacking an id gives int_FinishPrint_Num 3. If none has one, the method
        // ends with the cards still on view.
        if (id != 0)
            arr_FinishPrint_Id.append(id);
    }
    int_FinishPrint_Num = static_cast<int>(arr_FinishPrint_Id.size());
    if (int_FinishPrint_Num == 0 || !sprite_Print)
        return;
    // Called again because the user can get here before the delayed drawing of FunShowPrint has
    // run.
    sprite_Print->FunShow();
    sprite_Print->setVisible(true);
    // The list view is restored first and the cards hidden after it, so that the panel takes their
    // place.
    FunShowList(true);
    if (Clip *list = FunPart(QStringLiteral("mc_ExamList")))
        list->setVisible(false);
    sprite_Print->FunShowFace(arr_FinishPrint_Id);
    if (Clip *bar = FunPart(QStringLiteral("mc_ChooseFinish")))
        bar->setVisible(false);
    if (Var_Basic::Screen_Direction == 0 && int_HasShowScreening == 0)
        FunRemoveScreeningFace();
}

void Face_WrongBook::FunExitPrint()
{
    if (sprite_Print)
        sprite_Print->setVisible(false);
    // Brings back the cards that PrintExamBtn hid.
    FunShowList(true);
    if (int_ShowExam_Num > 0)
        if (Clip *bar = FunPart(QStringLiteral("mc_ChooseFinish")))
            bar->setVisible(true);
}

void Face_WrongBook::FunShowPrintHistory()
{
    if (sprite_Print)
        sprite_Print->setVisible(false);
    FunShowList(true);
    FunShowHistory();
}

void Face_WrongBook::FunCreatePrintFile()
{
    // Each row holds its index into the Print_File lists, and the prepends below shift every index
    // by one. The old rows therefore go first.
    if (int_HasShow_HistoryList == 1)
        FunRemoveHistoryList();
    // On any other result no rows are built here, so the flag stays 0 and the next FunShowHistory
    // fetches the list.
    if (Var_Net::Net_Print_Success == 2 && sprite_Print) {
        // The lists are read by a common index, so a new document must go to the front of each of
        // them and the count must rise with them.
        Var_Main::Print_File_Id.prepend(QString::number(sprite_Print->int_CreateFile_Id));
        Var_Main::Print_File_Date.prepend(sprite_Print->str_CreateFile_Date);
        Var_Main::Print_File_Address.prepend(sprite_Print->str_CreateFile_Address);
        Var_Main::Print_File_Remarks.prepend(sprite_Print->str_CreateFile_Remarks);
        ++Var_Main::Print_File_Num;
        FunShowHistoryList();
    }
    FunEmptyShowData();
    FunShowChooseBtn();
    // FunEmptyShowData clears the flags but not the marks on the rows, so they are hidden one by
    // one.
    if (movie_AnalysisBtn)
        if (Clip *mark = movie_AnalysisBtn->part(QStringLiteral("mc_Tips")))
            mark->setVisible(false);
    for (Clip *row : std::as_const(arr_Unit_Movie))
        if (Clip *mark = row->part(QStringLiteral("mc_Tips")))
            mark->setVisible(false);
    if (Clip *bar = FunPart(QStringLiteral("mc_ChooseFinish")))
        bar->setVisible(false);
}

// ---------------------------------------------------------------- the history

void Face_WrongBook::FunShowHistory()
{
    if (sprite_Print)
        sprite_Print->setVisible(false);
    FunShowList(false);
    if (Clip *bar = FunPart(QStringLiteral("mc_ChooseFinish")))
        bar->setVisible(false);
    FunShowTypeBtn();
    // FunShowTypeBtn has just given the print tab the selected look; the two frames are swapped
    // after it, since the history is shown under the same tab value.
    if (Clip *c = FunPart(QStringLiteral("mc_ChooseBtn.mc_PrintBtn")))
        c->gotoFrame(1);
    if (Clip *c = FunPart(QStringLiteral("mc_ChooseBtn.mc_HistoryBtn")))
        c->gotoFrame(2);
    // Rows already built are used again without asking the server.
    if (int_HasShow_HistoryList == 0)
        FunLoaderHistory();
}

void Face_WrongBook::FunLoaderHistory()
{
    Basic_Loading::FunShow(QStringLiteral("加载打印列表..."));
    // The overlay goes in any case; the list is built only while this book is shown.
    const auto build = Basic_Guard::FunWhile(this, [this] {
        // Asked again when the answer arrives: FunCreatePrintFile may have built the rows
        // meanwhile, and a second build would add them twice.
        if (int_HasShow_HistoryList == 0)
            FunShowHistoryList();
    });
    // A failed fetch just removes the overlay. The flag stays 0, so the next visit to the history
    // tries again.
    Net_PrintList::FunStart(
        [build] {
            Basic_Loading::FunRemove();
            build();
        },
        [] { Basic_Loading::FunRemove(); });
}

// Appends without clearing, so it may run only while int_HasShow_HistoryList is 0, as both callers
// see to.
void Face_WrongBook::FunShowHistoryList()
{
    Clip *history = FunPart(QStringLiteral("mc_HistoryList"));
    if (!history)
        return;
    // The shortest list sets the number of rows, which keeps each at(i) below in range. A count of
    // 5 with 4 addresses gives 4 rows.
    const int n = std::min({Var_Main::Print_File_Num, static_cast<int>(Var_Main::Print_File_Date.size()),
                            static_cast<int>(Var_Main::Print_File_Address.size()),
                            static_cast<int>(Var_Main::Print_File_Remarks.size())});
    for (int i = 0; i < n; ++i) {
        Clip *item = ClipLibrary::create(QStringLiteral("wrongbook_PrintItem"));
        item->setName(QStringLiteral("mc_PrintItem") + QString::number(i));
        item->setPos(kItemX, kListStart + kItemStep * i);
        item->gotoFrame(1);
        if (TextField *t = item->field(QStringLiteral("txt_Date")))
            Basic_Text::FunShow(t, twoLines(Var_Main::Print_File_Date.at(i)));
        if (TextField *t = item->field(QStringLiteral("txt_Remarks")))
            Basic_Text::FunShow(t, Var_Main::Print_File_Remarks.at(i));
        if (TextField *t = item->field(QStringLiteral("txt_Address")))
            Basic_Text::FunShow(t, Var_Main::Print_File_Address.at(i));
        item->setChildrenTakePointer(false);
        item->onClick([this, i] { HistoryListBtn(i); });
        history->addChild(item);
        arr_HistoryList_Movie.append(item);
    }
    // Set for an empty history too, so that it is not fetched on each visit.
    int_HasShow_HistoryList = 1;
    const double height = kListStart + kItemStep * n;
    if (Clip *back = history->part(QStringLiteral("mc_Back")))
        back->setHeight(height);
    // Row positions are in the list's own units, while the mover gets the zoomed height: 380 at a
    // zoom of 1.5 is 570.
    num_PrintShow_Height = height * num_Face_ZoomRate;
    FunShowHistoryMove();
}

void Face_WrongBook::FunRemoveHistoryList()
{
    Clip *history = FunPart(QStringLiteral("mc_HistoryList"));
    for (Clip *item : std::as_const(arr_HistoryList_Movie)) {
        // The listener holds the book and the row's index, so it is dropped before the row is
        // deleted.
        item->offAllPointers();
        if (history)
            history->deleteChild(item);
    }
    arr_HistoryList_Movie.clear();
    int_HasShow_HistoryList = 0;
    FunRemoveHistoryMove();
}

void Face_WrongBook::FunShowHistoryMove()
{
    // Removing the old mover first lets this be called again after a rebuild without leaving two
    // on the list.
    FunRemoveHistoryMove();
    if (Clip *history = FunPart(QStringLiteral("mc_HistoryList")))
        move_Print.FunShowList(history, this, QPointF(history->x(), Var_Basic::Screen_Direction == 0 ? 120 : 60),
                               num_PrintMask_Height, num_PrintShow_Height);
}

void Face_WrongBook::FunRemoveHistoryMove() { move_Print.FunRemove(); }

void Face_WrongBook::HistoryListBtn(int i)
{
    if (i < 0 || i >= arr_HistoryList_Movie.size())
        return;
    // value(i) gives an empty text if the address list has become shorter than the rows, where
    // at(i) would be out of range.
    Platform::Clipboard::current().setText(Var_Main::Print_File_Address.value(i));
    // Walks all rows, so the one tapped before loses its selected look.
    for (int k = 0; k < arr_HistoryList_Movie.size(); ++k)
        arr_HistoryList_Movie.at(k)->gotoFrame(k == i ? 2 : 1);
    // The hint plays from frame 2 to its last frame and then rests on frame 1 again.
    if (Clip *tips = FunPart(QStringLiteral("mc_Tips")))
        Basic_FramePlay::FunPlay(tips, 2, tips->totalFrames(), [tips] { tips->gotoFrame(1); });
}
