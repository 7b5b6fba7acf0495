#include "Net/Net_ListDownload.h"

#include "Ass/Ass_ExamList.h"
#include "Basic/Basic_Error.h"
#include "Basic/Basic_Loader.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_Net.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Local/Local_DeleteData.h"
#include "Local/Local_Files.h"
#include "Local/Local_UnUpData.h"
#include "Net/Net_AnalysisUpStart.h"
#include "Net/Net_DeleteExam.h"
#include "Net/Net_OwnFiles.h"
#include "Net/Net_UpExam.h"
#include "Platform/Storage.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QXmlStreamReader>
#include <QtConcurrent/QtConcurrentRun>

namespace {
// Per download command: the deleted problems' ids its items still held in this session, and
// whether it went through to its last page.
struct Met {
    QSet<int> ids;
    bool whole = false;
};
QHash<QString, Met> &metDeleted()
{
    static QHash<QString, Met> met;
    return met;
}

void endFullSync()
{
    if (Var_Basic::Login_NeedUpData != 1)
        return;
    Basic_Loading::FunRemove();
    Var_Basic::Login_NeedUpData = 0;
    try {
        if (Var_Main::RefreshFace)
            Var_Main::RefreshFace();
    } catch (...) {
        // a display update ignores its own errors
    }
}

// The pictures of the records a download brought, in reply order, each once, and only where
// the list still names them (a record the merge collapsed brings nothing), that are not on
// the disk. Touches only its arguments and the files.
QStringList missingPictures(const QList<Data_Exam> &list, const QList<Data_Exam> &brought)
{
    QSet<std::pair<QString, QString>> named;
    named.reserve(list.size());
    for (const Data_Exam &e : list)
        named.insert({e.VCode, e.PictureAddress});
    QSet<QString> asked;
    QStringList missing;
    for (const Data_Exam &e : brought) {
        if (!named.contains({e.VCode, e.PictureAddress}) || asked.contains(e.PictureAddress))
            continue;
        asked.insert(e.PictureAddress);
        if (Basic_Local::FunMediaPath(e.PictureAddress) &&
            !Platform::Files::isFile(Platform::Storage::inStorage(e.PictureAddress)))
            missing.append(e.PictureAddress);
    }
    return missing;
}
} // namespace

