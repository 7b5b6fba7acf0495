#include "Net/Net_UpDataPicture.h"

#include "Basic/Basic_Local.h"
#include "Basic/Basic_Net.h"
#include "Platform/Codec.h"
#include "Platform/Config.h"
#include "Platform/Http.h"
#include "Var/Var_Basic.h"

QString Net_UpDataPicture::FunUploadAddress()
{
    return Platform::Config::serverOrigin() + Var_Basic::Net_Address_Type + QStringLiteral("/ct_uploadimgpypedit.php");
}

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
    const QUrl url = Platform::HttpClient::withQuery(
        FunUploadAddress(), {{QStringLiteral("uid"), Platform::Codec::base64Text(QString::number(Var_Basic::User_Id))},
                             {QStringLiteral("imgexistflag"), Platform::Codec::base64Text(QStringLiteral("1"))},
                             {QStringLiteral("imgpath"), Platform::Codec::base64Text(picturePath)}});
    boo_Sent = true;
    Platform::HttpClient::postRaw(url, bytearray_Picture, QString(), [](const Platform::HttpReply &r) {
        if (!r.ok)
            return;
        try {
            Basic_Net::FunReadReply(r.body); // read as a command's reply; nothing follows from it
        } catch (...) {
        }
    });
}
