#include "Show/Show_Start.h"

#include "Basic/Basic_Local.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_AnalysisListData.h"
#include "Local/Local_BookData.h"
#include "Local/Local_DeleteData.h"
#include "Local/Local_Files.h"
#include "Local/Local_ListFile.h"
#include "Local/Local_TrackData.h"
#include "Local/Local_UnUpAnalysisData.h"
#include "Local/Local_UnUpData.h"
#include "Net/Net_UpExam.h"
#include "Platform/Stage.h"
#include "Show/Show_Main.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

void Show_Start::FunCreate(std::function<void()> removePrevious)
{
    Var_Main::FunSetUserFolder(Var_Basic::FunUserFolder(Var_Basic::User_Id, Var_Basic::FunGradeIndex()));
    FunGetLocalData();
    Show_Main::FunCreate(std::move(removePrevious));
    if (Stage::instance())
        Stage::instance()->setKeepAwake(true);
}

void Show_Start::FunGetLocalData()
{
    // A save of the wrong-book list still under way (a sync that ended just before) is let
    // finish first, so no file is read half way through it.
    Local_AllListData::FunWaitSaves();
    // The list files are independent: they are read and parsed side by side on the thread
    // pool first, and the loads below take the results.
    QList<QPair<QString, const Data_ExamXml::Set *>> lists;
    for (int n = 0; n < Local_AllListData::int_Max_Files; ++n) {
        const QString f = Var_Main::Local_AllListFile_Address + QString::number(n) + QStringLiteral(".xml");
        if (!Basic_Local::FunJuge(f))
            break;
        lists.append({f, &Local_AllListData::FunElements()});
    }
    for (const auto &[path, set] :
         {std::pair{Var_Main::Local_UnUpFile_Address, &Local_UnUpData::FunElements()},
          std::pair{Var_Main::Local_AnalysisListFile_Address, &Local_AnalysisListData::FunElements()},
          std::pair{Var_Main::Local_UnUpAnalysisFile_Address, &Local_UnUpAnalysisData::FunElements()}})
        if (Basic_Local::FunJuge(path))
            lists.append({path, set});
    Local_ListFile::FunPreload(lists);
    FunLoadFiles();
    Local_ListFile::FunDropPreloaded();
}

void Show_Start::FunLoadFiles()
{
    Local_Files::FunLoad(Var_Main::Local_BookFile_Address, Local_BookData::FunGet, Local_BookData::FunEmpty,
                         Local_BookData::FunSave);
    Local_Files::FunLoad(
        Var_Main::Local_TrackFile_Address, Local_TrackData::FunGet, [] { Var_Main::UserOperation_TrackData.clear(); },
        Local_TrackData::FunSave);
    Local_DeleteData::FunGet(); // no file: no delete waits

    // The wrong-book list spans several files: when one cannot be read, all of them are kept
    // aside together, so no good file is deleted by the empty list written after.
    const auto emptyAll = [] {
        Var_Main::All_Exam_Data.clear();
        Var_Main::All_Exam_Num = 0;
    };
    if (Local_AllListData::FunExists()) {
        try {
            Local_AllListData::FunGet();
        } catch (...) {
            for (int n = 0; n < Local_AllListData::int_Max_Files; ++n) {
                const QString f = Local_AllListData::FunFile(n);
                if (!Basic_Local::FunJuge(f))
                    break;
                Basic_Local::FunMoveAside(f);
            }
            emptyAll();
        }
    } else {
        emptyAll();
    }

    Local_Files::FunLoad(
        Var_Main::Local_UnUpFile_Address, Local_UnUpData::FunGet,
        [] {
            Var_Main::UnUp_Exam_Data.clear();
            Var_Main::UnUp_Exam_Num = 0;
        },
        Local_UnUpData::FunSave);
    Local_Files::FunLoad(
        Var_Main::Local_AnalysisListFile_Address, Local_AnalysisListData::FunGet,
        [] {
            Var_Main::AnalysisList_Exam_Data.clear();
            Var_Main::AnalysisList_Exam_Num = 0;
        },
        Local_AnalysisListData::FunSave);
    Local_Files::FunLoad(
        Var_Main::Local_UnUpAnalysisFile_Address, Local_UnUpAnalysisData::FunGet,
        [] {
            Var_Main::AnalysisUnUp_Exam_Data.clear();
            Var_Main::AnalysisUnUp_Exam_Num = 0;
        },
        Local_UnUpAnalysisData::FunSave);
    // Uploads the server answered before a crash let their files be updated are finished
    // now, before the session fetch could send them again.
    Net_UpExam::FunFinishJournal();
}
