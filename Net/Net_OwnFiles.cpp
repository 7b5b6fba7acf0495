/*
 * Works out which picture and sound files no record or cover names, and writes or deletes files on
 * that ground. Namers copies the lists on the app thread and turns them into a set of paths;
 * FunPlace uses such a set to refuse a taken path, the deletes use it to keep what is still named.
 * The later form splits its work: names and disk deletes on the thread pool, files still in the
 * write queue back on the app thread, then done. A record has to leave the shared lists before its
 * files are passed to a delete, since while there it protects them.
 */
#include "Net/Net_OwnFiles.h"

#include "Ass/Ass_ExamList.h"
#include "Basic/Basic_Error.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_SavePicture.h"
#include "Platform/Storage.h"
#include "Var/Var_Example.h"
#include "Var/Var_Main.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

namespace {
// What names files, taken on the app thread (the lists are shared, not copied), so that the
// names can be worked out elsewhere.
struct Namers {
    QList<std::pair<QList<Data_Exam>, int>> lists;
    QStringList covers;

    static Namers now()
    {
        Namers n;
        n.lists = {{Var_Main::All_Exam_Data, Var_Main::All_Exam_Num},
                   {Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num},
                   {Var_Main::UnUp_Exam_Data, Var_Main::UnUp_Exam_Num},
                   {Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num},
                   {Var_Main::Expand_Exam_Data, static_cast<int>(Var_Main::Expand_Exam_Data.size())},
                   {Var_Example::All_Exam_Data, static_cast<int>(Var_Example::All_Exam_Data.size())},
                   {Var_Example::AnalysisList_Exam_Data, static_cast<int>(Var_Example::AnalysisList_Exam_Data.size())}};
        for (const auto *plan : {&Var_Main::Recommend_Unit_ExamData, &Var_Main::Recommend_Unit_ExplainData})
            for (const QList<Data_Exam> &unit : *plan)
                n.lists.append({unit, static_cast<int>(unit.size())});
        n.covers = Var_Main::Subject_AllVersion_PictureAddress;
        return n;
    }

    // Reads only the copies taken by now(), so it can run on the pool while the app thread changes
    // the lists; a changed list detaches from its copy.
    QSet<QString> files() const
    {
        QSet<QString> named;
        for (const auto &[list, num] : lists)
            named.unite(Ass_ExamList::FunFiles(list, num));
        // One cover entry can hold several paths: a.jpg,b.jpg|c.jpg gives three.
        static const QRegularExpression separator(QStringLiteral("[,|]"));
        for (const QString &c : covers)
            for (const QString &p : c.split(separator, Qt::SkipEmptyParts))
                named.insert(p);
        named.remove(QString());
        return named;
    }
};

// A path ending in .mp3, in upper or lower case, is a voice clip and anything else counts as a
// picture; FunFree asks FunMediaPath separately.
bool ofKind(const QString &path, bool picture)
{
    return path.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive) != picture;
}

// The files among paths that nothing names and that wait in the write queue (they leave it
// on the app thread, where it lives); the others on the disk.
struct Unnamed {
    QStringList onDisk, queued;
};

Unnamed unnamed(const QStringList &paths, const QSet<QString> &named, const QSet<QString> &waiting)
{
    Unnamed out;
    for (const QString &path : paths) {
        if (path.isEmpty() || named.contains(path) || !Basic_Local::FunMediaPath(path))
            continue;
        (waiting.contains(path) ? out.queued : out.onDisk).append(path);
    }
    return out;
}

QSet<QString> waitingOf(const QStringList &paths)
{
    QSet<QString> waiting;
    for (const QString &path : paths)
        if (!path.isEmpty() && Basic_SavePicture::FunWaiting(path))
            waiting.insert(path);
    return waiting;
}

// Off the app thread: only the disk is touched. Raises Basic_Error when a file stays.
void removeFromDisk(const QStringList &paths)
{
    // A path with no file is passed over, so a repeated one raises nothing; the first delete that
    // fails ends the loop.
    for (const QString &path : paths) {
        const QString full = Platform::Storage::inStorage(path);
        if (Platform::Files::isFile(full) && !Platform::Files::remove(full))
            throw Basic_Error(QStringLiteral("cannot delete ") + path);
    }
}
} // namespace

QSet<QString> Net_OwnFiles::FunNamed() { return Namers::now().files(); }

bool Net_OwnFiles::FunFree(const QString &path, bool picture, const QSet<QString> &named)
{
    return Basic_Local::FunMediaPath(path) && ofKind(path, picture) && !Basic_Local::FunJuge(path) &&
           !named.contains(path);
}

bool Net_OwnFiles::FunPlace(const QString &path, const QByteArray &bytes, bool picture)
{
    return FunPlace(path, bytes, picture, FunNamed());
}

// A caller may reuse named for several paths: one just written is not in it, but FunJuge then
// finds the file and a second write there is refused.
bool Net_OwnFiles::FunPlace(const QString &path, const QByteArray &bytes, bool picture, const QSet<QString> &named)
{
    if (!FunFree(path, picture, named))
        return false;
    try {
        if (picture)
            Basic_Local::FunSavePicture(path, bytes);
        else
            Basic_Local::FunSaveSound(path, bytes);
        return true;
    } catch (...) {
        return false;
    }
}

void Net_OwnFiles::FunDeleteUnnamed(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    const Unnamed gone = unnamed(paths, FunNamed(), waitingOf(paths));
    for (const QString &path : gone.queued + gone.onDisk) {
        try {
            if (Basic_Local::FunJuge(path))
                Basic_Local::FunDeleteFile(path);
        } catch (...) {
            // a file that cannot be deleted does not stop the others
        }
    }
}

void Net_OwnFiles::FunDeleteUnnamedLater(const QStringList &paths, std::function<void(std::exception_ptr)> done)
{
    if (paths.isEmpty()) {
        done(nullptr);
        return;
    }
    const QSet<QString> waiting = waitingOf(paths);
    struct Removed {
        std::exception_ptr error;
        QStringList queued;
    };
    // The capture is evaluated here, so the lists are those of the call, not of the moment the
    // pool gets to it.
    const auto remove = [paths, waiting, namers = Namers::now()] {
        Removed out;
        try {
            const Unnamed gone = unnamed(paths, namers.files(), waiting);
            // Kept before the disk deletes, so that when one of them throws the queued files are
            // still handed to finish.
            out.queued = gone.queued;
            removeFromDisk(gone.onDisk);
        } catch (...) {
            out.error = std::current_exception();
        }
        return out;
    };
    const auto finish = [done = std::move(done)](const Removed &removed) {
        std::exception_ptr error = removed.error;
        try {
            for (const QString &path : removed.queued)
                Basic_Local::FunDeleteFile(path);
        } catch (...) {
            // An error from the disk came first and is the one reported.
            if (!error)
                error = std::current_exception();
        }
        done(error);
    };
    // Without an application there is no event loop to deliver finished, so both halves run here
    // in turn.
    if (!QCoreApplication::instance()) {
        finish(remove());
        return;
    }
    auto *watcher = new QFutureWatcher<Removed>(QCoreApplication::instance());
    // Connected before setFuture, or a quick run could finish unheard.
    QObject::connect(watcher, &QFutureWatcher<Removed>::finished, watcher, [watcher, finish] {
        const Removed removed = watcher->result();
        // Not a plain delete, as this runs inside the watcher's own signal.
        watcher->deleteLater();
        finish(removed);
    });
    watcher->setFuture(QtConcurrent::run(remove));
}
