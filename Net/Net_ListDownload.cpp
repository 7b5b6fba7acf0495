#include "Net/Net_ListDownload.h"

#include "Ass/Ass_ExamList.h"
#include "Basic/Basic_Error.h"
#include "Basic/Basic_Loader.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_Net.h"
#include "Basic/Basic_Unframe.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Local/Local_DeleteData.h"
#include "Local/Local_Files.h"
#include "Local/Local_UnUpData.h"
#include "Net/Net_AnalysisUpStart.h"
#include "Net/Net_DeleteExam.h"
#include "Net/Net_OwnFiles.h"
#include "Net/Net_UpExam.h"
#include "Platform/Memory.h"
#include "Platform/Storage.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QStringDecoder>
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

// Reads one page reply as its body arrives: unframed a piece at a time, and read by one
// stream reader into records as the XML comes. What it reads, and what it refuses, is what
// the page reads as when it is read whole.
class Net_ListDownload::PageReader : public Basic_Net::PieceReader {
public:
    PageReader(const Data_ExamXml::Set &set, QList<Data_Exam> local) : set_(set), local_(std::move(local))
    {
        // The first record of each code in the list merged into.
        known_.reserve(local_.size());
        for (qsizetype i = local_.size() - 1; i >= 0; --i)
            known_.insert(QStringView(local_.at(i).VCode), i);
    }

    void FunPiece(QByteArrayView piece) override { FunXml(unframe_.FunPiece(piece), false); }

    QDomElement FunEnd() override
    {
        FunXml(unframe_.FunEnd(), true);
        if (!boo_Text)
            throw Basic_Error(QStringLiteral("empty XML text"));
        if (r_.hasError())
            throw Basic_Error(QStringLiteral("XML not well-formed: ") + r_.errorString());
        if (root_.isNull())
            throw Basic_Error(QStringLiteral("XML without element"));
        return root_;
    }

    Page page;

private:
    enum class Mode { Head, Text, Whole };

    static bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    // An item that repeats its record with the same code (but for the unit name, which the
    // merge looks up, and the creation date, which no local file holds) is taken as a copy of
    // that record, so the page holds the texts only of what changed.
    Data_Exam FunKept(Data_Exam &&item) const
    {
        const auto at = known_.constFind(QStringView(item.VCode));
        if (at == known_.constEnd())
            return std::move(item);
        Data_Exam same = local_.at(*at);
        if (same.UnitName != item.UnitName)
            same.UnitName = FunShared(item.UnitName);
        same.CreateDate = FunShared(item.CreateDate);
        return same == item ? same : std::move(item);
    }

    // One text for the many records that hold the same (a date, a unit's name).
    QString FunShared(const QString &text) const
    {
        const auto at = set_Texts.constFind(text);
        if (at != set_Texts.constEnd())
            return *at;
        if (set_Texts.size() < 4096)
            set_Texts.insert(text);
        return text;
    }

    // Every reply is read as UTF-8 text. The head says how: where it names an encoding, or
    // where a broken sequence follows, the XML is read through the text the other replies are
    // read from, which is the same for text that is valid. Only a head the reader would take
    // for another encoding is held and read whole, as it is read there.
    void FunXml(QByteArray bytes, bool last)
    {
        if (!boo_Text)
            boo_Text = std::any_of(bytes.cbegin(), bytes.cend(), [](char c) { return !space(c); });
        if (mode_ == Mode::Head) {
            arr_Held.append(bytes);
            const qsizetype start = std::find_if_not(arr_Held.cbegin(), arr_Held.cend(), space) - arr_Held.cbegin();
            if (!last && arr_Held.size() - start < kHead)
                return;
            const QByteArrayView head =
                QByteArrayView(arr_Held).sliced(start).first(std::min<qsizetype>(arr_Held.size() - start, kHead));
            const qsizetype close = head.indexOf("?>");
            const bool named = head.startsWith("<?xml") && (close < 0 || head.first(close).contains("encoding"));
            const auto detected =
                arr_Held.size() < 4 ? std::nullopt : QStringDecoder::encodingForData(arr_Held.first(4), u'<');
            mode_ = !named && (arr_Held.size() < 4 || (detected && *detected != QStringConverter::Utf8)) ? Mode::Whole
                                                                                                         : Mode::Text;
            bytes = std::exchange(arr_Held, {});
            r_.setNamespaceProcessing(false);
        }
        if (mode_ == Mode::Whole) {
            arr_Held.append(bytes);
            if (!last)
                return;
            const QByteArray xml = std::exchange(arr_Held, {});
            if (xml.isValidUtf8())
                r_.addData(xml);
            else
                r_.addData(QString::fromUtf8(xml));
        } else {
            if (!arr_Held.isEmpty())
                bytes.prepend(std::exchange(arr_Held, {}));
            // A character cut at the end of the piece waits for the rest of its bytes.
            qsizetype cut = bytes.size();
            for (qsizetype k = 1; !last && k <= std::min<qsizetype>(3, bytes.size()); ++k) {
                const auto c = static_cast<unsigned char>(bytes.at(bytes.size() - k));
                if (c < 0x80)
                    break;
                if (c >= 0xC0) {
                    if (k < (c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2))
                        cut = bytes.size() - k;
                    break;
                }
            }
            arr_Held = bytes.sliced(cut);
            // Once the reader reads UTF-8 text, valid bytes go to it as they are.
            const QByteArrayView ready = QByteArrayView(bytes).first(cut);
            if (boo_Locked && ready.isValidUtf8()) {
                bytes.truncate(cut);
                r_.addData(bytes);
            } else if (cut > 0) {
                r_.addData(QString::fromUtf8(ready));
                boo_Locked = true;
            }
        }
        FunTokens(last);
    }

