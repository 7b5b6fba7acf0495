/*
 * Reads, writes, moves and deletes files in the storage folder by relative path. Each path is
 * judged first, by FunMediaPath for pictures and sounds or by the wider FunSafePath for the
 * program's own files, and only then turned into a full path. Pictures can also exist as entries
 * in the Basic_SavePicture queue or as writes running on a worker thread, so the media methods
 * look there as well as on the disk. Most failures are thrown as Basic_Error; the callback methods
 * report them through fail or done instead.
 */
#include "Basic/Basic_Local.h"

#include "Basic/Basic_Error.h"
#include "Basic/Basic_SavePicture.h"
#include "Basic/Basic_Xml.h"
#include "Platform/Picture.h"
#include "Platform/Storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QSet>
#include <QTimer>
#include <QtConcurrent>

namespace {
struct PictureWrite {
    QString path;
    QFuture<bool> future;
};
// There is no lock: the list is read and changed on the app thread, and a worker gets copies of
// the futures it needs.
QList<PictureWrite> g_pictureWrites; // the picture files being written off the app thread

// A delete or a write of a file that is being written off the app thread waits for that
// write (a few milliseconds), so the file is gone or holds the new bytes when it returns.
void waitForWriteOf(const QString &path)
{
    for (PictureWrite &w : g_pictureWrites)
        if (w.path == path)
            w.future.waitForFinished();
}
} // namespace

// Accepts a relative path with forward slashes that stays inside the storage folder. The text is
// judged first and the resolved place last, because a path that looks harmless can still lead out
// through a symbolic link.
bool Basic_Local::FunSafePath(const QString &path)
{
    if (path.isEmpty() || path.contains(QChar(0)) || path.contains(QLatin1Char('\\')))
        return false;
    if (path.startsWith(QLatin1Char('/')))
        return false;
    // Refuses a drive prefix such as "C:", which would make the path absolute on Windows.
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter())
        return false;
    const QStringList segments = path.split(QLatin1Char('/'));
    // An empty segment comes from a doubled or a closing slash, as in "a//b" or "a/".
    for (const QString &s : segments)
        if (s.isEmpty() || s == QLatin1String(".") || s == QLatin1String(".."))
            return false;
    // The cleaned path must stay under the storage folder, also through symbolic links.
    const QString root = Platform::Storage::storageRoot();
    const QString full = QDir::cleanPath(Platform::Storage::inStorage(path));
    // The slash after the root matters: without it, a neighbour folder "store2" would pass as
    // being under "store".
    return full.startsWith(root + QLatin1Char('/')) && Platform::Storage::resolvesInStorage(path);
}

// The stricter check for pictures and sounds, whose paths may come from the server: a known
// ending, a limited length, no characters with a meaning in an address, then all the rules of
// FunSafePath.
bool Basic_Local::FunMediaPath(const QString &path)
{
    static const QStringList kinds = {QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".png"),
                                      QStringLiteral(".gif"), QStringLiteral(".mp3")};
    if (path.size() > 512)
        return false;
    bool kind = false;
    // There must be a name before the ending: "a/b.jpg" passes, ".jpg" and "a/.jpg" do not.
    for (const QString &k : kinds)
        kind = kind || (path.endsWith(k, Qt::CaseInsensitive) && path.size() > k.size() &&
                        path.at(path.size() - k.size() - 1) != QLatin1Char('/'));
    if (!kind)
        return false;
    for (const QChar c : path) {
        // A percent form is refused rather than read as the character it encodes.
        if (c.unicode() < 0x20 || c == QLatin1Char('%') || c == QLatin1Char('?') || c == QLatin1Char('#') ||
            c == QLatin1Char(':'))
            return false;
    }
    const QStringList segments = path.split(QLatin1Char('/'));
    // Folders whose names end in a dot or blank are the same folder to some file systems.
    for (const QString &s : segments)
        if (s.endsWith(QLatin1Char('.')) || s.endsWith(QLatin1Char(' ')))
            return false;
    // Media may not go into the top folder "Cache", in whatever case it is written; a folder of
    // that name further down is accepted.
    if (segments.size() > 1 && segments.first().compare(QLatin1String("Cache"), Qt::CaseInsensitive) == 0)
        return false;
    return FunSafePath(path);
}

// A picture still waiting in the save queue counts as present although it has no file yet, so
// callers do not fetch it a second time.
bool Basic_Local::FunJuge(const QString &path)
{
    if (!FunSafePath(path))
        return false;
    if (Basic_SavePicture::FunWaiting(path))
        return true;
    return Platform::Files::isFile(Platform::Storage::inStorage(path));
}

