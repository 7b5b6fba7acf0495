// Framing a request of 1 MB and reading a reply of the same size, against the Base64 work
// that the framing cannot do without.
#include "bench_registry.h"
#include "bench_report.h"

#include "StandIn.h"
#include "Basic/Basic_Net.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"

#include <QtTest>

// Each slot builds its input outside the clock, takes the median of 9 timed runs of the app's call
// and of the bare Base64 reference, and reports the two together. A check on the last result
// follows, so a fast but failed call can't pass as a good figure.
class BenchWire : public QObject {
    Q_OBJECT

    static QString megabyte()
    {
        // Mixed ASCII and Chinese, as an explanation script with texts has it.
        QString body;
        const QString chunk = QStringLiteral("1:0:100,200|2:分数的加法|");
        // Size is counted in UTF-8 bytes, since each Chinese character takes three. The chunk is
        // 30 bytes, so a pass adds 7,680, and the loop ends after 137 passes at 1,052,160 bytes,
        // before escaping and the tags.
        while (body.toUtf8().size() < 1024 * 1024 - 256)
            body += chunk.repeated(256);
        return QStringLiteral("<user.CT_EOneUndealTopic><uid>s1</uid><video>") + Basic_XmlText::FunEscape(body) +
               QStringLiteral("</video></user.CT_EOneUndealTopic>");
    }

private slots:
    void frameRequest()
    {
        const QString text = megabyte();
        QString framed;
        const double ms = BenchReport::time(9, [&] { framed = Basic_Net::FunFrameRequest(text); }).median;
        const double ref = BenchReport::time(9, [&] { text.toUtf8().toBase64(); }).median;
        BenchReport::line(QStringLiteral("frame a request of 1 MB"), ms, QStringLiteral("ms"),
                          QStringLiteral("UTF-8 and Base64 of the text"), ref);
        // Undoing the frame must give back the exact text, Chinese included.
        QCOMPARE(StandIn::UnframeRequest(framed.toLatin1()), text);
    }

    void readReply()
    {
        const QByteArray body = StandIn::FrameReply(standInReply(QStringLiteral("user.CT_G4Examples"), megabyte()));
        QDomElement reply;
        const double ms = BenchReport::time(9, [&] { reply = Basic_Net::FunReadReply(body); }).median;
        const double ref = BenchReport::time(9, [&] { (void)QByteArray::fromBase64(body).size(); }).median;
        BenchReport::line(QStringLiteral("read a reply of 1 MB"), ms, QStringLiteral("ms"),
                          QStringLiteral("Base64 decoding of the body"), ref);
        // Only the success field is checked here, not the megabyte itself.
        QCOMPARE(Basic_Xml::FunInt(reply, QStringLiteral("success")), 1);
    }
};

BENCH_SUITE(BenchWire)
#include "bench_wire.moc"
