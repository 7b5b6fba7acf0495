// The answer editor: showing, loading, the frame, the problem view, the controls, the
// keyboard and removal. The edits are in Face_A_AddAnswer_Edit.cpp, the row layout in
// Face_A_AddAnswer_Layout.cpp, dragging, links and remarks in Face_A_AddAnswer_Move.cpp, the
// keys in Face_A_AddAnswer_Keys.cpp.
#include "Face/Analysis/Face_A_AddAnswer.h"

#include "Ass/Ass_AnswerText.h"
#include "Basic/Basic_Button.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Keyboard.h"
#include "Basic/Basic_Loader.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_ProblemFace.h"
#include "Basic/Basic_Text.h"
#include "Face/Answer/Face_A_Keyboard.h"
#include "Platform/ClipLibrary.h"
#include "Platform/InputField.h"
#include "Platform/SoftKeyboard.h"
#include "Platform/Stage.h"
#include "Platform/Timer.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

// The timer exists from construction on, so FunRemove can stop it without a null test.
Face_A_AddAnswer::Face_A_AddAnswer() { timer_Operation = new Platform::OneShotTimer(this); }

Face_A_AddAnswer::~Face_A_AddAnswer()
{
    // The pool and the hooks are released here too, for an editor destroyed without FunRemove.
    // After FunRemove the pool is empty and the hook numbers are 0, so nothing is released twice.
    FunEmptyPool();
    if (int_SoftKeyboardHook)
        Platform::SoftKeyboard::off(int_SoftKeyboardHook);
    if (Stage *s = Stage::instance())
        for (int id : {int_MoveHook, int_UpHook, int_DownHook})
            if (id)
                s->offPointer(id);
}

Clip *Face_A_AddAnswer::FunContent() const
{
    // Null before FunShow and after FunRemove, and also when the clip has no such part, so callers
    // test the result.
    return sprite_AddAnswer ? sprite_AddAnswer->part(QStringLiteral("mc_Show")) : nullptr;
}

void Face_A_AddAnswer::FunShow(int examType, int enterType, const Data_Exam &exam, int pictureNum,
                               const QList<QImage> &pictures)
{
    sprite_AddAnswer = ClipLibrary::create(QStringLiteral("a_AddAnswer"));
    addChild(sprite_AddAnswer);
    // The data comes first, because the layout reads int_AutomaticCalculation. FunChangeScreen
    // then sets num_Show_Height, which FunJugeShowPlace needs once the problem is shown. The
    // picture comes last, since without an address FunLoaderPicture shows the problem and the
    // keyboard at once.
    FunAssStart(examType, enterType, exam, pictureNum, pictures);
    FunShowFaceLayout();
    FunChangeScreen();
    FunHookControls();
    FunLoaderPicture();
}

void Face_A_AddAnswer::FunAssStart(int examType, int enterType, const Data_Exam &exam, int pictureNum,
                                   const QList<QImage> &pictures)
{
    if (enterType == 0) {
        FunTakeBackKey();
    }
    int_Exam_Type = examType;
    int_Enter_Type = enterType;
    arr_AnswerPicture = pictures;
    int_AnswerPicture_Num = pictureNum;
    // Fills up with null pictures, so that each index below int_AnswerPicture_Num exists: a count
    // of 3 with one picture given adds two null ones.
    while (arr_AnswerPicture.size() < int_AnswerPicture_Num)
        arr_AnswerPicture.append(QImage());
    str_Exam_ProblemText = exam.ProblemText;
    str_Exam_HiddenAnswer = exam.HiddenAnswer;
    str_Exam_AnswerDraw = exam.AnswerDraw;
    str_Exam_PictureAddress = exam.PictureAddress;
    int_Exam_Subject = exam.Subject;
    str_Exam_AnswerFormula = exam.AnswerFormula;
    // Keeps only the part before the first "%#*": "a%#*b" becomes "a". Without the mark indexOf
    // gives -1 and the text stays whole. The cut has to come before FunAssFormulaData, which
    // parses this text.
    if (const int tail = static_cast<int>(str_Exam_AnswerFormula.indexOf(QLatin1String("%#*"))); tail >= 0)
        str_Exam_AnswerFormula.truncate(tail);
    int_HasShowProblem = 0;
    int_Now_Quote = -1;
    FunAssFormulaData();
    Ass_AnswerText::FunAssDrawData(str_Exam_AnswerDraw, *this);
    // Editing starts at the first row with no box chosen; -1 stands for none.
    int_Now_Row = 0;
    int_Now_Box = -1;
    int_Now_Remarks = -1;
    int_Box_Over = 1;
    int_AutomaticCalculation = 1;
}

