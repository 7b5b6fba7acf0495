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
#include "Basic/Basic_Xml.h"
#include "Data/Data_ExamXml.h"
#include "Net/Net_ListDownload.h"

#include <QtTest>

namespace {
const QStringList kWire = {"id",        "width",    "path",     "imgdeal",   "course",  "bbid",    "dyid",
                           "knowledge", "rsnids",   "cids",     "handwrite", "imgpath", "mp3path", "verify",
                           "lookcnt",   "docnt",    "wrongcnt", "video",     "formula", "dcrbtxt", "analysistxt",
                           "rst3",      "createdt", "doview",   "daytimes"};

// What a reply gives a list download: refused, or its top texts, its records (as the bytes
// they write) and whether it holds too many items.
struct PageRead {
    bool refused = false;
    bool tooMany = false;
    QStringList top;
    QList<QByteArray> records;
};

QStringList topTexts(const QDomElement &reply)
{
    QStringList out;
    for (const char *name : {"success", "msg", "nextpage"})
        out << Basic_Xml::FunText(reply, QString::fromLatin1(name));
    return out;
}

QByteArray bytesOf(const Data_Exam &e, const Data_ExamXml::Set &set)
{
    QByteArray out;
    Data_ExamXml::FunWrite(out, e, set);
    return out;
}
} // namespace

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
        Net_ListDownload::Page page;
        QVERIFY_THROWS_EXCEPTION(Basic_Error,
                                 Net_ListDownload::FunReadPage(body, Data_ExamXml::FunWireSet(kWire), page));
    }

    void unframingInBytesMatchesTheTextRoute_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("Chinese text") << StandIn::FrameReply(QStringLiteral("<r><msg>小明 ~ 同学</msg></r>"));
        QTest::newRow("every printable character")
            << StandIn::FrameReply(QStringLiteral("<r><t>!\"#$%&amp;'()*+,-./09:;&lt;=>?@AZ[\\]^_`az{|}~</t></r>"));
        QByteArray odd = StandIn::FrameReply(QStringLiteral("<r><msg>é</msg></r>"));
        odd.insert(3, "\xc3\xa9"); // a byte past ASCII before the filler shifts the cut
        QTest::newRow("a byte past ASCII") << odd;
    }
    void unframingInBytesMatchesTheTextRoute()
    {
        QFETCH(QByteArray, body);
        QByteArray viaText;
        bool textRefused = false;
        try {
            viaText =
                Ass_B_Decryption::FunReturnDecryption(Ass_B_Decryption::FunCutReply(QString::fromUtf8(body))).toUtf8();
        } catch (const Basic_Error &) {
            textRefused = true;
        }
        bool bytesRefused = false;
        QByteArray viaBytes;
        try {
            viaBytes = Basic_Net::FunUnframe(body);
        } catch (const Basic_Error &) {
            bytesRefused = true;
        }
        QCOMPARE(bytesRefused, textRefused);
        QCOMPARE(viaBytes, viaText);
    }

    void pageReadAsStreamMatchesTheTree_data()
    {
        QTest::addColumn<QString>("text");
        const QString item1 = QStringLiteral(
            "<item><id> 7 </id><verify>A1</verify><verify>second</verify><course>2</course>"
            "<dcrbtxt><![CDATA[1 < 2]]> &amp; 小明</dcrbtxt><width>612.5</width><unknown>x</unknown>"
            "<imgpath>a/1.jpg,a/2.jpg</imgpath><analysistxt>a<b>bold</b>c</analysistxt><lookcnt>x9</lookcnt></item>");
        const QString item2 = QStringLiteral("<item><verify>B2</verify><rst3>2</rst3><!-- a note --></item>");
        QTest::newRow("page of records") << QStringLiteral("<root><success>1</success><nextpage> 1 </nextpage>") +
                                                item1 + QStringLiteral("<msg>m</msg>") + item2 +
                                                QStringLiteral("<other><item><id>9</id></item></other></root>");
        QTest::newRow("no item") << QStringLiteral("<r><success>1</success></r>");
        QTest::newRow("an encoding named")
            << QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><success>1</success><msg>é</msg>"
                              "<item><dcrbtxt>小明é</dcrbtxt></item></r>");
        QTest::newRow("empty item") << QStringLiteral("<r><success>0</success><msg>no</msg><item/></r>");
        QTest::newRow("document type") << QStringLiteral(
            "<!DOCTYPE r [<!ENTITY e \"x\">]><r><success>1</success><item><id>&e;</id></item></r>");
        QString deep = QStringLiteral("<r><success>1</success><item><dcrbtxt>");
        for (int i = 0; i < Basic_Xml::int_Max_Depth; ++i)
            deep += QStringLiteral("<d>");
        for (int i = 0; i < Basic_Xml::int_Max_Depth; ++i)
            deep += QStringLiteral("</d>");
        QTest::newRow("nested too deep in an item") << deep + QStringLiteral("</dcrbtxt></item></r>");
        QTest::newRow("cut short") << QStringLiteral("<r><success>1</success><item><id>1</id>");
        QTest::newRow("content after the root") << QStringLiteral("<r><success>1</success></r><r/>");
        QTest::newRow("blank") << QStringLiteral(" \n ");
        QTest::newRow("items beyond the bound")
            << QStringLiteral("<r><success>1</success>") +
                   QStringLiteral("<item><id>1</id></item>").repeated(Net_ListDownload::int_Max_PageItems + 1) +
                   QStringLiteral("</r>");
    }
    void pageReadAsStreamMatchesTheTree()
    {
        QFETCH(QString, text);
        const QByteArray body = StandIn::FrameReply(text);
        const Data_ExamXml::Set set = Data_ExamXml::FunWireSet(kWire);
        PageRead tree, stream;
        try {
            const QDomElement reply = Basic_Net::FunReadReply(body);
            tree.top = topTexts(reply);
            try {
                for (const QDomElement &item :
                     Basic_Xml::FunChildren(reply, QStringLiteral("item"), Net_ListDownload::int_Max_PageItems))
                    tree.records << bytesOf(Data_ExamXml::FunReadWire(item, kWire), set);
            } catch (const Basic_Error &) {
                tree.tooMany = true;
                tree.records.clear();
            }
        } catch (const Basic_Error &) {
            tree.refused = true;
        }
        try {
            Net_ListDownload::Page page;
            stream.top = topTexts(Net_ListDownload::FunReadPage(body, set, page));
            stream.tooMany = page.boo_TooMany;
            for (const Data_Exam &e : page.items)
                stream.records << bytesOf(e, set);
        } catch (const Basic_Error &) {
            stream.refused = true;
        }
        QCOMPARE(stream.refused, tree.refused);
        QCOMPARE(stream.tooMany, tree.tooMany);
        QCOMPARE(stream.top, tree.top);
        QCOMPARE(stream.records, tree.records);
    }
};

QTEST_GUILESS_MAIN(TestWire)
#include "tst_wire.moc"
