// A server that stops answering at each step of a session start, or answers a byte at a time
// so slowly that the reply never ends: the time limit, or the deadline, ends each request,
// and the session goes on or comes to rest (each case ends with the checks of
// HostileFixture.h).
#include "HostileFixture.h"

using namespace Hostile;

namespace {
QList<Case> cases()
{
    return {
        // Stalls at each step: the time limit ends each.
        {"sign-in never answers", stalled(kSignIn)},
        {"user information never answers", stalled(kInfo)},
        {"catalogue never answers", stalled(kCatalogue)},
        {"ids never answer", stalled(kIds)},
        {"wrong-book page never answers", stalled(kBook)},
        {"second page never answers",
         [](Fixture &f) {
             // Page 0 answers and asks for a next page; page 1 is held for good.
             f.server.reply(kBook, bookPage().replace(QStringLiteral("<nextpage>0</nextpage>"),
                                                      QStringLiteral("<nextpage>1</nextpage>")));
             f.server.hold(kBook);
             StandIn *server = &f.server;
             f.server.onRequest = [server](const StandInRequest &r) {
                 if (r.command == kBook && r.text.contains(QStringLiteral("<page>0</page>")))
                     QTimer::singleShot(0, [server, at = server->heldCount()] { server->release(at); });
             };
         }},
        {"unfiled page never answers", stalled(kUnfiled)},
        {"picture upload never answers",
         [](Fixture &f) { f.server.stallPath(f.server.scriptFolder() + QLatin1Char('/') + kUpScript); }},
        {"upload command never answers", stalled(kUpCmd)},
        {"picture download never answers",
         [](Fixture &f) {
             f.server.reply(kBook, bookPage(QStringLiteral("pic/slow.jpg")));
             f.server.stallPath(QStringLiteral("/pictures/pic/slow.jpg"));
         }},
        {"feedback never answers", stalled(kFeedback)},
        // Trickles: bytes keep coming, never fast enough to end the reply.
        {"sign-in trickles", trickled(kSignIn)},
        {"wrong-book page trickles", trickled(kBook)},
        {"feedback trickles", trickled(kFeedback)},
        {"picture upload trickles",
         [](Fixture &f) { trickled(f.server.scriptFolder() + QLatin1Char('/') + kUpScript)(f); }},
        {"picture download trickles",
         [](Fixture &f) {
             f.server.reply(kBook, bookPage(QStringLiteral("pic/slow.jpg")));
             f.server.serve(QStringLiteral("/pictures/pic/slow.jpg"), QByteArray(400, 'x'), "image/jpeg");
             trickled(QStringLiteral("/pictures/pic/slow.jpg"))(f);
         }},
    };
}
} // namespace

class TestHostileStalls : public Suite {
public:
    TestHostileStalls() : Suite(cases()) {}
};

QTEST_MAIN(TestHostileStalls)
#include "moc_HostileFixture.cpp"