void Face_A_AddAnswer::FunAssFormulaData()
{
    // Stored results stand as they were saved: nothing is calculated while loading.
    int_Now_Quote = Ass_AnswerText::FunAssFormulaData(str_Exam_AnswerFormula, *this, Ass_AnswerText::Reader::Editor);
    int_AnswerDraw_MaxNum = int_AnswerDraw_Num;
}

void Face_A_AddAnswer::FunShowFaceLayout()
{
    if (!sprite_AddAnswer)
        return;
    sprite_AddAnswer->setPartVisible(QStringLiteral("mc_Operation"), false);
    FunRemoveEnterExplain();
    // Frame 6 is the switch when on and frame 1 when off. AutomaticCalculationBtn passes the same
    // two numbers as the last argument of its animations, so they must be changed together.
    if (Clip *sw = sprite_AddAnswer->part(QStringLiteral("mc_Control.mc_AutomaticCalculation")))
        sw->gotoFrame(int_AutomaticCalculation == 1 ? 6 : 1);
    Basic_Text::FunShow(sprite_AddAnswer->field(QStringLiteral("mc_Control.txt_Name")), QStringLiteral("自动计算"));
    Basic_Text::FunShow(sprite_AddAnswer->field(QStringLiteral("mc_EnterText.mc_YesBtn.txt_Name")),
                        QStringLiteral("确 定"));
    Basic_Text::FunShow(sprite_AddAnswer->field(QStringLiteral("mc_Control.mc_FinishBtn.txt_Name")),
                        QStringLiteral("完成"));
}

void Face_A_AddAnswer::FunChangeScreen()
{
    if (!sprite_AddAnswer)
        return;
    // Runs at the first showing and again after a change of screen size. Everything here is set
    // from the current size and not from earlier values, so repeated calls do not add up.
    const double w = Var_Basic::Screen_ShowWidth, h = Var_Basic::Screen_ShowHeight;
    num_Show_Width = w;
    num_Show_Height = h;
    if (Clip *back = sprite_AddAnswer->part(QStringLiteral("mc_Back"))) {
        back->setWidth(w);
        back->setHeight(h);
    }
    if (Clip *top = sprite_AddAnswer->part(QStringLiteral("mc_TopBack")))
        top->setWidth(w);
    if (Clip *control = sprite_AddAnswer->part(QStringLiteral("mc_Control")))
        control->setX(w - control->width());
    if (Clip *content = FunContent()) {
        // Puts the content back to its unpanned place. The 60 is also the top limit in
        // ShowMoveStart and the height taken off in FunJugeShowPlace.
        content->setPos(0, 60);
        if (Clip *pan = content->part(QStringLiteral("mc_Back")))
            pan->setWidth(w);
    }
    // The parts of the text entry share the width: at 1000 the button starts at 860, the box is
    // 810 wide and the field in it 800.
    if (Clip *enter = sprite_AddAnswer->part(QStringLiteral("mc_EnterText"))) {
        if (Clip *yes = enter->part(QStringLiteral("mc_YesBtn")))
            yes->setX(w - 140);
        if (Clip *back = enter->part(QStringLiteral("mc_Back")))
            back->setWidth(w);
        if (Clip *box = enter->part(QStringLiteral("mc_Box")))
            box->setWidth(w - 190);
        if (InputField *f = inputField(enter, QStringLiteral("txt_Name")))
            f->setFieldSize(w - 200, f->fieldHeight());
    }
    // The problem and the rows depend on the width, so they are built anew; the picture is still
    // held and is not loaded again. While it is loading this is skipped, and the callback later
    // builds them with the size of that moment.
    if (int_HasShowProblem == 1) {
        FunRemoveProblem();
        FunShowProblem();
        if (sprite_Keyboard)
            sprite_Keyboard->FunChangeScreen();
    }
}

