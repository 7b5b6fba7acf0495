// The wire framing: rotation at both ends of the printable range, filler placement, and a
// round trip of Chinese text between the app and the stand-in server.
#include "TestEnv.h"
#include "BuildSettings.h"
#include "StandIn.h"
#include "Basic/Ass/Ass_B_Decryption.h"
#include "Basic/Ass/Ass_B_Encryption.h"
#include "Basic/Ass/Ass_B_NetRandom.h"
#include "Basic/Basic_Error.h"
#include "Basic/Basic_Net.h"

#include <QtTest>

class TestWire : public QObject {
    Q_OBJECT
private slots:
    void init() { TestEnv::watchWarnings(); }
    void rotation_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("forward");
        QTest::newRow("lowest code, small amount") << 33 << 1 << 34;
        QTest::newRow("highest code wraps to 32 + amount") << 126 << 5 << 37;
        QTest::newRow("highest code, largest amount") << 126 << 93 << 125;
        QTest::newRow("lowest code, largest amount") << 33 << 93 << 126;
        QTest::newRow("letter with build amount")
            << int('A') << BuildSettings::WireRotation
            << (int('A') + BuildSettings::WireRotation > 126 ? int('A') + BuildSettings::WireRotation - 94
                                                             : int('A') + BuildSettings::WireRotation);
    }
    void rotation()
    {
        QFETCH(int, code);
        QFETCH(int, amount);
        QFETCH(int, forward);
        const QString one = QString(QChar(code));
        const QString fwd = Ass_B_Encryption::FunEncryption(one, amount);
        QCOMPARE(int(fwd.at(0).unicode()), forward);
        QCOMPARE(Ass_B_Decryption::FunDecryption(fwd, amount), one);
    }

    void backwardOfLowestCode()
    {
        for (int amount : {1, 17, 93})
            QCOMPARE(int(Ass_B_Decryption::FunDecryption(QStringLiteral("!"), amount).at(0).unicode()), 127 - amount);
    }

    void everyRotatedCharacterStaysPrintable()
    {
        QString all;
        for (int c = 33; c <= 126; ++c)
            all += QChar(c);
        for (int amount = 1; amount <= 93; ++amount) {
            const QString f = Ass_B_Encryption::FunEncryption(all, amount);
            for (QChar ch : f)
                QVERIFY(ch.unicode() >= 33 && ch.unicode() <= 126);
            QCOMPARE(Ass_B_Decryption::FunDecryption(f, amount), all);
        }
    }

    void fillerComesFromTheAlphabet()
    {
        const QString alphabet = QString::fromLatin1(BuildSettings::WireFillerAlphabet);
        const QString filler = Ass_B_NetRandom::FunAssRandom(200);
        QCOMPARE(filler.size(), 200);
        for (QChar c : filler)
            QVERIFY(alphabet.contains(c));
        QVERIFY(Ass_B_NetRandom::FunAssRandom(0).isEmpty());
    }

    void requestFramingPutsFillerAtItsOffset()
    {
        const QString text = QStringLiteral("<user.CT_GHP><uid>abc</uid></user.CT_GHP>");
        const QString plain = Ass_B_Encryption::FunReturnEncryption(text);
        const QString framed = Basic_Net::FunFrameRequest(text);
        QCOMPARE(framed.size(), plain.size() + BuildSettings::WireRequestFillerLength);
        const int off = BuildSettings::WireRequestFillerOffset;
        QCOMPARE(framed.left(off), plain.left(off));
        QCOMPARE(framed.mid(off + BuildSettings::WireRequestFillerLength), plain.mid(off));
    }

    void chineseRoundTripBothWays()
    {
        const QString text =
            QStringLiteral("<user.LGN_Reg><username>小明&amp;同学</username><msg>数据同步中...</msg></user.LGN_Reg>");
        QCOMPARE(StandIn::UnframeRequest(Basic_Net::FunFrameRequest(text).toLatin1()), text);
        const QDomElement reply = Basic_Net::FunReadReply(StandIn::FrameReply(text));
        QCOMPARE(reply.tagName(), QStringLiteral("user.LGN_Reg"));
        QCOMPARE(reply.firstChildElement(QStringLiteral("username")).text(), QStringLiteral("小明&同学"));
    }

    void unreadableRepliesRaise_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty body") << QByteArray();
        QTest::newRow("too short") << QByteArray("abc");
        QTest::newRow("no base64") << QByteArray("~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~");
        QTest::newRow("framed empty text") << StandIn::FrameReply(QString());
        QTest::newRow("framed text without element") << StandIn::FrameReply(QStringLiteral("just words"));
    }
    void unreadableRepliesRaise()
    {
        QFETCH(QByteArray, body);
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Basic_Net::FunReadReply(body));
    }
};

QTEST_GUILESS_MAIN(TestWire)
#include "tst_wire.moc"
