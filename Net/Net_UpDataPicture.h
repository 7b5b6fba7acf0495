#pragma once
// Sends a problem picture that was cut and covered again to the edit-upload script
// ("ct_uploadimgpypedit.php"), so that the server's copy of an uploaded problem's picture is
// replaced. Fire and forget: the file's bytes are the whole body, the reply is read and
// nothing follows from it; a refused upload, an unreadable reply or a connection error end
// it without effect.
//
// Only a picture file of the pupil's own storage is read: a path that the media check
// (Basic_Local::FunMediaPath) refuses, or that names a sound, sends nothing. Create it once the new picture is on disk
// (the done callback of Basic_SavePicture::FunSaveNow): a picture still being written is not sent.
#include <QByteArray>
#include <QString>

class Net_UpDataPicture {
public:
    explicit Net_UpDataPicture(const QString &picturePath);

    QByteArray bytearray_Picture; // the bytes sent, empty when nothing was sent
    bool FunSent() const { return boo_Sent; }

    static QString FunUploadAddress(); // the edit-upload script, without its query
    static bool FunIsPicturePath(const QString &path);

private:
    bool boo_Sent = false;
};