void Face_A_AddAnswer::FunLoaderPicture()
{
    if (str_Exam_PictureAddress.isEmpty()) {
        FunShowProblem();
        FunShowKeyboard();
        return;
    }
    Basic_Loading::FunShow(QStringLiteral("加载图片..."));
    // Set before the load begins, so that a callback clears it afterwards and not the other way
    // round. While it is true, FunRemove knows that the loading overlay may be this editor's.
    boo_PictureLoading = true;
    const QString base = int_Exam_Type == 1 ? Var_Main::Address_ExpandPicture : Var_Main::Address_Picture;
    Basic_Loader::FunLoaderPicture(base, str_Exam_PictureAddress,
                                   Basic_Guard::FunWhile(this,
                                                         [this](const QImage &picture) {
                                                             // A picture that comes after the removal is dropped.
                                                             if (!sprite_AddAnswer)
                                                                 return;
                                                             // The flag and the overlay go first, then the
                                                             // problem is shown. FunShowKeyboard follows it
                                                             // because the keyboard is given int_Show_Type, which
                                                             // FunShowProblem sets.
                                                             boo_PictureLoading = false;
                                                             Basic_Loading::FunRemove();
                                                             bitmap_Exam_Picture = picture;
                                                             FunShowProblem();
                                                             FunShowKeyboard();
                                                         }),
                                   Basic_Guard::FunWhile(this,
                                                         [this] {
                                                             if (sprite_AddAnswer) {
                                                                 boo_PictureLoading = false;
                                                                 Basic_Loading::FunRemove();
                                                             }
                                                         }),
                                   // A plan example's picture lives in the cache area of its own base.
                                   int_Exam_Type == 1 ? Basic_Loader::Cache::Keyed : Basic_Loader::Cache::Plain);
}

void Face_A_AddAnswer::FunShowProblem()
{
    Clip *content = FunContent();
    Clip *holder = content ? content->part(QStringLiteral("mc_ShowProblem")) : nullptr;
    if (!holder)
        return;
    // The pointer is overwritten, so an earlier problem must be taken away with FunRemoveProblem
    // first, as FunChangeScreen does.
    movie_Problem = new Basic_ProblemFace();
    movie_Problem->FunShow(bitmap_Exam_Picture, str_Exam_HiddenAnswer, str_Exam_ProblemText,
                           Var_Basic::Screen_ShowWidth);
    holder->addChild(movie_Problem);
    // The problem takes no input of its own: a press on it pans the content.
    movie_Problem->setChildrenTakePointer(false);
    movie_Problem->onPointer(Pointer::Down,
                             Basic_Guard::FunWhile(this, [this](const PointerEvent &e) { ShowMoveStart(e.scenePos); }));
    int_HasShowProblem = 1;
    // The show type is known only after the problem's FunShow. FunJugeShowPlace needs it and the
    // problem's height to place the row layers, and only then are the rows shown.
    int_Show_Type = movie_Problem->int_Show_Type;
    FunJugeShowPlace();
    FunShowRowBox();
}

void Face_A_AddAnswer::FunRemoveProblem()
{
    int_HasShowProblem = 0;
    // The member is null before the removal starts, so code reached meanwhile finds no problem.
    // deleteLater puts the destruction off until control is back in the event loop, which matters
    // if one of its own handlers is still running.
    if (Basic_ProblemFace *p = std::exchange(movie_Problem, nullptr)) {
        p->offAllPointers();
        p->FunRemove();
        p->detach();
        p->deleteLater();
    }
    // The rows go with the problem, since their place and width follow from it; FunShowProblem
    // builds both again.
    FunRemoveRowBox();
}

void Face_A_AddAnswer::FunJugeShowPlace()
{
    const double w = Var_Basic::Screen_ShowWidth, h = num_Show_Height;
    const double problem = movie_Problem ? movie_Problem->num_Problem_Height : 0;
    // The rows begin 10 below the problem: a problem 300 high puts them at y 310. Only the last
    // case below changes x and y.
    double x = 0, y = 10 + problem;
    if (Var_Basic::Screen_Direction == 0) {
        // The keyboard covers the screen's bottom: the rows are seen above it.
        num_DetialMask_Height =
            h - 60 - std::max(100.0, Face_A_Keyboard::FunPortraitHeight(int_Exam_Subject, int_Enter_Type));
        num_Row_MaskWidth = w;
    } else if (int_Show_Type != 2) {
        num_DetialMask_Height = h - 60;
        num_Row_MaskWidth = w;
    } else {
        // Here the rows stand to the right of the picture, below the problem's text. With w 1200,
        // h 800 and a picture 500 wide, the rows start at x 500 and have a visible area 700 wide
        // and 540 high.
        const double picture = movie_Problem ? movie_Problem->FunPictureWidth() : 0;
        num_DetialMask_Height = h - 60 - 200;
        num_Row_MaskWidth = w - picture;
        x = picture;
        y = 10 + (movie_Problem ? movie_Problem->num_ProblemText_Height : 0);
    }
    if (Clip *content = FunContent())
        for (const char *layer : {"mc_ShowBack", "mc_ShowBox"})
            if (Clip *c = content->part(QLatin1String(layer)))
                c->setPos(x, y);
}

