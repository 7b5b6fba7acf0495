#include "Net/Net_AnalysisUpStart.h"

void Net_AnalysisUpStart::FunStart(const QString &code)
{
    if (fun_Watch)
        fun_Watch(code);
}
