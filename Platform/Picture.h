#pragma once
// Picture decoding and JPEG encoding. Decoding of stored files and encoding of shots run off
// the app thread and report back on it, so a large photo never stalls the screen.
//
// Every decode is bounded: a picture whose declared size exceeds the size limit is refused
// before a pixel is allocated (no decompression bomb), or, for the pupil's own photos,
// decoded scaled down to fit the limit.
#include <QByteArray>
#include <QImage>
#include <functional>

namespace Platform {

class Picture {
public:
    // The largest picture the app holds: 32 million pixels (128 MB at 32 bits a pixel), no
    // side longer than 16384.
    static constexpr qint64 kMaxPixels = 32'000'000;
    static constexpr int kMaxSide = 16384;
    static bool withinLimit(const QSize &size);
    // The largest size of the same proportions within the limit (the size itself when it fits).
    static QSize fitToLimit(const QSize &size);

    enum class Oversize { Refuse, ScaleDown };
    // A null image when the bytes are no picture, or exceed the limit and Refuse is asked.
    // A photo with an orientation record comes out upright. A non-empty bound is a size the
    // upright picture is decoded to fit in, proportions kept (a JPEG then decodes scaled, at a
    // fraction of the work); a picture already within it keeps its own size, it never grows.
    static QImage decode(const QByteArray &bytes, Oversize oversize = Oversize::Refuse, const QSize &bound = QSize());
    static QSize declaredSize(const QByteArray &bytes); // an invalid size when unreadable
    // Baseline JPEG of the whole picture at the encoder's standard quality 80.
    static QByteArray encodeJpeg(const QImage &picture, int quality = 80);

    // done(picture) runs later on the app thread; a null picture means the bytes did not decode.
    static void decodeLater(const QByteArray &bytes, std::function<void(const QImage &)> done,
                            Oversize oversize = Oversize::Refuse, const QSize &bound = QSize());
    // An opaque pixel copy (transparent areas white) of a picture, or of the bytes decoded
    // with ScaleDown, made off the app thread; done(null) when the bytes are no picture. An
    // opaque 32-bit picture is handed over as it is, its pixels shared until one side
    // changes them.
    static void opaqueCopyLater(const QImage &picture, const QByteArray &bytes,
                                std::function<void(const QImage &)> done);
    // done(scaled) runs later on the app thread: the picture smoothly scaled to size (its
    // proportions not kept), made off the app thread.
    static void scaleLater(const QImage &picture, const QSize &size, std::function<void(const QImage &)> done);
    // done(jpeg) runs later on the app thread; empty bytes mean the picture could not be encoded.
    static void encodeLater(const QImage &picture, std::function<void(const QByteArray &)> done);
};

} // namespace Platform
