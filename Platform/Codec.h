#pragma once
// Byte codecs: Base64 (RFC 4648, "=" padding, no line breaks), URL percent-encoding and zlib.
#include <QByteArray>
#include <QString>
#include <optional>

namespace Platform {

class Codec {
public:
    static QString base64(const QByteArray &bytes);
    static QString base64Text(const QString &text); // of the UTF-8 bytes
    // Strict decoding: anything outside the alphabet or a bad padding gives no value.
    static std::optional<QByteArray> fromBase64(const QByteArray &text);
    // The same, decoded in the text's own buffer when nothing else shares it.
    static std::optional<QByteArray> fromBase64(QByteArray &&text);

    // Percent-encodes a URL as UTF-8, leaving letters, digits and the URI's reserved and
    // unreserved marks as they are.
    static QString encodeUri(const QString &url);

    static QByteArray zlibCompress(const QByteArray &bytes);
};

} // namespace Platform
