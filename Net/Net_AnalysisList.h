#pragma once
// The start-up download of the unanalysed list (user.CT_GUTopics), merged into
// Var_Main::AnalysisList_Exam_Data by question code: an item whose problem waits in the
// analysis upload queue (filed on the device) is skipped; any other replaces the local
// record with its code in place or is appended at the end. After the last page the records
// the server no longer has (and that wait for no problem upload) are dropped with their
// picture, and Analysis_GetData_Over becomes 1. No arguments, no callbacks.
#include "Net/Net_ListDownload.h"

class Net_AnalysisList : public Net_ListDownload {
public:
    static std::shared_ptr<Net_AnalysisList> FunStart();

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
    Net_AnalysisList() = default;
};
