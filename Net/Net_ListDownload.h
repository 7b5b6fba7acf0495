#pragma once
// What the two start-up list downloads share: paging through one command (uid, page from
// 0, on while the reply's nextpage is 1), merging each page into a list, the prune after the
// last page with its done flag, the queue retry run by the download that finishes second,
// and the fetch of the missing problem pictures of the records it brought, one at a time.
// The list file is written once, when the download ends. A failed page ends the download
// silently (the pages merged before are kept); during a full sync it also takes the
// full-sync overlay away, so that the wait never stays up for good. A server that pages on
// for ever is cut off at int_Max_Pages or at a page that brings nothing new: the download
// then ends as after its last page but prunes nothing. A reply for a session that has been
// left touches nothing. The files a prune drops go after the list is saved, and only those
// that no list or queue still names. Items of problems deleted on the device are skipped
// (Local_DeleteData); the queue retry also sends those deletes again, after dropping the ids
// that neither whole download of the session held.
#include "BuildSettings.h"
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
    // At most this many pages are asked for (LIST_MAX_PAGES; tests lower it).
    static inline int int_Max_Pages = BuildSettings::ListMaxPages;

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
    virtual void FunAssPage(const QList<QDomElement> &items) = 0; // merge one page into the list
    // After the last page: drops from the list what the server no longer lists and returns
    // the files the dropped records take with them.
    virtual QStringList FunPrune() = 0;
    virtual void FunSaveList() = 0;
    virtual QList<Data_Exam> FunList() const = 0; // the list as it stands
    virtual int &FunDoneFlag() const = 0;
    virtual int FunOtherDoneFlag() const = 0;

    void FunAddNetExam(const Data_Exam &exam);
    // Deletes each file that no list or queue names any more, where it exists; a path that
    // names no picture or sound of ours (Basic_Local::FunMediaPath) is never touched.
    static void FunDeleteUnnamed(const QStringList &paths);
    // An item of a problem deleted on the device whose delete waits for the server: it is
    // skipped, and noted as still held by this download.
    bool FunSkipDeleted(int id);

private:
    void FunGetPage();
    void FunOnSuccess() override; // one page
    void FunOnFailure() override;
    void FunOnNeither() override;
    void FunPageFailure();
    void FunEndPages(bool prune);
    void FunLoaderPicture();
    bool boo_Merged = false;    // pages merged and not saved yet (none once the end is saved)
    QStringList arr_Fetch_Path; // missing pictures of the records brought, fetched at the end
};
