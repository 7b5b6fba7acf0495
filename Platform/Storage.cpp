/*
 * Keeps the storage and install roots, builds absolute paths below them, and does the file work on
 * absolute paths: reading, replacing, writing with a sync, renaming, setting unreadable files
 * aside and clearing old leftovers. setRoots has to run before the path helpers mean anything. The
 * two write methods, remove and rename first ask a shared simulated death, so a test can stop a
 * chosen change and have the later ones fail too. Failures come back as return values, with a
 * message where the caller passes a place for it.
 */
#include "Platform/Storage.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <atomic>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#else
#include <filesystem>
#endif

namespace Platform {

namespace {
QString g_storage;
QString g_storageResolved; // g_storage with its links resolved, once it is made
QString g_install;
// How many bytes the next matching write may put down before it is stopped; negative means off.
std::atomic<qint64> g_crashAfter{-1};
QString g_crashPath; // set by a test before the write it stops
// The simulated death: changes left before it, and whether it came (saves run on the pool).
std::atomic<int> g_stepsLeft{-1};
std::atomic<bool> g_dead{false};

// Whether this change of a file is the one the simulated death stops, or comes after it.
// Whether the next-write hook stops this write, and after how many bytes (writes may run side
// by side: one of them takes it).
bool claimCrash(const QString &absolute, qint64 size, qint64 *bytes)
{
    // A write whose path does not match leaves the hook set for a later one. When two matching
    // writes read the same value, only the one that swaps it to -1 is stopped. The bytes are
    // capped by the data: 100 asked of a 40-byte write puts down all 40 and still fails. On false,
    // the caller's byte count is left as it was.
    qint64 after = g_crashAfter.load();
    if (after < 0 || !absolute.endsWith(g_crashPath) || !g_crashAfter.compare_exchange_strong(after, -1))
        return false;
    *bytes = std::min(after, size);
    return true;
}

// Each call counts as one step, so an operation calls this once. With 2 steps left, the first two
// calls find 2 and 1 and go on, the third finds 0 and dies. After that g_dead answers, since the
// counter has fallen to -1, which alone would mean off.
bool dies()
{
    if (g_dead.load())
        return true;
    if (g_stepsLeft.load() < 0)
        return false;
    if (g_stepsLeft.fetch_sub(1) == 0) {
        g_dead.store(true);
        return true;
    }
    return false;
}

QString joined(const QString &root, const QString &relative)
{
    if (relative.isEmpty())
        return root;
    return root + QLatin1Char('/') + relative;
}
} // namespace

void Storage::setRoots(const QString &storageDir, const QString &installDir)
{
    g_storage = QDir::cleanPath(QFileInfo(storageDir).absoluteFilePath());
    g_install = QDir::cleanPath(QFileInfo(installDir).absoluteFilePath());
    // Made before it is resolved, because canonicalFilePath gives an empty string for a path that
    // does not exist.
    QDir().mkpath(g_storage);
    // Every path check compares against the root resolved: resolved once, not at each check.
    g_storageResolved = QFileInfo(g_storage).canonicalFilePath();
}

QString Storage::storageRoot() { return g_storage; }
QString Storage::installRoot() { return g_install; }
QString Storage::inStorage(const QString &relative) { return joined(g_storage, relative); }
QString Storage::inInstall(const QString &relative) { return joined(g_install, relative); }

// Judges where a path really leads, not how it is spelled. If storage is /data/app and only its
// folder a exists, a/b/c.xml is judged by a: when a is a link to /tmp the answer is false. The
// slash added to the root keeps /data/application from passing as part of /data/app.
bool Storage::resolvesInStorage(const QString &relative)
{
    const QString root = g_storageResolved.isEmpty() ? QFileInfo(g_storage).canonicalFilePath() : g_storageResolved;
    if (root.isEmpty())
        return false;
    // The deepest part of the path that exists (a dangling link counts as existing) is
    // resolved; what lies below it is created inside it.
    QString at = QDir::cleanPath(joined(g_storage, relative));
    while (at.size() > g_storage.size()) {
        const QFileInfo info(at);
        if (info.exists() || info.isSymLink())
            break;
        at = info.absolutePath();
    }
    // A dangling link resolves to an empty string and is refused; its target cannot be checked.
    const QString resolved = QFileInfo(at).canonicalFilePath();
    return !resolved.isEmpty() && (resolved == root || resolved.startsWith(root + QLatin1Char('/')));
}

bool Files::exists(const QString &absolute) { return QFileInfo::exists(absolute); }

bool Files::isFile(const QString &absolute) { return QFileInfo(absolute).isFile(); }

// An empty file gives an empty array; only a file that cannot be opened gives nullopt.
std::optional<QByteArray> Files::read(const QString &absolute)
{
    QFile f(absolute);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

bool Files::readMapped(const QString &absolute, const std::function<void(const QByteArray &)> &use)
{
    QFile f(absolute);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = f.size();
    uchar *at = size > 0 ? f.map(0, size) : nullptr;
    if (!at) { // empty, or a file that cannot be mapped: read as usual
        use(f.readAll());
        return true;
    }
    // The array points into the mapping without copying it, and the mapping ends right after the
    // call. Whatever use keeps must be a deep copy, since an ordinary QByteArray copy shares the
    // same memory.
    use(QByteArray::fromRawData(reinterpret_cast<const char *>(at), static_cast<qsizetype>(size)));
    f.unmap(at);
    return true;
}

// Gives -1 for a missing path or a folder, so 0 always means an empty file.
qint64 Files::size(const QString &absolute)
{
    const QFileInfo info(absolute);
    return info.isFile() ? info.size() : -1;
}

bool Files::writeAtomic(const QString &absolute, const QByteArray &data, QString *error)
{
    const QFileInfo info(absolute);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create folder");
        return false;
    }
    // QSaveFile writes to a temporary file and puts it in place only on commit, so until then the
    // target keeps its old content.
    QSaveFile f(absolute);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    const bool dead = dies();
    // The share a simulated death writes, 50 of 101 bytes, unless the next-write hook takes this
    // write and sets its own count.
    qint64 n = data.size() / 2;
    if (dead || claimCrash(absolute, data.size(), &n)) {
        // Stop part-way and never commit, as a killed process would; the target stays untouched.
        f.write(data.constData(), n);
        f.cancelWriting();
        if (error)
            *error = QStringLiteral("interrupted");
        return false;
    }
    if (f.write(data) != data.size()) {
        if (error)
            *error = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

bool Files::remove(const QString &absolute) { return !dies() && QFile::remove(absolute); }

// Writes into the target itself, emptied first, so unlike writeAtomic a failure part-way leaves a
// shortened file. A caller that must keep the old content writes under another name and renames
// it.
bool Files::writeSynced(const QString &absolute, const QByteArray &data, QString *error)
{
    const bool dead = dies();
    qint64 n = data.size() / 2;
    const bool crash = dead || claimCrash(absolute, data.size(), &n);
    if (!crash)
        n = data.size();
#if defined(Q_OS_UNIX)
    const QByteArray name = QFile::encodeName(absolute);
    int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    // The folder is made only after an open fails for want of it, so the usual write does not pay
    // for the check.
    if (fd < 0 && errno == ENOENT && QDir().mkpath(QFileInfo(absolute).absolutePath()))
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const char *p = data.constData();
    qint64 left = n;
    while (left > 0) {
        // One call may take fewer bytes than offered, so the rest is offered again; an
        // interruption by a signal is no failure and is retried.
        const ssize_t w = ::write(fd, p, static_cast<size_t>(left));
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0) {
            if (error)
                *error = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            return false;
        }
        p += w;
        left -= w;
    }
    if (crash) {
        ::close(fd);
        if (error)
            *error = QStringLiteral("interrupted");
        return false;
    }
    const bool synced = ::fdatasync(fd) == 0;
    if (!synced && error)
        *error = QString::fromLocal8Bit(std::strerror(errno));
    // close comes first in the condition so that the descriptor is released even when the sync
    // failed; success needs both.
    return ::close(fd) == 0 && synced;
#else
    if (!QDir().mkpath(QFileInfo(absolute).absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create folder");
        return false;
    }
    QFile f(absolute);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data.constData(), n) != n || !f.flush()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    if (crash) {
        if (error)
            *error = QStringLiteral("interrupted");
        return false;
    }
    return true;
#endif
}

// Replaces an existing target, which QFile::rename refuses to do; that is why the system's own
// rename is used.
bool Files::rename(const QString &from, const QString &to)
{
    if (dies())
        return false;
#if defined(Q_OS_UNIX)
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#else
    std::error_code failed;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()), std::filesystem::path(to.toStdU16String()),
                            failed);
    return !failed;
#endif
}