QDomElement Net_ListDownload::FunReadPage(QByteArray body, const Data_ExamXml::Set &set, Page &page,
                                          const QList<Data_Exam> &local)
{
    // The first record of each code in the list merged into.
    QHash<QStringView, qsizetype> known;
    known.reserve(local.size());
    for (qsizetype i = local.size() - 1; i >= 0; --i)
        known.insert(QStringView(local.at(i).VCode), i);
    const auto kept = [&](Data_Exam &&item) {
        const auto at = known.constFind(QStringView(item.VCode));
        if (at == known.constEnd())
            return std::move(item);
        Data_Exam same = local.at(*at);
        same.UnitName = item.UnitName;
        same.CreateDate = item.CreateDate;
        return same == item ? same : std::move(item);
    };
    const QByteArray xml = Basic_Net::FunUnframe(std::move(body));
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    if (std::all_of(xml.cbegin(), xml.cend(), space))
        throw Basic_Error(QStringLiteral("empty XML text"));
    // Every reply is read as UTF-8 text. Such bytes are read as they are, without a copy as
    // text; others (an encoding named, a broken sequence) go through the text the other
    // replies are read from, as they would there.
    const qsizetype start = std::find_if_not(xml.cbegin(), xml.cend(), space) - xml.cbegin();
    const QByteArrayView head = QByteArrayView(xml).sliced(start).first(std::min<qsizetype>(xml.size() - start, 1024));
    const qsizetype end = head.indexOf("?>");
    const bool named = head.startsWith("<?xml") && (end < 0 || head.first(end).contains("encoding"));
    const bool plain = !named && xml.isValidUtf8();
    QXmlStreamReader r;
    // The reader turns what it is given into text at once: given a piece at a time, it never
    // holds the whole page as text besides its bytes.
    qsizetype fed = 0;
    const auto feed = [&] {
        const qsizetype n = std::min(std::max<qsizetype>(int_Read_Piece, 1), xml.size() - fed);
        r.addData(QByteArray::fromRawData(xml.constData() + fed, n));
        fed += n;
    };
    if (plain)
        feed();
    else
        r.addData(QString::fromUtf8(xml));
    r.setNamespaceProcessing(false);
    QDomDocument doc;
    QDomElement root, top; // top: the element under the root being read, when it is no item
    bool inItem = false;
    bool capturing = false; // the text met belongs to the element being read
    QString captured;
    qsizetype field = -1; // the set position of the item's element being read
    Data_Exam exam;
    QList<bool> seen;
    // The same refusals as every parse of a reply (Basic_Xml::FunParse), in the same pass.
    Basic_XmlShape shape;
    for (;;) {
        if (r.atEnd()) {
            if (plain && fed < xml.size() && r.error() == QXmlStreamReader::PrematureEndOfDocumentError)
                feed();
            else
                break;
        }
        const QXmlStreamReader::TokenType token = r.readNext();
        const int depth = shape.FunToken(token);
        switch (token) {
        case QXmlStreamReader::StartElement:
            if (depth == 1) {
                root = doc.createElement(r.qualifiedName().toString());
                doc.appendChild(root);
            } else if (depth == 2 && r.qualifiedName() == QLatin1String("item")) {
                inItem = true;
                exam = Data_Exam();
                seen.fill(false, set.names.size());
            } else if (depth == 2) {
                top = doc.createElement(r.qualifiedName().toString());
                capturing = true;
                captured.clear();
            } else if (depth == 3 && inItem) {
                // The first element of each name counts, as in the item's other readers.
                const auto at = set.position.constFind(r.qualifiedName().toString());
                if (at != set.position.constEnd() && !seen.at(*at)) {
                    field = *at;
                    seen[field] = true;
                    capturing = true;
                    captured.clear();
                }
            }
            break;
        case QXmlStreamReader::Characters:
            // A field's text is kept by its record for the rest of the session: made at its
            // own size (an appended string keeps room to grow).
            if (capturing && captured.isEmpty())
                captured = r.text().toString();
            else if (capturing)
                captured += r.text();
            break;
        case QXmlStreamReader::EndElement:
            if (depth == 3 && field >= 0) {
                captured.squeeze();
                Data_ExamXml::FunSetAt(exam, set, field, captured);
                field = -1;
                capturing = false;
            } else if (depth == 2 && inItem) {
                inItem = false;
                Data_ExamXml::FunSetMissing(exam, set, seen);
                if (page.items.size() >= int_Max_PageItems) {
                    page.boo_TooMany = true;
                    page.items.clear();
                } else if (!page.boo_TooMany) {
                    page.items.append(kept(std::move(exam)));
                }
            } else if (depth == 2) {
                top.appendChild(doc.createTextNode(captured));
                root.appendChild(top);
                top = QDomElement();
                capturing = false;
            }
            break;
        default: break;
        }
    }
    if (r.hasError())
        throw Basic_Error(QStringLiteral("XML not well-formed: ") + r.errorString());
    if (root.isNull())
        throw Basic_Error(QStringLiteral("XML without element"));
    return root;
}

void Net_ListDownload::FunStartDownload()
{
    // Pages are read as a stream into records (off the app thread when long), never as a tree.
    fun_ReadReply = [reading = obj_Page, set = &FunWireSet()](QByteArray body) {
        Page read;
        const QDomElement top = FunReadPage(std::move(body), *set, read, reading->local);
        reading->page = std::move(read);
        return top;
    };
    str_User_Session = Var_Basic::User_Session;
    metDeleted()[FunCommand()] = Met();
    int_Now_Page = 0;
    FunGetPage();
}

void Net_ListDownload::FunGetPage()
{
    const QString command = FunCommand();
    str_UpData = Basic_XmlText()
                     .Begin(command)
                     .Add(QStringLiteral("uid"), str_User_Session)
                     .Add(QStringLiteral("page"), int_Now_Page)
                     .End(command)
                     .FunText();
    obj_Page->local = FunList();
    if (int_Now_Page == 0)
        FunSend({});
    else
        FunSendNext();
}

void Net_ListDownload::FunOnFailure()
{
    FunPageFailure();
    FunEndFailure();
}

void Net_ListDownload::FunOnNeither()
{
    FunPageFailure();
    FunEndNeither();
}

void Net_ListDownload::FunOnSuccess()
{
    // A file error while merging, pruning or saving fails this page (kind 2).
    obj_Page->local = {};
    if (obj_Page->page.boo_TooMany)
        throw Basic_Error(QStringLiteral("too many item"));
    const QList<Data_Exam> items = std::exchange(obj_Page->page.items, {});
    const bool more = Basic_Xml::FunInt(xml_Return, QStringLiteral("nextpage")) == 1;
    boo_Merged = boo_Merged || !items.isEmpty();
    auto self = FunSelf<Net_ListDownload>();
    FunAssPage(items, !more, [self, more](bool fresh) { self->FunAfterPage(more, fresh); });
}

