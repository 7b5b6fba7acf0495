#pragma once
// The filing flow: files one or more captured problems by subject, edition, unit and wrong
// reason (mode 0), re-files a filed one (1), or adds only an explanation (2) or only an
// answer (3) to a filed one. It strings the analysis screen, the answer editor and the
// explanation recorder together on the screen stack, keeps one working copy of the current
// problem, and saves filings into the wrong-book list and the analysis upload queue, whose
// upload starts 100 ms later. Modes 0 and 1 return to the book that opened the flow, modes 2
// and 3 call Var_Main::Analysis_Over.
//
// The editor and the recorder are made by two creation hooks (their issues set them);
// without the editor hook the analysis screen offers no "add answer". A return opens a new
// wrong-question book (enter type 0) or other-subjects practice book (1).
//
// Answer pictures load in the background while the analysis screen shows; the editor, the
// recorder and a save with answer files wait for them behind "加载答案图片...". A picture that
// failed to load keeps its entry and file while its p:i box remains; only a picture the
// pupil removed gets an empty entry. Answer files are written and deleted only for a
// question code of digits, and only under paths the media check accepts.
//
// A save with answer files writes every new file first (all or none), then changes the
// record, and deletes the old files only once the saved lists no longer name them. A write
// that storage refuses is told to the pupil, who stays on the view with nothing changed. An
// answer added alone keeps the explanation it had.
#include "Data/Data_Exam.h"
#include "Show/Show_Base.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>

class Face_A_Analysis1;
class Face_A_AddAnswerBase;
class Face_A_ExplainExamBase;

class Show_Analysis : public Show_Base {
    Q_OBJECT
public:
    // enterType: 0 the wrong-question book, 1 the other-subjects practice book; type: 0 one
    // by one, 1 batch. The opener has set Var_Main::Analysis_Type (and for modes 2 and 3
    // Var_Main::Analysis_Over) before.
    static QPointer<Show_Analysis> FunCreate(int enterType, int type, int examNum, const QStringList &codes,
                                             std::function<void()> removePrevious);
    void FunRemove() override;

    // Hooks the later screens set.
    static inline std::function<Face_A_AddAnswerBase *()> fun_CreateAddAnswer;
    static inline std::function<Face_A_ExplainExamBase *()> fun_CreateExplainExam;

    static inline int int_UpStart_Ms = 100; // the analysis upload starts this much after a save

    // --- the flow's state
    int int_Enter_Type = 0;
    int int_AnalysisType = 0;
    int int_AnalysisExam_Num = 0;
    QStringList arr_AnalysisExam_VCode;
    int int_Now_AnalysisExam = 0;
    int int_EnterType = 0; // 0 analysis screen first, 1 recorder (mode 2), 2 editor (mode 3)
    Data_Exam data_AnalysisExam;
    int int_ExamAnswer_Picture_Num = 0;
    QList<QImage> arr_ExamAnswer_Picture;
    QStringList arr_ExamAnswer_Picture_Address;
    // The one view shown at a time, in the controller's screen slot.
    QPointer<Face_A_Analysis1> sprite_Analysis;
    QPointer<Face_A_AddAnswerBase> sprite_AddAnswer;
    QPointer<Face_A_ExplainExamBase> sprite_ExplainExam;

    // --- saving (also for tests)
    void FunAssAnalysisOverData();
    // onDisk(saved) runs once the list files of the save have been written (saved) or refused.
    void FunAssAnalysisAddData(std::function<void(bool)> onDisk = {});
    void FunAssAnalysisUpData(std::function<void(bool)> onDisk = {});
    void FunAssAllExamData();
    // False when storage refused an answer file: the pupil is told, nothing changed.
    bool FunAssOverData(int kind);
    void FunAssAnswerPicture();
    static void FunUpExamData(const QString &code, int id);
    static void FunAssRecentlyExam(int id);
    bool FunPicturesLoading() const { return boo_PictureLoading; }

private:
    Show_Analysis(int enterType, int type, int examNum, const QStringList &codes, std::function<void()> removePrevious);
    int FunListMode() const; // 0 the unanalysed list, 1 the wrong-book list
    bool FunLoadExam();
    void FunRefreshExam();
    void FunLoaderAnswerPicture(std::function<void()> done);
    void FunAfterPictures(std::function<void()> action);
    void FunShowAnalysis(int kind);
    void FunShowAddAnswer();
    void FunShowExplainExam();
    void FunRemoveShown(); // the analysis screen, the editor or the recorder, whichever shows
    void FunReturnBook();
    void FunReturnOver();
    void FunAdvance();
    void FunTakeAnswer();
    void FunSaveOne(std::function<void(bool)> onDisk = {});
    struct AnswerFiles;
    void FunAssPictureFiles(AnswerFiles &files) const;
    bool FunSaveWithFiles(const AnswerFiles &files);
    void FunEnd();

    // analysis screen events
    void FunAnalysisExit();
    void FunAnalysisNext();
    void FunAnalysisOver();
    void FunAnalysisNextExam();
    void FunSaveFromScreen(std::function<void()> then); // the screen's choices filed, then then
    // editor events
    void FunAddAnswerExit();
    void FunAddAnswerNext();
    void FunAddAnswerExplain();
    // recorder events
    void FunExplainExit();
    void FunExplainNext();

    bool boo_PictureLoading = false;
    int int_Load_Generation = 0;
    QList<bool> arr_Picture_Failed;
    bool boo_EditorVisited = false;
    bool boo_Ended = false;
    std::function<void()> fun_AfterLoad;
    Basic_SubView slot_Tips; // a save that storage refused
};
