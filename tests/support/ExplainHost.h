#pragma once
// A host of the explanation player, as the browse, practice and visiting views will host it:
// it loads the problem picture and every voice clip (the clip kind of each entry decides
// local samples or a loaded sound, fetched through the media loader), shows its own view on
// the screen stack with the player inside, calls FunShow, listens to "FunExit" (removes the
// player) and "FunFinish" (counts it; replay() then replays as a host does).
#include "Data/Data_Exam.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>

class Basic_View;
class Face_PlayVideo;

class ExplainHost {
public:
    ~ExplainHost();
    // Loads and then opens the player; ownProblem: the pupil's own (local clips allowed).
    void open(const Data_Exam &exam, bool ownProblem, const QString &pictureBase, const QString &soundBase);
    bool shown() const { return player != nullptr; }
    void replay();
    void close();

    QPointer<Face_PlayVideo> player;
    int int_Finish = 0;
    int int_Exit = 0;
    QList<int> arr_Kind;             // the kind chosen for each clip
    QList<QImage> arr_AnswerPicture; // the answer's pictures, as the host has them decoded

private:
    void FunOpenPlayer();
    Data_Exam exam;
    QImage picture;
    QList<QByteArray> sounds;
    int int_Waiting = 0;
    QPointer<Basic_View> view;
    int int_Slot = -1;
};
