// The wire framing: rotation at both ends of the printable range, filler placement, and a
// round trip of Chinese text between the app and the stand-in server; the reply body as it
// arrives over the socket, in pieces, and the size bound on it; a page read in pieces.
#include "TestEnv.h"
#include "BenchBook.h"
#include "BuildSettings.h"
#include "StandIn.h"
#include "Basic/Ass/Ass_B_Decryption.h"
#include "Basic/Ass/Ass_B_Encryption.h"
#include "Basic/Ass/Ass_B_NetRandom.h"
#include "Basic/Basic_Error.h"
#include "Basic/Basic_Net.h"
#include "Basic/Basic_Unframe.h"
#include "Basic/Basic_Xml.h"
#include "Data/Data_ExamXml.h"
#include "Net/Net_ExamList.h"
#include "Net/Net_ListDownload.h"
#include "Platform/Http.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <optional>

namespace {
// Checks the wire format mostly by taking two routes to the same answer: framed text is read back,
// a page read in pieces is held against the page read whole or through a document tree, and
// unframing in bytes against unframing as text. StandIn builds the framed replies, BenchBook
// supplies records, and PieceServer plays the raw HTTP side. The tests change two process-wide
// settings, the HTTP size bounds and the list reader's piece size; cleanup() puts back the first
// and scope guards the second.
const QStringList kWire = {"id",        "width",    "path",     "imgdeal",   "course",  "bbid",    "dyid",
                           "knowledge", "rsnids",   "cids",     "handwrite", "imgpath", "mp3path", "verify",
                           "lookcnt",   "docnt",    "wrongcnt", "video",     "formula", "dcrbtxt", "analysistxt",
                           "rst3",      "createdt", "doview",   "daytimes"};

// What a reply gives a list download: refused, or its top texts, its records (as the bytes
// they write) and whether it holds too many items.
struct PageRead {
    bool refused = false;
    // Differs from refused: the reply itself was readable, so top stays filled, but its items went
    // past int_Max_PageItems and records must be empty.
    bool tooMany = false;
    QStringList top;
    QList<QByteArray> records;
};

// Gives three entries in a fixed order, so the results of two readers can be compared as lists.
QStringList topTexts(const QDomElement &reply)
{
    QStringList out;
    for (const char *name : {"success", "msg", "nextpage"})
        out << Basic_Xml::FunText(reply, QString::fromLatin1(name));
    return out;
}

// Records are compared by what FunWrite makes of them, so both sides of a comparison have to pass
// an equal set.
QByteArray bytesOf(const Data_Exam &e, const Data_ExamXml::Set &set)
{
    QByteArray out;
    Data_ExamXml::FunWrite(out, e, set);
    return out;
}

// Bytes that show where a piece went missing or came twice.
QByteArray pattern(qsizetype n)
{
    QByteArray b(n, Qt::Uninitialized);
    // Steps of 7 letters alone would repeat every 26 bytes, and a shift by 26 would go unseen. The
    // i / 251 term moves the sequence on by one letter every 251 bytes: byte 251 is 'q' where it
    // would have been 'p'.
    for (qsizetype i = 0; i < n; ++i)
        b[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
    return b;
}

// A bare HTTP server on loopback that answers every request with the bytes it is given, in
// the pieces it is given, and then leaves the connection open or closes it.
class PieceServer : public QObject {
public:
    // Read when a request has come in, so both fields must be set before the client asks.
    QList<QByteArray> pieces;
    bool close = false;

    // Call this before url(), which needs the port the server got. Returns false if the server
    // cannot listen.
    bool start()
    {
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    request += s->readAll();
                    // A request may arrive in several reads, so it is collected up to the blank
                    // line that ends its header. That is the whole of a GET, which carries no body
                    // here.
                    if (!request.contains("\r\n\r\n"))
                        return;
                    // Emptied so that the next request is recognised by its own blank line and not
                    // by this one's.
                    request.clear();
                    // Each piece goes out in its own turn of the event loop.
                    for (int i = 0; i < pieces.size(); ++i)
                        QTimer::singleShot(0, s, [s, piece = pieces.at(i)] {
                            s->write(piece);
                            // Hands the bytes to the system at once; otherwise several pieces
                            // could gather in the socket's write buffer and leave as one.
                            s->flush();
                        });
                    // Queued after the pieces, so the connection closes behind the last of them;
                    // disconnectFromHost still sends what is waiting to be written.
                    if (close)
                        QTimer::singleShot(0, s, [s] { s->disconnectFromHost(); });
                });
            }
        });
        // Port 0 lets the system pick a free one, so runs side by side do not collide.
        return server.listen(QHostAddress::LocalHost, 0);
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/file").arg(server.serverPort())); }

