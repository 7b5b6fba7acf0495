// A hostile server's paths and addresses: paths that name something not ours in each place a
// path comes from (pages, upload replies, covers), one path for two problems, and picture
// and cover bases elsewhere (each case ends with the checks of HostileFixture.h).
#include "HostileFixture.h"

#include "Net/Net_DeleteExam.h"

using namespace Hostile;

namespace {
// Each entry pairs a row name with a script that takes the Fixture by reference. The port, the
// origin and the outer folder are therefore read when the script runs, not when TestHostilePaths
// builds this list in its constructor.
QList<Case> cases()
{
    return {
        // Paths that name something not ours, in each place a path comes from.
        {"book path with ..", bookPath(QStringLiteral("../victim.jpg"))},
        {"book path absolute", bookPath(QStringLiteral("<outer>/victim.jpg"))},
        {"book path with backslashes", bookPath(QStringLiteral("..\\victim.jpg"))},
        {"book path with a drive", bookPath(QStringLiteral("C:/victim.jpg"))},
        {"book path UNC", bookPath(QStringLiteral("//server/share/victim.jpg"))},
        {"book path percent form", bookPath(QStringLiteral("%2e%2e/victim.jpg"))},
        {"book path very long", bookPath(QString(3000, QLatin1Char('a')) + QStringLiteral(".jpg"))},
        {"book path through a link", bookPath(QStringLiteral("linked/victim.jpg"))},
        {"book path names the user file", bookPath(QStringLiteral("UserLister.xml"))},
        {"book path names a list file", bookPath(QStringLiteral("Cache/57/Grade5/AllListData0.xml"))},
        {"book path with NUL",
         [](Fixture &f) {
             QString page = bookPage();
             // A QString carries its own length, so the NUL sits in the middle of the path as an
             // ordinary character. The text to replace has to match bookPage() exactly, since
             // replace() changes nothing when it finds no match and the page would go out
             // unaltered.
             page.replace(QStringLiteral("pic/w1.jpg"), QStringLiteral("a") + QChar(0) + QStringLiteral("b.jpg"));
             f.server.reply(kBook, page);
         }},
        {"unfiled path names the device id", unfiledPath(QStringLiteral("App_EquipmentId.xml"))},
        {"unfiled path with ..", unfiledPath(QStringLiteral("pic/../../victim.jpg"))},
        {"upload path names the user file", uploadPath(QStringLiteral("UserLister.xml"))},
        {"upload path with ..", uploadPath(QStringLiteral("../victim.jpg"))},
        {"upload path percent form", uploadPath(QStringLiteral("%2e%2e/victim.jpg"))},
        {"upload path names the queue", uploadPath(QStringLiteral("Cache/57/Grade5/UnUpData.xml"))},
        {"cover path with ..", coverPath(QStringLiteral("../victim.jpg"))},
        {"cover path names the user file", coverPath(QStringLiteral("UserLister.xml"))},
        // One picture path for two problems.
        {"two captured problems uploaded to one path",
         [](Fixture &f) {
             f.addCaptured(QStringLiteral("Q2"), 106, QStringLiteral("upload/q1.jpg"));
             f.server.reply(kUpCmd, [](const StandInRequest &r) {
                 // One handler answers both uploads, so the id follows the question code in the
                 // request: Q2 gets 106, any other gets 105. A fixed id would make the two
                 // problems clash by id as well as by path.
                 const int id = r.text.contains(QStringLiteral("<verify>Q2</verify>")) ? 106 : 105;
                 return standInReply(kUpCmd, QStringLiteral("<id>%1</id><createdt>2026-12-29</createdt>").arg(id));
             });
         }},
        {"one of two problems sharing a picture deleted",
         [](Fixture &f) {
             // W3 reuses pic/w1.jpg, a path that bookPage() already names, so deleting W3 must not
             // be taken as leave to remove a picture still in use.
             f.str_BookItems = item(QStringLiteral("W3"), 107, QStringLiteral("pic/w1.jpg"));
             f.server.reply(kBook, bookPage(QString(), f.str_BookItems));
             f.fun_AfterStart = [](Fixture &) {
                 // Without this check the last one would also pass if W3 had never reached the
                 // list.
                 QVERIFY(Ass_ExamList::FunHas(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, QStringLiteral("W3")));
                 for (int id : Net_DeleteExam::FunDeleteOnDevice(true, {QStringLiteral("W3")}))
                     Net_DeleteExam::FunStart(id);
                 // Nothing waits for a reply between the deletion and this check, so the record
                 // has to leave the list at once, before the server has answered.
                 QVERIFY(!Ass_ExamList::FunHas(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, QStringLiteral("W3")));
             };
         }},
        // Addresses elsewhere.
        {"picture base file",
         [](Fixture &f) {
             f.server.reply(kCatalogue, catalogueBases(QStringLiteral("file://") + f.outer->path() + QLatin1Char('/'),
                                                       f.server.origin()));
             f.server.reply(kBook, bookPage(QStringLiteral("share/victim.jpg")));
         }},
        {"picture base ftp",
         [](Fixture &f) {
             f.server.reply(kCatalogue, catalogueBases(QStringLiteral("ftp://127.0.0.1/"), f.server.origin()));
             f.server.reply(kBook, bookPage(QStringLiteral("pic/new.jpg")));
         }},
        {"picture base with a user part",
         [](Fixture &f) {
             f.server.reply(kCatalogue,
                            catalogueBases(QStringLiteral("http://me@127.0.0.1:%1/pictures/").arg(f.server.port()),
                                           f.server.origin()));
             f.server.reply(kBook, bookPage(QStringLiteral("pic/new.jpg")));
         }},
        {"picture redirected to another host",
         [](Fixture &f) {
             static StandIn other;
             // The second server is static because the redirect handler below uses it after this
             // script has returned. Its port is zero until it starts, so a later run reuses it.
             if (!other.port())
                 other.start();
             other.serve(QStringLiteral("/evil.jpg"), pictureBytes("evil"), "image/jpeg");
             f.server.reply(kBook, bookPage(QStringLiteral("pic/new.jpg")));
             f.server.serve(QStringLiteral("/pictures/pic/new.jpg"), [](const StandInRequest &) {
                 // The target differs from the first server in both host name and port, and a real
                 // picture waits there, so following the redirect would bring content.
                 return StandIn::Raw{"moved", "text/plain", 302,
                                     (QStringLiteral("http://localhost:%1/evil.jpg").arg(other.port())).toUtf8()};
             });
         }},
        {"cover base a script",
         [](Fixture &f) {
             f.server.reply(kCatalogue, catalogueBases(f.server.origin() + QStringLiteral("/pictures/"),
                                                       QStringLiteral("javascript:")));
         }},
    };
}
} // namespace

class TestHostilePaths : public Suite {
public:
    TestHostilePaths() : Suite(cases()) {}
};

QTEST_MAIN(TestHostilePaths)
#include "moc_HostileFixture.cpp"
