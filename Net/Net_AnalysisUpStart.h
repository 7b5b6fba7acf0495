#pragma once
// Where a queued filing's analysis upload is started: by the problem upload once the
// problem has its server id, and by the queue retry for every queued filing. It starts
// Net_AnalysisExam with the code and two empty callbacks. fun_Watch, when set, is told of
// every start (tests).
#include <QString>
#include <functional>

class Net_AnalysisUpStart {
public:
    static void FunStart(const QString &code);
    static inline std::function<void(const QString &)> fun_Watch;
};
