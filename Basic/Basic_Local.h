#pragma once
// The one gateway to files. Every path is relative to the storage folder and passes one
// guard first: a path that could leave the storage folder counts as not present, so
// nothing is read, written, moved, deleted or cached under it. Pictures and sounds pass the
// stricter media check as well, because their paths come from replies and stored records.
#include <QByteArray>
#include <QDomElement>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class Basic_Local {
public:
    // True for a relative path made only of plain segments: no absolute path, drive or UNC
    // prefix, backslash, empty, "." or ".." segment, or NUL.
    // The path, resolved through symbolic links, also stays inside storage.
    static bool FunSafePath(const QString &path);
    // The check for every path that comes from a reply or a stored record: a safe path that
    // names a picture or sound file (.jpg, .jpeg, .png, .gif, .mp3), lies outside the app's
    // own folder "Cache/", and is taken literally (no "%", "?", "#", ":" or control
    // character, no name ending in a dot or blank). Every picture and sound operation below applies it itself.
    static bool FunMediaPath(const QString &path);

    // The file exists, or its picture waits in the JPEG write queue.
    static bool FunJuge(const QString &path);
    // Reads and parses a stored XML file; a file of zero length gives a null root. Raises
    // Basic_Error when the file is missing or not well-formed.
    static QDomElement FunGetXML(const QString &path);
    static QDomElement FunGetInstalXML(const QString &path);
    // Replaces the file whole (temporary file, then rename), creating missing folders.
    static void FunSaveXML(const QString &path, const QString &text);
    // The same for files built or read as UTF-8 bytes (the problem lists, read as a stream).
    static QByteArray FunGetXMLBytes(const QString &path);
    static void FunSaveXMLBytes(const QString &path, const QByteArray &utf8);
    // For a save that replaces several files together: writes a temporary whole and flushes
    // it to the disk (not atomic; a journal names it only afterwards), renames one of the
    // app's own files over another in one step, and flushes the renames and removals in a
    // file's folder. Each raises Basic_Error when refused or failed.
    static void FunSaveTemporary(const QString &path, const QByteArray &bytes);
    static void FunRenameOwnFile(const QString &from, const QString &to);
    static void FunSyncFolderOf(const QString &path);
    // ok runs at once for a queued picture, later for a decoded file; fail at once when
    // there is neither, later when the file is no picture. A non-empty bound: the picture
    // comes scaled down to fit in it (a view that shows it smaller than it is).
    static void FunGetPicture(const QString &path, std::function<void(const QImage &)> ok, std::function<void()> fail,
                              const QSize &bound = QSize());
    static QByteArray FunGetPictureData(const QString &path);
    static void FunSavePicture(const QString &path, const QByteArray &bytes);
    // The same written off the app thread (a flushed write of a photo can hold the screen for
    // tens of milliseconds); done(written) runs later on the app thread, false when the path
    // is refused or the write failed.
    static void FunSavePictureLater(const QString &path, const QByteArray &bytes, std::function<void(bool)> done);
    static void FunSaveSound(const QString &path, const QByteArray &bytes);
    // Writes several picture and sound files as one: each is written whole and flushed beside
    // its place first, and only when every one is (and nothing but a file stands in any one's
    // place) are they renamed into place, replacing what was there. Raises Basic_Error when a
    // path is refused or a write fails, leaving every file as it was and no temporary behind.
    static void FunSaveMediaFiles(const QList<QPair<QString, QByteArray>> &files);
    static QByteArray FunGetSound(const QString &path);
    // The same, read only when the file is no larger than maxBytes; a larger one raises
    // Basic_Error without being read.
    static QByteArray FunGetSound(const QString &path, qint64 maxBytes);
    // Deletes a picture or sound file (an empty or refused path is ignored). A picture still
    // waiting in the write queue is dropped from it instead.
    static void FunDeleteFile(const QString &path);
    // Deletes one of the app's own files (an empty or unsafe path is ignored).
    static void FunDeleteOwnFile(const QString &path);
    // Keeps a damaged file under a new name so that it is no longer read; returns that name,
    // or "" when the file could not be moved.
    static QString FunMoveAside(const QString &path);
    // The same, keeping these bytes in the copy instead of the file's own.
    static QString FunMoveAside(const QString &path, const QByteArray &content);
    // Removes, off the app thread, the temporary files that interrupted writes of an earlier
    // run left in storage and all but the newest three kept-aside copies of each file.
    static void FunCleanLeftovers();
    // Writes the bytes under newPath, then deletes oldPath; the same bytes end up in place.
    static void FunMoveFile(const QString &oldPath, const QString &newPath, const QByteArray &bytes);

private:
    static QByteArray FunRead(const QString &path, bool media);
    static void FunWrite(const QString &path, const QByteArray &bytes, bool media);
    static void FunRemove(const QString &path);
};
