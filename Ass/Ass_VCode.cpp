/*
 * Draws question codes until one is free: FunAss joins the clock and a random number through
 * FunAssFrom, and FunInUse checks the result against the record lists and the picture cache.
 */
#include "Ass/Ass_VCode.h"

#include "Ass/Ass_ExamList.h"
#include "Basic/Basic_Local.h"
#include "Platform/Clock.h"
#include "Var/Var_Main.h"

#include <QRandomGenerator>

QString Ass_VCode::FunAssFrom(const QDateTime &time, int random)
{
    const QDate d = time.date();
    const QTime t = time.time();
    QString code;
    // Without padding, different times can give the same digits: month 1 with day 11 and month 11
    // with day 1 both read 111. Uniqueness therefore rests on FunInUse.
    for (int v : {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), random})
        code += QString::number(v);
    return code;
}

bool Ass_VCode::FunInUse(const QString &code)
{
    // The file check comes last, so the disk is asked only when no list has the code.
    return Ass_ExamList::FunHas(Var_Main::UnUp_Exam_Data, Var_Main::UnUp_Exam_Num, code) ||
           Ass_ExamList::FunHas(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num, code) ||
           Ass_ExamList::FunHas(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num, code) ||
           Ass_ExamList::FunHas(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, code) ||
           Basic_Local::FunJuge(QStringLiteral("CachePicture/") + code + QStringLiteral(".jpg"));
}

QString Ass_VCode::FunAss()
{
    QString code;
    // Ten thousand codes a second: a free one is found at once unless the pupil saves
    // thousands of problems within one second.
    for (int i = 0; i < 100000; ++i) {
        // The product is cut to a whole number from 0 to 9999.
        const int random = int(QRandomGenerator::global()->generateDouble() * 10000);
        code = FunAssFrom(Platform::Clock::now(), random);
        if (!FunInUse(code))
            return code;
    }
    return code;
}
