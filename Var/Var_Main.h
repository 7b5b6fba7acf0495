#pragma once
// The signed-in user's data for one grade: catalogue, the four problem lists, recent ids,
// practice plan, base URLs, per-user file paths, print history, feedback, usage track, and
// the values one screen leaves for the next. Every list is paired with its count.
#include "Data/Data_Exam.h"
#include "Data/Data_Unit.h"

#include <QList>
#include <QString>
#include <functional>

class Var_Main {
public:
    // Every value back to the one it has when the app starts (a field added below is added
    // to it too).
    static void Reset();
    // Points the seven per-user file paths into that folder (see Var_Basic::FunUserFolder).
    static void FunSetUserFolder(const QString &folder);

    // navigation values between screens
    static inline QString Date_Today;
    static inline std::function<void()> RefreshFace;
    // Chooses the shown main screen's books again from the lists (they came in after it).
    static inline std::function<void()> RefreshShelf;
    static inline double Main_ShowPlace = 0;
    static inline int Main_ShowSubject = 0;
    static inline int WrongBook_Subject = 0;
    static inline int WrongBook_Version = 0;
    static inline int WrongBook_ShowType = 0;
    static inline int WrongBook_NowShowUnit = 0;
    static inline int PracticeBook_Subject = 0;
    static inline int Analysis_Type = 0;
    static inline std::function<void()> Analysis_Over;

    // base URLs
    static inline QString Address_Picture;
    static inline QString Address_Thumbnail;
    static inline QString Address_Sound;
    static inline QString Address_LogoPicture;
    static inline QString Address_ExpandPicture;
    static inline QString Address_ExpandSound;

    // per-user file paths
    static inline QString Local_BookFile_Address;
    static inline QString Local_TrackFile_Address;
    static inline QString Local_AllListFile_Address;
    static inline QString Local_UnUpFile_Address;
    static inline QString Local_AnalysisListFile_Address;
    static inline QString Local_UnUpAnalysisFile_Address;
    static inline QString Local_DeleteFile_Address;

    // catalogue
    static inline int Subject_Num = 0;
    static inline QList<QString> Subject_Id;
    static inline QList<QString> Subject_Name;
    static inline QList<QString> Subject_Version;
    static inline QList<QString> Subject_AllVersion;
    static inline QList<QString> Subject_AllVersion_PictureAddress;
    static inline int Version_Num = 0;
    static inline QList<QString> Version_Id;
    static inline QList<QString> Version_Name;
    static inline int Book_Num = 0;
    static inline QList<QString> Book_Subject;
    static inline QList<QString> Book_Version;
    static inline QList<Data_Unit> Book_UnitData;

    // problem lists and recent ids
    static inline QList<Data_Exam> UnUp_Exam_Data;
    static inline int UnUp_Exam_Num = 0;
    static inline QList<Data_Exam> AnalysisList_Exam_Data;
    static inline int AnalysisList_Exam_Num = 0;
    static inline QList<Data_Exam> AnalysisUnUp_Exam_Data;
    static inline int AnalysisUnUp_Exam_Num = 0;
    static inline QList<Data_Exam> All_Exam_Data;
    static inline int All_Exam_Num = 0;
    static inline int All_GetData_Over = 0;
    static inline int Analysis_GetData_Over = 0;
    static inline QList<QString> Recently_Exam_Id;
    static inline int Recently_Exam_Num = 0;
    static inline int Recently_ShowNum = 0;
    // Server ids of problems deleted on the device whose delete waits for the server.
    static inline QList<int> Delete_Exam_Id;

    // practice plan
    static inline QList<QString> TodayWrong_Exam_Id;
    static inline QList<int> TodayWrong_Exam_Pass;
    static inline int TodayWrong_Exam_Num = 0;
    static inline int RecommendBook_NowUnit = 0;
    static inline int Recommend_ShowType = 0;
    static inline int Recommend_Unit_Num = 0;
    static inline QList<QString> Recommend_Unit_Id;
    static inline QList<QString> Recommend_Unit_Name;
    static inline QList<QString> Recommend_Unit_UserExamId;
    static inline QList<int> Recommend_Unit_ExamNum;
    static inline QList<QList<Data_Exam>> Recommend_Unit_ExamData;
    static inline QList<int> Recommend_Unit_ExplainNum;
    static inline QList<QList<Data_Exam>> Recommend_Unit_ExplainData;
    static inline int Recommend_Unit_ExplainAllNum = 0;
    static inline QList<Data_Exam> Expand_Exam_Data;
    static inline int Expand_Exam_Num = 0;

    // usage track, print history, feedback
    static inline QString UserOperation_TrackData;
    static inline QString UserOperation_PatTrackData;
    static inline int Print_File_Num = 0;
    static inline QList<QString> Print_File_Id;
    static inline QList<QString> Print_File_Date;
    static inline QList<QString> Print_File_Address;
    static inline QList<QString> Print_File_Remarks;
    static inline int Feedback_Num = 0;
    static inline QList<QString> Feedback_Id;
    static inline QList<QString> Feedback_Ask;
    static inline QList<QString> Feedback_AskDate;
    static inline QList<QString> Feedback_Answer;
    static inline QList<QString> Feedback_AnswerDate;
    static inline QList<int> Feedback_HasRead;
    static inline QString Feedback_NowDate;
    static inline int Feedback_UnReadNum = 0;
};
