#pragma once
// The JPEG write queue: downloaded pictures wait in memory and are written one per slot
// (1000 ms), so many downloads at once never flood storage. While a picture waits, its path
// counts as present and the picture is served from memory.
#include <QImage>
#include <QList>
#include <QString>

class QTimer;

class Basic_SavePicture {
public:
    static void Reset();                                    // empties the queue (start-up)
    static void FunSave(const QImage &picture, const QString &path);
    static bool FunJugePicture(const QString &path);       // the path stands anywhere in the queue
    static bool FunWaiting(const QString &path);           // queued and not yet written
    static QImage FunWaitingPicture(const QString &path);  // null when not waiting
    static bool FunDrop(const QString &path);               // forgets a waiting picture

    static inline int int_Slot_Ms = 1000; // the pace; tests shorten it

    static inline QList<QString> arr_SavePicture_Address;
    static inline QList<QImage> arr_SavePicture_Detail;
    static inline int int_SavePicture_Num = 0;
    static inline int int_NowSave = 0;
    static inline int int_HasStart_Save = 0;

private:
    static void FunStart();
    static void FunSlotOver();
    static QTimer *FunTimer();
};
