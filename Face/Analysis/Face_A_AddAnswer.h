#pragma once
// The answer editor: the pupil writes a model answer (or tries the problem) under the
// problem view, as rows of formula boxes typed on the answer keyboard: numbers, operators,
// brackets and symbols, units, explanation texts, pictures and drawings. The result after a
// row's "=" is worked out at once and again after every change left of it, also in the linked
// copies of a result (boxes sharing a quote id). Boxes are moved by dragging; remarks stand
// over numbers.
//
// Hosts (the filing flow, the browse view, the practice view):
//   FunShow(examType, enterType, exam, pictureNum, pictures)
//     examType 0 own problem (picture from Var_Main::Address_Picture), 1 plan example
//     (Address_ExpandPicture); enterType 0 filing (the editor takes the back key and offers
//     the explain key), 1 browse view, 2 practice view.
//   Events: "FunExit" (exit button, or the back key while the editor holds it), "FunNext"
//   ("完成"), and with enterType 0 "FunShowExplain". On each the host reads the answer from
//   the Data_Answer fields (int_Row_Num, arr_Row_Box*, int_AnswerDraw_Num, arr_AnswerDraw,
//   int_AnswerPicture_Num, arr_AnswerPicture) and writes it with Ass_AnswerText.
//   FunRemove() gives the fields new empty lists, so copies taken before stay whole;
//   FunChangeScreen() re-lays it after a turn (a host that holds it in its own clip calls it).
// The editor writes no file and sends nothing.
#include "Face/Analysis/Face_A_AddAnswerBase.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <memory>

class Ass_AnswerDrew;
class Basic_Keyboard;
class Basic_ProblemFace;
class Face_A_Keyboard;
namespace Platform {
class OneShotTimer;
}

class Face_A_AddAnswer : public Face_A_AddAnswerBase {
    Q_OBJECT
public:
    Face_A_AddAnswer();
    ~Face_A_AddAnswer() override;

    void FunShow(int examType, int enterType, const Data_Exam &exam, int pictureNum,
                 const QList<QImage> &pictures) override;
    void FunRemove() override;
    void FunChangeScreen() override;
    void FunExit() override;

    // --- the edits all typing and moving rests on (each rebuilds every row)
    void FunAddBox(int row, int box, const QString &name, const QString &quote, const QString &remark);
    void FunChangeBox(const QString &name, int row, int box);
    bool FunJugeEqualLeft(int row, int box) const;
    int FunAssQuoteNum(const QString &quote) const;
    bool FunJugeAnswerQuote(const QString &quote) const;
    void FunChooseBox(int row, int box);
    void FunDeleteBox(int mode, int row, int box);
    void FunStartAutomaticCalculation(int row);
    void FunShowRowBox();
    void FunRemoveRowBox();
    void FunShowProblem();
    void FunRemoveProblem();
    void FunShowOperation(int row, int box);
    void FunAddTextExplian(const QString &name);
    void FunAddRow(int mode);
    void FunAssDeleteRow();
    void FunShowRow(int row, int editedBox);
    void FunShowEnterExplain();
    void FunRemoveEnterExplain();
    void FunShowKeyboard();
    void FunRemoveKeyboard();

    // --- the keyboard's events
    void FunKeyboardNumber(const QString &key);
    void FunKeyboardOperator(const QString &code);
    void FunKeyboardEqual();
    void FunKeyboardSymbol(const QString &code);
    void FunKeyboardUnit();
    void FunKeyboardText();
    void FunKeyboardDelete();
    void FunKeyboardPicture();
    void FunKeyboardDraw();
    void FunKeyboardShowDraw();
    void FunKeyboardRemoveDraw();
    void FunKeyboardAndroid();
    void FunShowExplain();

    // --- the pointer on the rows (also driven by tests through the stage)
    void BoxBtn(int row, int box, QPointF scenePos);
    void BoxMoveOn(QPointF scenePos);
    void BoxMoveOver();
    void ControlQuoteBtn();
    void ControlDeleteBtn();
    void ControlRemarksBtn();
    void BackBtn(int row);
    void RemarksBtn(int row, int box);
    void AutomaticCalculationBtn();
    void FunRemoveOperation(); // the next press after the popup was armed

    // The box's kind letter; a standalone kind ("e", "p", "d") stands alone in its row.
    static QString FunBoxKind(const QString &name);
    static bool FunStandalone(const QString &name);
    // A result box: a number right of its row's first "=".
    bool FunIsResult(int row, int box) const;

