/*
 * Draws the feedback entries kept in Var_Main's parallel lists and sends new questions.
 * FunShowFeedbackList stacks one clip per entry and finds the content height, FunChangeScreen
 * finds the window height, and FunShowListMove needs both to set the scrolling range. After a
 * successful send SendBtn puts the question at the front of the lists and has the clips built
 * again from them. The lists outlive the pane, while the clips in arr_List_Movie belong to one
 * drawing.
 */
#include "Face/Set/Face_S_Feedback.h"

#include "Basic/Basic_Button.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Text.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Layout.h"
#include "Net/Set/Net_S_LookFeedback.h"
#include "Net/Set/Net_S_UpFeedback.h"
#include "Platform/ClipLibrary.h"
#include "Platform/InputField.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

Face_S_Feedback::Face_S_Feedback() = default;

Face_S_Feedback::~Face_S_Feedback() = default;

// Null before FunShow and after FunRemove; the callers test for it.
Clip *Face_S_Feedback::FunList() const
{
    return sprite_SetFeedback ? sprite_SetFeedback->part(QStringLiteral("mc_Mask.mc_Show")) : nullptr;
}

void Face_S_Feedback::FunShow()
{
    sprite_SetFeedback = ClipLibrary::create(QStringLiteral("set_Feedback"));
    addChild(sprite_SetFeedback);
    // The list comes before the layout: its own call of FunShowListMove still sees a window height
    // of 0 on opening, and FunChangeScreen then sets the scrolling again with both heights known.
    FunShowFeedbackList();
    FunChangeScreen();
    if (InputField *enter = inputField(sprite_SetFeedback, QStringLiteral("txt_Enter"))) {
        enter->setText(QString()); // the caret at its start
        enter->raiseKeyboard();
    }
    Basic_Text::FunShow(sprite_SetFeedback->field(QStringLiteral("mc_SendBtn.txt_Name")), QStringLiteral("提 交"));
    if (Var_Main::Feedback_UnReadNum > 0)
        FunLookFeedback();
    Basic_Button::FunHook(sprite_SetFeedback->part(QStringLiteral("mc_SendBtn")),
                          Basic_Guard::FunWhile(this, [this] { SendBtn(); }));
}

void Face_S_Feedback::FunLookFeedback()
{
    // The marks drawn stay until the list is built again; the list itself is read now.
    Net_S_LookFeedback::FunStart(
        [] {
            // The count and the flags change only when the request succeeds, so after a failure
            // the next opening reports again. The callback touches no member and may run after the
            // pane is gone.
            Var_Main::Feedback_UnReadNum = 0;
            for (int i = 0; i < Var_Main::Feedback_Num && i < Var_Main::Feedback_HasRead.size(); ++i)
                Var_Main::Feedback_HasRead[i] = 1;
        },
        [] {});
}

