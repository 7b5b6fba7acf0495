#pragma once
// What the two start-up list downloads share: paging through one command (uid, page from
// 0, on while the reply's nextpage is 1), merging each page into a list and saving it, the
// prune after the last page with its done flag, the queue retry run by the download that
// finishes second, and the fetch of the downloaded records' missing problem pictures, one at
// a time. A failed page ends the download silently; during a full sync it also takes the
// full-sync overlay away, so that the wait never stays up for good.
#include "Net/Net_Command.h"
#include "Data/Data_Exam.h"

#include <QList>
#include <memory>

class Net_ListDownload : public Net_Command {
public:

    QString str_User_Session;
    int int_Now_Page = 0;
    int int_Now_Loader = 0;
    QList<Data_Exam> arr_NetExam_Data;
    int int_NetExam_Num = 0;

    // A page beyond this is unreadable (a real page holds at most a few thousand problems).
    static constexpr int int_Max_PageItems = 10000;

    // The queue retry: ends a full sync, cuts the problem upload queue down to the problems
    // still in a list, then sends what waits in the two upload queues.
    static void FunUpQueue();
    // Drops from the problem upload queue every problem that neither list holds any more (it
    // was deleted) and saves the queue, so it is not uploaded again.
    static void FunCutUpQueue();

protected:
    Net_ListDownload() = default;
    void FunStartDownload(); // takes the session and sends page 0

    virtual QString FunCommand() const = 0;
    virtual void FunAssPage(const QList<QDomElement> &items) = 0; // merge one page and save
    virtual void FunPrune() = 0;                                   // after the last page
    virtual int &FunDoneFlag() const = 0;
    virtual int FunOtherDoneFlag() const = 0;

    void FunAddNetExam(const Data_Exam &exam);
    // Deletes a file that a dropped record names, where it exists; a path that names no
    // picture or sound of ours (Basic_Local::FunMediaPath) is never touched.
    static void FunDeleteIfThere(const QString &path);

private:
    void FunGetPage();
    void FunOnSuccess() override; // one page
    void FunOnFailure() override;
    void FunOnNeither() override;
    void FunPageFailure();
    void FunLoaderPicture();
};