    Clip *sprite_AddAnswer = nullptr;
    double num_Show_Width = 0, num_Show_Height = 0;
    int int_Enter_Type = 0;
    int int_Exam_Type = 0;
    int int_Show_Type = 1;
    Basic_ProblemFace *movie_Problem = nullptr;
    QImage bitmap_Exam_Picture;
    QString str_Exam_PictureAddress, str_Exam_HiddenAnswer, str_Exam_ProblemText, str_Exam_AnswerDraw,
        str_Exam_AnswerFormula;
    int int_Exam_Subject = 0;
    double num_Row_MaskWidth = 0, num_Row_ShowWidth = 0;
    int int_AnswerDraw_MaxNum = 0;
    int int_Now_Row = 0;
    int int_Now_Box = -1;
    int int_Now_Remarks = -1;
    int int_Box_Over = 1;
    double num_Cursor_X = 30;
    int int_Now_RemarksType = 1, int_Now_QuoteType = 1, int_Now_DeleteType = 1;
    int int_AutomaticCalculation = 1;
    int int_Now_Operation = -1;
    int int_Move_Type = 0;
    int int_MoveTo_Row = 0, int_MoveTo_Box = 0;
    int int_NowMove_Row = -1, int_NowMove_Box = -1;
    double num_Show_StartMove_X = 0, num_Show_StartMove_Y = 0;
    QString str_NowMove_BoxType;
    double num_DetialMask_Height = 0, num_DetialShow_Height = 0;
    QString int_NowMove_BoxQuote, str_NowMove_BoxName, str_NowMove_BoxRemarks;
    int int_HasShowProblem = 0;
    bool boo_PictureLoading = false; // "加载图片..." shown for the problem picture
    int int_Now_Quote = 0;
    Face_A_Keyboard *sprite_Keyboard = nullptr;
    QList<QList<int>> arr_Row_BoxType;
    QList<QList<Clip *>> arr_Row_BoxMovie, arr_Row_BoxRemarksMovie;
    QList<double> arr_Row_Height;
    QList<Clip *> arr_Row_BackMovie;
    QList<int> arr_Row_Calculation;
    QList<Clip *> arr_AnswerPicture_Movie;
    QList<Ass_AnswerDrew *> arr_AnswerDraw_Movie;
    Clip *movie_MoveQuoteBox = nullptr, *movie_MoveQuoteRemarks = nullptr;

    // Generous bounds for the free texts (a unit or a remark fits one row).
    static constexpr int kMaxRemark = 30;
    static constexpr int kMaxUnit = 20;
    static constexpr int kMaxExplain = 300;

    // The popup's arming timer (100 ms); tests end it at once.
    Platform::OneShotTimer *timer_Operation = nullptr;

    // Layout results, per box of the last layout: the slot's left edge and width.
    QList<QList<double>> arr_Row_SlotX, arr_Row_SlotWidth;
    double FunRowsX() const;
    double FunRowsY() const;
    Clip *FunContent() const;

private:
    void FunAssStart(int examType, int enterType, const Data_Exam &exam, int pictureNum, const QList<QImage> &pictures);
    void FunAssFormulaData();
    void FunShowFaceLayout();
    void FunLoaderPicture();
    void FunJugeShowPlace();
    void FunAssBoxMovie();
    void FunShowRowBack();
    void FunRemoveRowBack();
    void FunHookControls();
    void FunEmptyData();
    void FunShowControls();
    void FunBoxLook(int row, int box, bool chosen);
    QSizeF FunBoxContent(Clip *box, const QString &name, int row, int box_, bool fillUnit);
    void FunAskField(int row, int box);
    void FunJugeFacePlace(bool lift);
    void FunDropFocus();
    void FunEnsureRowAfter();
    void FunInsertBox(int row, int index, const QString &name, const QString &quote, const QString &remark);
    void FunTakeBox(int row, int index);
    void FunInsertRow(int at);
    void FunSetQuoteAll(const QString &from, const QString &to);
    int FunFirstEqual(int row) const;
    int FunFirstEmptyRowBelow(int row);
    // The result of the row's boxes before its first "=", or "UnLegal".
    QString FunRowResult(int row) const;
    void FunRecalculateFrom(int row, int box);
    void FunShowMoveOver1();
    void FunShowMoveOver2();
    void FunAfterDrop(int row, int box, bool unitDrop);
    void FunRemoveMoveQuote();
    void ShowMoveStart(QPointF scenePos);
    void UnitNameTextChange(int row, int box);
    void UnitNameText(int row, int box);
    void RemarksTextChange();
    void RemarksText();
    void ExitEnterExplainBtn();
    void FunEnterTextChange();
    QString FunValue(int row, int box) const;
    QString FunNameAt(int row, int box) const;
    QString FunQuoteAt(int row, int box) const;
    void FunListenKeyboard();
    void FunAddSlotBox(const QString &kind, int slot);

    // Box, remark and row visuals taken down wait here to be laid out again, so that a key
    // does not build every clip anew.
    Clip *FunTakeVisual(QList<Clip *> &pool, const QString &clipName);
    void FunEmptyPool();
    QList<Clip *> arr_Pool_Box, arr_Pool_Remarks, arr_Pool_Back;
    std::unique_ptr<Basic_Keyboard> keyboard_Lift;
    bool boo_FieldAsked = false;  // a unit or remark field asked for the soft keyboard in this layout
    bool boo_FieldTyping = false; // a unit or remark field has the focus
    int int_SoftKeyboardHook = 0;
    int int_MoveHook = 0, int_UpHook = 0, int_DownHook = 0;
    QPointF pos_PressScene;
    QPointF pos_DragStart;
    QPointF pos_PanStart, pos_PanContent;
    bool boo_Dragging = false;
    bool boo_Panning = false;
    bool boo_OperationArmed = false;
    bool boo_RemovedBoxes = false;
    QList<QPointer<Clip>> arr_Hooked;
    QList<int> arr_KeyboardListeners;
};
