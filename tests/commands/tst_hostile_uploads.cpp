// Success forms other than 1 and 0 (none, -1, an unknown number, a word) in the list pages and
// the uploads of a session start: the wrong-book and unanalysed pages, the picture upload's
// reply, the problem upload and the filing upload
// (each case ends with the checks of HostileFixture.h).
#include "HostileFixture.h"

using namespace Hostile;

namespace {
QList<Case> cases()
{
    return successCases({
        {"wrong-book page", [](Fixture &f, const QString &s) { f.server.reply(kBook, withSuccess(bookPage(), s)); }},
        {"unanalysed page",
         [](Fixture &f, const QString &s) { f.server.reply(kUnfiled, withSuccess(unfiledPage(), s)); }},
        {"picture upload",
         [](Fixture &f, const QString &s) {
             f.server.upload(kUpScript, [s](const StandInRequest &) {
                 return withSuccess(standInReply(QStringLiteral("upload"),
                                                 QStringLiteral("<imgid>77</imgid><imgpath>upload/q1.jpg</imgpath>")),
                                    s);
             });
         }},
        {"problem upload",
         [](Fixture &f, const QString &s) {
             f.server.reply(
                 kUpCmd,
                 withSuccess(standInReply(kUpCmd, QStringLiteral("<id>105</id><createdt>2026-12-29</createdt>")), s));
         }},
        {"filing upload",
         [](Fixture &f, const QString &s) { f.server.reply(kFiling, withSuccess(standInReply(kFiling), s)); }},
    });
}
} // namespace

class TestHostileUploads : public Suite {
public:
    TestHostileUploads() : Suite(cases()) {}
};

QTEST_MAIN(TestHostileUploads)
#include "moc_HostileFixture.cpp"
