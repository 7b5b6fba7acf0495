/*
 * Fetches a problem's picture and voice clips, and opens the explanation player once all of them
 * have answered. int_Waiting counts the answers still due, and the one that brings it to 0 calls
 * FunOpenPlayer. close() undoes the opening, whether the player's exit event, a test or the
 * destructor calls it. The load callbacks hold this, so the host must live until they have run.
 */
#include "ExplainHost.h"

#include "Ass/Ass_VoiceClip.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Loader.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_View.h"
#include "Face/Face_PlayVideo.h"

namespace {
// The host's own screen: it re-lays the player after a turn.
class HostView : public Basic_View {
public:
    QPointer<Face_PlayVideo> player;
    void FunChangeScreen() override
    {
        if (player)
            player->FunChangeScreen();
    }
};
} // namespace

ExplainHost::~ExplainHost() { close(); }

void ExplainHost::open(const Data_Exam &e, bool ownProblem, const QString &pictureBase, const QString &soundBase)
{
    exam = e;
    const QStringList entries = exam.AnswerSound.isEmpty() ? QStringList() : exam.AnswerSound.split(QLatin1Char(','));
    sounds = QList<QByteArray>(entries.size());
    arr_Kind.clear();
    // One for the picture plus one per clip, so two clips give 3. It is set before any load starts
    // because a local clip answers at once. The picture's share is released after the loop, so the
    // player cannot open while clips are still being started.
    int_Waiting = 1 + int(entries.size());
    const auto done = [this] {
        if (--int_Waiting == 0)
            FunOpenPlayer();
    };
    for (int i = 0; i < entries.size(); ++i) {
        const int kind = Ass_VoiceClip::FunClipKind(entries[i], ownProblem);
        arr_Kind << kind;
        if (kind == 0) {
            sounds[i] = Basic_Local::FunGetSound(entries[i]);
            done();
        } else {
            Basic_Loader::FunLoaderSound(
                soundBase + entries[i],
                [this, i, done](const QByteArray &b) {
                    // Stored by index, so clips that arrive out of order keep their places. A
                    // failed clip only counts down and leaves its entry empty.
                    sounds[i] = b;
                    done();
                },
                done);
        }
    }
    if (exam.PictureAddress.isEmpty())
        done();
    else
        Basic_Loader::FunLoaderPicture(
            pictureBase, exam.PictureAddress,
            [this, done](const QImage &p) {
                picture = p;
                done();
            },
            done);
}

void ExplainHost::FunOpenPlayer()
{
    auto *v = new HostView();
    view = v;
    int_Slot = Basic_Parents::FunShow(v);
    auto *p = new Face_PlayVideo();
    player = p;
    v->player = p;
    v->addChild(p);
    p->listen(Basic_Events::FunExit, [this] {
        ++int_Exit;
        close();
    });
    p->listen(Basic_Events::FunFinish, [this] {
        ++int_Finish;
        // replay() shows the second of these again before it restarts the player.
        for (const char *name : {"mc_PlayBtn", "mc_ShowControlBtn"})
            if (Clip *c = player->sprite_Video->part(QLatin1String(name)))
                c->setVisible(false);
    });
    Face_PlayVideo::Params params;
    params.exampicture = picture;
    params.sexamhiddenanswer = exam.HiddenAnswer;
    params.examproblemtext = exam.ProblemText;
    params.examanswerdraw = exam.AnswerDraw;
    params.examanswerformula = exam.AnswerFormula;
    params.examanswerpicturenum = int(arr_AnswerPicture.size());
    params.examanswerpicture = arr_AnswerPicture;
    params.examansweranalysis = exam.AnswerAnalysis;
    params.answervideo = exam.AnswerVideo;
    params.answersoundnum = int(sounds.size());
    params.answersound = sounds;
    params.answersoundtype = arr_Kind;
    // Comes last, when the view is on the stack and both listeners are in place, so an event sent
    // while showing is not lost.
    p->FunShow(params);
}

void ExplainHost::replay()
{
    if (!player)
        return;
    if (Clip *tap = player->sprite_Video ? player->sprite_Video->part(QStringLiteral("mc_ShowControlBtn")) : nullptr)
        tap->setVisible(true);
    player->FunReplay();
}

void ExplainHost::close()
{
    if (player) {
        // Without this, an exit event sent during FunRemove would call close() again from inside
        // itself.
        player->unlistenAll();
        player->FunRemove();
    }
    if (int_Slot >= 0)
        Basic_Parents::FunRemove(int_Slot);
    // Marks the slot as given back, so a second close, such as the destructor's after an exit,
    // does not remove a slot that may by then belong to another view.
    int_Slot = -1;
    // Deleted later and not at once, because close() can run inside an event of the player this
    // view holds.
    if (view)
        view->deleteLater();
    player = nullptr;
}
