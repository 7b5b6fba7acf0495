#pragma once
// The voice clips of the problem a view shows, loaded one after another for the explanation
// player. An entry of the pupil's own problem that names a clip stored on the device
// (Ass_VoiceClip::FunClipKind) is read at once, through the media path check and no larger
// than a recorded segment, and goes to the player as local samples (kind 0). Every other
// entry, and every entry of an example or of a visited pupil's problem, is loaded from the
// sound base it is given (kind 1). An empty entry, an address that leaves its base, a failed
// load and an unreadable file give an empty clip of kind 1, which the player skips.
//
// The view keeps the fields the player and the view's own clip wait read; the loader fills
// them. A result that comes once the view has moved on (fun_Current says false) or is going
// is dropped, and the loading ends there.
//
//     Face_VoiceClips::FunLoad(this, {arr_AnswerSound_Address, int_AnswerSound_Num,
//                              int_AnswerSound_NowLoader, arr_AnswerSound, arr_AnswerSound_Type},
//                              str_Exam_AnswerSound, true, Var_Main::Address_Sound,
//                              [this, turn = int_Turn] { return turn == int_Turn; });
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class Basic_View;

class Face_VoiceClips {
public:
    struct Fields {
        QStringList &arr_AnswerSound_Address;
        int &int_AnswerSound_Num;
        int &int_AnswerSound_NowLoader; // clips settled so far, in order
        QList<QByteArray> &arr_AnswerSound;
        QList<int> &arr_AnswerSound_Type;
    };

    // Splits the comma list into the fields and starts with its first clip; the clips of the
    // device are in at once, the first one to load from the base comes later.
    static void FunLoad(Basic_View *owner, Fields fields, const QString &list, bool ownProblem, const QString &base,
                        const std::function<bool()> &fun_Current);

private:
    static void FunNext(Basic_View *owner, Fields fields, bool ownProblem, const QString &base,
                        const std::function<bool()> &fun_Current);
};
