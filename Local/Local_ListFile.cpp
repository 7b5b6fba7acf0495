#include "Local/Local_ListFile.h"

#include "Basic/Basic_Error.h"
#include "Basic/Basic_Local.h"
#include "Platform/Memory.h"
#include "Platform/Storage.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>
#include <QtConcurrent/QtConcurrentRun>
#include <deque>
#include <QXmlStreamReader>
#include <QtConcurrent/QtConcurrentMap>
#include <memory>
#include <numeric>
#include <sys/stat.h>
#include <vector>

namespace {
// What this run knows a list file holds: its bytes' size and hash, the fingerprint of its
// records, and the file's size and time of change when it was read or written, so a file
// changed by anyone else is written.
struct Known {
    Local_ListFile::Content content;
    qint64 fileSize = -1;
    qint64 changed = 0;
    quint64 inode = 0;
};
QHash<QString, Known> g_known;
QMutex g_knownLock; // saves of the wrong-book list run on the thread pool as well

struct Parsed {
    Local_ListFile::Content content;
    QList<Data_Exam> records;
    QString error; // not empty when the file could not be read or parsed
};
QHash<QString, Parsed> g_preloaded;
// One list in several files, put together on the pool, and what each file holds.
struct Joined {
    bool boo_Have = false;
    QList<Data_Exam> records;
    QList<QPair<QString, Known>> known;
};

Joined g_joined;

Known stamp(const QString &path, const Local_ListFile::Content &content)
{
    struct stat st {};
    if (::stat(Platform::Storage::inStorage(path).toLocal8Bit().constData(), &st) != 0)
        return {content, -1, 0, 0};
    return {content, static_cast<qint64>(st.st_size),
            static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, static_cast<quint64>(st.st_ino)};
}

// The file is as this run last saw it.
bool untouched(const QString &path, const Known &known)
{
    const Known now = stamp(path, {});
    return now.fileSize == known.fileSize && now.changed == known.changed && now.inode == known.inode;
}

Known knownOf(const QString &path)
{
    const QMutexLocker lock(&g_knownLock);
    return g_known.value(path);
}

// The saves asked and not yet written, oldest first, and whether a runner on the thread pool
// is taking them one after another (one runner at a time, so one writer of the files).
struct Writer {
    QMutex lock;
    QWaitCondition idle;
    std::deque<std::function<void()>> queue;
    bool running = false;
};
Writer &writer()
{
    static Writer *const w = new Writer; // never destroyed: a save may still run while the process ends
    return *w;
}
QMutex g_writing; // held by the save being written

void runSaves()
{
    Writer &w = writer();
    for (;;) {
        std::function<void()> job;
        {
            const QMutexLocker lock(&w.lock);
            if (w.queue.empty()) {
                w.running = false;
                w.idle.wakeAll();
                return;
            }
            job = std::move(w.queue.front());
            w.queue.pop_front();
        }
        job();
    }
}

bool onlyBlanks(const QByteArray &b)
{
    for (char c : b)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return false;
    return true;
}
} // namespace

QByteArray Local_ListFile::FunBytes(const QList<Data_Exam> &list, int from, int to, const Data_ExamXml::Set &set)
{
    QByteArray out;
    const int end = std::min<int>(to, static_cast<int>(list.size()));
    out.reserve(std::max(0, end - from) * 1600 + 16);
    out.append("<root>", 6);
    for (int i = from; i < end; ++i) {
        out.append("<item>", 6);
        Data_ExamXml::FunWrite(out, list.at(i), set);
        out.append("</item>", 7);
    }
    out.append("</root>", 7);
    return out;
}

QList<Data_Exam> Local_ListFile::FunParse(const QByteArray &bytes, const Data_ExamXml::Set &set)
{
    QList<Data_Exam> read;
    if (onlyBlanks(bytes))
        return read;
    QXmlStreamReader r(bytes);
    r.setNamespaceProcessing(false);
    if (r.readNextStartElement()) {
        while (r.readNextStartElement()) {
            if (r.name() == QLatin1String("item"))
                read.append(Data_ExamXml::FunRead(r, set));
            else
                r.skipCurrentElement();
        }
    }
    while (!r.atEnd() && !r.hasError())
        r.readNext();
    if (r.hasError())
        throw Basic_Error(QStringLiteral("XML not well-formed: ") + r.errorString());
    return read;
}

void Local_ListFile::FunRead(const QString &path, const Data_ExamXml::Set &set, QList<Data_Exam> &list, int &count)
{
    FunWaitSaves();
    Content content;
    list = FunParseFile(path, set, &content);
    count = static_cast<int>(list.size());
    FunRemember(path, content);
}