double Face_A_AddAnswer::FunRowsX() const
{
    // Read from the layer itself, so the value follows whatever FunJugeShowPlace last set; 0
    // without a layer. FunRowsY works the same way.
    Clip *c = FunContent();
    Clip *layer = c ? c->part(QStringLiteral("mc_ShowBox")) : nullptr;
    return layer ? layer->x() : 0;
}

double Face_A_AddAnswer::FunRowsY() const
{
    Clip *c = FunContent();
    Clip *layer = c ? c->part(QStringLiteral("mc_ShowBox")) : nullptr;
    return layer ? layer->y() : 0;
}

void Face_A_AddAnswer::FunHookControls()
{
    // Each clip hooked here is also noted in arr_Hooked, by which FunRemove takes the handlers off
    // again. Any new hook in this method needs the same entry.
    const auto hook = [&](const QString &path, std::function<void()> fn) {
        if (Clip *c = sprite_AddAnswer->part(path)) {
            Basic_Button::FunHook(c, std::move(fn));
            arr_Hooked << c;
        }
    };
    hook(QStringLiteral("btn_Exit"), Basic_Guard::FunWhile(this, [this] { FunExit(); }));
    hook(QStringLiteral("mc_Control.mc_FinishBtn"),
         Basic_Guard::FunWhile(this, [this] { dispatch(Basic_Events::FunNext); }));
    // The clip that takes the press and the switch that is drawn are two parts: this one is
    // btn_AutomaticCalculation, and AutomaticCalculationBtn animates mc_AutomaticCalculation.
    if (Clip *sw = sprite_AddAnswer->part(QStringLiteral("mc_Control.btn_AutomaticCalculation"))) {
        sw->onClick(Basic_Guard::FunWhile(this, [this] { AutomaticCalculationBtn(); }));
        arr_Hooked << sw;
    }
    // The three controls keep the frame their state gives (1 disabled, 2 enabled).
    const auto control = [&](const QString &path, void (Face_A_AddAnswer::*fn)()) {
        // A child under the pointer would otherwise take the press, so the children are shut out
        // and the whole clip answers as one.
        if (Clip *c = sprite_AddAnswer->part(path)) {
            c->setChildrenTakePointer(false);
            c->onClick(Basic_Guard::FunWhile(this, [this, fn] { (this->*fn)(); }));
            arr_Hooked << c;
        }
    };
    control(QStringLiteral("mc_Control.mc_Quote"), &Face_A_AddAnswer::ControlQuoteBtn);
    control(QStringLiteral("mc_Control.mc_Delete"), &Face_A_AddAnswer::ControlDeleteBtn);
    control(QStringLiteral("mc_Control.mc_Remarks"), &Face_A_AddAnswer::ControlRemarksBtn);
    if (Clip *content = FunContent())
        if (Clip *pan = content->part(QStringLiteral("mc_Back"))) {
            pan->onPointer(Pointer::Down,
                           Basic_Guard::FunWhile(this, [this](const PointerEvent &e) { ShowMoveStart(e.scenePos); }));
            arr_Hooked << pan;
        }
    // While the pupil hovers over a popup button, its action is the one the next press runs.
    for (int i = 0; i < 3; ++i) {
        // The loop index is the value stored in int_Now_Operation: 0 for remarks, 1 for quote, 2
        // for delete, and -1 when the pointer leaves. The order of the names must not change by
        // itself.
        const QString path = QStringLiteral("mc_Operation.") + QLatin1String(i == 0   ? "btn_Remarks"
                                                                             : i == 1 ? "btn_Quote"
                                                                                      : "btn_Delete");
        if (Clip *b = sprite_AddAnswer->part(path)) {
            b->setChildrenTakePointer(false);
            b->onPointer(Pointer::Over, Basic_Guard::FunWhile(this, [this, b, i](const PointerEvent &) {
                             b->gotoFrame(2);
                             int_Now_Operation = i;
                         }));
            b->onPointer(Pointer::Out, Basic_Guard::FunWhile(this, [this, b](const PointerEvent &) {
                             b->gotoFrame(1);
                             int_Now_Operation = -1;
                         }));
            arr_Hooked << b;
        }
    }
    if (InputField *f = inputField(sprite_AddAnswer, QStringLiteral("mc_EnterText.txt_Name"))) {
        f->setMaxLength(kMaxExplain);
        f->fun_Changed = Basic_Guard::FunWhile(this, [this] { FunEnterTextChange(); });
    }
    // The lift while a unit or remark is typed: the bottom of the current row stays clear of
    // the soft keyboard, with no margin of its own.
    keyboard_Lift = std::make_unique<Basic_Keyboard>(
        [alive = Basic_Guard::FunWatch(this), this]() -> std::optional<double> {
            // No value means there is nothing to lift for: the editor is gone, no field is being
            // typed in, or the current row has no height yet.
            if (!alive() || !boo_FieldTyping || int_Now_Row >= arr_Row_Height.size())
                return std::nullopt;
            Clip *content = FunContent();
            // Adds up the offsets from the editor down to the row's lower edge, the panned
            // position included. With the editor at 0, content at 60, rows at 310 and heights 50
            // and 70, row 1 ends at 490.
            double bottom = y() + (content ? content->y() : 0) + FunRowsY();
            for (int r = 0; r <= int_Now_Row; ++r)
                bottom += arr_Row_Height.at(r);
            return bottom;
        },
        0);
    int_SoftKeyboardHook = Platform::SoftKeyboard::onChange(Basic_Guard::FunWhile(this, [this] {
        // Hidden while a unit or remark was typed: no box stays chosen.
        if (!Platform::SoftKeyboard::visible() && boo_FieldTyping) {
            // Cleared before the calls below, so that a further notice arriving during them does
            // nothing.
            boo_FieldTyping = false;
            Basic_Keyboard::FunReset();
            FunChooseBox(int_Now_Row, -1);
        }
    }));
}

