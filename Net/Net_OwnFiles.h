#pragma once
// The pupil's picture and sound files as the records name them. Several records may name one
// file (a list, or a server, can give two problems one path), so a file is moved, replaced or
// deleted only when no other record names it: a path an upload reply names is taken only
// while it is free, and a delete or a prune removes only what nothing names any more, once the
// saved lists no longer name it.
#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

class Net_OwnFiles {
public:
    // Every path that a record of the four problem lists, of the practice plan or of a visited
    // pupil's book names (problem pictures, answer pictures, voice clips), and every catalogue
    // cover.
    static QSet<QString> FunNamed();
    // Whether a file of this kind (a picture, else a voice clip) may be put under a path a
    // server named: a media path of that kind that nothing names and where no file is, nor
    // waits in the write queue; named is FunNamed() as the caller found it.
    static bool FunFree(const QString &path, bool picture, const QSet<QString> &named);
    // Writes the bytes under the server path when it is free for them; false, with nothing
    // written, when it is not or storage refuses the write (the file then stays where it is
    // and its record keeps naming it there). The second form takes FunNamed() as the caller
    // found it, for several paths in a row.
    static bool FunPlace(const QString &path, const QByteArray &bytes, bool picture);
    static bool FunPlace(const QString &path, const QByteArray &bytes, bool picture, const QSet<QString> &named);
    // Deletes each of the files that nothing names any more, where it exists; a file that
    // cannot be deleted is left and the rest go on. A path that names no picture or sound of
    // ours (Basic_Local::FunMediaPath) is never touched.
    static void FunDeleteUnnamed(const QStringList &paths);
    // The same with the files on the disk removed on the thread pool, decided from the lists as
    // they are now; done runs on the app thread afterwards with the error a delete raised, if any.
    static void FunDeleteUnnamedLater(const QStringList &paths, std::function<void(std::exception_ptr)> done);
};
