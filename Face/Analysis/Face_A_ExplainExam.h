#pragma once
// The explanation recorder: a lesson at a board over one problem and its model answer. The
// pupil presses start and talks; meanwhile writes over the content with a pen of five widths
// and nine colours, takes strokes back or clears them, reveals the answer a step at a time
// and scrolls the content; then stops, and records again, gives up or finishes. Every action
// appends its step to the explanation script (str_Video) at the script clock: 0 before the
// start, the milliseconds since the start while recording, the stop time after the stop.
// The voice is kept as segments of about a minute, one microphone recorder each.
//
//   auto *r = new Face_A_ExplainExam();         // the filing flow makes it by its hook
//   r->FunShow(exam, pictureNum, pictures);       // loads the problem picture itself
//   "FunExit": nothing handed over. "FunNext": str_Video, int_SoundNum, FunSoundBytes(i),
//   arr_Sound_StartTime are the recording ("" and no segment when given up).
//
// The orientation is locked from the first start until FunRemove, so the screen at "FunNext"
// is the one recorded on. Without a microphone the first start says so once, and strokes and
// steps are recorded all the same (the segment stays without samples); the script clock
// stands still while the message is up, so the recording begins when the pupil closes it.
#include "Face/Analysis/Face_A_ExplainExamBase.h"
#include "Basic/Basic_SubView.h"
#include "Platform/ShapeList.h"

#include <memory>
#include <vector>

class Basic_MicRecord;
class Basic_ProblemFace;
class Face_A_Answer;

class Face_A_ExplainExam : public Face_A_ExplainExamBase {
    Q_OBJECT
public:
    Face_A_ExplainExam();
    ~Face_A_ExplainExam() override;

    void FunShow(const Data_Exam &exam, int pictureNum, const QList<QImage> &pictures) override;
    QByteArray FunSoundBytes(int segment) const override;
    void FunRemove() override;
    void FunChangeScreen() override;
    void FunExit() override; // a segment that records stops; nothing is handed over

    // The script clock in ms.
    qint64 FunAssNowTime() const;

    static inline const QString kNoMicrophone = QStringLiteral("没有找到麦克风，这次讲解将没有声音。");

    Clip *sprite_ExplainExam = nullptr;
    // From the record.
    QString str_Exam_PictureAddress, str_Exam_HiddenAnswer, str_Exam_ProblemText;
    QString str_Exam_AnswerDraw, str_Exam_AnswerFormula, str_Exam_AnswerAnalysis;
    int int_AnswerPicture_Num = 0;
    QList<QImage> arr_AnswerPicture;
    // Shown content.
    QImage bitmap_Picture;
    Basic_ProblemFace *movie_Picture = nullptr;
    int int_Show_Type = 1;
    int int_HasShowProblem = 0;
    Face_A_Answer *movie_Answer = nullptr;
    double num_Answer_Width = 0;
    int int_NowShowAnswer_Step = 0;
    double num_NowShow_Height = 0;
    double num_NowMask_Height = 0;
    // Recording.
    int int_HasStartVideo = 0; // 0 ready, 1 recording, 2 stopped
    qint64 date_StartTime = 0;
    qint64 num_Video_OverTime = 0;
    std::vector<std::unique_ptr<Basic_MicRecord>> arr_Sound;
    int int_HasStart_Sound = 0;
    // Pen.
    const QList<int> arr_PanSize{5, 9, 12, 20, 25};
    const QList<int> arr_Color{0x333333, 0xB5F0FF, 0xBCF8CE, 0xF8BCBC, 0xC5C4F0,
                               0xF9BBF1, 0xF1C2C9, 0xF4E3BF, 0xC1CFF2};
    const QStringList arr_Color_Text{
        QStringLiteral("0x333333"), QStringLiteral("0xB5F0FF"), QStringLiteral("0xBCF8CE"),
        QStringLiteral("0xF8BCBC"), QStringLiteral("0xC5C4F0"), QStringLiteral("0xF9BBF1"),
        QStringLiteral("0xF1C2C9"), QStringLiteral("0xF4E3BF"), QStringLiteral("0xC1CFF2")};
    int int_NowPan_Choose = 0;
    int int_NowPanColor_Choose = 0;
    int int_NowOpen_Choose = 0; // 0 none, 1 pen widths, 3 colours
    int int_Draw_Num = 0;
    ShapeList arr_Draw_Movie;       // on the writing layer, oldest first; the last may be drawing
    Stroke *sprite_Point = nullptr; // the pen's dot until it moves
    int int_Pan_HasMove = 0;

private:
    Clip *FunPart(const QString &path) const;
    void FunHook();
    void FunReset();
    void FunLayout();
    void FunLoaderPicture();
    void FunShowExamProblem();
    void FunShowExamAnswer();
    void FunRemoveExamContent();
    void FunShowAnswer(int step);
    void FunAddStep(const QString &name, const QStringList &args = {});
    void FunButtonsRecording();
    void FunShowDrawBtn();
    void FunPanelShown(bool on);
    // Buttons.
    void StartBtn();
    void OverBtn();
    void ReplayBtn();
    void FinishBtn();
    void GiveUpBtn();
    void AnswerBtn();
    void FunStartRecording();
    // Pen and slider.
    void HandWritingBtn(QPointF scenePos);
    void HandWritingMouseMove(QPointF scenePos);
    void HandWritingMouseUp();
    void RevokeBtn();
    void CleanBtn();
    void FunRemoveStrokes();
    void SliderDown(QPointF scenePos);
    void SliderMove();
    void FunStopFollowing();
    // Voice.
    void FunStartRecordingSound();
    void FunStopRecordingSound();
    void OnSoundLevel(const QString &level);

    QList<Clip *> arr_Hooked;
    int int_MoveHook = 0, int_UpHook = 0;
    bool boo_Drawing = false;
    QPointF point_PenDown;
    int int_LevelHook = 0;
    bool boo_PictureLoading = false;
    bool boo_NoMicrophoneTold = false;
    qint64 num_ClockHeld_At = -1; // wall clock when the no-microphone message opened, -1 none
    Basic_SubView slot_Tips;
};