// Syncing a file does not cover its entry in the folder, so a new or changed name needs this as
// well to outlast a power cut. Where it is not supported it answers true, so callers need no
// branch of their own.
bool Files::syncFolder(const QString &absoluteFolder)
{
#if defined(Q_OS_UNIX)
    const int fd = ::open(QFile::encodeName(absoluteFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
#else
    Q_UNUSED(absoluteFolder);
    return true;
#endif
}

namespace {
// Adds the time to the millisecond, then -1, -2 and so on while the name is taken. removeLeftovers
// recognises these names by pattern and reads the original name back out of them, so both must
// change together.
QString asideName(const QString &absolute)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
    QString target = absolute + QStringLiteral(".unreadable-") + stamp;
    for (int i = 1; QFileInfo::exists(target); ++i)
        target = absolute + QStringLiteral(".unreadable-") + stamp + QLatin1Char('-') + QString::number(i);
    return target;
}
} // namespace

QString Files::moveAside(const QString &absolute)
{
    QString target = asideName(absolute);
    if (!QFile::rename(absolute, target))
        return QString();
    return target;
}

// Keeps the given content rather than the file's own. The copy is written before the original
// goes, and if the original cannot be removed the copy is taken away again. An empty result means
// nothing was set aside.
QString Files::moveAside(const QString &absolute, const QByteArray &content)
{
    QString target = asideName(absolute);
    if (!writeAtomic(target, content))
        return QString();
    if (!QFile::remove(absolute)) {
        QFile::remove(target);
        return QString();
    }
    return target;
}

int Files::removeLeftovers(const QString &root, const QDateTime &before, int keepAside)
{
    // Matches the names QSaveFile gives its temporary files, the target's name plus a dot and six
    // characters: a.xml.Xy12Zk matches, a.xml does not. Files with other endings are left alone,
    // so a new file type has to be added here. The time limit spares writes still under way.
    static const QRegularExpression temporary(QStringLiteral("^.+\\.(xml|jpg|jpeg|png|gif|mp3)\\.[A-Za-z0-9]{6}$"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression aside(QStringLiteral("^(.+)\\.unreadable-[0-9]{8}-[0-9]{6}-[0-9]{3}(-[0-9]+)?$"));
    int removed = 0;
    QHash<QString, QStringList> copies; // original -> its kept-aside copies
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        if (temporary.match(info.fileName()).hasMatch() && info.lastModified() < before) {
            removed += QFile::remove(path) ? 1 : 0;
            continue;
        }
        const QRegularExpressionMatch m = aside.match(info.fileName());
        // Keyed by folder and original name, so files of the same name in different folders each
        // keep their own copies.
        if (m.hasMatch())
            copies[info.absolutePath() + QLatin1Char('/') + m.captured(1)].append(path);
    }
    for (QStringList &list : copies) {
        // The stamp sorts by time; the newest stay.
        std::sort(list.begin(), list.end(), [](const QString &a, const QString &b) { return a > b; });
        // With the newest first, keeping 2 of 5 copies removes those at 2, 3 and 4. Only removals
        // that succeed are counted.
        for (int i = keepAside; i < list.size(); ++i)
            removed += QFile::remove(list.at(i)) ? 1 : 0;
    }
    return removed;
}

void Files::simulateCrashOnNextWrite(qint64 afterBytes, const QString &pathEnding)
{
    g_crashAfter = afterBytes;
    g_crashPath = pathEnding;
    // A negative count also ends the stepwise death, so one call puts both simulations back to
    // normal.
    if (afterBytes < 0)
        simulateCrashAfterSteps(-1);
}

// 0 stops the very next change and a negative number turns the countdown off. Clearing g_dead
// brings a process that died back to life for the next run.
void Files::simulateCrashAfterSteps(int steps)
{
    g_stepsLeft.store(steps);
    g_dead.store(false);
}

} // namespace Platform
