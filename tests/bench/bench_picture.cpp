// Decoding and JPEG-encoding a 4000 x 3000 photo.
#include "bench_registry.h"

#include "Platform/Picture.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

class BenchPicture : public QObject {
    Q_OBJECT

    static QImage photo()
    {
        // Gradients with fine noise, closer to a camera shot than a flat colour.
        QImage img(4000, 3000, QImage::Format_RGB32);
        QRandomGenerator gen(7);
        for (int y = 0; y < img.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                const int n = int(gen.bounded(24));
                line[x] = qRgb((x * 255 / 4000 + n) & 255, (y * 255 / 3000 + n) & 255, ((x + y) / 28 + n) & 255);
            }
        }
        return img;
    }

private slots:
    void encodeJpeg()
    {
        const QImage img = photo();
        QByteArray jpeg;
        QBENCHMARK {
            jpeg = Platform::Picture::encodeJpeg(img);
        }
        QVERIFY(jpeg.startsWith("\xFF\xD8"));
    }

    void decode()
    {
        const QByteArray jpeg = Platform::Picture::encodeJpeg(photo());
        QImage back;
        QBENCHMARK {
            back = Platform::Picture::decode(jpeg);
        }
        QCOMPARE(back.size(), QSize(4000, 3000));
    }
};

BENCH_SUITE(BenchPicture)
#include "bench_picture.moc"