void Net_ListDownload::FunAssPage(const QList<Data_Exam> &items, bool last, std::function<void(bool)> done)
{
    std::shared_ptr<Net_ListMerge> job = FunNewMerge();
    job->net = arr_NetExam_Data;
    job->items = items;
    job->boo_Prune = last;
    auto self = FunSelf<Net_ListDownload>();
    const auto apply = [self, job, items, last, done = std::move(done)] {
        if (self->FunLeft())
            return;
        if (!job->FunCurrent()) {
            self->FunAssPage(items, last, done);
            return;
        }
        job->FunPut();
        self->arr_NetExam_Data = std::move(job->net);
        self->int_NetExam_Num = static_cast<int>(self->arr_NetExam_Data.size());
        self->FunNoteDeleted(job->met);
        self->arr_Dropped = std::move(job->dropped);
        // The records the swap let go (thousands of them) are freed on the thread pool.
        if (QCoreApplication::instance())
            QThreadPool::globalInstance()->start(
                [old = std::exchange(job->list, {}), page = std::exchange(job->items, {})] {});
        done(job->boo_Fresh);
    };
    if (!QCoreApplication::instance()) {
        job->FunRun();
        apply();
        return;
    }
    auto *watcher = new QFutureWatcher<void>(QCoreApplication::instance());
    QObject::connect(watcher, &QFutureWatcher<void>::finished, watcher, [self, watcher, apply] {
        watcher->deleteLater();
        self->FunGuarded([&] {
            watcher->waitForFinished(); // raises what the merge raised
            apply();
        });
    });
    watcher->setFuture(QtConcurrent::run([job] { job->FunRun(); }));
}

void Net_ListDownload::FunAfterPage(bool more, bool fresh)
{
    if (more) {
        if (fresh && int_Now_Page + 1 < int_Max_Pages) {
            ++int_Now_Page;
            FunGetPage();
            return;
        }
        // The server would page on for ever: what came is kept, nothing is pruned.
        FunEndPages(false);
        return;
    }
    FunEndPages(true);
}

void Net_ListDownload::FunEndPages(bool prune)
{
    // Should the save fail, the file keeps the list as it was before this download, and with
    // it every picture its records name.
    boo_Merged = false;
    // Made with the last page's merge.
    const QStringList dropped = prune ? std::exchange(arr_Dropped, {}) : QStringList();
    metDeleted()[FunCommand()].whole = prune;
    auto self = FunSelf<Net_ListDownload>();
    FunSaveListLater([self, dropped](std::exception_ptr error) {
        self->FunGuarded([&] {
            if (error)
                std::rethrow_exception(error);
            if (!self->FunLeft())
                self->FunAfterSave(dropped);
        });
    });
}

void Net_ListDownload::FunAfterSave(const QStringList &dropped)
{
    auto self = FunSelf<Net_ListDownload>();
    FunDeleteUnnamedLater(dropped, [self](std::exception_ptr error) {
        self->FunGuarded([&] {
            if (error)
                std::rethrow_exception(error);
            if (!self->FunLeft())
                self->FunAfterDelete();
        });
    });
}

