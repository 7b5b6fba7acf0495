#pragma once
// Where a queued filing's analysis upload is started: by the problem upload once the
// problem has its server id, and by the queue retry for every queued filing. It starts
// Net_AnalysisExam with the code; fun_Watch, when set, is told of every start (tests).
//
// Whoever waits for a filing that goes up behind its problem (the data sync) watches the
// code: the next start here of a filing that has its server id reports its outcome to the
// watch, once.
#include <QHash>
#include <QString>
#include <functional>

class Net_AnalysisUpStart {
public:
    static void FunStart(const QString &code);
    static inline std::function<void(const QString &)> fun_Watch;

    // done(accepted) runs once, when the upload of the code's next start here has ended.
    // Returns the watch's number for FunForget.
    static int FunWatchNext(const QString &code, std::function<void(bool accepted)> done);
    // Drops a watch that no start has taken yet; false when one has (its done still runs).
    static bool FunForget(int watch);

private:
    struct Watch {
        QString str_VCode;
        std::function<void(bool)> fun_Done;
    };
    static inline QHash<int, Watch> map_Watch;
    static inline int int_Last_Watch = 0;
};