// The shared read: media chooses the check, and a refused path and a missing file both throw, so
// an empty result means an empty file.
QByteArray Basic_Local::FunRead(const QString &path, bool media)
{
    if (!(media ? FunMediaPath(path) : FunSafePath(path)))
        throw Basic_Error(QStringLiteral("path refused"));
    auto bytes = Platform::Files::read(Platform::Storage::inStorage(path));
    if (!bytes)
        throw Basic_Error(QStringLiteral("file missing: ") + path);
    return *bytes;
}

void Basic_Local::FunWrite(const QString &path, const QByteArray &bytes, bool media)
{
    if (!(media ? FunMediaPath(path) : FunSafePath(path)))
        throw Basic_Error(QStringLiteral("path refused"));
    // A worker still writing this path could otherwise finish after this write and put its older
    // bytes back.
    if (media)
        waitForWriteOf(path);
    QString error;
    if (!Platform::Files::writeAtomic(Platform::Storage::inStorage(path), bytes, &error))
        throw Basic_Error(QStringLiteral("cannot write ") + path + QStringLiteral(": ") + error);
}

QDomElement Basic_Local::FunGetXML(const QString &path)
{
    return Basic_Xml::FunParse(QString::fromUtf8(FunRead(path, false)), false);
}

QDomElement Basic_Local::FunGetInstalXML(const QString &path)
{
    if (!FunSafePath(path))
        throw Basic_Error(QStringLiteral("path refused"));
    auto bytes = Platform::Files::read(Platform::Storage::inInstall(path));
    if (!bytes)
        throw Basic_Error(QStringLiteral("install file missing: ") + path);
    return Basic_Xml::FunParse(QString::fromUtf8(*bytes), false);
}

void Basic_Local::FunSaveXML(const QString &path, const QString &text) { FunWrite(path, text.toUtf8(), false); }

QByteArray Basic_Local::FunGetXMLBytes(const QString &path) { return FunRead(path, false); }

void Basic_Local::FunSaveXMLBytes(const QString &path, const QByteArray &utf8) { FunWrite(path, utf8, false); }

// The first of three steps for a caller that replaces a file by itself: the bytes are synced under
// a temporary name, FunRenameOwnFile puts them in place and FunSyncFolderOf flushes the folder. A
// rename ahead of the sync could leave the final name on incomplete bytes after a crash.
void Basic_Local::FunSaveTemporary(const QString &path, const QByteArray &bytes)
{
    if (!FunSafePath(path))
        throw Basic_Error(QStringLiteral("path refused"));
    QString error;
    if (!Platform::Files::writeSynced(Platform::Storage::inStorage(path), bytes, &error))
        throw Basic_Error(QStringLiteral("cannot write ") + path + QStringLiteral(": ") + error);
}

void Basic_Local::FunRenameOwnFile(const QString &from, const QString &to)
{
    if (!FunSafePath(from) || !FunSafePath(to))
        throw Basic_Error(QStringLiteral("path refused"));
    if (!Platform::Files::rename(Platform::Storage::inStorage(from), Platform::Storage::inStorage(to)))
        throw Basic_Error(QStringLiteral("cannot rename ") + from);
}

void Basic_Local::FunSyncFolderOf(const QString &path)
{
    if (!FunSafePath(path))
        throw Basic_Error(QStringLiteral("path refused"));
    if (!Platform::Files::syncFolder(QFileInfo(Platform::Storage::inStorage(path)).absolutePath()))
        throw Basic_Error(QStringLiteral("cannot flush the folder of ") + path);
}