QList<Data_Exam> Local_ListFile::FunParseFile(const QString &path, const Data_ExamXml::Set &set, Content *content)
{
    const auto pre = g_preloaded.find(path);
    if (pre != g_preloaded.end()) {
        Parsed p = std::move(*pre);
        g_preloaded.erase(pre);
        if (!p.error.isEmpty())
            throw Basic_Error(p.error);
        *content = p.content;
        return std::move(p.records);
    }
    const QByteArray bytes = Basic_Local::FunGetXMLBytes(path);
    QList<Data_Exam> records = FunParse(bytes, set);
    *content = FunContent(bytes, FunFingerprint(records, 0, static_cast<int>(records.size()), set));
    return records;
}

namespace {
using Job = QPair<QString, const Data_ExamXml::Set *>;

// Bumped by every preload and drop: a preload that finishes under an older number keeps
// nothing.
quint64 g_preloadRun = 0;

// The file read as mapped from the disk: its bytes never lie on a worker's heap, where their
// freed room would stay between the records parsed from them.
Parsed readAndParse(const Job &job)
{
    Parsed p;
    const bool read = Platform::Files::readMapped(job.first, [&p, &job](const QByteArray &bytes) {
        try {
            p.records = Local_ListFile::FunParse(bytes, *job.second);
            p.content = Local_ListFile::FunContent(
                bytes, Local_ListFile::FunFingerprint(p.records, 0, static_cast<int>(p.records.size()), *job.second));
        } catch (const Basic_Error &e) {
            p.error = QString::fromUtf8(e.what());
        } catch (...) {
            p.error = QStringLiteral("unreadable");
        }
    });
    if (!read)
        p.error = QStringLiteral("file missing");
    return p;
}

// Only paths that stay in storage are read.
QList<QPair<QString, Job>> safeJobs(const QList<Job> &files)
{
    QList<QPair<QString, Job>> jobs;
    for (const auto &f : files)
        if (Basic_Local::FunSafePath(f.first))
            jobs.append({f.first, {Platform::Storage::inStorage(f.first), f.second}});
    return jobs;
}
} // namespace

void Local_ListFile::FunPreload(const QList<QPair<QString, const Data_ExamXml::Set *>> &files)
{
    ++g_preloadRun;
    const auto jobs = safeJobs(files);
    QList<Parsed> done =
        QtConcurrent::blockingMapped(jobs, [](const QPair<QString, Job> &job) { return readAndParse(job.second); });
    for (qsizetype i = 0; i < jobs.size(); ++i)
        g_preloaded.emplace(jobs.at(i).first, std::move(done[i]));
}

void Local_ListFile::FunPreload(std::function<Preload()> lister, std::function<void()> done)
{
    if (!QCoreApplication::instance()) {
        FunPreload(lister().files);
        done();
        return;
    }
    const quint64 run = ++g_preloadRun;
    // The workers take half the cores, each one share of the files: the app thread meanwhile
    // builds and paints the screen, and with every core parsing (and allocating) it was held
    // up for longer than a frame. Each file's result has its own slot; the app thread moves
    // the results out once all are in, so no record is copied there.
    struct Work {
        QList<QPair<QString, Job>> jobs;
        std::vector<Parsed> results;
        Joined joined;
        qsizetype int_Joined = 0; // the leading jobs whose records went into joined
    };
    auto state = std::make_shared<Work>();
    const QFuture<void> work = QtConcurrent::run([state, lister = std::move(lister)] {
        const Preload asked = lister();
        state->jobs = safeJobs(asked.files);
        state->results.resize(state->jobs.size());
        const qsizetype shares = std::min<qsizetype>(state->jobs.size(), std::max(1, QThread::idealThreadCount() / 2));
        QList<qsizetype> share(shares);
        std::iota(share.begin(), share.end(), 0);
        QtConcurrent::blockingMap(share, [&state, shares](qsizetype first) {
            for (qsizetype i = first; i < state->jobs.size(); i += shares)
                state->results[i] = readAndParse(state->jobs.at(i).second);
        });
        // The one list in several files is put together here when every file of it is whole.
        const qsizetype n = asked.int_Joined;
        if (n <= 0 || state->jobs.size() != asked.files.size())
            return;
        qsizetype total = 0;
        for (qsizetype i = 0; i < n; ++i) {
            if (!state->results[i].error.isEmpty())
                return;
            total += state->results[i].records.size();
        }
        Joined &j = state->joined;
        j.records.reserve(total);
        for (qsizetype i = 0; i < n; ++i) {
            Parsed &p = state->results[i];
            j.records.append(std::move(p.records));
            j.known.append({state->jobs.at(i).first, stamp(state->jobs.at(i).first, p.content)});
            p = Parsed();
        }
        j.boo_Have = true;
        state->int_Joined = n;
        Platform::Memory::giveBackFree(); // what the files' reading made and let go
    });
    auto *watcher = new QFutureWatcher<void>(QCoreApplication::instance());
    QObject::connect(watcher, &QFutureWatcher<void>::finished, watcher, [watcher, run, state, done = std::move(done)] {
        watcher->deleteLater();
        if (run != g_preloadRun)
            return; // a later preload or a drop: this one is stale
        for (qsizetype i = state->int_Joined; i < state->jobs.size(); ++i)
            g_preloaded.emplace(state->jobs.at(i).first, std::move(state->results[i]));
        g_joined = std::move(state->joined);
        done();
    });
    watcher->setFuture(work);
}

