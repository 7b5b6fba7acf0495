/*
 * Turns bytes and text into their transport forms; failed decoding gives no value, failed
 * compression an empty array.
 */
#include "Platform/Codec.h"

#include <QUrl>
#include <zlib.h>

namespace Platform {

QString Codec::base64(const QByteArray &bytes) { return QString::fromLatin1(bytes.toBase64()); }

QString Codec::base64Text(const QString &text) { return base64(text.toUtf8()); }

std::optional<QByteArray> Codec::fromBase64(const QByteArray &text)
{
    // The length is checked apart from the alphabet: "TQ==" gives "M", while "TQ" without its
    // padding is refused here.
    if (text.size() % 4 != 0)
        return std::nullopt;
    auto r = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!r)
        return std::nullopt;
    return *r;
}

std::optional<QByteArray> Codec::fromBase64(QByteArray &&text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    auto r = QByteArray::fromBase64Encoding(std::move(text), QByteArray::AbortOnBase64DecodingErrors);
    if (!r)
        return std::nullopt;
    return std::move(r.decoded);
}

QString Codec::encodeUri(const QString &url)
{
    // "%" is not in this list, so an already encoded "%20" becomes "%2520".
    static const QByteArray keep = QByteArrayLiteral("-_.!~*'();/?:@&=+$,#");
    return QString::fromLatin1(QUrl::toPercentEncoding(url, keep));
}

QByteArray Codec::zlibCompress(const QByteArray &bytes)
{
    // Worst-case capacity going in; compress2 overwrites it with the length really written, to
    // which the buffer is then cut.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(bytes.constData()),
                  static_cast<uLong>(bytes.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        return QByteArray();
    out.resize(static_cast<qsizetype>(size));
    return out;
}

} // namespace Platform
