#include "Net/Net_AnalysisUpStart.h"

#include "Net/Net_AnalysisExam.h"

void Net_AnalysisUpStart::FunStart(const QString &code)
{
    if (fun_Watch)
        fun_Watch(code);
    Net_AnalysisExam::FunStart(code, {}, {});
}
