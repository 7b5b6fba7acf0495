// The stand-in's state mode as its own process: each command leaves the state the server side
// implies and the replies after it are answered from that state, across a stand-in killed
// between two commands; what the real server refuses is refused with success 0 and a msg.
// The world is the default script's: pupil 57 (the first guest) with filed problems 501, 503,
// 504 and the unfiled 502; the account xiaoming (56) with an empty book.
#include "StateProcess.h"
#include "TestEnv.h"

#include "BuildSettings.h"
#include "Basic/Basic_Net.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Platform/Codec.h"
#include "Platform/Picture.h"
#include "Platform/Wav.h"

#include <QHostAddress>
#include <QImage>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// inner goes in as it is, so callers pass finished markup. Both values are given to one arg()
// call, which replaces them in a single pass; a "%1" inside a value is then not taken for a
// placeholder.
QString cmd(const QString &name, const QString &inner) { return QStringLiteral("<%1>%2</%1>").arg(name, inner); }
// The value is escaped here and nowhere else: "h<&>1" travels as "h&lt;&amp;&gt;1". Pass plain
// text, never text that is already escaped.
QString el(const QString &name, const QString &value)
{
    return QStringLiteral("<%1>%2</%1>").arg(name, Basic_XmlText::FunEscape(value));
}
QString text(const QDomElement &e, const QString &name) { return Basic_Xml::FunText(e, name); }
QString success(const QDomElement &reply) { return text(reply, QStringLiteral("success")); }
// FunReadReply throws on bytes it cannot read. A null element is returned instead, so the caller's
// comparison fails with its own message and no exception leaves the test.
QDomElement read(const QByteArray &framed)
{
    try {
        return Basic_Net::FunReadReply(framed);
    } catch (const std::exception &) {
        return {};
    }
}

// Returns encoded bytes, which a test keeps and later compares with what the server gives back.
// Different colours give different bytes, so a mix-up of two pictures shows.
QByteArray jpeg(const QColor &colour)
{
    QImage img(64, 48, QImage::Format_RGB32);
    img.fill(colour);
    return Platform::Picture::encodeJpeg(img);
}
} // namespace

class TestStandInState : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    // Declared after dir and therefore destroyed before it, so the folder with the database
    // outlasts the object that works on it.
    std::unique_ptr<StateProcess> server;

    // Signs in by name; the session, or "" when refused.
    QString signIn(const QString &name, const QString &password, const QString &device = QStringLiteral("dev-A"))
    {
        const QDomElement r = server->command(cmd(
            QStringLiteral("user.LGN_Guid"), el("username", name) + el("password", password) + el("mackey", device)));
        // A refusal has no session to give, so it becomes an empty string and tests only need
        // isEmpty().
        return success(r) == QLatin1String("1") ? text(r, QStringLiteral("ssid")) : QString();
    }
    // An empty name with autoreg 1 asks for a guest account. Each call can make another account,
    // so a test that needs one pupil calls this once and keeps the session.
    QString guest()
    {
        const QDomElement r = server->command(cmd(
            QStringLiteral("user.LGN_Reg"), QStringLiteral("<username></username><password></password><email></email>"
                                                           "<autoreg>1</autoreg><mackey>dev-A</mackey>")));
        return text(r, QStringLiteral("ssid"));
    }
    // Despite its name, the uid element carries the session, not the account number; the server
    // finds the pupil from it.
    QDomElement as(const QString &ssid, const QString &command, const QString &inner = QString())
    {
        return server->command(cmd(command, el("uid", ssid) + inner));
    }
    // Every page of a list download, the items in reply order.
    QList<QDomElement> list(const QString &ssid, bool filed)
    {
        QList<QDomElement> items;
        // The limit of 20 pages ends the loop even if nextpage never stops saying 1. At two items
        // a page that is room for 40, far more than a test files.
        for (int page = 0; page < 20; ++page) {
            const QDomElement r =
                as(ssid, filed ? QStringLiteral("user.CT_GTopics4Finished") : QStringLiteral("user.CT_GUTopics"),
                   el("page", QString::number(page)));
            items << Basic_Xml::FunChildren(r, QStringLiteral("item"));
            if (text(r, QStringLiteral("nextpage")) != QLatin1String("1"))
                break;
        }
        return items;
    }
    // Works on any elements with an id child; the tests use it for problems, units and documents
    // alike.
    static QStringList ids(const QList<QDomElement> &items)
    {
        QStringList out;
        for (const QDomElement &i : items)
            out << text(i, QStringLiteral("id"));
        return out;
    }
    // The first match counts. An id that is not in the list gives a null element.
    static QDomElement item(const QList<QDomElement> &items, const QString &id)
    {
        for (const QDomElement &i : items)
            if (text(i, QStringLiteral("id")) == id)
                return i;
        return {};
    }
    // Today's due list of the plan: id -> pass.
    QMap<QString, QString> due(const QString &ssid)
    {
        // A QMap, so the result can be compared with a literal map whatever the order of the
        // reply.
        QMap<QString, QString> out;
        for (const QDomElement &td :
             Basic_Xml::FunChildren(as(ssid, QStringLiteral("user.CT_G4Examples")), QStringLiteral("td")))
            out.insert(text(td, QStringLiteral("topicid")), text(td, QStringLiteral("pass")));
        return out;
    }
    bool restart(bool kill = true)
    {
        if (kill)
            server->kill();
        // Two items a page makes the three filed problems of pupil 57 span two pages, so list()
        // has to follow nextpage.
        return server->start({QStringLiteral("--page-size"), QStringLiteral("2")});
    }

