#include "Basic/Basic_SavePicture.h"

#include "Basic/Basic_Local.h"
#include "Platform/Picture.h"

#include <QCoreApplication>
#include <QTimer>

QTimer *Basic_SavePicture::FunTimer()
{
    static QTimer *timer = nullptr;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, [] { FunSlotOver(); });
    }
    return timer;
}

void Basic_SavePicture::Reset()
{
    FunTimer()->stop();
    arr_SavePicture_Address.clear();
    arr_SavePicture_Detail.clear();
    int_SavePicture_Num = 0;
    int_NowSave = 0;
    int_HasStart_Save = 0;
}

void Basic_SavePicture::FunSave(const QImage &picture, const QString &path)
{
    if (FunJugePicture(path) || !Basic_Local::FunMediaPath(path))
        return;
    arr_SavePicture_Address.append(path);
    arr_SavePicture_Detail.append(picture);
    int_SavePicture_Num = static_cast<int>(arr_SavePicture_Address.size());
    if (!int_HasStart_Save)
        FunStart();
}

void Basic_SavePicture::FunStart()
{
    while (int_NowSave < int_SavePicture_Num) {
        const QImage pic = arr_SavePicture_Detail.at(int_NowSave);
        if (pic.isNull()) { // dropped meanwhile: nothing to write in this slot
            ++int_NowSave;
            continue;
        }
        const QByteArray jpeg = Platform::Picture::encodeJpeg(pic);
        try {
            if (!jpeg.isEmpty())
                Basic_Local::FunSavePicture(arr_SavePicture_Address.at(int_NowSave), jpeg);
        } catch (...) {
            // A picture that cannot be written is simply fetched again next time.
        }
        int_HasStart_Save = 1;
        FunTimer()->start(int_Slot_Ms);
        return;
    }
}

void Basic_SavePicture::FunSlotOver()
{
    if (int_NowSave < arr_SavePicture_Detail.size())
        arr_SavePicture_Detail[int_NowSave] = QImage();
    int_HasStart_Save = 0;
    ++int_NowSave;
    FunStart();
}

bool Basic_SavePicture::FunJugePicture(const QString &path) { return arr_SavePicture_Address.contains(path); }

bool Basic_SavePicture::FunWaiting(const QString &path) { return !FunWaitingPicture(path).isNull(); }

QImage Basic_SavePicture::FunWaitingPicture(const QString &path)
{
    const qsizetype i = arr_SavePicture_Address.indexOf(path);
    if (i < 0 || i >= arr_SavePicture_Detail.size())
        return QImage();
    // The entry being written in the current slot is on disk already.
    if (i < int_NowSave || (i == int_NowSave && int_HasStart_Save))
        return QImage();
    return arr_SavePicture_Detail.at(i);
}

bool Basic_SavePicture::FunDrop(const QString &path)
{
    const qsizetype i = arr_SavePicture_Address.indexOf(path);
    if (i < 0 || FunWaitingPicture(path).isNull())
        return false;
    arr_SavePicture_Detail[i] = QImage();
    return true;
}
