#include "Net/Net_UpDataPicture.h"

#include "Basic/Basic_Local.h"
#include "Net/Net_RawUpload.h"

namespace {
QString script() { return QStringLiteral("ct_uploadimgpypedit.php"); }
} // namespace

QString Net_UpDataPicture::FunUploadAddress() { return Net_RawUpload::FunAddress(script()); }

bool Net_UpDataPicture::FunIsPicturePath(const QString &path)
{
    return Basic_Local::FunMediaPath(path) && !path.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive);
}

Net_UpDataPicture::Net_UpDataPicture(const QString &picturePath)
{
    if (!FunIsPicturePath(picturePath) || !Basic_Local::FunJuge(picturePath))
        return;
    try {
        bytearray_Picture = Basic_Local::FunGetPictureData(picturePath);
    } catch (...) {
        return; // no file to send (still waiting in the write queue, or gone)
    }
    boo_Sent = true;
    // Read as a command's reply like any raw upload; nothing follows from it.
    Net_RawUpload::FunPost(script(),
                           {{QStringLiteral("uid"), Net_RawUpload::FunUserId()},
                            {QStringLiteral("imgexistflag"), QStringLiteral("1")},
                            {QStringLiteral("imgpath"), picturePath}},
                           bytearray_Picture, QString(), QString(), nullptr);
}
