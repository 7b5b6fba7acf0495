#pragma once
// One page's merge of a start-up list download, made on copies so that it runs on the thread
// pool: what it starts from (the lists as they stood when the page came), what it gives (the
// new list, the records the download has brought so far, the deleted ids met, and after the
// last page the files of the records pruned). Every lookup inside the loop over records is a
// hash made once per merge.
#include "Data/Data_Exam.h"
#include "Data/Data_Unit.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class Net_ListMerge {
public:
    virtual ~Net_ListMerge() = default;

    QList<Data_Exam> list; // the list merged into
    int int_Num = 0;
    QList<Data_Exam> filed; // waiting for their analysis upload
    int int_Filed = 0;
    QList<int> deleted; // deleted on the device, the delete not sent yet
    int int_Books = 0;  // the catalogue the unit names come from
    QList<QString> subject, version;
    QList<Data_Unit> units;
    QList<Data_Exam> net;   // the records this download brought before the page
    QList<Data_Exam> items; // the page's
    bool boo_Prune = false; // the last page: the merge prunes as well

    QList<Data_Exam> merged;
    QSet<int> met;
    QStringList dropped;
    bool boo_Fresh = false; // the page brought a code the download had not brought before

    // Touches only the copies, so it runs off the app thread.
    virtual void FunRun() = 0;
    // Nothing the merge read has changed since it was made (every change to a shared list
    // detaches it).
    virtual bool FunCurrent() const;
    // Puts the result in place (on the app thread, in one swap).
    virtual void FunPut() = 0;

protected:
    // The inputs but the list merged into, from Var_Main as they are now.
    void FunTakeShared();
    // The unit name of a record, looked up once per subject, edition and unit.
    QString FunUnitName(const Data_Exam &exam);
    // Adds a record to those the download brought.
    void FunBring(const Data_Exam &exam);
    QSet<QString> set_Brought; // the codes of net

private:
    struct UnitKey {
        int subject, edition, unit;
        bool operator==(const UnitKey &o) const
        {
            return subject == o.subject && edition == o.edition && unit == o.unit;
        }
        friend size_t qHash(const UnitKey &k, size_t seed = 0)
        {
            return qHashMulti(seed, k.subject, k.edition, k.unit);
        }
    };
    QHash<UnitKey, QString> hash_Units;
};

// The wrong book (Var_Main::All_Exam_Data): a problem new to the device goes to the front, in
// reverse reply order; a known one is replaced in place by the server's copy, or by its queued
// filing while that waits for its analysis upload. The prune drops what the server no longer
// lists and that waits for no analysis upload, with its problem and answer pictures.
class Net_BookMerge : public Net_ListMerge {
public:
    static Net_BookMerge FunNow();
    void FunRun() override;
    bool FunCurrent() const override;
    void FunPut() override;
};

// The unanalysed list (Var_Main::AnalysisList_Exam_Data): an item whose problem waits in the
// analysis upload queue is skipped; any other replaces the record with its code in place or
// goes to the end. The prune drops what the server no longer lists and that waits for no
// problem upload, with its picture.
class Net_AnalysisMerge : public Net_ListMerge {
public:
    QList<Data_Exam> queued; // waiting for their problem upload (read by the prune)
    int int_Queued = 0;

    static Net_AnalysisMerge FunNow();
    void FunRun() override;
    bool FunCurrent() const override;
    void FunPut() override;
};