// Only announces the wish to leave; nothing is removed here, so the listener decides when
// FunRemove runs.
void Face_A_AddAnswer::FunExit() { dispatch(Basic_Events::FunExit); }

void Face_A_AddAnswer::AutomaticCalculationBtn()
{
    Clip *sw =
        sprite_AddAnswer ? sprite_AddAnswer->part(QStringLiteral("mc_Control.mc_AutomaticCalculation")) : nullptr;
    if (int_AutomaticCalculation == 0) {
        // Switching on recalculates nothing: rows change at their next edit.
        FunRemoveRowBox();
        int_AutomaticCalculation = 1;
        if (sw)
            sw->playFrames(2, 6, 6);
        // Rows are shown again only if the problem is there. While the picture is still loading,
        // FunShowProblem shows them later with the new state.
        if (int_HasShowProblem)
            FunShowRowBox();
    } else {
        // Switching off leaves the rows on screen as they are; only the state and the switch
        // change.
        int_AutomaticCalculation = 0;
        if (sw)
            sw->playFrames(7, 10, 1);
    }
}

void Face_A_AddAnswer::ShowMoveStart(QPointF scenePos)
{
    Stage *stage = Stage::instance();
    Clip *content = FunContent();
    // A press during a box drag does not pan, so the two movements never work against each other.
    if (!stage || !content || boo_Dragging)
        return;
    boo_Panning = true;
    pos_PanStart = scenePos;
    // The start positions are kept, and each move is worked out from them and not from the last
    // step, so clamping at an edge does not shift the content against the pointer.
    pos_PanContent = content->pos();
    // Earlier hooks are dropped before their numbers are overwritten; otherwise those handlers
    // would stay registered with no number left to remove them by.
    stage->offPointer(int_MoveHook);
    stage->offPointer(int_UpHook);
    int_MoveHook = stage->onPointerMove(Basic_Guard::FunWhile(this, [this](QPointF p) {
        if (!boo_Panning)
            return;
        Clip *c = FunContent();
        if (!c)
            return;
        // Both points are mapped into the parent's coordinates, so that the content keeps up with
        // the pointer on a scaled stage: at scale 2 a move of 100 in the scene is 50 here.
        const QPointF d = c->parentItem()
                              ? c->parentItem()->mapFromScene(p) - c->parentItem()->mapFromScene(pos_PanStart)
                              : p - pos_PanStart;
        // With 700 visible and rows 1000 wide, x may go from -300 to 0; rows 500 wide give 0 and
        // stay put. The min also keeps the lower limit from passing the upper one, which
        // std::clamp requires.
        const double minX = std::min(0.0, num_Row_MaskWidth - num_Row_ShowWidth);
        // The same for the height, with 60 as the resting place: 540 visible and 900 shown allow y
        // from -300 to 60.
        const double minY = std::min(60.0, 60 + num_DetialMask_Height - num_DetialShow_Height);
        c->setPos(std::clamp(pos_PanContent.x() + d.x(), minX, 0.0),
                  std::clamp(pos_PanContent.y() + d.y(), minY, 60.0));
    }));
    int_UpHook = stage->onPointerUp(Basic_Guard::FunWhile(this, [this](QPointF) {
        boo_Panning = false;
        if (Stage *s = Stage::instance()) {
            s->offPointer(int_MoveHook);
            s->offPointer(int_UpHook);
        }
        // The numbers go back to 0, which FunRemove and the destructor take as no hook.
        int_MoveHook = int_UpHook = 0;
    }));
}

