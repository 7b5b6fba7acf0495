#pragma once
// The start-up download of the wrong-book list (user.CT_GTopics4Finished), merged into
// Var_Main::All_Exam_Data by question code: a problem new to the device goes to the front,
// a known one is replaced in place by the server's copy, or by its queued filing while that
// waits for its analysis upload. After the last page the records the server no longer has
// (and that wait for no analysis upload) are dropped with their problem and answer
// pictures, and All_GetData_Over becomes 1. No arguments, no callbacks.
#include "Net/Net_ListDownload.h"

class Net_ExamList : public Net_ListDownload {
public:
    static std::shared_ptr<Net_ExamList> FunStart();
    static const Data_ExamXml::Set &FunItemSet(); // the elements of a reply item

protected:
    QString FunCommand() const override;
    const Data_ExamXml::Set &FunWireSet() const override;
    std::shared_ptr<Net_ListMerge> FunNewMerge() const override;
    void FunSaveList() override;
    void FunSaveListLater(std::function<void(std::exception_ptr)> done) override;
    QList<Data_Exam> FunList() const override;
    int &FunDoneFlag() const override;
    int FunOtherDoneFlag() const override;

private:
    Net_ExamList() = default;
};