void Net_ListDownload::FunAfterDelete()
{
    FunDoneFlag() = 1;
    // Exactly one of the two downloads finds the other one done: the one finishing second.
    if (FunOtherDoneFlag() == 1)
        FunUpQueue();
    const QList<Data_Exam> list = FunList();
    const QList<Data_Exam> brought = Ass_ExamList::FunHead(arr_NetExam_Data, int_NetExam_Num);
    int_Now_Loader = 0;
    arr_Fetch_Path.clear();
    FunEndSuccess();
    // Which pictures are missing takes a file check each: found on the thread pool.
    auto self = FunSelf<Net_ListDownload>();
    const auto fetch = [self](const QStringList &missing) {
        if (!self->obj_Session.FunMatches(Net_Session::FunNow(), self->obj_Scope))
            return;
        self->arr_Fetch_Path = missing;
        self->int_Now_Loader = 0;
        try {
            self->FunLoaderPicture();
        } catch (...) {
            // the download has ended; a picture that cannot be fetched is fetched next time
        }
    };
    if (!QCoreApplication::instance()) {
        fetch(missingPictures(list, brought));
        return;
    }
    auto *watcher = new QFutureWatcher<QStringList>(QCoreApplication::instance());
    QObject::connect(watcher, &QFutureWatcher<QStringList>::finished, watcher, [watcher, fetch] {
        const QStringList missing = watcher->result();
        watcher->deleteLater();
        fetch(missing);
    });
    watcher->setFuture(QtConcurrent::run([list, brought] { return missingPictures(list, brought); }));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the overrides keep the callback
void Net_ListDownload::FunSaveListLater(std::function<void(std::exception_ptr)> done)
{
    std::exception_ptr error;
    try {
        FunSaveList();
    } catch (...) {
        error = std::current_exception();
    }
    done(error);
}

bool Net_ListDownload::FunLeft()
{
    if (FunEnded())
        return true;
    if (obj_Session.FunMatches(Net_Session::FunNow(), obj_Scope))
        return false;
    boo_Dropped = true;
    FunOnNeither();
    return true;
}

void Net_ListDownload::FunGuarded(const std::function<void()> &step)
{
    try {
        step();
    } catch (...) {
        if (FunEnded())
            return;
        Var_Basic::Net_Failure_Type = 2;
        try {
            FunOnFailure();
        } catch (...) {
        }
    }
}

void Net_ListDownload::FunNoteDeleted(const QSet<int> &ids) { metDeleted()[FunCommand()].ids.unite(ids); }

void Net_ListDownload::FunPageFailure()
{
    // A reply for a session that has been left touches nothing: its list is not ours.
    if (boo_Dropped)
        return;
    // The pages merged before stay merged and are saved; the list is not pruned and no retry
    // runs this time.
    if (boo_Merged && Local_Files::FunTrySave([this] { FunSaveList(); }))
        boo_Merged = false;
    endFullSync();
}

void Net_ListDownload::FunCutUpQueue()
{
    QList<Data_Exam> kept;
    const QSet<QString> unanalysed =
        Ass_ExamList::FunCodes(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num);
    const QSet<QString> filed = Ass_ExamList::FunCodes(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num);
    for (const Data_Exam &e : Ass_ExamList::FunHead(Var_Main::UnUp_Exam_Data, Var_Main::UnUp_Exam_Num))
        if (unanalysed.contains(e.VCode) || filed.contains(e.VCode))
            kept.append(e);
    Var_Main::UnUp_Exam_Data = kept;
    Var_Main::UnUp_Exam_Num = static_cast<int>(kept.size());
    // The uploads go out even when storage refuses the write; the cut is made again next time.
    Local_Files::FunTrySave([] { Local_UnUpData::FunSave(); });
}

void Net_ListDownload::FunUpQueue()
{
    const bool fullSync = Var_Basic::Login_NeedUpData == 1;
    endFullSync();
    // Without a full sync the main screen stays as it was built, its shelf chosen from the
    // lists before these downloads (empty after a first sign-in or a term change): chosen
    // again from what they brought.
    if (!fullSync && Var_Main::RefreshShelf)
        try {
            Var_Main::RefreshShelf();
        } catch (...) {
            // a display update ignores its own errors
        }
    FunCutUpQueue();

    // Both downloads are in: when both were whole, an id neither of them held is gone from
    // the server.
    QSet<int> held;
    bool whole = metDeleted().size() >= 2;
    for (const Met &m : std::as_const(metDeleted())) {
        held.unite(m.ids);
        whole = whole && m.whole;
    }
    if (whole)
        Local_DeleteData::FunKeep(held);
    for (int id : QList<int>(Var_Main::Delete_Exam_Id))
        Net_DeleteExam::FunStart(id);

    // Codes are taken first: an upload that ends at once may change the queues meanwhile.
    QStringList problems, filings;
    for (const Data_Exam &e : Ass_ExamList::FunHead(Var_Main::UnUp_Exam_Data, Var_Main::UnUp_Exam_Num))
        problems.append(e.VCode);
    for (const Data_Exam &e : Ass_ExamList::FunHead(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num))
        filings.append(e.VCode);
    for (const QString &code : problems)
        Net_UpExam::FunStart(
            code, [] {}, [] {});
    for (const QString &code : filings)
        Net_AnalysisUpStart::FunStart(code);
}

void Net_ListDownload::FunLoaderPicture()
{
    const int n = static_cast<int>(arr_Fetch_Path.size());
    while (int_Now_Loader < n) {
        const QString path = arr_Fetch_Path.at(int_Now_Loader);
        if (Basic_Local::FunJuge(path) || !Basic_Local::FunMediaPath(path)) {
            ++int_Now_Loader;
            continue;
        }
        auto self = FunSelf<Net_ListDownload>();
        auto next = [self] {
            ++self->int_Now_Loader;
            self->FunLoaderPicture();
        };
        Basic_Loader::FunLoaderPicture(
            Var_Main::Address_Picture, path, [next](const QImage &) { next(); }, next);
        return;
    }
}

void Net_ListDownload::FunDeleteUnnamedLater(const QStringList &paths, std::function<void(std::exception_ptr)> done)
{
    Net_OwnFiles::FunDeleteUnnamedLater(paths, std::move(done));
}