// The callbacks do not all come at the same time: a refused path, a queued picture and an
// unreadable file are answered before this returns, a decoded file later. Callers must be ready
// for both.
void Basic_Local::FunGetPicture(const QString &path, std::function<void(const QImage &)> ok, std::function<void()> fail,
                                const QSize &bound)
{
    if (!FunMediaPath(path)) {
        if (fail)
            fail();
        return;
    }
    // The queue is asked before the disk, since the file may be missing or hold an older picture
    // until the queue has written it.
    const QImage waiting = Basic_SavePicture::FunWaitingPicture(path);
    if (!waiting.isNull()) {
        if (ok) {
            // One side over the bound is enough: a picture of 4000 by 3000 with a bound of 2000 by
            // 4096 comes out as 2000 by 1500. Smaller pictures are not enlarged.
            const bool over =
                !bound.isEmpty() && (waiting.width() > bound.width() || waiting.height() > bound.height());
            // The queue's picture itself, not a copy: its pixels are shared until one side
            // writes to them.
            ok(over ? waiting.scaled(bound, Qt::KeepAspectRatio, Qt::SmoothTransformation) : waiting);
        }
        return;
    }
    auto bytes = Platform::Files::read(Platform::Storage::inStorage(path));
    if (!bytes) {
        if (fail)
            fail();
        return;
    }
    Platform::Picture::decodeLater(
        *bytes,
        [ok = std::move(ok), fail = std::move(fail)](const QImage &img) {
            if (img.isNull()) {
                if (fail)
                    fail();
            } else if (ok) {
                ok(img);
            }
        },
        Platform::Picture::Oversize::Refuse, bound);
}

QByteArray Basic_Local::FunGetPictureData(const QString &path) { return FunRead(path, true); }

void Basic_Local::FunSavePicture(const QString &path, const QByteArray &bytes) { FunWrite(path, bytes, true); }

void Basic_Local::FunSavePictureLater(const QString &path, const QByteArray &bytes, std::function<void(bool)> done)
{
    // The path is judged and placed here, on the app thread; the worker only writes.
    if (!FunMediaPath(path)) {
        // Posted rather than called, so done does not run before this method has returned, just as
        // with an accepted path.
        QTimer::singleShot(0, QCoreApplication::instance(), [done = std::move(done)] {
            if (done)
                done(false);
        });
        return;
    }
    const QString absolute = Platform::Storage::inStorage(path);
    auto *watcher = new QFutureWatcher<bool>(QCoreApplication::instance());
    // A write of the same path still under way ends first, so the later bytes win.
    QList<QFuture<bool>> earlier;
    for (const PictureWrite &w : g_pictureWrites)
        if (w.path == path)
            earlier.append(w.future);
    // The worker, not the app thread, waits for the earlier writes. Everything it needs is
    // captured by value, so it does not touch the shared list.
    const QFuture<bool> future = QtConcurrent::run([absolute, bytes, earlier] {
        for (QFuture<bool> f : earlier)
            f.waitForFinished();
        return Platform::Files::writeAtomic(absolute, bytes, nullptr);
    });
    g_pictureWrites.append({path, future});
    // Connected before setFuture, so that even a write that is already finished is reported. The
    // watcher lives on the app thread, so done runs there too.
    QObject::connect(watcher, &QFutureWatcher<bool>::finished, watcher, [watcher, done = std::move(done)] {
        const bool written = watcher->result();
        // Clears all finished writes, not just this one, and does so before done, which may start
        // another write of the same path.
        g_pictureWrites.removeIf([](const PictureWrite &w) { return w.future.isFinished(); });
        watcher->deleteLater();
        if (done)
            done(written);
    });
    watcher->setFuture(future);
}

void Basic_Local::FunSaveSound(const QString &path, const QByteArray &bytes) { FunWrite(path, bytes, true); }

// Saves several files in three passes: check every path, write each file in full beside its place,
// then rename them one after another. An error in the first two passes leaves the old files as
// they were. Each path may stand in the list only once, since two entries would share one
// temporary file and the second rename would not find it.
void Basic_Local::FunSaveMediaFiles(const QList<QPair<QString, QByteArray>> &files)
{
    // Named as an interrupted atomic write's temporary, so a crash between the two steps leaves
    // nothing that the start-up clean-up does not take away.
    static const QString kPart = QStringLiteral(".saving");
    for (const auto &[path, bytes] : files) {
        if (!FunMediaPath(path))
            throw Basic_Error(QStringLiteral("path refused"));
        const QString full = Platform::Storage::inStorage(path);
        // Something other than a file in that place, such as a folder, would make the rename fail
        // when other files may already have been replaced, so it is ruled out before anything is
        // written.
        if (Platform::Files::exists(full) && !Platform::Files::isFile(full))
            throw Basic_Error(QStringLiteral("no file in the place of ") + path);
    }
    QStringList parts;
    const auto dropParts = [&parts](qsizetype from) {
        for (qsizetype i = from; i < parts.size(); ++i)
            Platform::Files::remove(Platform::Storage::inStorage(parts.at(i)));
    };
    for (const auto &[path, bytes] : files) {
        waitForWriteOf(path);
        // Listed before the write starts, so dropParts also takes away a part that was only half
        // written. The index of a part is that of its file.
        parts << path + kPart;
        QString error;
        if (!Platform::Files::writeSynced(Platform::Storage::inStorage(parts.last()), bytes, &error)) {
            dropParts(0);
            throw Basic_Error(QStringLiteral("cannot write ") + path + QStringLiteral(": ") + error);
        }
    }
    QSet<QString> folders;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString full = Platform::Storage::inStorage(files.at(i).first);
        if (!Platform::Files::rename(Platform::Storage::inStorage(parts.at(i)), full)) {
            // The parts before i already carry their final names and stay; this one and the ones
            // after it are removed.
            dropParts(i);
            throw Basic_Error(QStringLiteral("cannot rename into ") + files.at(i).first);
        }
        // A set, so a folder that holds several of the files is flushed once.
        folders.insert(QFileInfo(full).absolutePath());
    }
    for (const QString &folder : folders)
        Platform::Files::syncFolder(folder); // the files are in place; a flush that fails changes nothing
}

