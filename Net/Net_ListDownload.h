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
#include "Net/Net_ListMerge.h"
#include "Data/Data_Exam.h"
#include "Data/Data_ExamXml.h"

#include <QList>
#include <exception>
#include <functional>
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

    // What a page reply holds besides its top elements: its items as records.
    struct Page {
        QList<Data_Exam> items;
        bool boo_TooMany = false; // more than int_Max_PageItems items (then none are kept)
    };
    // Reads a page reply body in one stream pass, as the download reads it while it arrives:
    // each item becomes a record by the set, the other top elements (success, msg, nextpage)
    // stay in the returned element with their texts. Refuses what Basic_Net::FunReadReply
    // refuses (raises Basic_Error). Touches no shared state.
    //
    // local is the list the page is merged into, as it stood when the page was asked for: an
    // item that repeats its record with the same code (but for the unit name, which the merge
    // looks up, and the creation date, which no local file holds) is taken as a copy of that
    // record, so the page holds the texts only of what changed; the rest share the list's.
    static QDomElement FunReadPage(QByteArrayView body, const Data_ExamXml::Set &set, Page &page,
                                   const QList<Data_Exam> &local = {});
    // FunReadPage gives the body to the reader this many bytes at a time, as they would
    // arrive (tests lower it).
    static inline qsizetype int_Read_Piece = qsizetype(64) * 1024;

protected:
    Net_ListDownload() = default;
    void FunStartDownload(); // takes the session and sends page 0

    virtual QString FunCommand() const = 0;
    virtual const Data_ExamXml::Set &FunWireSet() const = 0; // the elements its items are read by
    // A page's merge into the list, its inputs taken from the lists as they are now.
    virtual std::shared_ptr<Net_ListMerge> FunNewMerge() const = 0;
    virtual void FunSaveList() = 0;
    // The save at the end of the download; done gets the error it raised, if any. This one
    // saves at once.
    virtual void FunSaveListLater(std::function<void(std::exception_ptr)> done);
    virtual QList<Data_Exam> FunList() const = 0; // the list as it stands
    virtual int &FunDoneFlag() const = 0;
    virtual int FunOtherDoneFlag() const = 0;

    // Deletes each file that no list or queue names any more, where it exists; a path that
    // names no picture or sound of ours (Basic_Local::FunMediaPath) is never touched. The
    // files on the disk go on the thread pool; done runs on the app thread afterwards with
    // the error the deletes raised, if any.
    static void FunDeleteUnnamedLater(const QStringList &paths, std::function<void(std::exception_ptr)> done);
    // Notes the ids of problems deleted on the device (their delete waits for the server)
    // whose items a merge skipped: still held by this download.
    void FunNoteDeleted(const QSet<int> &ids);
    // For a step that comes back later: whether the session was left meanwhile, in which case
    // the download has ended in neither, touching nothing.
    bool FunLeft();
    // Runs a step that comes back later as the reply's reading would: an error it raises
    // fails the download (kind 2).
    void FunGuarded(const std::function<void()> &step);

private:
    // Merges one page into the list on the thread pool (last: no page follows, so the merge
    // prunes as well): made on copies, put in place in one swap on the app thread, made again
    // when a list it read changed meanwhile, dropped when the session was left. done(fresh)
    // runs on the app thread once the page is in; fresh: it brought a code this download had
    // not brought before.
    void FunAssPage(const QList<Data_Exam> &items, bool last, std::function<void(bool fresh)> done);
    void FunGetPage();
    void FunOnSuccess() override; // one page
    void FunOnFailure() override;
    void FunOnNeither() override;
    void FunPageFailure();
    void FunAfterPage(bool more, bool fresh);
    void FunEndPages(bool prune);
    void FunAfterSave(const QStringList &dropped);
    void FunAfterDelete();
    void FunLoaderPicture();
    bool boo_Merged = false;    // pages merged and not saved yet (none once the end is saved)
    QStringList arr_Fetch_Path; // missing pictures of the records brought, fetched at the end
    QStringList arr_Dropped;    // the files of the records the last page's merge pruned
    // The last page as read, and the list it is merged into as it stood when it was asked for.
    struct Reading {
        Page page;
        QList<Data_Exam> local;
    };
    std::shared_ptr<Reading> obj_Page = std::make_shared<Reading>();
    class PageReader;
    class PageReading;
};