void Face_S_Feedback::FunShowFeedbackList()
{
    Clip *show = FunList();
    if (!show)
        return;
    // h is the top of the next item. A question 40 high gives an askPart of 90, an answer 60 high
    // then makes the item 190, and with the gap of 20 the second item starts at 230.
    double h = 20;
    for (int i = 0; i < Var_Main::Feedback_Num; ++i) {
        Clip *item = ClipLibrary::create(QStringLiteral("set_Feedback_Item"));
        item->setName(QStringLiteral("set_Feedback_Item") + QString::number(i));
        item->setPos(43, h);
        show->addChild(item);
        arr_List_Movie.append(item);
        // An entry without a flag counts as read and gets no dot.
        if (Clip *dot = item->part(QStringLiteral("mc_FeedbackTips")))
            dot->setVisible(Var_Main::Feedback_HasRead.value(i, 1) == 0);

        // value() gives an empty string past the end of a list, so a short list hides that half of
        // the item instead of reading out of range.
        const QString ask = Var_Main::Feedback_Ask.value(i), answer = Var_Main::Feedback_Answer.value(i);
        TextField *askText = item->field(QStringLiteral("txt_Ask"));
        TextField *askDate = item->field(QStringLiteral("txt_Ask_Date"));
        double askPart = 20;
        if (!ask.isEmpty() && askText && askDate) {
            Basic_Text::FunShow(askText, ask);
            Basic_Text::FunShow(askDate, Var_Main::Feedback_AskDate.value(i));
            const double q = Basic_Text::FunAssTextHeight(ask, 20, askText->fieldWidth(), 2);
            askText->setFieldHeight(q);
            askDate->setY(q + 15);
            askPart = q + 50;
        } else {
            for (const char *p : {"mc_Ask", "txt_Ask", "txt_Ask_Date"})
                item->setPartVisible(QString::fromLatin1(p), false);
        }
        Clip *answerMark = item->part(QStringLiteral("mc_Answer"));
        TextField *answerText = item->field(QStringLiteral("txt_Answer"));
        TextField *answerDate = item->field(QStringLiteral("txt_Answer_Date"));
        // Without an answer the item ends where the question part ends.
        double itemHeight = askPart;
        if (answer.isEmpty() || !answerMark || !answerText || !answerDate) {
            for (const char *p : {"mc_Answer", "txt_Answer", "txt_Answer_Date"})
                item->setPartVisible(QString::fromLatin1(p), false);
        } else {
            Basic_Text::FunShow(answerText, answer);
            Basic_Text::FunShow(answerDate, Var_Main::Feedback_AnswerDate.value(i));
            const double a = Basic_Text::FunAssTextHeight(answer, 20, answerText->fieldWidth(), 2);
            answerText->setFieldHeight(a);
            answerMark->setY(askPart);
            if (Clip *line = answerMark->part(QStringLiteral("mc_Line")))
                line->setVisible(!ask.isEmpty()); // a rule between question and answer only
            answerText->setY(askPart + 8);
            answerDate->setY(askPart + 8 + a + 5);
            itemHeight = askPart + a + 40;
        }
        if (Clip *back = item->part(QStringLiteral("mc_Back"))) {
            back->setScaleXY(1, 1);
            back->setHeight(itemHeight);
        }
        h += itemHeight + 20;
    }
    // Includes the gap below the last item; an empty list is 20 high.
    num_Show_Height = h;
    if (Clip *back = show->part(QStringLiteral("mc_Back"))) {
        back->setScaleXY(1, 1);
        back->setWidth(786);
        back->setHeight(h);
    }
    FunShowListMove();
}

void Face_S_Feedback::FunRemoveFeedbackList()
{
    // Scrolling is released before the content it moves is taken apart.
    FunRemoveListMove();
    Clip *show = FunList();
    for (Clip *item : std::as_const(arr_List_Movie)) {
        // The items are deleted even if the list clip cannot be found. Clearing the array
        // afterwards lets the next build start from nothing.
        if (show)
            show->removeChild(item);
        item->deleteLater();
    }
    arr_List_Movie.clear();
}

void Face_S_Feedback::FunShowListMove()
{
    FunRemoveListMove();
    Clip *show = FunList();
    Clip *mask = sprite_SetFeedback ? sprite_SetFeedback->part(QStringLiteral("mc_Mask")) : nullptr;
    if (!show || !mask)
        return;
    // With a window of 300 and content of 1000, y stays between -700 and 0, so a list left at -800
    // moves to -700. Handling short content first also keeps the lower bound below the upper one,
    // as std::clamp requires.
    if (num_Mask_Height >= num_Show_Height)
        show->setPos(0, 0);
    else // the content keeps its place, within the new range
        show->setY(std::clamp(show->y(), num_Mask_Height - num_Show_Height, 0.0));
    move_List.FunShowList(show, mask, QPointF(0, 0), num_Mask_Height, num_Show_Height); // from the window's top
}

void Face_S_Feedback::FunRemoveListMove() { move_List.FunRemove(); }