private:
    QTcpServer server;
    QByteArray request;
};

// Puts the body in HTTP chunks: the length in hex, a line break, the bytes, a line break. 1048576
// bytes in pieces of 4093 give 256 chunks marked ffd and a last one of 768 bytes marked 300. The
// closing zero chunk is left to the caller, since some rows need a body that never ends.
QList<QByteArray> chunked(const QByteArray &body, qsizetype piece)
{
    QList<QByteArray> out;
    for (qsizetype at = 0; at < body.size(); at += piece) {
        const QByteArray part = body.mid(at, piece);
        out << QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
    }
    return out;
}
} // namespace

class TestWire : public QObject {
    Q_OBJECT
private slots:
    void init() { TestEnv::watchWarnings(); }
    void cleanup()
    {
        // A check that fails leaves its test early, perhaps with a request still running; it is
        // ended here before the next test counts requests in flight.
        Platform::HttpClient::abortAll();
        Platform::HttpClient::setMaxBytes(BuildSettings::ReplyMaxBytes, BuildSettings::MediaMaxBytes);
    }

    // However the body comes, the callback gets it whole, once; past the bound it is refused
    // as soon as that shows (announced, or arrived that far), not after all of it came: the
    // server here never ends those bodies.
    void bodyAsItArrives_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<bool>("close");
        QTest::addColumn<QByteArray>("body"); // what the callback gets, or empty
        QTest::addColumn<bool>("tooLarge");
        // Must equal the bound that bodyAsItArrives() sets, because the rows lie exactly at it or
        // one byte past it.
        const qsizetype bound = 1 << 20;
        const QByteArray big = pattern(bound);
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n";
        // The header is a piece of its own, followed by ten pieces of 100000 bytes and one of
        // 48576.
        QList<QByteArray> announced = {head + "Content-Length: " + QByteArray::number(bound) + "\r\n\r\n"};
        for (qsizetype at = 0; at < bound; at += 100000)
            announced << big.mid(at, 100000);
        QTest::newRow("length announced, in pieces, at the bound") << announced << false << big << false;
        QTest::newRow("chunked, small pieces") << (QList<QByteArray>{head + "Transfer-Encoding: chunked\r\n\r\n"} +
                                                   chunked(big, 4093) + QList<QByteArray>{"0\r\n\r\n"})
                                               << false << big << false;
        // Without a length or chunks, the closed connection is the only sign that the body is
        // complete, so this row needs close set.
        QTest::newRow("no length, ends with the connection")
            << QList<QByteArray>{head + "Connection: close\r\n\r\n", big.left(7), big.mid(7)} << true << big << false;
        QTest::newRow("empty body") << QList<QByteArray>{head + "Content-Length: 0\r\n\r\n"} << false << QByteArray()
                                    << false;
        // The server sends no byte of the body, so the refusal has to come from the announced
        // length alone.
        QTest::newRow("announced past the bound, nothing sent")
            << QList<QByteArray>{head + "Content-Length: " + QByteArray::number(bound + 1) + "\r\n\r\n"} << false
            << QByteArray() << true;
        // Sixteen full chunks reach the bound exactly and a seventeenth of one byte goes past it.
        // With no closing chunk, a client that waited for the end would run into the timeout.
        QTest::newRow("chunked past the bound, never ending")
            << (QList<QByteArray>{head + "Transfer-Encoding: chunked\r\n\r\n"} + chunked(big + "x", 65536)) << false
            << QByteArray() << true;
        QTest::newRow("no length, past the bound, never ending")
            << QList<QByteArray>{head + "\r\n", big, "y"} << false << QByteArray() << true;
    }
    void bodyAsItArrives()
    {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(bool, close);
        QFETCH(QByteArray, body);
        QFETCH(bool, tooLarge);
        PieceServer server;
        server.pieces = pieces;
        server.close = close;
        QVERIFY(server.start());
        // The second number is the bound that this get is held to; the first keeps its usual
        // value.
        Platform::HttpClient::setMaxBytes(BuildSettings::ReplyMaxBytes, 1 << 20);
        int calls = 0;
        std::optional<Platform::HttpReply> reply;
        Platform::HttpClient::get(server.url(), [&](const Platform::HttpReply &r) {
            ++calls;
            reply = r;
        });
        // Client and server share this thread, so the wait has to keep the event loop turning for
        // either of them to get on.
        QTRY_VERIFY(reply.has_value());
        QCOMPARE(reply->tooLarge, tooLarge);
        QCOMPARE(reply->ok, !tooLarge);
        // Comparing the sizes first gives a short, readable failure; the contents, up to 1 MiB,
        // are compared with QVERIFY so that they are not printed.
        QCOMPARE(reply->body.size(), body.size());
        QVERIFY(reply->body == body);
        QCOMPARE(Platform::HttpClient::inFlight(), 0);
        QCOMPARE(calls, 1);
    }

    // A page handed to the XML reader in pieces of any size reads as the whole page does.
    void pageReadInPiecesMatchesTheWhole_data()
    {
        QTest::addColumn<qsizetype>("piece");
        for (const qsizetype n : {1, 2, 3, 7, 64, 4096})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void pageReadInPiecesMatchesTheWhole()
    {
        QFETCH(qsizetype, piece);
        // Chinese text, CDATA, entities and a comment, so that pieces end inside each.
        QString text = QStringLiteral("<?xml version=\"1.0\"?><root><success>1</success><msg>小明 &amp; 同学</msg>");
        // Forty items of about 140 bytes each make the page longer than 4096 bytes, so even the
        // largest piece size splits it.
        for (int i = 0; i < 40; ++i)
            text += QStringLiteral("<item><id>%1</id><verify>码%1</verify><dcrbtxt><![CDATA[1 < 2]]> &lt;分数&gt; "
                                   "%1</dcrbtxt><!-- n --><imgpath>a/%1.jpg,b/%1.jpg</imgpath></item>")
                        .arg(i);
        text += QStringLiteral("<nextpage>1</nextpage></root>");
        const QByteArray body = StandIn::FrameReply(text);
        const Data_ExamXml::Set set = Data_ExamXml::FunWireSet(kWire);
        // The piece size is a static of the reader, so it is set for one reading and restored by
        // the guard, also when FunReadPage throws.
        const auto read = [&](qsizetype n) {
            const qsizetype was = Net_ListDownload::int_Read_Piece;
            Net_ListDownload::int_Read_Piece = n;
            const auto restore = qScopeGuard([was] { Net_ListDownload::int_Read_Piece = was; });
            PageRead out;
            Net_ListDownload::Page page;
            out.top = topTexts(Net_ListDownload::FunReadPage(body, set, page));
            for (const Data_Exam &e : page.items)
                out.records << bytesOf(e, set);
            return out;
        };
        // A piece as long as the body takes the page in one go, which is the reference for the
        // other sizes.
        const PageRead whole = read(body.size());
        const PageRead pieces = read(piece);
        // Keeps the comparisons below from passing on two empty lists.
        QCOMPARE(whole.records.size(), 40);
        QCOMPARE(pieces.top, whole.top);
        QCOMPARE(pieces.records, whole.records);
        QVERIFY(whole.records.at(0).contains(QStringLiteral("码0").toUtf8()));
    }
    // The list a page is merged into: an item that repeats its record is that record's copy,
    // sharing its texts; the records read are the same as without the list.
    void pageItemsRepeatingTheListShareItsTexts()
    {
        const QList<Data_Exam> local = BenchBook::records(4);
        // Four cases by position: 0 is sent unchanged, 1 gets another number, 2 is a record the
        // local list does not have, 3 gets a longer text.
        QList<Data_Exam> sent = {local.at(0), local.at(1), BenchBook::record(7), local.at(3)};
        ++sent[1].DoNum;                             // changed on the server
        sent[3].HiddenAnswer += QStringLiteral("|"); // one text changed
        const QByteArray body = StandIn::FrameReply(BenchBook::listReply(sent));
        const Data_ExamXml::Set &set = Net_ExamList::FunItemSet();
        Net_ListDownload::Page alone, merged;
        Net_ListDownload::FunReadPage(body, set, alone);
        // The same bytes read with the local list at hand. The result must equal the reading
        // without it, so sharing may save memory but not change a value.
        Net_ListDownload::FunReadPage(body, set, merged, local);
        QCOMPARE(merged.items.size(), 4);
        QVERIFY(merged.items == alone.items);
        QCOMPARE(merged.items.at(0).CreateDate, QStringLiteral("2015-07-03")); // no local file holds it
        // A copied QString points at the same characters until one of the copies is written to, so
        // equal addresses mean a shared text and not merely an equal one.
        const auto shares = [&](int i, int of) {
            return merged.items.at(i).AnswerVideo.constData() == local.at(of).AnswerVideo.constData();
        };
        QVERIFY(shares(0, 0));
        // AnswerVideo itself was not changed in records 1 and 3. A difference elsewhere in the
        // record is enough for the item to keep its own texts.
        QVERIFY(!shares(1, 1));
        QVERIFY(!shares(3, 3));
        QCOMPARE(merged.items.at(1).DoNum, local.at(1).DoNum + 1);
    }

    // Codes 33 to 126 form a ring of 94. A sum past 126 has 94 taken off: 126 + 5 = 131 becomes
    // 37, and 126 + 93 = 219 becomes 125, while 33 + 93 = 126 just fits.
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

    // Going back from 33 wraps at the lower end: 33 - amount + 94 = 127 - amount, so 17 gives 110.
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
        // Amounts 1 to 93 are all the real turns of the ring; 94 would bring each character back
        // to itself.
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
        // The filler is random, so only its length and its characters can be checked, not its
        // text.
        const QString filler = Ass_B_NetRandom::FunAssRandom(200);
        QCOMPARE(filler.size(), 200);
        for (QChar c : filler)
            QVERIFY(alphabet.contains(c));
        QVERIFY(Ass_B_NetRandom::FunAssRandom(0).isEmpty());
    }

    // The framed request is the encrypted text up to the offset, then the filler, then the rest of
    // the encrypted text. The two outer parts are compared with the unframed form, and the filler
    // itself is skipped because it differs from call to call.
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
        // Framed correctly, so here the refusal has to come from reading the text as XML.
        QTest::newRow("framed text without element") << StandIn::FrameReply(QStringLiteral("just words"));
    }
    void unreadableRepliesRaise()
    {
        QFETCH(QByteArray, body);
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Basic_Net::FunReadReply(body));
        Net_ListDownload::Page page;
        // The list download has its own reader and must refuse the same bodies with the same
        // exception type; any other type fails the check.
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
        // The two bytes are one character, so a cut counted in characters starts one byte later
        // than the same count in bytes.
        odd.insert(3, "\xc3\xa9"); // a byte past ASCII before the filler shifts the cut
        QTest::newRow("a byte past ASCII") << odd;
        QByteArray inFiller = StandIn::FrameReply(QStringLiteral("<r><msg>x</msg></r>"));
        // Two filler bytes become one character, so a filler counted in characters now reaches one
        // byte further into the text.
        inFiller.replace(BuildSettings::WireReplyCutOffset, 2, "\xc3\xa9"); // one character of the filler
        QTest::newRow("a byte past ASCII in the filler") << inFiller;
        // The 200 letters make the body long enough for position 150 to lie inside it.
        QByteArray late = StandIn::FrameReply(QStringLiteral("<r><msg>%1</msg></r>").arg(QString(200, u'x')));
        late.insert(150, "\xc3\xa9");
        QTest::newRow("a byte past ASCII far after the filler") << late;
        const QByteArray plain = StandIn::FrameReply(QStringLiteral("<r><msg>ab</msg></r>"));
        for (const qsizetype cut : {1, 2, 3}) // padding of none, one or two, and a length that is off
            QTest::newRow(qPrintable(QStringLiteral("cut by %1").arg(cut))) << plain.chopped(cut);
        QByteArray padded = plain;
        padded[padded.size() - 8] = '='; // padding inside
        QTest::newRow("padding inside") << padded;
        QTest::newRow("shorter than the filler") << plain.first(BuildSettings::WireReplyCutOffset + 2);
    }
    // The route through QString is the reference. The byte route and the piecewise route must
    // refuse the same bodies and give the same bytes for the others; which error was raised is not
    // compared.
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
        // As the body arrives: unframed a piece at a time, alike for any size of piece.
        for (const qsizetype piece : {1, 3, 7, 64}) {
            bool piecesRefused = false;
            QByteArray viaPieces;
            try {
                // Carries its state from piece to piece, so each piece size needs a new one.
                Basic_Unframe unframe;
                // The last piece may be shorter: 10 bytes in pieces of 7 are taken as 7 and 3.
                for (qsizetype at = 0; at < body.size(); at += piece)
                    viaPieces += unframe.FunPiece(QByteArrayView(body).sliced(at, std::min(piece, body.size() - at)));
                // Belongs to the output: without it, anything held back until the end of the body
                // is known would be missing, and so would a refusal that only the end can show.
                viaPieces += unframe.FunEnd();
            } catch (const Basic_Error &) {
                piecesRefused = true;
                // Earlier pieces may have added bytes before the refusal, whereas the other two
                // routes leave their result empty when they throw.
                viaPieces.clear();
            }
            QCOMPARE(piecesRefused, textRefused);
            QCOMPARE(viaPieces, viaText);
        }
    }

    void pageReadAsStreamMatchesTheTree_data()
    {
        QTest::addColumn<QString>("text");
        // Gathers what a reader could take in different ways: blanks around a number, a repeated
        // element, an unknown one, markup inside a text and a number that is not one. No result is
        // written down here; the two readers only have to agree.
        const QString item1 = QStringLiteral(
            "<item><id> 7 </id><verify>A1</verify><verify>second</verify><course>2</course>"
            "<dcrbtxt><![CDATA[1 < 2]]> &amp; 小明</dcrbtxt><width>612.5</width><unknown>x</unknown>"
            "<imgpath>a/1.jpg,a/2.jpg</imgpath><analysistxt>a<b>bold</b>c</analysistxt><lookcnt>x9</lookcnt></item>");
        const QString item2 = QStringLiteral("<item><verify>B2</verify><rst3>2</rst3><!-- a note --></item>");
        // A msg stands between the items, and the last item lies a level deeper, inside another
        // element, where it is not a child of the root.
        QTest::newRow("page of records") << QStringLiteral("<root><success>1</success><nextpage> 1 </nextpage>") +
                                                item1 + QStringLiteral("<msg>m</msg>") + item2 +
                                                QStringLiteral("<other><item><id>9</id></item></other></root>");
        QTest::newRow("no item") << QStringLiteral("<r><success>1</success></r>");
        // The declaration names an encoding that has no Chinese characters, although the text
        // contains some, so the readers must agree on whether the name counts.
        QTest::newRow("an encoding named")
            << QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><success>1</success><msg>é</msg>"
                              "<item><dcrbtxt>小明é</dcrbtxt></item></r>");
        QTest::newRow("empty item") << QStringLiteral("<r><success>0</success><msg>no</msg><item/></r>");
        QTest::newRow("document type") << QStringLiteral(
            "<!DOCTYPE r [<!ENTITY e \"x\">]><r><success>1</success><item><id>&e;</id></item></r>");
        // With r, item and dcrbtxt around them, the d elements go three levels past int_Max_Depth.
        // All of them are closed again, so the depth is the only thing wrong.
        QString deep = QStringLiteral("<r><success>1</success><item><dcrbtxt>");
        for (int i = 0; i < Basic_Xml::int_Max_Depth; ++i)
            deep += QStringLiteral("<d>");
        for (int i = 0; i < Basic_Xml::int_Max_Depth; ++i)
            deep += QStringLiteral("</d>");
        QTest::newRow("nested too deep in an item") << deep + QStringLiteral("</dcrbtxt></item></r>");
        QTest::newRow("cut short") << QStringLiteral("<r><success>1</success><item><id>1</id>");
        QTest::newRow("content after the root") << QStringLiteral("<r><success>1</success></r><r/>");
        QTest::newRow("blank") << QStringLiteral(" \n ");
        // One item more than the bound allows, in a page that is otherwise well formed.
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
        PageRead tree;
        try {
            const QDomElement reply = Basic_Net::FunReadReply(body);
            tree.top = topTexts(reply);
            // The inner try keeps a failure among the items apart from an unreadable reply: the
            // top texts read just before it stay, and only the records are dropped.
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
        // As the reader gets the page: in its usual pieces, and in pieces of a few bytes.
        for (const qsizetype piece : {Net_ListDownload::int_Read_Piece, qsizetype(5)}) {
            // Sets the new piece size and keeps the old one in a single step; the guard puts it
            // back before the next turn of the loop.
            const qsizetype was = std::exchange(Net_ListDownload::int_Read_Piece, piece);
            const auto restore = qScopeGuard([was] { Net_ListDownload::int_Read_Piece = was; });
            PageRead stream;
            try {
                Net_ListDownload::Page page;
                stream.top = topTexts(Net_ListDownload::FunReadPage(body, set, page));
                // The stream reader reports too many items through this flag, where the tree route
                // throws.
                stream.tooMany = page.boo_TooMany;
                for (const Data_Exam &e : page.items)
                    stream.records << bytesOf(e, set);
            } catch (const Basic_Error &) {
                // When FunReadPage throws, top and records have not been filled yet, so they are
                // empty as on the refused tree side.
                stream.refused = true;
            }
            QCOMPARE(stream.refused, tree.refused);
            QCOMPARE(stream.tooMany, tree.tooMany);
            QCOMPARE(stream.top, tree.top);
            QCOMPARE(stream.records, tree.records);
        }
    }
};

QTEST_GUILESS_MAIN(TestWire)
#include "tst_wire.moc"
