#pragma once
// Fetches the pictures and sounds the server names by relative path. A picture is taken
// from storage (or the write queue) when present, else downloaded from base + path and
// cached under that same path; a sound is downloaded whole every time and never stored.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

class Basic_Loader {
public:
    // Where a picture is cached: Plain under its own path (the pupil's own pictures, named
    // by the own server); Keyed in an area of its own for the base it comes from (another
    // pupil's pictures, the practice plan's examples), so that such a path can neither read
    // nor overwrite anything of the pupil's own, nor a picture of another base.
    enum class Cache { Plain, Keyed };
    // A non-empty bound: a stored picture is read scaled down to fit in it (a download is
    // decoded whole, as it is kept).
    static void FunLoaderPicture(const QString &base, const QString &path, std::function<void(const QImage &)> ok,
                                 std::function<void()> fail, Cache cache = Cache::Plain, const QSize &bound = QSize());
    // The bound for a view that shows a picture no wider than the screen: the screen's longer
    // side in device pixels (never below it in layout units) across, so the picture is never
    // blurry in either orientation and a turn needs no new decode; the height is left free
    // (a tall picture shown at the screen's width scrolls). Invalid before there is a screen.
    static QSize FunScreenBound();
    // The storage path of a keyed picture: "KeyedPicture/" + a key of the base + "/" + path;
    // "" when the path does not pass the media path check.
    static QString FunKeyedPath(const QString &base, const QString &path);
    static void FunLoaderSound(const QString &address, std::function<void(const QByteArray &)> ok,
                               std::function<void()> fail);

    // base + path, as long as the result is an http or https address whose host is the base's.
    static QString FunJoin(const QString &base, const QString &path);

    // Picture downloads run this many at a time; the others wait their turn in call order.
    static inline int int_Max_Downloads = 4;
    static int FunWaitingDownloads();
};
