/*
 * Starts filing uploads by code and passes the outcome to whoever registered for it. Waiting
 * watches sit in one static map; a start takes the matching ones out before the upload begins, so
 * none is told twice.
 */
#include "Net/Net_AnalysisUpStart.h"

#include "Ass/Ass_ExamList.h"
#include "Net/Net_AnalysisExam.h"
#include "Var/Var_Main.h"

#include <QList>

void Net_AnalysisUpStart::FunStart(const QString &code)
{
    if (fun_Watch)
        fun_Watch(code);
    // A filing still without its server id fails at once: it is not the start a watch waits for.
    const int i = Ass_ExamList::FunIndex(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num, code);
    QList<std::function<void(bool)>> done;
    if (i >= 0 && Var_Main::AnalysisUnUp_Exam_Data.at(i).Id != 0)
        for (auto it = map_Watch.begin(); it != map_Watch.end();) {
            if (it->str_VCode == code) {
                done.append(std::move(it->fun_Done));
                // The iterator erase returns is already the next entry, so only the other branch
                // steps forward.
                it = map_Watch.erase(it);
            } else {
                ++it;
            }
        }
    // The callbacks are copied into the lambda because the upload ends after this function has
    // returned.
    const auto tell = [done](bool accepted) {
        for (const auto &fn : done)
            if (fn)
                fn(accepted);
    };
    Net_AnalysisExam::FunStart(
        code, [tell] { tell(true); }, [tell] { tell(false); });
}

int Net_AnalysisUpStart::FunWatchNext(const QString &code, std::function<void(bool)> done)
{
    // Numbers begin at 1 and go up by one, so forgetting an old watch cannot drop a newer one.
    map_Watch.insert(++int_Last_Watch, {code, std::move(done)});
    return int_Last_Watch;
}

bool Net_AnalysisUpStart::FunForget(int watch) { return map_Watch.remove(watch) > 0; }
