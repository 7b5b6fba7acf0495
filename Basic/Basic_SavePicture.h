#pragma once
// The JPEG write queue: downloaded pictures wait in memory and are written one per slot
// (1000 ms), so many downloads at once never flood storage. While a picture waits, its path
// counts as present and the picture is served from memory.
//
// Beside it, FunSaveNow writes the app's own new pictures (shots, problem pictures) at once:
// each is encoded off the app thread and written in the order asked for; until its file is
// written it counts as present and is served from memory too.
#include <QImage>
#include <QList>
#include <QString>
#include <functional>

class QTimer;

class Basic_SavePicture {
public:
    static void Reset(); // empties the queue (start-up)
    // A non-empty jpeg is the picture's file as received: it is written as it stands instead
    // of the picture being encoded again.
    static void FunSave(const QImage &picture, const QString &path, const QByteArray &jpeg = {});
    static bool FunJugePicture(const QString &path);      // the path stands anywhere in the queue
    static bool FunWaiting(const QString &path);          // queued and not yet written
    static QImage FunWaitingPicture(const QString &path); // null when not waiting
    static bool FunDrop(const QString &path);             // forgets a waiting picture

    // Encodes the whole picture as JPEG off the app thread and writes it under path,
    // replacing the file. done(true) runs on the app thread once the file is written;
    // done(false) when the path is refused, the picture cannot be encoded or written, or it
    // was deleted (FunDrop) before its turn. A later save of the same path wins.
    static void FunSaveNow(const QImage &picture, const QString &path, std::function<void(bool)> done = {});
    static int FunSavingNow(); // saves of FunSaveNow not yet written

    static inline int int_Slot_Ms = 1000; // the pace; tests shorten it

    static inline QList<QString> arr_SavePicture_Address;
    static inline QList<QImage> arr_SavePicture_Detail;
    static inline int int_SavePicture_Num = 0;
    static inline int int_NowSave = 0;
    static inline int int_HasStart_Save = 0;

private:
    static void FunFlushNow();
    static void FunStart();
    static void FunSlotOver();
    static QTimer *FunTimer();
};