void Face_A_AddAnswer::FunShowKeyboard()
{
    // At most one keyboard exists at a time, and none is made after the editor's removal, since
    // this may be called from a late step.
    if (sprite_Keyboard || !sprite_AddAnswer)
        return;
    Clip *holder = sprite_AddAnswer->part(QStringLiteral("mc_ShowKeyboard"));
    if (!holder)
        return;
    sprite_Keyboard = new Face_A_Keyboard();
    holder->addChild(sprite_Keyboard);
    // The counts are those at the moment of showing. Listening starts after this, so events sent
    // while the keyboard builds itself do not reach the editor.
    sprite_Keyboard->FunShow(int_Enter_Type, int_Exam_Subject, int_Show_Type, int_AnswerPicture_Num,
                             int_AnswerDraw_Num);
    FunListenKeyboard();
}

void Face_A_AddAnswer::FunListenKeyboard()
{
    Face_A_Keyboard *k = sprite_Keyboard;
    const auto on = [&](const QString &event, std::function<void(Face_A_AddAnswer *)> fn) {
        // The listener numbers are collected so that FunRemoveKeyboard can take off exactly these.
        // Each handler gets the editor as an argument and needs no captures of its own.
        arr_KeyboardListeners << k->listen(event,
                                           Basic_Guard::FunWhile(this, [this, fn = std::move(fn)] { fn(this); }));
    };
    on(Basic_Events::FunText, [](Face_A_AddAnswer *e) { e->FunKeyboardText(); });
    on(Basic_Events::FunUnit, [](Face_A_AddAnswer *e) { e->FunKeyboardUnit(); });
    on(Basic_Events::FunEqual, [](Face_A_AddAnswer *e) { e->FunKeyboardEqual(); });
    on(Basic_Events::FunDelete, [](Face_A_AddAnswer *e) { e->FunKeyboardDelete(); });
    // The key's text is read when the event arrives, so the keyboard has to set str_Key_Text
    // before it sends the event. The symbol and operator events rely on the same order.
    on(Basic_Events::FunNumber, [](Face_A_AddAnswer *e) { e->FunKeyboardNumber(e->sprite_Keyboard->str_Key_Text); });
    on(Basic_Events::FunSymbol, [](Face_A_AddAnswer *e) { e->FunKeyboardSymbol(e->sprite_Keyboard->str_Key_Text); });
    on(Basic_Events::FunOperator,
       [](Face_A_AddAnswer *e) { e->FunKeyboardOperator(e->sprite_Keyboard->str_Key_Text); });
    on(Basic_Events::FunAndroid, [](Face_A_AddAnswer *e) { e->FunKeyboardAndroid(); });
    on(Basic_Events::FunPicture, [](Face_A_AddAnswer *e) { e->FunKeyboardPicture(); });
    on(Basic_Events::FunDraw, [](Face_A_AddAnswer *e) { e->FunKeyboardDraw(); });
    on(Basic_Events::FunShowDraw, [](Face_A_AddAnswer *e) { e->FunKeyboardShowDraw(); });
    on(Basic_Events::FunRemoveDraw, [](Face_A_AddAnswer *e) { e->FunKeyboardRemoveDraw(); });
    on(Basic_Events::FunShowExplain, [](Face_A_AddAnswer *e) { e->FunShowExplain(); });
}

