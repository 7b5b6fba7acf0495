#pragma once
// Fetches the pictures and sounds the server names by relative path. A picture is taken
// from storage (or the write queue) when present, else downloaded from base + path and
// cached under that same path; a sound is downloaded whole every time and never stored.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>

class Basic_Loader {
public:
    static void FunLoaderPicture(const QString &base, const QString &path, std::function<void(const QImage &)> ok,
                                 std::function<void()> fail);
    static void FunLoaderSound(const QString &address, std::function<void(const QByteArray &)> ok,
                               std::function<void()> fail);

    // base + path, as long as the result is an http or https address whose host is the base's.
    static QString FunJoin(const QString &base, const QString &path);

    // Picture downloads run this many at a time; the others wait their turn in call order.
    static inline int int_Max_Downloads = 4;
    static int FunWaitingDownloads();
};
