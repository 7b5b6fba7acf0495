#pragma once
// The answer keyboard: the on-screen keys of the answer editor. Every tap on a key is one
// event to the editor, with at most one short text in str_Key_Text: "FunNumber" ("0"-"9",
// ".", "-", "%"), "FunOperator" ("1"-"4"), "FunSymbol" ("6"-"21", the symbol codes),
// "FunEqual", "FunDelete" (once per tap, and repeated while the key is held), "FunText",
// "FunUnit", "FunShowExplain". The keyboard keeps no formula and checks nothing.
//
// It chooses one of three drawn layouts (maths in landscape under the problem, maths in
// portrait or beside a tall picture, every other subject) and hosts, as its own children,
// the answer-picture popup, the crop view and the drawing pad; their results reach the
// editor as "FunPicture" (bitmap_CutFinishPicture) and "FunDraw" (str_Now_Draw), the pad's
// opening and closing as "FunShowDraw" and "FunRemoveDraw", and every close that brings the
// keys back to the front as "FunAndroid" (the editor takes the back key again).
#include "Basic/Basic_View.h"

#include <QImage>
#include <QPointer>
#include <functional>

class Face_A_Draw;
class Face_A_GetPictureType;
class Face_P_Cut;
namespace Platform {
class OneShotTimer;
}

class Face_A_Keyboard : public Basic_View {
    Q_OBJECT
public:
    Face_A_Keyboard();
    ~Face_A_Keyboard() override;
    // enterType 0 filing, 1 browsing, 2 practice; subject 2 is maths; showType the editor's
    // problem view (1 stacked, 2 side by side); the picture count and the drawing count.
    void FunShow(int enterType, int subject, int showType, int pictureNum, int drawNum);
    void FunRemove() override;
    void FunChangeScreen() override;
    void FunDelete();

    // Hosting (the handlers of the hosted views' events).
    void FunShowGetPictureType();
    void FunRemoveGetPictureType();
    void FunShowCutPicture(const QImage &picture);
    void FunRemoveCutPicture();
    void FunShowAnswerDraw();
    void FunRemoveAnswerDraw();
    void FunAssDrawData();

    // How much of a portrait screen's bottom the keyboard of this subject and entry covers,
    // in design units (the editor keeps its rows above it).
    static double FunPortraitHeight(int subject, int enterType);

    // The layout shown now (1 to 3) and its drawn clip.
    int FunLayoutNum() const;
    Clip *FunLayout() const;
    Clip *FunKey(const QString &name) const; // a key of the shown layout (more panel included)

    Clip *sprite_Keyboard = nullptr;
    double num_Show_Width = 0;
    double num_Show_Height = 0;
    int int_Show_Type = 1;
    int int_AnswerPicture_Num = 0;
    int int_AnswerDraw_Num = 0;
    int int_Exam_Subject = 0;
    int int_Enter_Type = 0;
    double num_Face_ZoomRate = 1;
    int int_HadStart_Delete = -1;
    QString str_Key_Text; // the text of the last "FunNumber", "FunOperator" or "FunSymbol"

    int int_HasShowGetPictureType = 0;
    Face_A_GetPictureType *sprite_GetPictureType = nullptr;
    int int_HasShowCutPicture = 0;
    Face_P_Cut *sprite_CutPicture = nullptr;
    QImage bitmap_CutFinishPicture;
    int int_HasShowAnswerDraw = 0;
    int int_NowAnswerDraw = 0;
    Face_A_Draw *sprite_AnswerDraw = nullptr;
    QString str_Now_Draw;

    Platform::OneShotTimer *timer_Delete = nullptr;        // 50 ms
    Platform::OneShotTimer *timer_DeleteWaiting = nullptr; // 300 ms

private:
    void FunAssStart(int enterType, int subject, int showType, int pictureNum, int drawNum);
    void FunShowFaceLayout();
    void FunShowBtn();
    void FunRemoveBtn();
    void FunEmptyData();
    void FunHookKey(Clip *key, std::function<void()> action);
    void FunSend(const QString &event, const QString &text = QString());
    void DeleteBtnDown();
    void DeleteBtnUp();
    void DeleteWaitingComplete();
    void FunDeleteDetail();
    void FunListenHosted(Basic_View *view, const QString &first, void (Face_A_Keyboard::*onFirst)(),
                         const QString &second, void (Face_A_Keyboard::*onSecond)());
    static void FunDropHosted(Basic_View *view);
    void FunExitGetPictureType();
    void FunShowCutPictureFace();
    void FunExitCutPicture();
    void FunCutPictureFinish();
    void FunExitAnswerDraw();
    void FunFinishAnswerDraw();
    QList<QPointer<Clip>> arr_HookedKeys;
    bool boo_MoreShown = false;
};