QByteArray Basic_Local::FunGetSound(const QString &path) { return FunRead(path, true); }

QByteArray Basic_Local::FunGetSound(const QString &path, qint64 maxBytes)
{
    if (!FunMediaPath(path))
        throw Basic_Error(QStringLiteral("path refused"));
    // The size is asked before the file is read, so one that is too large is not loaded into
    // memory. A sound of exactly maxBytes is accepted.
    if (Platform::Files::size(Platform::Storage::inStorage(path)) > maxBytes)
        throw Basic_Error(QStringLiteral("sound too large: ") + path);
    return FunRead(path, true);
}

void Basic_Local::FunDeleteFile(const QString &path)
{
    if (path.isEmpty() || !FunMediaPath(path))
        return;
    // The picture may be in the queue, in a worker's hands or on the disk. The queue entry is
    // dropped and a running write waited for before the disk is looked at, or that write could
    // bring the file back.
    const bool dropped = Basic_SavePicture::FunDrop(path);
    waitForWriteOf(path);
    // A picture that was only queued has no file, and dropping it is enough. If nothing was
    // dropped either, FunRemove runs and throws for the missing file.
    if (Platform::Files::isFile(Platform::Storage::inStorage(path)) || !dropped)
        FunRemove(path);
}

// For files outside the media rules: a refused path is passed over in silence, a missing file
// throws, and neither the picture queue nor running writes are looked at.
void Basic_Local::FunDeleteOwnFile(const QString &path)
{
    if (path.isEmpty() || !FunSafePath(path))
        return;
    FunRemove(path);
}

void Basic_Local::FunRemove(const QString &path)
{
    const QString full = Platform::Storage::inStorage(path);
    if (!Platform::Files::isFile(full))
        throw Basic_Error(QStringLiteral("file missing: ") + path);
    if (!Platform::Files::remove(full))
        throw Basic_Error(QStringLiteral("cannot delete ") + path);
}

// Here a refused path gives an empty text instead of an error, so callers have to look at the
// result.
QString Basic_Local::FunMoveAside(const QString &path)
{
    if (!FunSafePath(path))
        return QString();
    return Platform::Files::moveAside(Platform::Storage::inStorage(path));
}

QString Basic_Local::FunMoveAside(const QString &path, const QByteArray &content)
{
    if (!FunSafePath(path))
        return QString();
    return Platform::Files::moveAside(Platform::Storage::inStorage(path), content);
}

void Basic_Local::FunCleanLeftovers()
{
    // Only what was there before this run began: a write of this run may be under way.
    const QDateTime started = QDateTime::currentDateTime().addSecs(-2);
    // The time limit is taken before the work is handed to a worker, so it does not shift if that
    // worker starts late. Nobody waits for the clean-up or learns its outcome.
    const QString root = Platform::Storage::storageRoot();
    if (!root.isEmpty())
        (void)QtConcurrent::run([root, started] { Platform::Files::removeLeftovers(root, started, 3); });
}

void Basic_Local::FunMoveFile(const QString &oldPath, const QString &newPath, const QByteArray &bytes)
{
    // The new file is written before the old one goes, so a refused or failed write leaves
    // the picture where it was.
    FunWrite(newPath, bytes, true);
    // With the same path the write has already replaced the file, and deleting it would lose the
    // picture. FunJuge is asked first because FunDeleteFile throws when there is nothing to
    // delete.
    if (!oldPath.isEmpty() && oldPath != newPath && FunJuge(oldPath))
        FunDeleteFile(oldPath);
}
