/*
 * Puts the visit's shared state back to its starting values, each count together with its list.
 */
#include "Var/Var_Example.h"

void Var_Example::Reset()
{
    Page_Now = 0;
    Page_HasNext = 0;
    User_Grade_Id = 0;
    User_Grace_Semester = 0;
    Address_Picture = {};
    Address_Sound = {};
    Subject_Num = 0;
    Subject_Id = {};
    Subject_Name = {};
    Subject_Version = {};
    Subject_VersionName = {};
    Book_Num = 0;
    Book_Subject = {};
    Book_Version = {};
    Book_UnitData = {};
    Recently_Exam_Num = 0;
    Recently_Exam_Id = {};
    AnalysisList_Exam_Num = 0;
    AnalysisList_Exam_Data = {};
    All_Exam_Num = 0;
    All_Exam_Data = {};
    WrongBook_Subject = 0;
    WrongBook_ShowType = 0;
    WrongBook_NowUnit = 0;
    // Starts at 20, not 0, as in the header's initializer; change both together or a reset will
    // differ from a fresh start.
    Recently_ShowNum = 20;
    DetailFace_ShowPlace = 0;
    DetailFace_ShowSubject = 0;
    AndroidFaceBack = {};
}
