/*
 * Fills the caller's clip lists one entry at a time, in list order. FunLoad splits the list and
 * resets the fields, then FunNext walks on from int_AnswerSound_NowLoader. Device clips and
 * entries without an address settle inside its loop; an entry with an address starts a load and
 * returns, and the load's callback calls FunNext for the rest. Fields holds references, so each
 * copy of it still writes to the lists of the view.
 */
#include "Face/Face_VoiceClips.h"

#include "Ass/Ass_VoiceClip.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Loader.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_View.h"

void Face_VoiceClips::FunLoad(Basic_View *owner, Fields fields, const QString &list, bool ownProblem,
                              const QString &base, const std::function<bool()> &fun_Current)
{
    // Splitting an empty text would give one empty entry; this way the count is 0 and nothing
    // loads.
    fields.arr_AnswerSound_Address = list.isEmpty() ? QStringList() : list.split(QLatin1Char(','));
    fields.int_AnswerSound_Num = static_cast<int>(fields.arr_AnswerSound_Address.size());
    fields.int_AnswerSound_NowLoader = 0;
    fields.arr_AnswerSound = QList<QByteArray>(fields.int_AnswerSound_Num);
    // Kind 1 from the start, so an entry that is skipped already reads as an empty clip of kind 1.
    fields.arr_AnswerSound_Type = QList<int>(fields.int_AnswerSound_Num, 1);
    FunNext(owner, fields, ownProblem, base, fun_Current);
}

void Face_VoiceClips::FunNext(Basic_View *owner, Fields f, bool ownProblem, const QString &base,
                              const std::function<bool()> &fun_Current)
{
    while (f.int_AnswerSound_NowLoader < f.int_AnswerSound_Num) {
        const int i = f.int_AnswerSound_NowLoader;
        const QString entry = f.arr_AnswerSound_Address.at(i);
        if (Ass_VoiceClip::FunClipKind(entry, ownProblem) == 0) {
            try {
                f.arr_AnswerSound[i] = Basic_Local::FunGetSound(entry, Ass_VoiceClip::kMaxClipBytes);
                f.arr_AnswerSound_Type[i] = f.arr_AnswerSound.at(i).isEmpty() ? 1 : 0;
            } catch (...) {
                // One unreadable file must not stop the clips after it, so an exception ends here
                // as an empty clip.
                f.arr_AnswerSound[i].clear();
                f.arr_AnswerSound_Type[i] = 1;
            }
            ++f.int_AnswerSound_NowLoader;
            continue;
        }
        const QString address = entry.isEmpty() ? QString() : Basic_Loader::FunJoin(base, entry);
        if (address.isEmpty()) {
            ++f.int_AnswerSound_NowLoader;
            continue;
        }
        const auto arrived =
            Basic_Guard::FunWhile(owner, [owner, f, ownProblem, base, fun_Current, i](const QByteArray &bytes) {
                // Tested before the first write: by now the lists may belong to another problem
                // and be too short for this index.
                if (!fun_Current())
                    return;
                f.arr_AnswerSound[i] = bytes;
                f.arr_AnswerSound_Type[i] = 1;
                f.int_AnswerSound_NowLoader = i + 1;
                FunNext(owner, f, ownProblem, base, fun_Current);
            });
        // A failure takes the same path with empty bytes, so the chain goes on to the next entry.
        Basic_Loader::FunLoaderSound(address, arrived, [arrived] { arrived(QByteArray()); });
        return;
    }
}
