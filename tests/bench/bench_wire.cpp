// Framing and unframing a request of 1 MB, and a reply of the same size.
#include "bench_registry.h"

#include "StandIn.h"
#include "Basic/Basic_Net.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"

#include <QtTest>

class BenchWire : public QObject {
    Q_OBJECT

    static QString megabyte()
    {
        // Mixed ASCII and Chinese, as an explanation script with texts has it.
        QString body;
        const QString chunk = QStringLiteral("1:0:100,200|2:分数的加法|");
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
        QBENCHMARK {
            framed = Basic_Net::FunFrameRequest(text);
        }
        QVERIFY(!framed.isEmpty());
    }

    void unframeRequest()
    {
        const QString text = megabyte();
        const QByteArray body = Basic_Net::FunFrameRequest(text).toLatin1();
        QString back;
        QBENCHMARK {
            back = StandIn::UnframeRequest(body);
        }
        QCOMPARE(back, text);
    }

    void frameReply()
    {
        const QString text = standInReply(QStringLiteral("user.CT_G4Examples"), megabyte());
        QByteArray framed;
        QBENCHMARK {
            framed = StandIn::FrameReply(text);
        }
        QVERIFY(!framed.isEmpty());
    }

    void readReply()
    {
        const QByteArray body = StandIn::FrameReply(standInReply(QStringLiteral("user.CT_G4Examples"), megabyte()));
        QDomElement reply;
        QBENCHMARK {
            reply = Basic_Net::FunReadReply(body);
        }
        QCOMPARE(Basic_Xml::FunInt(reply, QStringLiteral("success")), 1);
    }
};

BENCH_SUITE(BenchWire)
#include "bench_wire.moc"
