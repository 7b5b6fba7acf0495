// Replies that are not what they should be: documents with a type (outside entities,
// expansion), cut, empty, binary and UTF-16 bodies, error statuses, huge and deep replies,
// paging that never ends, and numbers out of range
// (each case ends with the checks of HostileFixture.h).
#include "HostileFixture.h"

using namespace Hostile;

namespace {
QList<Case> cases()
{
    // The rawBody cases hand over the exact bytes, so FrameReply is called here wherever a frame
    // is wanted, and leaving it out is a case of its own. The cut catalogue is framed first and
    // then shortened to 60 bytes, which breaks the frame and not just the XML. In the number
    // cases, -2147483648 is the one int whose negation does not fit an int.
    return {
        // Documents that would reach outside or blow up.
        {"catalogue with an outside entity",
         replyText(kCatalogue, QStringLiteral("<!DOCTYPE user.CT_GHP [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                                              "<user.CT_GHP><success>1</success><ais>&x;</ais></user.CT_GHP>"))},
        {"page with entity expansion",
         [](Fixture &f) {
             QString text = QStringLiteral("<!DOCTYPE r [<!ENTITY a \"lol\">");
             for (int i = 1; i < 10; ++i)
                 text += QStringLiteral("<!ENTITY %1 \"%2%2%2%2%2%2%2%2%2%2\">")
                             .arg(QChar('a' + i))
                             .arg(QChar('a' + i - 1));
             f.server.reply(kBook,
                            text + QStringLiteral("]><user.CT_GTopics4Finished><success>1</success><nextpage>&j;</"
                                                  "nextpage></user.CT_GTopics4Finished>"));
         }},
        {"sign-in with a document type",
         replyText(kSignIn,
                   QStringLiteral("<!DOCTYPE x><user.LGN_Guid><success>1</success><uid>57</uid></user.LGN_Guid>"))},
        // Bodies.
        {"catalogue cut",
         rawBody(
             kCatalogue,
             StandIn::FrameReply(catalogueBases(QStringLiteral("http://x/"), QStringLiteral("http://x/"))).left(60))},
        {"page empty", rawBody(kBook, QByteArray())},
        {"sign-in binary", rawBody(kSignIn, QByteArray("\x01\x02\xff\xfe\x80zz", 7))},
        {"ids in UTF-16", rawBody(kIds, utf16(standInReply(kIds, QStringLiteral("<tids>1,2</tids>"))))},
        {"catalogue HTTP 500", rawBody(kCatalogue, StandIn::FrameReply(catalogueWith(QString())), 500)},
        {"upload HTTP 500",
         [](Fixture &f) {
             // The script is answered through its full path here because the reply needs a status
             // of its own, which a Raw reply carries as its third value.
             f.server.serve(f.server.scriptFolder() + QLatin1Char('/') + kUpScript, [](const StandInRequest &) {
                 return StandIn::Raw{"oops", "text/plain", 500};
             });
             f.server.upload(kUpScript, nullptr);
         }},
        {"unfiled page not framed", rawBody(kUnfiled, standInReply(kUnfiled, QString()).toUtf8())},
        // Huge and deep.
        {"catalogue of 20000 subjects",
         replyText(kCatalogue,
                   catalogueWith(
                       QStringLiteral("<pcs><csid>9</csid><logoimg>covers/x.jpg</logoimg></pcs>").repeated(20000)))},
        {"page of 12000 problems",
         replyText(kBook, standInReply(kBook, QStringLiteral("<item><verify>X</verify></item>").repeated(12000)))},
        {"catalogue nested 80000 deep", replyText(kCatalogue, catalogueWith(nested(80000)))},
        {"reply beyond the size bound",
         [](Fixture &f) {
             // Only the reply bound is lowered, to 204,800 bytes; the media bound keeps the
             // build's value. The padding below is 307,200 characters long, so the text is over
             // the bound before its wrapper is counted. The setting is static and has to be in
             // place before the reply is read.
             Platform::HttpClient::setMaxBytes(200 * 1024, BuildSettings::MediaMaxBytes);
             f.server.reply(kBook, standInReply(kBook, QStringLiteral("<pad>") + QString(300 * 1024, QLatin1Char('x')) +
                                                           QStringLiteral("</pad>")));
         }},
        {"400 missing covers",
         [](Fixture &f) {
             QStringList covers;
             // The names run from c0.jpg to c399.jpg and are all different, so no cover can be
             // answered from the result of an earlier one. They travel as one comma-separated
             // value.
             for (int i = 0; i < 400; ++i)
                 covers << QStringLiteral("covers/c%1.jpg").arg(i);
             f.server.reply(kCatalogue,
                            catalogueBases(f.server.origin() + QStringLiteral("/pictures/"),
                                           f.server.origin() + QLatin1Char('/'), covers.join(QLatin1Char(','))));
         }},
        // Paging that never ends.
        {"the same page for ever", replyText(kBook, bookPage().replace(QStringLiteral("<nextpage>0</nextpage>"),
                                                                       QStringLiteral("<nextpage>1</nextpage>")))},
        {"new problems on every page for ever",
         [](Fixture &f) {
             // A cap of five pages keeps the case short. It is a static member, so it applies to
             // the next download that starts, not to one object.
             Net_ListDownload::int_Max_Pages = 5;
             f.server.reply(kBook, [](const StandInRequest &r) {
                 // The page number comes from the request, so each answer brings a problem not
                 // seen before: page 3 gives id 93, code E3 and path pic/e3.jpg. If the pages were
                 // all alike, the download would stop at the first repeat and never reach the cap.
                 const QString page = Basic_Xml::FunText(Basic_Xml::FunParse(r.text, true), QStringLiteral("page"));
                 // The pupil's problems and one more on every page, and always a next page.
                 const QString more =
                     QStringLiteral("<item><id>9%1</id><path>pic/e%1.jpg</path><verify>E%1</verify></item>"
                                    "<nextpage>1</nextpage>")
                         .arg(page);
                 // The new item takes the place of the closing nextpage element and brings its own
                 // with the value 1, so the page keeps one nextpage and asks for more each time.
                 return bookPage().replace(QStringLiteral("<nextpage>0</nextpage>"), more);
             });
         }},
        // Numbers out of range.
        {"grade 57", replyText(kInfo, standInReply(kInfo, QStringLiteral("<nianji>57</nianji><updown>1</updown>")))},
        {"term 197", replyText(kInfo, standInReply(kInfo, QStringLiteral("<nianji>2</nianji><updown>197</updown>")))},
        {"user id smallest int",
         replyText(kSignIn, standInReply(kSignIn, QStringLiteral("<uid>-2147483648</uid><ssid>x</ssid><syn>1</syn>")))},
        {"user id 0",
         replyText(kSignIn, standInReply(kSignIn, QStringLiteral("<uid>0</uid><ssid>x</ssid><syn>1</syn>")))},
    };
}
} // namespace

// The class adds no slots and so needs no Q_OBJECT; what runs comes from Suite, and the cases are
// the one thing handed to it.
class TestHostileReplies : public Suite {
public:
    TestHostileReplies() : Suite(cases()) {}
};

QTEST_MAIN(TestHostileReplies)
#include "moc_HostileFixture.cpp"