bool Local_ListFile::FunTakeJoined(QList<Data_Exam> &list)
{
    if (!g_joined.boo_Have)
        return false;
    Joined j = std::exchange(g_joined, Joined());
    list = std::move(j.records);
    const QMutexLocker lock(&g_knownLock);
    for (const auto &[path, known] : std::as_const(j.known))
        g_known.insert(path, known);
    return true;
}

void Local_ListFile::FunDropPreloaded()
{
    ++g_preloadRun;
    g_preloaded.clear();
    g_joined = Joined();
}

bool Local_ListFile::FunUnchanged(const QString &path, const QByteArray &bytes)
{
    const Known known = knownOf(path);
    if (known.content.size < 0 || known.content.size != bytes.size() || known.content.hash != qHash(bytes))
        return false;
    return untouched(path, known);
}

bool Local_ListFile::FunSave(const QString &path, const QByteArray &bytes)
{
    if (FunUnchanged(path, bytes))
        return false;
    FunForget(path);
    Basic_Local::FunSaveXMLBytes(path, bytes);
    FunRemember(path, bytes);
    return true;
}

size_t Local_ListFile::FunFingerprint(const QList<Data_Exam> &list, int from, int to, const Data_ExamXml::Set &set)
{
    const int end = std::min<int>(to, static_cast<int>(list.size()));
    size_t h = qHash(std::max(0, end - from));
    for (int i = from; i < end; ++i)
        h = Data_ExamXml::FunHash(list.at(i), set, h);
    return h;
}

bool Local_ListFile::FunHolds(const QString &path, size_t fingerprint)
{
    const Known known = knownOf(path);
    return known.content.records && *known.content.records == fingerprint && untouched(path, known);
}

bool Local_ListFile::FunSaveRecords(const QString &path, const QList<Data_Exam> &list, int from, int to,
                                    const Data_ExamXml::Set &set)
{
    const size_t fingerprint = FunFingerprint(list, from, to, set);
    if (FunHolds(path, fingerprint))
        return false;
    const QByteArray bytes = FunBytes(list, from, to, set);
    const bool write = !FunUnchanged(path, bytes);
    if (write) {
        FunForget(path);
        Basic_Local::FunSaveXMLBytes(path, bytes);
    }
    FunRemember(path, FunContent(bytes, fingerprint));
    return write;
}

Local_ListFile::Content Local_ListFile::FunContent(const QByteArray &bytes, std::optional<size_t> records)
{
    return {bytes.size(), qHash(bytes), records};
}

void Local_ListFile::FunRemember(const QString &path, const Content &content)
{
    const Known known = stamp(path, content);
    const QMutexLocker lock(&g_knownLock);
    g_known.insert(path, known);
}

void Local_ListFile::FunForget(const QString &path)
{
    const QMutexLocker lock(&g_knownLock);
    g_known.remove(path);
}

void Local_ListFile::FunSaveLater(std::function<void()> write, std::function<void(std::exception_ptr)> done)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        std::exception_ptr error;
        try {
            FunSaveNow(write);
        } catch (...) {
            error = std::current_exception();
        }
        if (done)
            done(error);
        return;
    }
    auto job = [write = std::move(write), done = std::move(done), app = QPointer<QCoreApplication>(app)] {
        std::exception_ptr error;
        try {
            const QMutexLocker lock(&g_writing);
            write();
        } catch (...) {
            error = std::current_exception();
        }
        if (done && app)
            QMetaObject::invokeMethod(
                app, [done, error] { done(error); }, Qt::QueuedConnection);
    };
    Writer &w = writer();
    const QMutexLocker lock(&w.lock);
    w.queue.push_back(std::move(job));
    if (!w.running) {
        w.running = true;
        QThreadPool::globalInstance()->start(runSaves);
    }
}

void Local_ListFile::FunSaveNow(const std::function<void()> &write)
{
    FunWaitSaves();
    const QMutexLocker lock(&g_writing);
    write();
}

void Local_ListFile::FunWaitSaves()
{
    Writer &w = writer();
    QMutexLocker lock(&w.lock);
    while (w.running)
        w.idle.wait(&w.lock);
}
