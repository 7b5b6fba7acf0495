// Success forms other than 1 and 0 (none, -1, an unknown number, a word) in each command of
// the session start before the list downloads: the sign-in, the user information, the
// catalogue, the recent ids and the feedback list
// (each case ends with the checks of HostileFixture.h).
#include "HostileFixture.h"

using namespace Hostile;

namespace {
QList<Case> cases()
{
    return successCases({
        {"sign-in",
         [](Fixture &f, const QString &s) {
             f.server.reply(
                 kSignIn,
                 withSuccess(standInReply(kSignIn,
                                          QStringLiteral(
                                              "<uid>57</uid><ssid>hs-57</ssid><firstlogin>0</firstlogin><syn>1</syn>")),
                             s));
         }},
        {"user information",
         [](Fixture &f, const QString &s) {
             f.server.reply(
                 kInfo, withSuccess(standInReply(kInfo, QStringLiteral("<nianji>2</nianji><updown>1</updown>")), s));
         }},
        {"catalogue",
         [](Fixture &f, const QString &s) {
             f.server.reply(kCatalogue, withSuccess(catalogueBases(f.server.origin() + QStringLiteral("/pictures/"),
                                                                   f.server.origin() + QLatin1Char('/')),
                                                    s));
         }},
        {"recent ids",
         [](Fixture &f, const QString &s) {
             f.server.reply(kIds, withSuccess(standInReply(kIds, QStringLiteral("<tids>101,102</tids>")), s));
         }},
        {"feedback list",
         [](Fixture &f, const QString &s) {
             f.server.reply(kFeedback, withSuccess(standInReply(kFeedback, QStringLiteral("<dt>2026-12-29</dt>")), s));
         }},
    });
}
} // namespace

class TestHostileSuccess : public Suite {
public:
    TestHostileSuccess() : Suite(cases()) {}
};

QTEST_MAIN(TestHostileSuccess)
#include "moc_HostileFixture.cpp"
