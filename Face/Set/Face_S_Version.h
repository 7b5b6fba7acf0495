#pragma once
// The textbook pane of the settings: step 0 chooses grade and term (a change is sent to
// the server, which answers with the new grade's catalogue); step 1 lists the subjects of
// the grade with their editions and, where an edition comes as several books, the books,
// and saves the choices of all subjects. It is a settings pane: the settings view shows
// it on a slot of its own, and the back key stays with the settings view except while the
// pane's save dialog is open. "留 言" reports "FunShowLiuYan"; "FunAssAndroidFaceBack"
// follows the closing of its save dialog, so the host takes the back key again.
#include "Basic/Basic_ScrollWindow.h"
#include "Basic/Basic_SubView.h"
#include "Basic/Basic_View.h"

#include <QImage>
#include <QList>
#include <QString>

class Face_S_Version : public Basic_View {
    Q_OBJECT
public:
    Face_S_Version();
    ~Face_S_Version() override;

    void FunShow();
    void FunRemove() override;
    void FunChangeScreen() override;

    Clip *sprite_Version = nullptr;
    int int_Now_StepNum = 0;
    int int_User_Grade = 0;
    int int_User_Semester = 2;

    // The pane's copy of the subjects, taken from Var_Main on entering step 1.
    int int_Subject_Num = 0;
    QList<QString> arr_Subject_Id;
    QList<QString> arr_Subject_Name;
    QList<QString> arr_Subject_Version;
    QList<QString> arr_Subject_AllVersion;
    QList<QString> arr_Subject_AllVersion_PictureAddress;
    QList<Clip *> arr_Subject_Movie;
    int int_NowChoose_Subject = -1;

    // The editions of the chosen subject.
    int int_Version_Num = 0;
    QList<QString> arr_Version_Id;
    QList<QString> arr_Version_Name;
    QList<QString> arr_Version_PictureAddrss;
    QList<QImage> arr_Version_Picture;
    QList<Clip *> arr_Version_Movie;
    int int_HasShowSeccendVersion = 0;

    // The books of the chosen edition.
    int int_SeccendVersion_Num = 0;
    QList<QString> arr_SeccendVersion_Id;
    QList<QString> arr_SeccendVersion_Name;
    QList<QString> arr_SeccendVersion_PictureAddrss;
    QList<QImage> arr_SeccendVersion_Picture;
    QList<Clip *> arr_SeccendVersion_Movie;

    // Save bookkeeping.
    bool boo_JugeShowTips = false;
    int int_NowTips_Subject = -1;
    QString str_NowTips_SubjectName;
    QString str_Change_Tips;

    Basic_ScrollWindow scroll_Version; // the editions and books
    Basic_SubView slot_SaveAppTips;

    bool boo_Saved = false;     // step 1 after a save: no subject chosen, the result shown
    bool boo_GradeBusy = false; // the grade change is in flight
    double num_PaneWidth = 640;
    double num_PaneHeight = 640;
    double num_SeparatorY = 0;

private:
    void FunLayoutPane();
    void FunShowParts();
    void FunShowGradeMarks();
    void NextStepBtn();
    void UpStepBtn();
    void ChangeBtn();
    void FunEnterStep1();
    void FunShowSubject();
    void FunClearSubjects();
    void FunClearVersions();
    void FunShowSubjectButton(int index);
    void FunAssVersionData();
    void FunShowVersion();
    void FunShowVersionDetail(int index);
    void FunShowSeccendVersionDetail(int index);
    void FunLoaderPicture(int index);
    void FunLoaderSeccendPicture(int index);
    void VersionBtn(int index);
    void SeccendVersionBtn(int index);
    void SubjectBtn(int index);
    void FunShowSaveTips();
    void FunCloseSaveTips();
    void FunSendVersion();
    void FunSaveSuccess();
    void FunTips(const QString &text);
    void FunShowChoosing(); // status line, save and "上一步" shown, result line hidden
    int FunCatalogueIndex(const QString &subjectId) const;
    Clip *FunPart(const QString &path) const;
};