    // Reads what the reader has been given; the last piece ends the page.
    void FunTokens(bool last)
    {
        while (!boo_Done) {
            if (r_.atEnd()) {
                if (!last && r_.error() == QXmlStreamReader::PrematureEndOfDocumentError)
                    return;
                boo_Done = true;
                break;
            }
            FunToken(r_.readNext());
        }
    }

    void FunToken(QXmlStreamReader::TokenType token)
    {
        const int depth = shape_.FunToken(token);
        switch (token) {
        case QXmlStreamReader::StartElement:
            if (depth == 1) {
                root_ = doc_.createElement(r_.qualifiedName().toString());
                doc_.appendChild(root_);
            } else if (depth == 2 && r_.qualifiedName() == QLatin1String("item")) {
                boo_Item = true;
                exam_ = Data_Exam();
                seen_.fill(false, set_.names.size());
            } else if (depth == 2) {
                top_ = doc_.createElement(r_.qualifiedName().toString());
                boo_Capturing = true;
                captured_.clear();
            } else if (depth == 3 && boo_Item) {
                // The first element of each name counts, as in the item's other readers.
                const auto at = set_.position.constFind(r_.qualifiedName().toString());
                if (at != set_.position.constEnd() && !seen_.at(*at)) {
                    int_Field = *at;
                    seen_[int_Field] = true;
                    boo_Capturing = true;
                    captured_.clear();
                }
            }
            break;
        case QXmlStreamReader::Characters:
            // A field's text is kept by its record for the rest of the session: made at its
            // own size (an appended string keeps room to grow).
            if (boo_Capturing && captured_.isEmpty())
                captured_ = r_.text().toString();
            else if (boo_Capturing)
                captured_ += r_.text();
            break;
        case QXmlStreamReader::EndElement:
            if (depth == 3 && int_Field >= 0) {
                captured_.squeeze();
                Data_ExamXml::FunSetAt(exam_, set_, int_Field, captured_);
                int_Field = -1;
                boo_Capturing = false;
            } else if (depth == 2 && boo_Item) {
                boo_Item = false;
                Data_ExamXml::FunSetMissing(exam_, set_, seen_);
                if (page.items.size() >= int_Max_PageItems) {
                    page.boo_TooMany = true;
                    page.items.clear();
                } else if (!page.boo_TooMany) {
                    page.items.append(FunKept(std::move(exam_)));
                }
            } else if (depth == 2) {
                top_.appendChild(doc_.createTextNode(captured_));
                root_.appendChild(top_);
                top_ = QDomElement();
                boo_Capturing = false;
            }
            break;
        default: break;
        }
    }

    static constexpr qsizetype kHead = 1024; // where the XML declaration is looked for

    const Data_ExamXml::Set &set_;
    const QList<Data_Exam> local_;
    QHash<QStringView, qsizetype> known_;
    mutable QSet<QString> set_Texts;
    Basic_Unframe unframe_;
    Mode mode_ = Mode::Head;
    QByteArray arr_Held;     // the head until it is read, a cut character, or the whole XML
    bool boo_Text = false;   // more than white space has come
    bool boo_Locked = false; // the reader has been given text, and reads UTF-8 from then on
    bool boo_Done = false;
    QXmlStreamReader r_;
    QDomDocument doc_;
    QDomElement root_, top_; // top: the element under the root being read, when it is no item
    bool boo_Item = false;
    bool boo_Capturing = false; // the text met belongs to the element being read
    QString captured_;
    qsizetype int_Field = -1; // the set position of the item's element being read
    Data_Exam exam_;
    QList<bool> seen_;
    // The same refusals as every parse of a reply (Basic_Xml::FunParse), in the same pass.
    Basic_XmlShape shape_;
};

QDomElement Net_ListDownload::FunReadPage(QByteArrayView body, const Data_ExamXml::Set &set, Page &page,
                                          const QList<Data_Exam> &local)
{
    PageReader reader(set, local);
    const qsizetype step = std::max<qsizetype>(int_Read_Piece, 1);
    for (qsizetype at = 0; at < body.size(); at += step)
        reader.FunPiece(body.sliced(at, std::min(step, body.size() - at)));
    QDomElement top = reader.FunEnd();
    page = std::move(reader.page);
    return top;
}

// A page reader whose page, once read, is the download's to merge.
class Net_ListDownload::PageReading : public PageReader {
public:
    PageReading(const Data_ExamXml::Set &set, std::shared_ptr<Reading> reading)
        : PageReader(set, reading->local), reading_(std::move(reading))
    {
    }
    QDomElement FunEnd() override
    {
        QDomElement top = PageReader::FunEnd();
        reading_->page = std::move(page);
        return top;
    }

private:
    std::shared_ptr<Reading> reading_;
};

void Net_ListDownload::FunStartDownload()
{
    // Pages are read as a stream into records as they arrive, never as a tree.
    fun_ReadReply = [reading = obj_Page, set = &FunWireSet()]() -> std::unique_ptr<Basic_Net::PieceReader> {
        return std::make_unique<PageReading>(*set, reading);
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
                [old = std::exchange(job->list, {}), page = std::exchange(job->items, {})]() mutable {
                    old = {};
                    page = {};
                    Platform::Memory::giveBackFree();
                });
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
