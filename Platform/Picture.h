#pragma once
// Picture decoding and JPEG encoding. Decoding of stored files runs off the app thread and
// reports back on it, so a large photo never stalls the screen.
#include <QByteArray>
#include <QImage>
#include <functional>

namespace Platform {

class Picture {
public:
    static QImage decode(const QByteArray &bytes); // a null image when the bytes are no picture
    // Baseline JPEG of the whole picture at the encoder's standard quality 80.
    static QByteArray encodeJpeg(const QImage &picture, int quality = 80);
    // done(picture) runs later on the app thread; a null picture means the bytes did not decode.
    static void decodeLater(const QByteArray &bytes, std::function<void(const QImage &)> done);
};

} // namespace Platform