void Face_S_Feedback::FunChangeScreen()
{
    if (!sprite_SetFeedback)
        return;
    FunRemoveListMove();
    const Basic_Layout::Pane area = Basic_Layout::FunPlaceSettingsPane(sprite_SetFeedback, true);
    num_ScreenWidth = Var_Basic::Screen_ShowWidth;
    num_ScreenHeight = Var_Basic::Screen_ShowHeight;
    num_Face_ZoomRate = area.scale;
    if (Clip *mask = sprite_SetFeedback->part(QStringLiteral("mc_Mask"))) {
        // The window takes what is left below its own top: a pane 580 high with the mask at 200
        // leaves 380. A pane shorter than that gives 0, not a negative height.
        num_Mask_Height = std::max(0.0, area.height - mask->y());
        mask->setMask(QRectF(0, 0, area.width, num_Mask_Height), Qt::Vertical);
    }
    FunShowListMove();
}

void Face_S_Feedback::SendBtn()
{
    InputField *enter = sprite_SetFeedback ? inputField(sprite_SetFeedback, QStringLiteral("txt_Enter")) : nullptr;
    if (!enter)
        return;
    const QString question = enter->text(); // as typed: blanks are a question too
    if (question.isEmpty())
        return;
    Basic_Loading::FunShow(QStringLiteral("上传意见反馈..."));
    // Kept apart from the update of the lists because only this step touches the pane. The old
    // items go first, or the rebuilt list would be added to them. The field is emptied only here,
    // so a failed send leaves the typed text for another try.
    const auto shown = Basic_Guard::FunWhile(this, [this] {
        FunRemoveFeedbackList();
        if (InputField *in = inputField(sprite_SetFeedback, QStringLiteral("txt_Enter")))
            in->setText(QString());
        FunShowFeedbackList();
    });
    // The success callback needs the request to read its reply, but is written before FunStart has
    // returned it; the shared holder closes that gap. Both callbacks reset it, so the request is
    // not held past its end.
    auto holder = std::make_shared<std::shared_ptr<Net_S_UpFeedback>>();
    *holder = Net_S_UpFeedback::FunStart(
        question,
        [shown, holder, question] {
            Basic_Loading::FunRemove();
            // The server keeps the question: the list takes it also when the pane has gone.
            const QString id = Basic_Xml::FunText((*holder)->xml_Return, QStringLiteral("id"));
            // Comes after the id has been read, since the reply belongs to the request let go
            // here.
            holder->reset();
            const int n = Var_Main::Feedback_Num;
            // Brings a list to exactly n entries before adding one, so that an index means the
            // same entry in all six. With n = 3, a list of 2 is padded and one of 5 is cut, and
            // both end with 4.
            const auto insertFirst = [n](auto &list, const auto &value) {
                list = list.mid(0, n);
                list.resize(n);
                list.prepend(value);
            };
            insertFirst(Var_Main::Feedback_Id, id);
            insertFirst(Var_Main::Feedback_Ask, question);
            insertFirst(Var_Main::Feedback_AskDate, Var_Main::Feedback_NowDate);
            insertFirst(Var_Main::Feedback_Answer, QString());
            insertFirst(Var_Main::Feedback_AnswerDate, QString());
            // The pupil's own question has no answer to read yet, so it gets no dot.
            insertFirst(Var_Main::Feedback_HasRead, 1);
            // Must be raised before shown(), which draws as many items as this count says.
            Var_Main::Feedback_Num = n + 1;
            shown();
        },
        [holder] {
            holder->reset();
            Basic_Loading::FunRemove();
        });
}

void Face_S_Feedback::FunRemove()
{
    FunMarkRemoved();
    if (!sprite_SetFeedback)
        return;
    Basic_Button::FunUnhook(sprite_SetFeedback->part(QStringLiteral("mc_SendBtn")));
    if (InputField *enter = inputField(sprite_SetFeedback, QStringLiteral("txt_Enter"))) {
        // Callbacks are cleared first, so that losing the focus cannot call back into a pane being
        // removed.
        enter->clearCallbacks();
        enter->dropFocus();
    }
    // Needs sprite_SetFeedback still set, because the items' parent is found through it.
    FunRemoveFeedbackList();
    removeChild(sprite_SetFeedback);
    sprite_SetFeedback->deleteLater();
    sprite_SetFeedback = nullptr;
}