private slots:
    void initTestCase() { TestEnv::initApp(); }
    // Each test and each data row gets a new folder, database and process, so accounts, sessions
    // and deletions never reach the next one.
    void init()
    {
        TestEnv::freshStorage();
        dir = std::make_unique<QTemporaryDir>();
        server = std::make_unique<StateProcess>(dir->filePath(QStringLiteral("standin.db")));
        QVERIFY(restart(false));
    }
    // Lets go of the process object before init() replaces the folder that holds its database.
    void cleanup() { server.reset(); }

    void signInAndItsRefusals_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("success");
        // Holds the uid for an accepted request and the msg for a refused one; empty means that
        // nothing beyond success is compared.
        QTest::addColumn<QString>("uidOrMsg");
        const QString dev = el("mackey", "dev-A");
        const auto guid = [&](const QString &name, const QString &password) {
            return cmd(QStringLiteral("user.LGN_Guid"), el("username", name) + el("password", password) + dev);
        };
        const QString guestPassword = QString::fromUtf8(BuildSettings::GuestPassword);
        QTest::newRow("account") << guid("xiaoming", "pw-1") << "1"
                                 << "56";
        QTest::newRow("wrong password") << guid("xiaoming", "pw-2") << "0"
                                        << "用户名或密码错误";
        QTest::newRow("password in another case") << guid("xiaoming", "PW-1") << "0"
                                                  << "用户名或密码错误";
        // The same msg as for a wrong password: the reply does not reveal whether the name exists.
        QTest::newRow("unknown name") << guid("nobody", "pw-1") << "0"
                                      << "用户名或密码错误";
        // A guest account has a name too and can be signed in to with the password from the build
        // settings; passwordChange() relies on this.
        QTest::newRow("the guest by name") << guid("guest57", guestPassword) << "1"
                                           << "57";
        QTest::newRow("QQ pupil by openid") << cmd("user.LGN_OpenidCk", el("openid", "standin-openid-58") + dev) << "1"
                                            << "58";
        QTest::newRow("unknown openid") << cmd("user.LGN_OpenidCk", el("openid", "x") + dev) << "0"
                                        << "账号不存在";
        QTest::newRow("taken name") << cmd("user.LGN_Reg", el("username", "xiaoming") + el("password", "p") + dev +
                                                               "<email></email><autoreg>0</autoreg>")
                                    << "0"
                                    << "用户已存在";
        QTest::newRow("name check, taken") << cmd("user.LGN_UnameCk", el("username", "xiaoming")) << "0"
                                           << "用户已存在";
        QTest::newRow("name check, free") << cmd("user.LGN_UnameCk", el("username", "小红")) << "1"
                                          << "";
        QTest::newRow("unknown session") << cmd("user.CT_GHP", el("uid", "made-up")) << "0"
                                         << "登录已失效，请重新登录";
        QTest::newRow("QQ code") << cmd("user.LGN_GetSession", el("code", "QQ-STANDIN-CODE") + el("type", "1")) << "1"
                                 << "";
        // The same code as in the row above with another type: a code counts only for the service
        // it was issued for.
        QTest::newRow("QQ code as a Weibo one")
            << cmd("user.LGN_GetSession", el("code", "QQ-STANDIN-CODE") + el("type", "2")) << "0"
            << "授权失败，请重新登录";
    }
    void signInAndItsRefusals()
    {
        QFETCH(QString, request);
        QFETCH(QString, success);
        QFETCH(QString, uidOrMsg);
        const QDomElement r = server->command(request);
        // The leading colons are needed: QFETCH declares a local variable called success, which
        // hides the helper function of the same name.
        QCOMPARE(::success(r), success);
        if (success == QLatin1String("0"))
            QCOMPARE(text(r, QStringLiteral("msg")), uidOrMsg);
        else if (!uidOrMsg.isEmpty())
            QCOMPARE(text(r, QStringLiteral("uid")), uidOrMsg);
    }

    // The first guest is the world's pupil with its book; the next one a new, empty account;
    // an account registered by name signs in with its password and nothing else.
    void registrationsMakeAccounts()
    {
        const QString log = dir->filePath(QStringLiteral("standin.log"));
        server->kill();
        QVERIFY(server->start({QStringLiteral("--log"), log}));
        // The order matters: the first guest registration gets the existing pupil 57, the second a
        // new account.
        const QString first = guest();
        const QString second = guest();
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        QCOMPARE(ids(list(first, true)), QStringList({"501", "503", "504"}));
        QCOMPARE(ids(list(first, false)), QStringList({"502"}));
        QVERIFY(list(second, true).isEmpty());
        // passupd is 1 as long as the guest still has the initial password; passwordChange() shows
        // it at 0 afterwards.
        QCOMPARE(text(as(first, QStringLiteral("user.LGN_GetUInfo")), QStringLiteral("passupd")), QStringLiteral("1"));
        // The password holds markup characters, so it only survives if it is escaped on the way
        // out and unescaped on arrival.
        const QDomElement named = server->command(cmd(
            QStringLiteral("user.LGN_Reg"), el("username", "小红") + el("password", "h<&>1") + el("mackey", "dev-A") +
                                                QStringLiteral("<email></email><autoreg>0</autoreg>")));
        QCOMPARE(success(named), QStringLiteral("1"));
        QVERIFY(!signIn(QStringLiteral("小红"), QStringLiteral("h<&>1")).isEmpty());
        // "h" is what would be left of the password if it were cut at the first markup character;
        // signing in with it must fail.
        QVERIFY(signIn(QStringLiteral("小红"), QStringLiteral("h")).isEmpty());
        // No password is in the database as it was typed.
        QByteArray all;
        // SQLite may keep recent writes in the -wal file beside the database while the process is
        // running, so both are searched. Either one may be absent, hence the open() check.
        for (const QString &end : {QString(), QStringLiteral("-wal")}) {
            QFile f(server->database() + end);
            if (f.open(QIODevice::ReadOnly))
                all += f.readAll();
        }
        // A check on the search itself: the account name has to be found, otherwise the missing
        // passwords below would prove nothing.
        QVERIFY(all.contains("xiaoming"));
        QVERIFY(!all.contains("pw-1") && !all.contains("h<&>1") && !all.contains(BuildSettings::GuestPassword));
        // Nor in the request log, which has the sign-ins.
        QFile written(log);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray logged = written.readAll();
        // The same for the log: it has to hold the registration before the absence of its password
        // means anything.
        QVERIFY(logged.contains("<username>小红</username>"));
        // The log would hold the password in its escaped form, so that is searched for, along with
        // any password element that begins with h.
        QVERIFY2(!logged.contains("h&lt;&amp;&gt;1") && !logged.contains("<password>h"), logged.constData());
    }

    // A captured problem and its filing with an answer picture and a voice clip: the next list
    // download brings it with its answer, script and clip addresses, in front of the latest,
    // and the addresses serve what was uploaded (the clip as the sound it holds).
    void filingComesBackWithItsAnswer()
    {
        const QString ssid = guest();
        // Two colours, so that a problem picture served in place of the answer picture is noticed
        // by its bytes.
        const QByteArray problem = jpeg(Qt::yellow), answer = jpeg(Qt::green);
        const QDomElement pic =
            server->upload(QStringLiteral("ct_uploadimgpyp.php"), {{"uid", "57"}, {"imgexistflag", "1"}}, problem);
        QCOMPARE(success(pic), QStringLiteral("1"));
        // The picture goes first, because this command names it by the imgid that the upload
        // returned.
        const QDomElement made =
            as(ssid, QStringLiteral("user.CT_UplTopic4Undeal"),
               QStringLiteral("<item>") + el("imgid", text(pic, "imgid")) + el("width", "640") +
                   el("imgdeal", "b:1,2,3,4") + el("dcrbtxt", "") + el("course", "2") + el("bb", "0") +
                   el("dyid", "0") + el("verify", "20261229120000777") + QStringLiteral("</item>"));
        const QString id = text(made, QStringLiteral("id"));
        QVERIFY(!id.isEmpty());
        // Paired with the filed list further down, where the new problem comes last: the two
        // downloads run in opposite directions.
        QCOMPARE(ids(list(ssid, false)), QStringList({id, "502"})); // the newest unfiled first
        const QDomElement shot =
            server->upload(QStringLiteral("ct_uploadimg4explain.php"), {{"uid", "57"}, {"imgexistflag", "1"}}, answer);
        // 4410 samples at 44100 a second are a tenth of a second, enough for a real clip and still
        // quick to send.
        std::vector<short> samples(4410, 1200);
        const QByteArray wav = Platform::Wav::mono16(samples, 44100);
        const QDomElement voice = server->upload(QStringLiteral("ct_uploadwma2mp3.php"),
                                                 {{"uid", "57"}, {"wma2mp3", "1"}}, Platform::Codec::zlibCompress(wav));
        QCOMPARE(success(voice), QStringLiteral("1"));
        const QString answers = QStringLiteral(",") + text(shot, "imgpath"); // an empty first entry keeps its place
        // Filing takes the problem out of the unfiled list and into the filed one in a single
        // command. The values below hold the separators used by the app, such as |, # and commas,
        // and must come back unchanged.
        QCOMPARE(success(as(ssid, QStringLiteral("user.CT_EOneUndealTopic"),
                            el("id", id) + el("bb", "12") + el("course", "2") + el("dyid", "302") +
                                el("handwrite", "") + el("imgpath", answers) + el("mp3path", text(voice, "mp3path")) +
                                el("rsnids", "1-11,12") + el("video", "sanswer:0,1|over:900#sound:0#width:1136") +
                                el("formula", "0,s:7,-1,|0,f:1,-1,|0,s:8,-1,"))),
                 QStringLiteral("1"));

        const QList<QDomElement> filed = list(ssid, true);
        QCOMPARE(ids(filed), QStringList({"501", "503", "504", id})); // the app puts the last one in front
        const QDomElement e = item(filed, id);
        QCOMPARE(text(e, "formula"), QStringLiteral("0,s:7,-1,|0,f:1,-1,|0,s:8,-1,"));
        QCOMPARE(text(e, "video"), QStringLiteral("sanswer:0,1|over:900#sound:0#width:1136"));
        QCOMPARE(text(e, "imgpath"), answers);
        QCOMPARE(text(e, "rsnids"), QStringLiteral("1-11,12"));
        QCOMPARE(text(e, "dyid"), QStringLiteral("302"));
        QCOMPARE(text(e, "imgdeal"), QStringLiteral("b:1,2,3,4"));
        QCOMPARE(ids(list(ssid, false)), QStringList({"502"}));
        // The ids run newest first, the reverse of the filed download: id, 504, 503, 501.
        QCOMPARE(text(as(ssid, QStringLiteral("user.CT_GTids")), "tids"), id + QStringLiteral(",504,503,501"));
        // The bases of the catalogue serve the problem, the answer picture and the clip.
        const QDomElement ghp = as(ssid, QStringLiteral("user.CT_GHP"));
        const QString origin = server->origin();
        // The catalogue gives absolute bases while get() takes a path on the server, so the origin
        // is cut off the front before the file's own path is added.
        const auto at = [&](const QString &base, const QString &path) {
            return server->get(text(ghp, base).mid(origin.size()) + path);
        };
        // Compared byte for byte: a picture that was encoded again on the server would fail even
        // if it looked the same.
        QCOMPARE(at(QStringLiteral("ais"), text(e, "path")).body, problem);
        QCOMPARE(at(QStringLiteral("ais"), text(shot, "imgpath")).body, answer);
        QCOMPARE(at(QStringLiteral("ams"), text(e, "mp3path")).body, wav);
        // The filing's book is in the catalogue now, with the unit it was filed in.
        bool held = false;
        // Course, book and unit have to match within one group; finding them spread over several
        // groups does not count.
        for (const QDomElement &g : Basic_Xml::FunChildren(ghp, QStringLiteral("group")))
            held = held || (text(g, "course") == QLatin1String("2") && text(g, "bb") == QLatin1String("12") &&
                            ids(Basic_Xml::FunChildren(g, QStringLiteral("dy"))).contains(QStringLiteral("302")));
        QVERIFY(held);
    }

    // A delete stays deleted, across a restart too, and a delete sent again finds it done;
    // another pupil's problem and an unknown one are refused.
    void deleteStaysDeleted()
    {
        const QString ssid = guest();
        const QString other = signIn(QStringLiteral("xiaoming"), QStringLiteral("pw-1"));
        // Taken before the delete, since the list no longer gives the path afterwards.
        const QString picture = text(item(list(ssid, true), QStringLiteral("501")), QStringLiteral("path"));
        // Shows that the address is right while the problem exists, so the 404 below can only come
        // from the delete.
        QCOMPARE(server->get(QStringLiteral("/pictures/") + picture).status, 200);
        QCOMPARE(success(as(other, QStringLiteral("user.CT_DelTopic"), el("topicid", "501"))), QStringLiteral("0"));
        QCOMPARE(success(as(ssid, QStringLiteral("user.CT_DelTopic"), el("topicid", "999"))), QStringLiteral("0"));
        QCOMPARE(success(as(ssid, QStringLiteral("user.CT_DelTopic"), el("topicid", "501"))), QStringLiteral("1"));
        // The repeated delete succeeds while the unknown 999 is refused, so the server has to
        // remember what was deleted and not just miss it.
        QCOMPARE(success(as(ssid, QStringLiteral("user.CT_DelTopic"), el("topicid", "501"))), QStringLiteral("1"));
        QCOMPARE(server->get(QStringLiteral("/pictures/") + picture).status, 404);
        QVERIFY(restart());
        // The session from before the restart is used again: it has to survive along with the
        // delete.
        QCOMPARE(ids(list(ssid, true)), QStringList({"503", "504"}));
        QVERIFY(!text(as(ssid, QStringLiteral("user.CT_GTids")), "tids").contains(QStringLiteral("501")));
        // A deleted problem cannot come back by being filed once more.
        QCOMPARE(success(as(ssid, QStringLiteral("user.CT_EOneUndealTopic"), el("id", "501"))), QStringLiteral("0"));
    }

    // Reports change the counts the lists give and today's plan; an example's report its pass.
    void reportChangesTheCounts()
    {
        const QString ssid = guest();
        // sys 0 reports one of the pupil's own problems, sys 1 an example of the plan. The id
        // spaces are separate, so the same number may mean two things.
        const auto report = [&](const QString &topic, const QString &sys, const QString &pass) {
            return as(ssid, QStringLiteral("user.CT_U4Process"),
                      QStringLiteral("<item>") + el("topicid", topic) + el("sys", sys) + el("pass", pass) +
                          el("imgpath", "") + el("handwrite", "") + el("formula", "0,s:60,-1,") + el("usedtime", "0") +
                          QStringLiteral("</item>"));
        };
        // The starting point for what follows: 503 is still open today, 504 already passed.
        QCOMPARE(due(ssid), (QMap<QString, QString>{{"503", "0"}, {"504", "1"}}));
        QDomElement r = report(QStringLiteral("503"), QStringLiteral("0"), QStringLiteral("0"));
        QCOMPARE(text(r, "rst3"), QStringLiteral("0"));
        QDomElement e = item(list(ssid, true), QStringLiteral("503"));
        // Three one-digit counts joined into one string: docnt 2, wrongcnt 2, daytimes 0. The
        // failed report raised the first two and left the third alone.
        QCOMPARE(text(e, "docnt") + text(e, "wrongcnt") + text(e, "daytimes"), QStringLiteral("220"));
        r = report(QStringLiteral("503"), QStringLiteral("0"), QStringLiteral("1"));
        // rst3 1 and daytimes 1, joined: the first pass raises both.
        QCOMPARE(text(r, "rst3") + text(r, "daytimes"), QStringLiteral("11"));
        e = item(list(ssid, true), QStringLiteral("503"));
        // docnt 3, wrongcnt still 2, rst3 1, daytimes 1: the pass counts as an attempt but not as
        // a mistake.
        QCOMPARE(text(e, "docnt") + text(e, "wrongcnt") + text(e, "rst3") + text(e, "daytimes"),
                 QStringLiteral("3211"));
        QCOMPARE(due(ssid).value(QStringLiteral("503")), QStringLiteral("1"));
        // An example of the plan keeps the pupil's pass.
        QCOMPARE(success(report(QStringLiteral("952"), QStringLiteral("1"), QStringLiteral("1"))), QStringLiteral("1"));
        const QDomElement plan = as(ssid, QStringLiteral("user.CT_G4Examples"));
        for (const QDomElement &dy : Basic_Xml::FunChildren(plan, QStringLiteral("dy")))
            for (const QDomElement &t : Basic_Xml::FunChildren(dy, QStringLiteral("topic")))
                QCOMPARE(text(t, "pass"), QStringLiteral("1"));
        QCOMPARE(success(report(QStringLiteral("999"), QStringLiteral("0"), QStringLiteral("1"))), QStringLiteral("0"));
        // pass is either 0 or 1; a 2 is refused and not rounded to one of them.
        QCOMPARE(success(report(QStringLiteral("503"), QStringLiteral("0"), QStringLiteral("2"))), QStringLiteral("0"));
        const QString other = signIn(QStringLiteral("xiaoming"), QStringLiteral("pw-1"));
        QCOMPARE(success(as(other, QStringLiteral("user.CT_U4Process"),
                            QStringLiteral("<item><topicid>503</topicid><sys>0</sys><pass>1</pass></item>"))),
                 QStringLiteral("0"));
    }

    // The grade and term, the editions and a question each come back from the state they
    // left; a stand-in killed between two commands loses neither, and the sessions it gave
    // out still hold.
    void killedBetweenTwoCommandsLosesNeither()
    {
        const QString ssid = guest();
        // The whole profile is sent each time, including the fields left empty. Grade 4 and term 2
        // are the two values read back after the restarts.
        const QString profile = el("nianji", "4") + el("updown", "2") + el("nickname", "小明") + el("age", "0") +
                                el("tel", "") + el("email", "") + el("birthday", "") + el("sex", "2");
        const QDomElement changed = as(ssid, QStringLiteral("user.UINFO_UpdUinfo"), profile);
        QCOMPARE(success(changed), QStringLiteral("1"));
        QVERIFY(Basic_Xml::FunHas(changed, QStringLiteral("pcs"))); // the catalogue of the new grade
        // replace() changes a string in place, so it works on a copy of the const profile. Grade
        // 12 is refused, and the 4 read back later shows that it left no trace.
        QCOMPARE(success(as(ssid, QStringLiteral("user.UINFO_UpdUinfo"),
                            QString(profile).replace("<nianji>4", "<nianji>12"))),
                 QStringLiteral("0"));
        // One pcs element for each subject. The third value is a pair joined by a bar and must
        // come back as one string.
        QCOMPARE(success(as(ssid, QStringLiteral("user.CT_UpdPbb"),
                            QStringLiteral("<pcs><csid>1</csid><bb>12</bb></pcs><pcs><csid>2</csid><bb>13</bb></pcs>"
                                           "<pcs><csid>3</csid><bb>15|30</bb></pcs>"))),
                 QStringLiteral("1"));
        // The first kill falls between the editions and the question, the second right after the
        // question, so each change has to be on disk by the time its reply is sent.
        QVERIFY(restart());
        QCOMPARE(success(as(ssid, QStringLiteral("user.FB_Ask"), el("ask", "能加化学吗？"))), QStringLiteral("1"));
        QVERIFY(restart());
        const QDomElement info = as(ssid, QStringLiteral("user.LGN_GetUInfo"));
        // Grade 4 and term 2, joined. ssid is still the one from before both restarts.
        QCOMPARE(text(info, "nianji") + text(info, "updown"), QStringLiteral("42"));
        QStringList choices;
        for (const QDomElement &pcs :
             Basic_Xml::FunChildren(as(ssid, QStringLiteral("user.CT_GHP")), QStringLiteral("pcs")))
            choices << text(pcs, "bb");
        QCOMPARE(choices, QStringList({"12", "13", "15|30"}));
        const QList<QDomElement> feedback =
            Basic_Xml::FunChildren(as(ssid, QStringLiteral("user.FB_Get")), QStringLiteral("item"));
        QVERIFY(!feedback.isEmpty());
        // The newest question comes first in the reply.
        QCOMPARE(text(feedback.first(), "ask"), QStringLiteral("能加化学吗？"));
        // An edition the subject does not offer is refused whole.
        QCOMPARE(success(as(ssid, QStringLiteral("user.CT_UpdPbb"),
                            QStringLiteral("<pcs><csid>1</csid><bb>0</bb></pcs><pcs><csid>2</csid><bb>15</bb></pcs>"))),
                 QStringLiteral("0"));
        // The first subject still reads 12, so its entry was not applied on the way to the
        // refusal.
        QCOMPARE(
            text(Basic_Xml::FunChildren(as(ssid, QStringLiteral("user.CT_GHP")), QStringLiteral("pcs")).first(), "bb"),
            QStringLiteral("12"));
    }

    // Pages of two: the filed problems in the order of their filing, a later page's after an
    // earlier one's.
    void listsComeInPages()
    {
        const QString ssid = guest();
        QDomElement page = as(ssid, QStringLiteral("user.CT_GTopics4Finished"), el("page", "0"));
        // Three filed problems at two a page: 501 and 503 with nextpage 1, then 504 with nextpage
        // 0.
        QCOMPARE(ids(Basic_Xml::FunChildren(page, QStringLiteral("item"))), QStringList({"501", "503"}));
        QCOMPARE(text(page, "nextpage"), QStringLiteral("1"));
        page = as(ssid, QStringLiteral("user.CT_GTopics4Finished"), el("page", "1"));
        QCOMPARE(ids(Basic_Xml::FunChildren(page, QStringLiteral("item"))), QStringList({"504"}));
        QCOMPARE(text(page, "nextpage"), QStringLiteral("0"));
        // A negative page is refused, not treated as the first one.
        QCOMPARE(success(as(ssid, QStringLiteral("user.CT_GTopics4Finished"), el("page", "-1"))), QStringLiteral("0"));
    }

    // An account last used on another device asks first; after the forced sign-in this device
    // is the account's; once a device has synced, the next one takes the whole book.
    void anotherDeviceIsAskedFirst()
    {
        // Each call is a full sign-in and may itself change which device the account belongs to,
        // so the order of the checks below is part of the test.
        const auto syn = [&](const QString &device) {
            return text(
                server->command(cmd(QStringLiteral("user.LGN_Guid"),
                                    el("username", "xiaoming") + el("password", "pw-1") + el("mackey", device))),
                QStringLiteral("syn"));
        };
        // The first sign-in binds the account to A and the second finds it there, 2 both times. B
        // then gets 0 and does not become the account's device by asking.
        QCOMPARE(syn(QStringLiteral("A")), QStringLiteral("2"));
        QCOMPARE(syn(QStringLiteral("A")), QStringLiteral("2"));
        QCOMPARE(syn(QStringLiteral("B")), QStringLiteral("0"));
        // Here uid is the account number 56 and not a session: B was only asked, so it has no
        // session to work with yet.
        QCOMPARE(success(server->command(
                     QStringLiteral("<user.LGN_Force><uid>56</uid><mackey>B</mackey></user.LGN_Force>"))),
                 QStringLiteral("1"));
        QCOMPARE(syn(QStringLiteral("B")), QStringLiteral("2"));
        // The roles have changed: A is now the other device and is asked in its turn.
        QCOMPARE(syn(QStringLiteral("A")), QStringLiteral("0"));
        // B is already the account's device, so this sign-in moves nothing; it only supplies the
        // session for the next command.
        const QString ssid = signIn(QStringLiteral("xiaoming"), QStringLiteral("pw-1"), QStringLiteral("B"));
        QCOMPARE(success(as(ssid, QStringLiteral("user.UINFO_UpdSyn"), el("syn", "1"))), QStringLiteral("1"));
        // A would have got 0 as before; because B has synced, it gets 1 instead.
        QCOMPARE(syn(QStringLiteral("A")), QStringLiteral("1"));
    }

    // A pupil's own unit comes first in its book and its own reason under its group, for that
    // pupil alone.
    void ownUnitsAndReasons()
    {
        const QString ssid = guest();
        const QString other = signIn(QStringLiteral("xiaoming"), QStringLiteral("pw-1"));
        // The name contains angle brackets and must come back exactly as typed, so it has to be
        // escaped in the request and again in the reply.
        const QDomElement unit = as(ssid, QStringLiteral("user.CT_AddDy"),
                                    el("course", "2") + el("bb", "12") + el("dyname", "我的单元 <1>"));
        const QString dyid = text(unit, QStringLiteral("dyid"));
        QVERIFY(Basic_Xml::FunHas(unit, QStringLiteral("reason")));
        // Added to unit 301, which belongs to the catalogue and is shared, so the checks below can
        // tell whether the reason stays with its pupil.
        const QDomElement reason = as(ssid, QStringLiteral("user.CT_AddDyRsn"),
                                      el("dyid", "301") + el("parent", "2") + el("reason", "抄错了"));
        QCOMPARE(success(reason), QStringLiteral("1"));
        const auto unitsOf = [&](const QString &s) {
            return Basic_Xml::FunChildren(as(s, QStringLiteral("user.CT_GDy"), el("course", "2") + el("bb", "12")),
                                          QStringLiteral("dy"));
        };
        const QList<QDomElement> mine = unitsOf(ssid);
        QCOMPARE(ids(mine), QStringList({dyid, "301", "302"}));
        QCOMPARE(text(mine.first(), "name"), QStringLiteral("我的单元 <1>"));
        // mine.at(1) is unit 301, as the pupil's own unit stands in front of it. Only the group
        // with prtid 2 is read, the one the reason was added to.
        QStringList names;
        for (const QDomElement &g : Basic_Xml::FunChildren(mine.at(1), QStringLiteral("reason")))
            if (text(g, "prtid") == QLatin1String("2"))
                for (const QDomElement &rsn : Basic_Xml::FunChildren(g, QStringLiteral("rsn")))
                    names << text(rsn, "rsnid") + QLatin1Char(':') + text(rsn, "rsnname");
        // The two reasons of the catalogue come first and the pupil's own last, under the id that
        // the reply to CT_AddDyRsn gave.
        QCOMPARE(names, QStringList({"21:粗心大意", "22:审题不清", text(reason, "rsnids") + ":抄错了"}));
        QCOMPARE(ids(unitsOf(other)), QStringList({"301", "302"}));
        // text() on the root joins the text of the entire reply, so the reason would be found in
        // any unit or group.
        QVERIFY(
            !as(other, QStringLiteral("user.CT_GDy"), el("course", "2") + el("bb", "12")).text().contains("抄错了"));
        // dyid is the unit the first pupil made; nobody else can add to it. The command after this
        // one names a book that does not exist and is refused as well.
        QCOMPARE(success(as(other, QStringLiteral("user.CT_AddDyRsn"),
                            el("dyid", dyid) + el("parent", "1") + el("reason", "x"))),
                 QStringLiteral("0"));
        QCOMPARE(
            success(as(ssid, QStringLiteral("user.CT_AddDy"), el("course", "2") + el("bb", "99") + el("dyname", "x"))),
            QStringLiteral("0"));
    }

    // A document of the pupil's own problems is made, served and first in the history; a
    // document of another pupil's problem is refused.
    void printDocuments()
    {
        const QString ssid = guest();
        // A plain address, not a command: uid is the account number here. The comment is
        // percent-encoded because its & would otherwise end the parameter and cut the text short.
        const StateProcess::Got got =
            server->get(QStringLiteral("/zpkra_v2/api4vek_v13/toctdoc.php?uid=57&topicids=501,503&tbl=0&comments=") +
                        QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("复习 & 练习"))));
        const QDomElement doc = read(got.body);
        QCOMPARE(success(doc), QStringLiteral("1"));
        const QString uri = text(doc, QStringLiteral("uri"));
        QVERIFY(uri.startsWith(server->origin()));
        // The document's address is absolute, so the origin is cut off before it is fetched again.
        const QString page = QString::fromUtf8(server->get(uri.mid(server->origin().size())).body);
        // The & has to arrive in the page as &amp;, which shows that the comment is escaped for
        // HTML; the picture path shows that the chosen problem is in it.
        QVERIFY2(page.contains(QStringLiteral("复习 &amp; 练习")) && page.contains(QStringLiteral("upload/p503.jpg")),
                 qPrintable(page));
        const QList<QDomElement> history =
            Basic_Xml::FunChildren(as(ssid, QStringLiteral("user.CT_GetPrintDoc")), QStringLiteral("item"));
        // Document 41 is already in the history of the starting state, so the new one has to be
        // placed before it.
        QCOMPARE(ids(history), QStringList({text(doc, "id"), "41"}));
        QCOMPARE(text(history.first(), "comments"), QStringLiteral("复习 & 练习"));
        // Problem 501 belongs to pupil 57, so pupil 56 cannot have it printed.
        const QDomElement refused = read(
            server->get(QStringLiteral("/zpkra_v2/api4vek_v13/toctdoc.php?uid=56&topicids=501&tbl=0&comments=x")).body);
        QCOMPARE(success(refused), QStringLiteral("0"));
    }

    // The password change needs the old password; afterwards only the new one signs in.
    void passwordChange()
    {
        const QString ssid = guest();
        const QString initial = QString::fromUtf8(BuildSettings::GuestPassword);
        // The wrong old password goes first: the change after it still accepts the initial one, so
        // the refused try altered nothing.
        QCOMPARE(
            success(as(ssid, QStringLiteral("user.UINFO_UpdPsw"), el("password_old", "x") + el("password_new", "n1"))),
            QStringLiteral("0"));
        QCOMPARE(success(as(ssid, QStringLiteral("user.UINFO_UpdPsw"),
                            el("password_old", initial) + el("password_new", "n1"))),
                 QStringLiteral("1"));
        // The old password has to stop working as well; a change that merely added the new one
        // would pass the next check but not this.
        QVERIFY(signIn(QStringLiteral("guest57"), initial).isEmpty());
        const QString again = signIn(QStringLiteral("guest57"), QStringLiteral("n1"));
        QVERIFY(!again.isEmpty());
        QCOMPARE(text(as(again, QStringLiteral("user.LGN_GetUInfo")), QStringLiteral("passupd")), QStringLiteral("0"));
    }

    // Files come only from the stand-in's own store: a path that steps out is refused.
    void servedPathsStayInside_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::newRow("a problem picture") << "/pictures/upload/p503.jpg" << 200;
        QTest::newRow("a cover") << "/covers/sx-rj.jpg" << 200;
        QTest::newRow("unknown") << "/pictures/upload/p999.jpg" << 404;
        // If followed, this path would lead back to the very picture that the first row serves
        // with 200. It is refused for the step itself, wherever it ends.
        QTest::newRow("a step up") << "/pictures/../pictures/upload/p503.jpg" << 403;
        // The same path with its dots as %2e, so the check has to look at the path after decoding.
        QTest::newRow("an encoded step up") << "/pictures/%2e%2e/pictures/upload/p503.jpg" << 403;
        QTest::newRow("a back slash") << "/pictures\\upload\\p503.jpg" << 403;
    }
    void servedPathsStayInside()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        // Sent as written: the client would otherwise fold the steps away itself.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, QUrl(server->origin()).port());
        QVERIFY(socket.waitForConnected(5000));
        // Joined with + and not with arg(), so the %2e in a path reaches the server untouched.
        socket.write("GET " + path.toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        QByteArray answer;
        // readAll() returns only what is new, so each poll appends it to answer; the comma then
        // leaves the test for the blank line that ends the headers as the condition.
        QTRY_VERIFY((answer += socket.readAll(), answer.contains("\r\n\r\n")));
        // Only the start of the status line is compared, since the wording after the number does
        // not matter.
        QVERIFY2(answer.startsWith("HTTP/1.1 " + QByteArray::number(status)), answer.left(40).constData());
    }
};

QTEST_MAIN(TestStandInState)
#include "tst_standinstate.moc"
