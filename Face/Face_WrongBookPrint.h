#pragma once
// The print panel of the wrong-question book, laid over the problem list's area on a slot of
// its own: a remark and "打 印" make a printable document of the given problems
// (Net_PrintExam); its address is shown and put on the clipboard. It leaves the back key to
// the book. Events: "FunExit" ("取 消"), "FunCreatePrintFile" (a document was made: read the
// four str_/int_CreateFile_ fields), "FunShowPrintHistory" ("确 定" on the result).
#include "Basic/Basic_View.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

class Basic_Keyboard;
class Net_PrintExam;

class Face_WrongBookPrint : public Basic_View {
    Q_OBJECT
public:
    Face_WrongBookPrint();
    ~Face_WrongBookPrint() override;

    void FunShow(); // draws the panel, once: later calls find it drawn
    void FunRemove() override;
    void FunChangeScreen() override;
    void FunExit() override {} // the back key stays with the book
    // A new document of these server ids: the form, an empty remark, no message.
    void FunShowFace(const QList<int> &ids);
    void FunCreatePrintFile();
    void FinishPrintNoBtn();
    void FinishPrintBtn();
    void PrintFinishYesBtn();

    Clip *sprite_Print = nullptr;
    double num_ScreenWidth = 0, num_ScreenHeight = 0;
    double num_Face_ZoomRate = 1;
    QList<int> arr_Print_ExamId;
    int int_CreateFile_Id = 0;
    QString str_CreateFile_Date;
    QString str_CreateFile_Address;
    QString str_CreateFile_Remarks;

private:
    std::optional<double> FunEditedFieldY() const;
    void FunPrintMade(const Net_PrintExam &reply, const QString &remark);
    std::unique_ptr<Basic_Keyboard> keyboard_Lift;
};
