#pragma once
// The explanation player: the recorded canvas rebuilt (the problem view and the answer
// viewer laid out for the recorded width and orientation), fitted to the screen, and on every
// display frame the state of the explanation script at the play position, while the voice
// clips play one after another. The screen turns to the recorded orientation and stays
// locked while the player is shown. A control bar shows progress and time; a tap pauses or
// plays on.
//
//   auto *player = new Face_PlayVideo();  host->addChild(player);
//   player->listen(Basic_Events::FunExit, ...);    // exit button or back key: FunRemove it
//   player->listen(Basic_Events::FunFinish, ...);  // the end was reached; FunReplay replays
//   player->FunShow(params);
//
// Voice clips come as the host loaded them: kind 0 the local samples (32-bit big-endian
// floats, mono, 44100 a second), kind 1 a loaded sound (empty bytes: it did not load). The
// player reads no file.
#include "Ass/Ass_ExplainScript.h"
#include "Basic/Basic_View.h"
#include "Platform/ShapeList.h"
#include "Platform/SoundOut.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class Basic_ProblemFace;
class Face_A_Answer;

class Face_PlayVideo : public Basic_View {
    Q_OBJECT
public:
    struct Params {
        QImage exampicture;
        QString sexamhiddenanswer;
        QString examproblemtext;
        QString examanswerdraw;
        QString examanswerformula;
        QString examansweranalysis;
        int examanswerpicturenum = 0;
        QList<QImage> examanswerpicture;
        QString answervideo;
        int answersoundnum = 0;
        QList<QByteArray> answersound;
        QList<int> answersoundtype;
    };

    Face_PlayVideo();
    ~Face_PlayVideo() override;
    void FunShow(const Params &params);
    void FunRemove() override;
    void FunChangeScreen() override;
    void FunShowAnswer(int step);
    void FunStartPlay();
    void FunStopPlay();
    // From the beginning, as after the end: position 0, clip 0, content at rest, the whole
    // answer when the script reveals none itself.
    void FunReplay();

    // A feed request: up to maxFrames samples of the big-endian feed from at on, each written
    // twice (left, right); gives how many, and moves at on.
    static int FunFeed(const QByteArray &feed, qsizetype &at, float *out, int maxFrames);

    Clip *sprite_Video = nullptr;
    // Script.
    QString str_AnswerVideo;
    QString str_Video_Detail;
    std::optional<Ass_ExplainReplay> obj_Replay;
    int int_Total_VideoStep = 0;
    qint64 int_Over_Time = 0;
    QStringList arr_AnswerSound_Time;
    double num_Video_Width = 640;
    double num_Video_Height = 640;
    int int_Video_Direction = 0;  // the recorded orientation: 1 landscape
    int int_Found_Direction = -1; // the direction the player turned away from, -1 when none
    double num_FaceZoomRate = 1;
    // Clock.
    qint64 int_Play_Time = 0;
    qint64 num_Start_Time = 0;
    int int_HasStart_Play = 0;
    // Sound.
    int int_AnswerSound_Num = 0;
    QList<QByteArray> arr_AnswerSound;
    QList<int> arr_AnswerSound_Type;
    int int_NowSound_Play = 0;
    int int_HasPlay_Sound = 0; // 0 idle, 1 playing, 2 paused
    std::unique_ptr<Platform::SoundChannel> soundChannel_Video;
    qint64 int_Sound_PausePosition = 0;
    QByteArray bytearray_Sound;
    qsizetype int_Sound_FeedAt = 0;
    // Strokes of the last tick.
    int int_Draw_Num = 0;
    ShapeList arr_Draw_Movie; // on the content
    // Content.
    Basic_ProblemFace *movie_Picture = nullptr;
    int int_Show_Type = 1;
    Face_A_Answer *movie_Answer = nullptr;
    double num_Answer_Width = 0;
    Params obj_Exam;

private:
    void FunAssStart(const Params &params);
    void FunShowStart();
    void FunShowExamProblem();
    void FunShowExamAnswer();
    void FunShowNowStep();
    void FunShowNowTime();
    void FunPlaySound();
    void SoundPlayComplete();
    void FunStopSound();
    void FunDropSound();
    void FunBarFull(bool full);
    void ShowControlBtn();
    Clip *content() const;
    Clip *part(const char *path) const;

    int int_FrameId = 0;
};
