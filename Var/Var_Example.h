#pragma once
// The state of a visit to other pupils' books, kept for the whole run: the page asked for
// next, the visited pupil's data (each successful fetch replaces all of it at once, see
// Net_Example), the view state the visit's screens hand to one another, and the opener's back
// action. Nothing clears it when a visit ends; its openers start every visit at page 0.
// The visited pupil's data is another pupil's: it never mixes with Var_Main.
#include "Data/Data_Exam.h"
#include "Data/Data_Unit.h"

#include <QList>
#include <QString>
#include <functional>

class Var_Example {
public:
    // Every value back to the one it has when the app starts (a field added below is added
    // to it too).
    static void Reset();

    // --- page and pupil
    static inline int Page_Now = 0;     // the page asked for next (request "next")
    static inline int Page_HasNext = 0; // 1: another pupil follows ("下一个" offered)
    static inline int User_Grade_Id = 0;
    static inline int User_Grace_Semester = 0;
    static inline QString Address_Picture; // base URL of the pupil's pictures
    static inline QString Address_Sound;   // base URL of the pupil's voice clips

    // --- the visited pupil's catalogue, in reply order
    static inline int Subject_Num = 0;
    static inline QList<int> Subject_Id;
    static inline QList<QString> Subject_Name;
    static inline QList<QString> Subject_Version;
    static inline QList<QString> Subject_VersionName;
    static inline int Book_Num = 0;
    static inline QList<QString> Book_Subject; // texts, as the own catalogue keeps them
    static inline QList<QString> Book_Version;
    static inline QList<Data_Unit> Book_UnitData;

    // --- the visited pupil's problems
    static inline int Recently_Exam_Num = 0;
    static inline QList<QString> Recently_Exam_Id; // decimal id texts, server order
    static inline int AnalysisList_Exam_Num = 0;
    static inline QList<Data_Exam> AnalysisList_Exam_Data; // unanalysed
    static inline int All_Exam_Num = 0;
    static inline QList<Data_Exam> All_Exam_Data; // analysed

    // --- view state kept between the visit's screens
    static inline int WrongBook_Subject = 0;
    static inline int WrongBook_ShowType = 0; // 0 the unanalysed group, 1 an entry of the group list
    static inline int WrongBook_NowUnit = 0;  // index of the shown entry of the group list
    static inline int Recently_ShowNum = 20;
    static inline double DetailFace_ShowPlace = 0; // the home shelf's position, in cards
    static inline int DetailFace_ShowSubject = 0;  // the subject whose book was just left, 0 none

    // The opener's back action: the back key's handler again when the visit ends.
    static inline std::function<void()> AndroidFaceBack;
};