void Face_A_AddAnswer::FunRemoveKeyboard()
{
    Face_A_Keyboard *k = std::exchange(sprite_Keyboard, nullptr);
    if (!k)
        return;
    // The listeners go before the keyboard's own removal, so that nothing it sends while closing
    // can start an edit. The list is then cleared, because the numbers belong to this one
    // keyboard.
    for (int id : std::as_const(arr_KeyboardListeners))
        k->unlistenId(id);
    arr_KeyboardListeners.clear();
    k->FunRemove();
    k->detach();
    k->deleteLater();
}

void Face_A_AddAnswer::FunRemove()
{
    // Marked even if the editor was never shown. The test after it makes a second call harmless,
    // since the sprite is null by then.
    FunMarkRemoved();
    if (!sprite_AddAnswer)
        return;
    // The late picture callback does nothing after this, so its overlay goes with the editor.
    if (boo_PictureLoading) {
        boo_PictureLoading = false;
        // The overlay's text is compared because another loading may have put its own text there
        // in the meantime; that one stays.
        if (Basic_Loading::FunText() == QStringLiteral("加载图片..."))
            Basic_Loading::FunRemove();
    }
    timer_Operation->stop();
    // The callback is dropped as well as the timer stopped, so nothing it holds outlives the
    // removal.
    timer_Operation->fun_Done = nullptr;
    if (Stage *s = Stage::instance())
        for (int id : {int_MoveHook, int_UpHook, int_DownHook})
            if (id)
                s->offPointer(id);
    // Zeroed so that the destructor does not remove the same hooks again.
    int_MoveHook = int_UpHook = int_DownHook = 0;
    boo_Dragging = boo_Panning = false;
    if (int_SoftKeyboardHook)
        Platform::SoftKeyboard::off(int_SoftKeyboardHook);
    int_SoftKeyboardHook = 0;
    keyboard_Lift.reset(); // puts the root back
    // Taking the handlers off here keeps a press from arriving between now and the deferred
    // deletion. A clip already gone reads as null and is passed over.
    for (const QPointer<Clip> &c : std::as_const(arr_Hooked))
        if (c)
            c->offAllPointers();
    arr_Hooked.clear();
    if (InputField *f = inputField(sprite_AddAnswer, QStringLiteral("mc_EnterText.txt_Name")))
        f->clearCallbacks();
    // These parts are removed while the sprite is still there, because they are reached through
    // it; only then is the sprite itself detached and deleted.
    FunRemoveMoveQuote();
    FunRemoveProblem();
    FunRemoveKeyboard();
    FunRemoveEnterExplain();
    sprite_AddAnswer->detach();
    sprite_AddAnswer->deleteLater();
    sprite_AddAnswer = nullptr;
    FunEmptyData();
}

void Face_A_AddAnswer::FunEmptyData()
{
    // New lists: what a host took from the fields before stays as it was.
    movie_Problem = nullptr;
    bitmap_Exam_Picture = QImage();
    // The counts below are set to 0 together with the lists, so a loop bounded by a count never
    // reaches into an emptied list.
    arr_Row_BoxNum = QList<int>();
    arr_Row_BoxName = QList<QStringList>();
    arr_Row_BoxQuote = QList<QStringList>();
    arr_Row_BoxRemarks = QList<QStringList>();
    arr_Row_BoxType = QList<QList<int>>();
    arr_Row_Height = QList<double>();
    arr_Row_Calculation = QList<int>();
    arr_AnswerPicture = QList<QImage>();
    arr_AnswerDraw = QStringList();
    int_Row_Num = 0;
    int_AnswerPicture_Num = 0;
    int_AnswerDraw_Num = 0;
    arr_Row_SlotX.clear();
    arr_Row_SlotWidth.clear();
    movie_MoveQuoteBox = movie_MoveQuoteRemarks = nullptr;
    FunEmptyPool();
}

void Face_A_AddAnswer::FunEmptyPool()
{
    for (QList<Clip *> *pool : {&arr_Pool_Box, &arr_Pool_Remarks, &arr_Pool_Back}) {
        // The clips are deleted later and the list is cleared at once, so a second call, such as
        // the destructor's after FunRemove, finds nothing left to delete.
        for (Clip *c : std::as_const(*pool))
            c->deleteLater();
        pool->clear();
    }
}
