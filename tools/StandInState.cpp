/*
 * Answers a pupil app's commands, uploads and file requests out of one SQLite database. The
 * constructor ties command names and upload scripts to member functions, and open() must succeed
 * before a request comes, since the handlers work on db. A command is parsed into a Call, and
 * run() then opens a transaction, turns the session into an account id where one is needed, calls
 * the handler and wraps the XML it returns. Handlers end early by throwing Refusal, whose text
 * goes to the app, and a throw rolls everything back. GETs outside the script folder skip run():
 * handleRequest() looks them up in the database first.
 */
#include "StandInState.h"

#include "StandInWorld.h"
#include "BuildSettings.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <zlib.h>

namespace {
using Fault = StandInWorld::Fault;

// Only the value is escaped; the name goes out as it is, so it has to be a plain element name.
// Nested elements must be joined by hand around the results, because markup passed as a value
// would come out as text.
QString el(const QString &name, const QString &value)
{
    return QLatin1Char('<') + name + QLatin1Char('>') + Basic_XmlText::FunEscape(value) + QStringLiteral("</") + name +
           QLatin1Char('>');
}
QString el(const QString &name, qint64 value) { return el(name, QString::number(value)); }

// Local time of the machine, the same clock today() reads, so a time stamp and a day written
// together agree.
QString now(const char *format) { return QDateTime::currentDateTime().toString(QString::fromLatin1(format)); }

// The kind of a picture by its first bytes: JPEG, PNG or GIF, or nothing.
QString pictureKind(const QByteArray &bytes)
{
    // These are the start-of-image marker and the first byte of the marker that follows it, so
    // both JFIF and Exif files match.
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("jpg");
    // The full eight-byte PNG signature. Its line-ending bytes mean that a file damaged by a
    // text-mode transfer no longer matches.
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return QStringLiteral("png");
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return QStringLiteral("gif");
    // An empty kind is the sign for "not a picture"; callers test for it before they build a path
    // or store anything.
    return QString();
}

QByteArray pictureType(const QString &kind)
{
    // Whatever is neither png nor gif becomes JPEG, the empty kind too, so pictureKind() must have
    // been checked first.
    return kind == QLatin1String("png") ? "image/png" : kind == QLatin1String("gif") ? "image/gif" : "image/jpeg";
}

// A zlib stream inflated, at most max bytes; empty when it is not one.
QByteArray inflate(const QByteArray &in, qsizetype max)
{
    // Zeroed allocator fields make zlib use its own memory functions. inflateInit expects the zlib
    // header, so raw deflate data or a gzip file ends in an error and an empty result.
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return {};
    QByteArray out;
    char buf[65536];
    // zlib takes a non-const pointer here but only reads the input; the cast avoids a copy of the
    // upload.
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
    z.avail_in = static_cast<uInt>(in.size());
    int rc = Z_OK;
    // The whole input is given at once and not refilled. If the stream is cut short, a later call
    // can make no progress and returns an error code, which ends the loop without Z_STREAM_END.
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef *>(buf);
        z.avail_out = sizeof buf;
        // The global scope is needed: inside this function the plain name finds the function
        // itself and hides zlib's.
        rc = ::inflate(&z, Z_NO_FLUSH);
        // Only the filled part of the buffer counts: with 65000 bytes still available, 536 were
        // written.
        out.append(buf, static_cast<qsizetype>(sizeof buf - z.avail_out));
        // Tested after each buffer, so memory goes past max by at most 64 KiB however far the
        // stream would expand. Overwriting rc also turns down a stream whose last buffer both
        // finishes it and crosses the limit.
        if (out.size() > max)
            rc = Z_MEM_ERROR;
    }
    // Runs for a finished, a broken and an oversized stream alike, as the loop has no return
    // inside; zlib's state would leak otherwise.
    inflateEnd(&z);
    // Partial output is dropped: the caller gets the complete data or nothing.
    return rc == Z_STREAM_END ? out : QByteArray();
}

// A path this server may answer from: below the root, without a step up or aside.
bool servable(const QString &path)
{
    // Stored paths are compared as exact text, so a path has to start at the root and have one
    // plain spelling; doubled slashes and backslashes are refused instead of being normalised.
    if (!path.startsWith(QLatin1Char('/')) || path.contains(QLatin1String("//")) || path.contains(QLatin1Char('\\')))
        return false;
    for (const QChar c : path)
        if (c.unicode() < 0x20)
            return false;
    // Whole steps are compared, not substrings: "/a/../b" has the step ".." and is refused, while
    // "/a..b" passes.
    for (const QString &step : path.split(QLatin1Char('/')))
        if (step == QLatin1String("..") || step == QLatin1String("."))
            return false;
    return true;
}

// An edition choice: "0", an edition, or an edition with its books.
const QRegularExpression kChoice(QStringLiteral("^(0|[1-9][0-9]{0,8}(\\|[1-9][0-9]{0,8}(-[1-9][0-9]{0,8})*)?)$"));
} // namespace

// Both readers look in the parsed request. An upload's root stays empty, so upload handlers take
// their values from the request's query and body instead.
QString StandInState::Call::text(const QString &element) const { return Basic_Xml::FunText(root, element); }
int StandInState::Call::number(const QString &element) const { return Basic_Xml::FunInt(root, element); }

// Qt keeps connections in a process-wide table by name. The random part gives each instance its
// own entry, so two in one process don't replace each other's connection.
StandInState::StandInState(QObject *parent)
    : StandIn(parent), str_Connection(QStringLiteral("standin-state-") + QUuid::createUuid().toString())
{
    // Commands marked false work without a session, as they come before or during a sign-in. Their
    // c.uid stays 0, so a handler that needs an account has to find it from the request itself.
    command(QStringLiteral("user.Vs_GetVs"), &StandInState::version, false);
    command(QStringLiteral("user.LGN_Reg"), &StandInState::registration, false);
    command(QStringLiteral("user.LGN_CKANDROID"), &StandInState::channel);
    command(QStringLiteral("user.LGN_UnameCk"), &StandInState::nameCheck, false);
    command(QStringLiteral("user.LGN_Guid"), &StandInState::signIn, false);
    command(QStringLiteral("user.LGN_OpenidCk"), &StandInState::openIdSignIn, false);
    command(QStringLiteral("user.LGN_GetSession"), &StandInState::otherSession, false);
    command(QStringLiteral("user.LGN_SessionCk"), &StandInState::otherSignIn, false);
    command(QStringLiteral("user.LGN_Force"), &StandInState::forcedSignIn, false);
    command(QStringLiteral("user.LGN_GetUInfo"), &StandInState::profile);
    command(QStringLiteral("user.UINFO_UpdUinfo"), &StandInState::profileChange);
    command(QStringLiteral("user.UINFO_UpdPsw"), &StandInState::passwordChange);
    command(QStringLiteral("user.UINFO_UpdSyn"), &StandInState::sync);
    command(QStringLiteral("user.CT_UpdPbb"), &StandInState::editions);
    command(QStringLiteral("user.CT_GHP"), &StandInState::sessionStart);
    command(QStringLiteral("user.CT_GTids"), &StandInState::recentIds);
    command(QStringLiteral("user.CT_GTopics4Finished"), &StandInState::filedList);
    command(QStringLiteral("user.CT_GUTopics"), &StandInState::unfiledList);
    command(QStringLiteral("user.CT_UplTopic4Undeal"), &StandInState::newProblem);
    command(QStringLiteral("user.CT_EOneUndealTopic"), &StandInState::filing);
    command(QStringLiteral("user.CT_DelTopic"), &StandInState::deletion);
    command(QStringLiteral("user.CT_U4Process"), &StandInState::report);
    command(QStringLiteral("user.CT_GDy"), &StandInState::units);
    command(QStringLiteral("user.CT_AddDy"), &StandInState::newUnit);
    command(QStringLiteral("user.CT_AddDyRsn"), &StandInState::newReason);
    command(QStringLiteral("user.CT_G4Examples"), &StandInState::plan);
    command(QStringLiteral("user.PRS_XML"), &StandInState::visit);
    command(QStringLiteral("user.FB_Get"), &StandInState::feedbackList);
    command(QStringLiteral("user.FB_Ask"), &StandInState::feedbackAsk);
    command(QStringLiteral("user.FB_UpdRead"), &StandInState::feedbackRead);
    command(QStringLiteral("user.CT_GetPrintDoc"), &StandInState::printHistory);
    // Uploads are found by script name and not by command name, and they reach the handler without
    // having been parsed.
    rawUpload(QStringLiteral("ct_uploadimgpyp.php"), &StandInState::pictureUpload);
    rawUpload(QStringLiteral("ct_uploadimgpypedit.php"), &StandInState::editedPicture);
    rawUpload(QStringLiteral("ct_uploadimg4explain.php"), &StandInState::answerPicture);
    rawUpload(QStringLiteral("ct_uploadwma2mp3.php"), &StandInState::voiceClip);
    rawUpload(QStringLiteral("toctdoc.php"), &StandInState::printDocument);
}

StandInState::~StandInState()
{
    db.close();
    // The member has to let go of the connection before removeDatabase(); Qt warns that the
    // connection is still in use when a handle to it is left.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(str_Connection);
}

bool StandInState::open(const QString &file, QString *error)
{
    // Must be asked before the database is opened, because SQLite creates a missing file and the
    // answer would then always be that it exists.
    const bool fresh = !QFileInfo::exists(file);
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), str_Connection);
    db.setDatabaseName(file);
    if (!db.isValid() || !db.open()) {
        if (error)
            *error = QStringLiteral("cannot open ") + file + QStringLiteral(": ") + db.lastError().text();
        return false;
    }
    // A commit is on the disk before the reply goes: a killed stand-in keeps every answered
    // command.
    for (const char *pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", "PRAGMA busy_timeout=5000"}) {
        // In WAL mode it is synchronous=FULL that syncs the log at each commit. The busy timeout
        // is in milliseconds, so a lock held by another connection is waited for up to five
        // seconds before the statement fails.
        QSqlQuery q(db);
        if (!q.exec(QString::fromLatin1(pragma))) {
            if (error)
                *error = q.lastError().text();
            return false;
        }
    }
    if (fresh && !StandInWorld::make(db, error)) {
        // Half a world is no world: the next start makes it again.
        db.close();
        // WAL mode keeps two side files next to the database. They are removed with it after the
        // close; if the main file stayed, the next start would take it for an existing world and
        // not build one.
        for (const char *end : {"", "-wal", "-shm"})
            QFile::remove(file + QString::fromLatin1(end));
        return false;
    }
    // Runs for new and existing files alike. A file without the meta table, without the schema row
    // or with another schema number is refused; nothing is converted.
    QSqlQuery schema(db);
    if (!schema.exec(QStringLiteral("SELECT value FROM meta WHERE key='schema'")) || !schema.next() ||
        schema.value(0).toInt() != StandInWorld::kSchema) {
        if (error)
            *error = file + QStringLiteral(" is not a state database of this stand-in (delete it to start afresh)");
        return false;
    }
    for (const StandInWorld::Page &page : StandInWorld::pages())
        serve(page.path, page.body, page.type);
    return true;
}

// The name serves three times: as the key the request is matched by, as the root element of the
// reply and as the label in the log.
void StandInState::command(const QString &name, Handler handler, bool needsSession)
{
    // Name, handler and flag are captured by value, since the lambda is kept and called long after
    // this method has returned.
    reply(name, [this, name, handler, needsSession](const StandInRequest &r) {
        Call call{r, {}, 0};
        try {
            call.root = Basic_Xml::FunParse(r.text, true);
        } catch (const std::exception &) {
            // Text that can't be parsed is answered here, before a transaction is opened. The
            // closing 0 is the same failure mark that run() gives its refusals.
            return standInReply(name, el(QStringLiteral("msg"), QStringLiteral("请求无法读取")), 0);
        }
        return run(name, handler, call, needsSession);
    });
}

void StandInState::rawUpload(const QString &script, Handler handler)
{
    // The print document's reply has a root of its own; the uploads answer as "upload".
    const QString root = script == QLatin1String("toctdoc.php") ? QStringLiteral("toctdoc") : QStringLiteral("upload");
    // The body may be a picture or a sound, so it is not parsed. No session is asked for either:
    // these requests carry a numeric account id in the query, which uploader() and printDocument()
    // look up.
    upload(script, [this, root, handler](const StandInRequest &r) {
        Call call{r, {}, 0};
        return run(root, handler, call, false);
    });
}

// The one place where handlers meet the transaction. A handler's writes, counters and new sessions
// included, are kept together or not at all, so handlers can refuse halfway without cleaning up
// after themselves.
QString StandInState::run(const QString &root, Handler handler, Call &call, bool needsSession)
{
    // Without a transaction the handler isn't called, as its writes could not be undone as a
    // whole.
    if (!db.transaction())
        return standInReply(root, el(QStringLiteral("msg"), QStringLiteral("服务器忙，请稍候再试")), 0);
    try {
        if (needsSession) {
            // The element is called uid but holds the session id, the ssid given out at sign-in.
            // From here on c.uid is the numeric account id.
            call.uid = sessionPupil(call.text(QStringLiteral("uid")));
            if (call.uid == 0)
                throw Refusal{QStringLiteral("登录已失效，请重新登录")};
        }
        // The reply's content is built completely before the commit, so an error while building it
        // still undoes the writes.
        const QString inner = (this->*handler)(call);
        // The commit comes before the success reply. A commit that fails becomes a Fault and ends
        // in the general error message, so the app isn't told that something was saved when it was
        // not.
        if (!db.commit())
            throw Fault{db.lastError().text()};
        return standInReply(root, inner);
    } catch (const Refusal &refusal) {
        // Undoes what was written before the refusal: when editions() has stored two choices and
        // turns down the third, none of the three is kept.
        db.rollback();
        return standInReply(root, el(QStringLiteral("msg"), refusal.msg), 0);
    } catch (const Fault &fault) {
        // The database's own error text goes to the log only; the caller gets the general message
        // at the end of the method.
        db.rollback();
        qWarning("cuotiben-standin: %s failed: %s", qPrintable(root), qPrintable(fault.what));
    } catch (const std::exception &e) {
        db.rollback();
        qWarning("cuotiben-standin: %s failed: %s", qPrintable(root), e.what());
    }
    return standInReply(root, el(QStringLiteral("msg"), QStringLiteral("服务器出错")), 0);
}

// Values are bound to the question marks in their order. Text from a request belongs in values and
// is not joined into the statement.
QSqlQuery StandInState::sql(const QString &statement, const QVariantList &values)
{
    return StandInWorld::exec(db, statement, values);
}

// The first column of the first row. With no row the result is an invalid QVariant: isValid()
// therefore serves as an existence test, and toInt() gives 0, which callers read as "no account".
QVariant StandInState::one(const QString &statement, const QVariantList &values)
{
    QSqlQuery q = sql(statement, values);
    return q.next() ? q.value(0) : QVariant();
}

QString StandInState::meta(const QString &key)
{
    // A missing key reads as an empty string and raises no error.
    return one(QStringLiteral("SELECT value FROM meta WHERE key=?"), {key}).toString();
}

// Hands out increasing numbers for each counter name: the first call inserts 1000 and returns it,
// the next returns 1001. Inside run() the increase and the read share a transaction; after a
// rollback the same number comes again.
qint64 StandInState::next(const QString &counter)
{
    sql(QStringLiteral("INSERT INTO counters VALUES(?, 1000) ON CONFLICT(name) DO UPDATE SET value=value+1"),
        {counter});
    return one(QStringLiteral("SELECT value FROM counters WHERE name=?"), {counter}).toLongLong();
}

// Days are stored as ISO text, so comparing them as strings in SQL also compares them by date.
QDate StandInState::today() { return QDate::currentDate(); }

// Returns 0 for an empty or unknown session id, which run() turns into the message that the
// sign-in has expired.
int StandInState::sessionPupil(const QString &ssid)
{
    if (ssid.isEmpty())
        return 0;
    return one(QStringLiteral("SELECT uid FROM sessions WHERE ssid=?"), {ssid}).toInt();
}

QString StandInState::newSession(int uid)
{
    // Four 32-bit words from the system's generator are 128 bits, written as 32 hex digits.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    const QString ssid = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex());
    // Earlier sessions of the same account are left in place, so a new sign-in doesn't end them
    // here.
    sql(QStringLiteral("INSERT INTO sessions VALUES(?,?)"), {ssid, uid});
    return ssid;
}

// The guard for handlers that are given a problem id: returns the id or throws. A missing, a
// deleted and another pupil's problem get the same refusal.
int StandInState::ownProblem(const Call &c, int id)
{
    // A missing row reads as owner 0 and would match a Call without an account, hence the separate
    // test for uid 0.
    if (one(QStringLiteral("SELECT uid FROM problems WHERE id=? AND deleted=0"), {id}).toInt() != c.uid || c.uid == 0)
        throw Refusal{QStringLiteral("题目不存在")};
    return id;
}

QString StandInState::storeFile(const QString &path, int owner, const QByteArray &bytes, const QByteArray &type)
{
    // Replaces the row when the path is already there; editedPicture() relies on this to put new
    // bytes under an old path.
    sql(QStringLiteral("INSERT OR REPLACE INTO files VALUES(?,?,?,?)"),
        {path, owner, QString::fromLatin1(type), bytes});
    return path;
}

// ---- accounts

QString StandInState::version(Call &)
{
    return el(QStringLiteral("version"), meta(QStringLiteral("version"))) +
           el(QStringLiteral("url"), meta(QStringLiteral("update")));
}

// Creates an account, or claims the prepared guest, and signs it in at once by returning a new
// session. Feedback rows with uid 0 are the template for the greeting; they are copied only when
// the account has no feedback yet, so a guest that already has some doesn't get them twice.
QString StandInState::registration(Call &c)
{
    const QString device = c.text(QStringLiteral("mackey"));
    int uid = 0;
    QString name;
    if (c.text(QStringLiteral("autoreg")) == QLatin1String("1")) {
        // The world's guest, with its book, goes to the first guest registration; every later
        // one is a new guest, named by the server, with the initial guest password.
        uid = one(QStringLiteral("SELECT uid FROM accounts WHERE guest=1 AND claimed=0 ORDER BY uid LIMIT 1")).toInt();
        if (uid != 0) {
            // Marked as claimed in the same transaction that picked it, so a second registration
            // can't be given the same guest.
            sql(QStringLiteral("UPDATE accounts SET claimed=1, device=?, synced=0 WHERE uid=?"), {device, uid});
            name = one(QStringLiteral("SELECT username FROM accounts WHERE uid=?"), {uid}).toString();
        } else {
            const QByteArray salt = StandInWorld::newSalt();
            QSqlQuery q =
                sql(QStringLiteral("INSERT INTO accounts(salt, hash, guest, firstlogin, passupd, device)"
                                   " VALUES(?,?,1,1,1,?)"),
                    {salt, StandInWorld::hash(QString::fromUtf8(BuildSettings::GuestPassword), salt), device});
            uid = q.lastInsertId().toInt();
            // The row goes in without a name because the name is made from its id: account 57
            // becomes guest57.
            name = QStringLiteral("guest") + QString::number(uid);
            // Somebody may have registered that very name, so an x is added until it is free:
            // guest57x, then guest57xx.
            while (one(QStringLiteral("SELECT 1 FROM accounts WHERE username=?"), {name}).isValid())
                name += QLatin1Char('x');
            sql(QStringLiteral("UPDATE accounts SET username=?, nickname=? WHERE uid=?"), {name, name, uid});
        }
    } else {
        name = c.text(QStringLiteral("username"));
        const QString password = c.text(QStringLiteral("password"));
        // Trimmed only for this test; the name is compared and stored with its spaces.
        if (name.trimmed().isEmpty())
            throw Refusal{QStringLiteral("用户名不能为空")};
        // Counted in UTF-16 units, so a Chinese character of the basic plane counts as one and a
        // letter does too.
        if (name.size() > 15)
            throw Refusal{QStringLiteral("用户名太长")};
        if (password.isEmpty())
            throw Refusal{QStringLiteral("用户密码不能为空")};
        if (one(QStringLiteral("SELECT 1 FROM accounts WHERE username=?"), {name}).isValid())
            throw Refusal{QStringLiteral("用户已存在")};
        // The password is stored as a hash with a salt of its own, so two accounts with the same
        // password don't share a hash.
        const QByteArray salt = StandInWorld::newSalt();
        QSqlQuery q =
            sql(QStringLiteral("INSERT INTO accounts(username, salt, hash, nickname, device) VALUES(?,?,?,?,?)"),
                {name, salt, StandInWorld::hash(password, salt), name, device});
        uid = q.lastInsertId().toInt();
    }
    // A new account has the service's greeting among its feedback answers.
    if (!one(QStringLiteral("SELECT 1 FROM feedback WHERE uid=?"), {uid}).isValid())
        sql(QStringLiteral("INSERT INTO feedback(uid, ask, askdt, answer, replydt, read, seq)"
                           " SELECT ?, ask, askdt, answer, replydt, read, seq FROM feedback WHERE uid=0"),
            {uid});
    return el(QStringLiteral("uid"), uid) + el(QStringLiteral("ssid"), newSession(uid)) +
           el(QStringLiteral("username"), name);
}

QString StandInState::channel(Call &c)
{
    sql(QStringLiteral("UPDATE accounts SET channel=? WHERE uid=?"), {c.number(QStringLiteral("flag")), c.uid});
    // An empty inner text still makes a successful reply; only a throw makes run() send a failure.
    return QString();
}

// Nothing is reserved here. The name may be taken before the registration arrives, so
// registration() tests it again.
QString StandInState::nameCheck(Call &c)
{
    const QString name = c.text(QStringLiteral("username"));
    if (name.trimmed().isEmpty())
        throw Refusal{QStringLiteral("用户名不能为空")};
    if (one(QStringLiteral("SELECT 1 FROM accounts WHERE username=?"), {name}).isValid())
        throw Refusal{QStringLiteral("用户已存在")};
    return QString();
}

// A sign-in that went through: a new session, and whether the account was last used on
// another device. Unsynced there, the pupil is asked first (syn 0) and the device stays the
// other one until the forced sign-in; synced there, this device takes the whole book (an
// account sign-in's syn 1); else the pupil goes on (an account sign-in's 2, the other
// sign-ins' 1).
QString StandInState::signedIn(int uid, const QString &device, const QString &command)
{
    QSqlQuery q = sql(QStringLiteral("SELECT device, synced, firstlogin, username FROM accounts WHERE uid=?"), {uid});
    if (!q.next())
        throw Refusal{QStringLiteral("账号不存在")};
    const QString last = q.value(0).toString();
    const bool accountSignIn = command == QLatin1String("user.LGN_Guid");
    // The default covers an empty device and the same device. With "A" stored and "B" signing in,
    // the synced flag decides instead: set gives 1, not set gives 0.
    QString syn = accountSignIn ? QStringLiteral("2") : QStringLiteral("1");
    if (!last.isEmpty() && last != device)
        syn = q.value(1).toInt() == 1 ? QStringLiteral("1") : QStringLiteral("0");
    // Taking over clears synced, because from now on this device may hold changes it hasn't sent.
    // With syn 0 neither column changes, so the same question comes up at the next sign-in until
    // forcedSignIn() moves the device.
    if (syn != QLatin1String("0"))
        sql(QStringLiteral("UPDATE accounts SET device=?, synced=0 WHERE uid=?"), {device, uid});
    QString out = el(QStringLiteral("uid"), uid);
    if (command == QLatin1String("user.LGN_SessionCk"))
        out += el(QStringLiteral("username"), q.value(3).toString());
    // A session is issued for syn 0 as well, so the app can go on with it once the pupil has
    // decided.
    return out + el(QStringLiteral("ssid"), newSession(uid)) + el(QStringLiteral("firstlogin"), q.value(2).toInt()) +
           el(QStringLiteral("syn"), syn);
}

QString StandInState::signIn(Call &c)
{
    QSqlQuery q = sql(QStringLiteral("SELECT uid, salt, hash FROM accounts WHERE username=?"),
                      {c.text(QStringLiteral("username"))});
    // An unknown name and a wrong password get the same message.
    if (!q.next() ||
        !StandInWorld::matches(c.text(QStringLiteral("password")), q.value(1).toByteArray(), q.value(2).toByteArray()))
        throw Refusal{QStringLiteral("用户名或密码错误")};
    return signedIn(q.value(0).toInt(), c.text(QStringLiteral("mackey")), QStringLiteral("user.LGN_Guid"));
}

QString StandInState::openIdSignIn(Call &c)
{
    const QString openid = c.text(QStringLiteral("openid"));
    // An empty openid doesn't reach the query, where it could match an account whose openid column
    // is empty.
    const int uid =
        openid.isEmpty() ? 0 : one(QStringLiteral("SELECT uid FROM accounts WHERE openid=?"), {openid}).toInt();
    if (uid == 0)
        throw Refusal{QStringLiteral("账号不存在")};
    return signedIn(uid, c.text(QStringLiteral("mackey")), QStringLiteral("user.LGN_OpenidCk"));
}

// First half of the sign-in through another service: a code and its type are exchanged for an
// openid and a session that stands for it. No account needs to exist yet.
QString StandInState::otherSession(Call &c)
{
    const QString openid = one(QStringLiteral("SELECT openid FROM sign_codes WHERE code=? AND type=?"),
                               {c.text(QStringLiteral("code")), c.number(QStringLiteral("type"))})
                               .toString();
    if (openid.isEmpty())
        throw Refusal{QStringLiteral("授权失败，请重新登录")};
    // This id lives in other_sessions and not in sessions, so run() doesn't accept it. It is good
    // only for otherSignIn(), which reads it from the ssid element.
    const QString session = QUuid::createUuid().toString(QUuid::WithoutBraces);
    sql(QStringLiteral("INSERT INTO other_sessions VALUES(?,?)"), {session, openid});
    return el(QStringLiteral("session"), session) + el(QStringLiteral("openid"), openid);
}

QString StandInState::otherSignIn(Call &c)
{
    // Goes from the session to its openid and on to the account. An unknown session and an openid
    // without an account both give 0 and the same refusal.
    const int uid = one(QStringLiteral("SELECT a.uid FROM other_sessions s JOIN accounts a ON a.openid=s.openid"
                                       " WHERE s.session=?"),
                        {c.text(QStringLiteral("ssid"))})
                        .toInt();
    if (uid == 0)
        throw Refusal{QStringLiteral("授权已失效，请重新登录")};
    return signedIn(uid, c.text(QStringLiteral("mackey")), QStringLiteral("user.LGN_SessionCk"));
}

QString StandInState::forcedSignIn(Call &c)
{
    const int uid = c.number(QStringLiteral("uid"));
    if (uid <= 0 || !one(QStringLiteral("SELECT 1 FROM accounts WHERE uid=?"), {uid}).isValid())
        throw Refusal{QStringLiteral("账号不存在")};
    // Does what signedIn() left undone with syn 0: records the new device and clears synced. No
    // session is made here, since signedIn() has already returned one.
    sql(QStringLiteral("UPDATE accounts SET device=?, synced=0 WHERE uid=?"), {c.text(QStringLiteral("mackey")), uid});
    return QString();
}

QString StandInState::profile(Call &c)
{
    QSqlQuery q = sql(QStringLiteral("SELECT nickname, sex, age, tel, email, birthday, nianji, updown, passupd"
                                     " FROM accounts WHERE uid=?"),
                      {c.uid});
    if (!q.next())
        throw Refusal{QStringLiteral("账号不存在")};
    QString out;
    // The names in the loop and the columns of the SELECT run in parallel, matched by position
    // only. A field added to one has to be added at the same place in the other.
    int i = 0;
    for (const char *name : {"nickname", "sex", "age", "tel", "email", "birthday", "nianji", "updown", "passupd"})
        out += el(QString::fromLatin1(name), q.value(i++).toString());
    return out;
}

QString StandInState::profileChange(Call &c)
{
    const QString grade = c.text(QStringLiteral("nianji")), term = c.text(QStringLiteral("updown"));
    // Grades 0 to 11 and terms 1 or 2. The text is tested, not the converted number, so an empty
    // or malformed element is refused instead of passing as 0.
    static const QRegularExpression grades(QStringLiteral("^([0-9]|1[01])$")), terms(QStringLiteral("^[12]$"));
    if (!grades.match(grade).hasMatch() || !terms.match(term).hasMatch())
        throw Refusal{QStringLiteral("年级或学期不正确")};
    // Saving the profile also ends the first login: signedIn() reports firstlogin, which is 0 from
    // here on.
    sql(QStringLiteral("UPDATE accounts SET nianji=?, updown=?, nickname=?, age=?, tel=?, email=?, birthday=?, sex=?,"
                       " firstlogin=0 WHERE uid=?"),
        {grade.toInt(), term.toInt(), c.text(QStringLiteral("nickname")), c.number(QStringLiteral("age")),
         c.text(QStringLiteral("tel")), c.text(QStringLiteral("email")), c.text(QStringLiteral("birthday")),
         c.number(QStringLiteral("sex")), c.uid});
    return catalogue(c.uid);
}

QString StandInState::passwordChange(Call &c)
{
    QSqlQuery q = sql(QStringLiteral("SELECT salt, hash FROM accounts WHERE uid=?"), {c.uid});
    // An account without a stored hash has no old password to compare with, so it gets a message
    // of its own.
    if (!q.next() || q.value(1).isNull())
        throw Refusal{QStringLiteral("此账号没有密码")};
    if (!StandInWorld::matches(c.text(QStringLiteral("password_old")), q.value(0).toByteArray(),
                               q.value(1).toByteArray()))
        throw Refusal{QStringLiteral("原密码错误")};
    const QString password = c.text(QStringLiteral("password_new"));
    if (password.isEmpty())
        throw Refusal{QStringLiteral("新密码不能为空")};
    const QByteArray salt = StandInWorld::newSalt();
    // Clears passupd, which registration() sets for a guest made with the initial password and
    // which profile() reports.
    sql(QStringLiteral("UPDATE accounts SET salt=?, hash=?, passupd=0 WHERE uid=?"),
        {salt, StandInWorld::hash(password, salt), c.uid});
    return QString();
}

// A value other than 1 succeeds and changes nothing. The flag set here is read by signedIn() and
// cleared as soon as a device takes over.
QString StandInState::sync(Call &c)
{
    // The device has sent everything: another device that signs in next takes the whole book.
    if (c.text(QStringLiteral("syn")) == QLatin1String("1"))
        sql(QStringLiteral("UPDATE accounts SET synced=1 WHERE uid=?"), {c.uid});
    return QString();
}

// ---- the catalogue

bool StandInState::offered(int course, int edition)
{
    // The list is comma-separated, and an entry may carry books after a bar: "3|12-14,5" offers
    // the editions 3 and 5. An unknown subject has an empty list and offers nothing.
    const QString allbb = one(QStringLiteral("SELECT allbb FROM subjects WHERE id=?"), {course}).toString();
    for (const QString &entry : allbb.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (entry.section(QLatin1Char('|'), 0, 0).toInt() == edition)
            return true;
    return false;
}

QString StandInState::reasonGroups(int uid, int unit)
{
    QString out;
    // The groups query stays open while one reasons query runs for each of its rows; separate
    // query objects on one connection allow that.
    QSqlQuery groups = sql(QStringLiteral("SELECT id, name FROM reason_groups WHERE unit=? ORDER BY ord"), {unit});
    while (groups.next()) {
        out += QStringLiteral("<reason>") + el(QStringLiteral("prtid"), groups.value(0).toInt()) +
               el(QStringLiteral("prtname"), groups.value(1).toString());
        // Owner 0 marks shared reasons. The comparison sorts as 0 or 1, so the shared ones come
        // first and the pupil's own after them.
        QSqlQuery reasons = sql(QStringLiteral("SELECT id, name FROM reasons WHERE unit=? AND grp=? AND owner IN (0, ?)"
                                               " ORDER BY owner<>0, ord"),
                                {unit, groups.value(0), uid});
        while (reasons.next())
            out += QStringLiteral("<rsn>") + el(QStringLiteral("rsnid"), reasons.value(0).toInt()) +
                   el(QStringLiteral("rsnname"), reasons.value(1).toString()) + QStringLiteral("</rsn>");
        out += QStringLiteral("</reason>");
    }
    return out;
}

QString StandInState::unitTree(int uid, int unit)
{
    return QStringLiteral("<dy>") + el(QStringLiteral("id"), unit) +
           el(QStringLiteral("name"), one(QStringLiteral("SELECT name FROM units WHERE id=?"), {unit}).toString()) +
           reasonGroups(uid, unit) + QStringLiteral("</dy>");
}

// The units of a book: the pupil's own first, the newest in front, then the world's.
QString StandInState::book(int uid, int course, int edition)
{
    QString out;
    // The test owner=0 is 0 for the pupil's own units, which puts them first. Their order numbers
    // are negative and falling, see newUnit(), so the newest comes first.
    QSqlQuery q = sql(QStringLiteral("SELECT id FROM units WHERE course=? AND edition=? AND owner IN (0, ?)"
                                     " ORDER BY owner=0, ord"),
                      {course, edition, uid});
    while (q.next())
        out += unitTree(uid, q.value(0).toInt());
    return out;
}

// The catalogue body: the edition table, the subjects with the pupil's choices, and the books
// of the chosen editions and of the editions the pupil has filed problems in.
QString StandInState::catalogue(int uid)
{
    // Built anew from the database for sessionStart() and profileChange(). The order of the parts
    // is fixed: editions, subjects, then one group for each book.
    QString out;
    QSqlQuery editions = sql(QStringLiteral("SELECT id, name FROM editions ORDER BY ord"));
    while (editions.next())
        out += QStringLiteral("<bbi>") + el(QStringLiteral("id"), editions.value(0).toInt()) +
               el(QStringLiteral("bb"), editions.value(1).toString()) + QStringLiteral("</bbi>");
    // The pupil's id is tested in the join and not in the WHERE, so a subject without a choice
    // still appears, with the choice "0".
    QSqlQuery subjects =
        sql(QStringLiteral("SELECT s.id, s.name, COALESCE(c.bb, '0'), s.allbb, s.logoimg FROM subjects s"
                           " LEFT JOIN choices c ON c.course=s.id AND c.uid=? ORDER BY s.ord"),
            {uid});
    while (subjects.next())
        out += QStringLiteral("<pcs>") + el(QStringLiteral("csid"), subjects.value(0).toInt()) +
               el(QStringLiteral("csname"), subjects.value(1).toString()) +
               el(QStringLiteral("bb"), subjects.value(2).toString()) +
               el(QStringLiteral("allbb"), subjects.value(3).toString()) +
               el(QStringLiteral("logoimg"), subjects.value(4).toString()) + QStringLiteral("</pcs>");
    QList<QPair<int, int>> books;
    QSqlQuery chosen = sql(QStringLiteral("SELECT c.course, c.bb FROM choices c JOIN subjects s ON s.id=c.course"
                                          " WHERE c.uid=? ORDER BY s.ord"),
                           {uid});
    while (chosen.next()) {
        // Only the part before the bar names the edition: "12|3-4" gives 12. A choice of "0" gives
        // 0, which means no book for this subject.
        const int edition = chosen.value(1).toString().section(QLatin1Char('|'), 0, 0).toInt();
        if (edition != 0)
            books.append({chosen.value(0).toInt(), edition});
    }
    // Adds the books of editions that are no longer chosen but still hold filed problems, so that
    // the units and reasons of those problems stay known to the app. The editions join serves only
    // the order.
    QSqlQuery filed = sql(QStringLiteral("SELECT DISTINCT p.course, p.edition FROM problems p JOIN subjects s ON"
                                         " s.id=p.course LEFT JOIN editions e ON e.id=p.edition WHERE p.uid=? AND"
                                         " p.filed=1 AND p.deleted=0 AND p.edition<>0 ORDER BY s.ord, e.ord"),
                          {uid});
    while (filed.next())
        if (!books.contains(QPair<int, int>(filed.value(0).toInt(), filed.value(1).toInt())))
            books.append({filed.value(0).toInt(), filed.value(1).toInt()});
    for (const auto &[course, edition] : std::as_const(books))
        out += QStringLiteral("<group>") + el(QStringLiteral("course"), course) + el(QStringLiteral("bb"), edition) +
               book(uid, course, edition) + QStringLiteral("</group>");
    return out;
}

QString StandInState::sessionStart(Call &c)
{
    QString out = el(QStringLiteral("nowdt"), today().toString(Qt::ISODate));
    // The meta values ais and ams are also the prefixes under which uploads are stored, so a
    // changed base would no longer match the files already kept.
    for (const char *base : {"ais", "asis", "ams", "logo"})
        out += el(QString::fromLatin1(base), origin(meta(QString::fromLatin1(base))));
    return out + catalogue(c.uid);
}

QString StandInState::editions(Call &c)
{
    // Collects only the books chosen in this request; the reply doesn't repeat earlier choices for
    // other subjects.
    QList<QPair<int, int>> books;
    for (const QDomElement &pcs : Basic_Xml::FunChildren(c.root, QStringLiteral("pcs"))) {
        const int course = Basic_Xml::FunInt(pcs, QStringLiteral("csid"));
        const QString choice = Basic_Xml::FunText(pcs, QStringLiteral("bb"));
        // Read before the form is checked, which does no harm: text that isn't a number gives 0,
        // and the pattern below still refuses it.
        const int edition = choice.section(QLatin1Char('|'), 0, 0).toInt();
        // The pattern admits "0", "12" and "12|3-4" and refuses "012" and "12|". At most nine
        // digits keep each number within an int. An edition other than 0 must also be offered for
        // the subject.
        if (!one(QStringLiteral("SELECT 1 FROM subjects WHERE id=?"), {course}).isValid() ||
            !kChoice.match(choice).hasMatch() || (edition != 0 && !offered(course, edition)))
            throw Refusal{QStringLiteral("教材选择不正确")};
        sql(QStringLiteral("INSERT OR REPLACE INTO choices VALUES(?,?,?)"), {c.uid, course, choice});
        if (edition != 0)
            books.append({course, edition});
    }
    QString out;
    for (const auto &[course, edition] : std::as_const(books))
        out += QStringLiteral("<group>") + el(QStringLiteral("course"), course) + el(QStringLiteral("bb"), edition) +
               book(c.uid, course, edition) + QStringLiteral("</group>");
    return out;
}

QString StandInState::units(Call &c)
{
    // An unknown book is not refused: no units match and the reply is empty.
    return book(c.uid, c.number(QStringLiteral("course")), c.number(QStringLiteral("bb")));
}

QString StandInState::newUnit(Call &c)
{
    const int course = c.number(QStringLiteral("course")), edition = c.number(QStringLiteral("bb"));
    const QString name = c.text(QStringLiteral("dyname"));
    if (name.trimmed().isEmpty())
        throw Refusal{QStringLiteral("单元名称不能为空")};
    if (!offered(course, edition))
        throw Refusal{QStringLiteral("没有这本教材")};
    // The counter is negated to sort new units to the front: the first gets -1000 and the next
    // -1001, which is smaller and comes before it.
    QSqlQuery q = sql(QStringLiteral("INSERT INTO units(course, edition, name, owner, ord) VALUES(?,?,?,?,?)"),
                      {course, edition, name, c.uid, -next(QStringLiteral("own unit"))});
    const int unit = q.lastInsertId().toInt();
    // Unit 0 is the template: its groups and reasons are copied, so a new unit starts with the
    // usual set. newReason() depends on these rows, as it looks for the group within the unit.
    sql(QStringLiteral("INSERT INTO reason_groups SELECT ?, id, name, ord FROM reason_groups WHERE unit=0"), {unit});
    // The copies keep the ids of the template, so the same reason id can occur in several units.
    sql(QStringLiteral("INSERT INTO reasons SELECT ?, grp, id, name, ?, ord FROM reasons WHERE unit=0"), {unit, c.uid});
    return el(QStringLiteral("dyid"), unit) + reasonGroups(c.uid, unit);
}

QString StandInState::newReason(Call &c)
{
    const int unit = c.number(QStringLiteral("dyid")), group = c.number(QStringLiteral("parent"));
    const QString name = c.text(QStringLiteral("reason"));
    // A reason can be added to a shared unit or to one of the pupil's own; another pupil's unit
    // counts as not existing.
    if (!one(QStringLiteral("SELECT 1 FROM units WHERE id=? AND owner IN (0, ?)"), {unit, c.uid}).isValid())
        throw Refusal{QStringLiteral("单元不存在")};
    if (!one(QStringLiteral("SELECT 1 FROM reason_groups WHERE unit=? AND id=?"), {unit, group}).isValid())
        throw Refusal{QStringLiteral("错因分类不存在")};
    if (name.trimmed().isEmpty())
        throw Refusal{QStringLiteral("错因不能为空")};
    // One above the highest id of the whole table and not just of this unit, so the new id doesn't
    // collide with a copied one. An empty table gives 1.
    const int id = one(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM reasons")).toInt();
    sql(QStringLiteral("INSERT INTO reasons VALUES(?,?,?,?,?,?)"),
        {unit, group, id, name, c.uid, next(QStringLiteral("own reason"))});
    return el(QStringLiteral("rsnids"), id);
}

// ---- problems

QString StandInState::recentIds(Call &c)
{
    QStringList ids;
    // Lists every filed problem without a limit, the latest filing first; this is the reverse of
    // the order filedList() sends.
    QSqlQuery q = sql(QStringLiteral("SELECT id FROM problems WHERE uid=? AND filed=1 AND deleted=0"
                                     " ORDER BY filed_seq DESC"),
                      {c.uid});
    while (q.next())
        ids << q.value(0).toString();
    return el(QStringLiteral("tids"), ids.join(QLatin1Char(',')));
}

// One page of the pupil's filed or unfiled problems. The app puts each problem new to it in
// front of its book, so the filed ones come in the order of their filing, the latest last,
// and the book shows the latest first; the unfiled ones, which it appends, come newest first.
QString StandInState::listPage(Call &c, bool filed)
{
    // Pages count from 0, so the first one skips no rows.
    const int page = c.number(QStringLiteral("page"));
    if (page < 0)
        throw Refusal{QStringLiteral("页码不正确")};
    // These names become the elements of the reply and, apart from the ones mapped below, are also
    // the column names in problems. Order matters only in that values are matched to names by
    // position.
    static const QStringList filedFields = {
        "id",       "width",     "path",    "imgdeal",   "course",  "bbid",        "dyid",    "verify", "rsnids",
        "formula",  "handwrite", "imgpath", "video",     "mp3path", "analysistxt", "lookcnt", "docnt",  "wrongcnt",
        "createdt", "doview",    "dcrbtxt", "knowledge", "cids",    "rst3",        "daytimes"};
    static const QStringList unfiledFields = {"id",     "width",   "path",   "imgdeal",  "course",
                                              "bbid",   "dyid",    "verify", "dcrbtxt",  "createdt",
                                              "doview", "lookcnt", "docnt",  "wrongcnt", "daytimes"};
    const QStringList &fields = filed ? filedFields : unfiledFields;
    QStringList columns;
    // Makes one SQL expression for each field, in the same order. The texts come from the fixed
    // lists above, so joining them into the statement brings in nothing from the request.
    for (const QString &f : fields) {
        if (f == QLatin1String("bbid"))
            columns << QStringLiteral("edition");
        else if (f == QLatin1String("dyid"))
            columns << QStringLiteral("unit");
        else if (f == QLatin1String("doview"))
            columns << QStringLiteral("1");
        else if (f == QLatin1String("daytimes"))
            columns << QStringLiteral("(SELECT COUNT(*) FROM reports r WHERE r.uid=p.uid AND r.topic=p.id AND r.sys=0"
                                      " AND r.pass=1 AND r.day=?)");
        else
            columns << QStringLiteral("p.") + f;
    }
    // The day is bound first because its question mark stands in the column list, ahead of the
    // WHERE; both field lists hold daytimes exactly once, which keeps the bindings in step. The
    // offset is computed in 64 bits so that a large page number doesn't overflow.
    QSqlQuery q = sql(QStringLiteral("SELECT ") + columns.join(QLatin1Char(',')) +
                          QStringLiteral(" FROM problems p WHERE p.uid=? AND p.filed=? AND p.deleted=0 ORDER BY ") +
                          (filed ? QStringLiteral("p.filed_seq") : QStringLiteral("p.id DESC")) +
                          QStringLiteral(" LIMIT ? OFFSET ?"),
                      {today().toString(Qt::ISODate), c.uid, filed ? 1 : 0, int_PageSize + 1,
                       static_cast<qint64>(page) * int_PageSize});
    QString out;
    int n = 0;
    bool more = false;
    while (q.next()) {
        // One row more than a page is asked for, and it only shows whether more follows. With a
        // page size of 20, a 21st row is not sent but sets nextpage to 1.
        if (++n > int_PageSize) {
            more = true;
            break;
        }
        out += QStringLiteral("<item>");
        for (int i = 0; i < fields.size(); ++i)
            out += el(fields.at(i), q.value(i).toString());
        out += QStringLiteral("</item>");
    }
    // A flag and not a page number: 1 when another page follows, otherwise 0.
    return out + el(QStringLiteral("nextpage"), more ? 1 : 0);
}

QString StandInState::filedList(Call &c) { return listPage(c, true); }
QString StandInState::unfiledList(Call &c) { return listPage(c, false); }

// The pupil of a raw upload: the numeric id in its query, of an account.
int StandInState::uploader(const Call &c)
{
    // A missing or non-numeric id becomes 0 and is refused below.
    const int uid = c.request.decodedQuery.value(QStringLiteral("uid")).toInt();
    if (uid <= 0 || !one(QStringLiteral("SELECT 1 FROM accounts WHERE uid=?"), {uid}).isValid())
        throw Refusal{QStringLiteral("账号不存在")};
    return uid;
}

// An uploaded picture, kept as it came under a new path of the pupil's ("p" a problem's,
// "a" an answer's); the path under the picture base.
QString StandInState::newPicture(const Call &c, int uid, const QString &kindLetter)
{
    // The kind comes from the bytes alone; a file name or a declared type plays no part.
    const QString kind = pictureKind(c.request.body);
    if (kind.isEmpty())
        throw Refusal{QStringLiteral("不是图片")};
    // Account 57 with counter value 1000 gives upload/57/p1000.png. Pictures, answers and voice
    // clips share the counter, so a number isn't used for two files.
    const QString path =
        QStringLiteral("upload/%1/%2%3.%4").arg(uid).arg(kindLetter).arg(next(QStringLiteral("file"))).arg(kind);
    // Stored under the base plus the path, while only the path is returned; whoever looks the file
    // up has to put the base in front again.
    storeFile(meta(QStringLiteral("ais")) + path, uid, c.request.body, pictureType(kind));
    return path;
}

QString StandInState::pictureUpload(Call &c)
{
    const int uid = uploader(c);
    const QString path = newPicture(c, uid, QStringLiteral("p"));
    // The row ties a picture id to its path and owner; newProblem() later finds the picture by
    // this id.
    QSqlQuery q = sql(QStringLiteral("INSERT INTO pictures(uid, path) VALUES(?,?)"), {uid, path});
    return el(QStringLiteral("imgid"), q.lastInsertId().toLongLong()) + el(QStringLiteral("imgpath"), path);
}

QString StandInState::editedPicture(Call &c)
{
    const int uid = uploader(c);
    const QString file = meta(QStringLiteral("ais")) + c.request.decodedQuery.value(QStringLiteral("imgpath"));
    // The picture must exist and belong to the pupil. A missing file reads as owner 0, which
    // differs from the uid since uploader() returns only positive ids.
    if (one(QStringLiteral("SELECT owner FROM files WHERE path=?"), {file}).toInt() != uid)
        throw Refusal{QStringLiteral("图片不存在")};
    const QString kind = pictureKind(c.request.body);
    if (kind.isEmpty())
        throw Refusal{QStringLiteral("不是图片")};
    // The path stays the same even when the kind changes, so problems pointing to it show the new
    // picture. The stored type is updated and goes out with the file; the ending in the path may
    // then differ from it.
    storeFile(file, uid, c.request.body, pictureType(kind));
    return QString();
}

QString StandInState::answerPicture(Call &c)
{
    // No picture id is made: answer pictures are known by their paths, which filing() and report()
    // take as text.
    return el(QStringLiteral("imgpath"), newPicture(c, uploader(c), QStringLiteral("a")));
}

QString StandInState::voiceClip(Call &c)
{
    const int uid = uploader(c);
    // The clip comes as a compressed WAV and is served as the sound it holds.
    const QByteArray wav = inflate(c.request.body, BuildSettings::MediaMaxBytes);
    // A usual WAV header takes 44 bytes, so a clip must hold at least one byte beyond it. "RIFF"
    // stands at the start and "WAVE" at offset 8, after the length field. An empty result of
    // inflate() fails here too.
    if (wav.size() <= 44 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        throw Refusal{QStringLiteral("不是录音")};
    // The name ends in mp3 although the bytes are WAV; the type stored with them is what
    // serveStored() sends.
    const QString path = QStringLiteral("upload/%1/v%2.mp3").arg(uid).arg(next(QStringLiteral("file")));
    storeFile(meta(QStringLiteral("ams")) + path, uid, wav, "audio/wav");
    return el(QStringLiteral("mp3path"), path);
}

QString StandInState::newProblem(Call &c)
{
    const QDomElement item = Basic_Xml::FunChild(c.root, QStringLiteral("item"));
    const int picture = Basic_Xml::FunInt(item, QStringLiteral("imgid"));
    QString path;
    // An imgid of -1 means a problem without a picture, and its path stays empty. Any other id
    // must be one of the pupil's own uploads.
    if (picture != -1) {
        QSqlQuery q = sql(QStringLiteral("SELECT path FROM pictures WHERE id=? AND uid=?"), {picture, c.uid});
        if (!q.next())
            throw Refusal{QStringLiteral("图片不存在")};
        path = q.value(0).toString();
    }
    const QString code = Basic_Xml::FunText(item, QStringLiteral("verify"));
    if (code.isEmpty())
        throw Refusal{QStringLiteral("题目编码不能为空")};
    // Taken once, so the row and the reply carry the same day even around midnight.
    const QString created = today().toString(Qt::ISODate);
    // The filing columns are not set here; filing() fills in the day and the sequence later.
    QSqlQuery q =
        sql(QStringLiteral("INSERT INTO problems(uid, verify, width, path, imgdeal, dcrbtxt, course, edition,"
                           " unit, createdt) VALUES(?,?,?,?,?,?,?,?,?,?)"),
            {c.uid, code, static_cast<int>(Basic_Xml::FunNumber(item, QStringLiteral("width"))), path,
             Basic_Xml::FunText(item, QStringLiteral("imgdeal")), Basic_Xml::FunText(item, QStringLiteral("dcrbtxt")),
             Basic_Xml::FunInt(item, QStringLiteral("course")), Basic_Xml::FunInt(item, QStringLiteral("bb")),
             Basic_Xml::FunInt(item, QStringLiteral("dyid")), created});
    return el(QStringLiteral("id"), q.lastInsertId().toLongLong()) + el(QStringLiteral("createdt"), created);
}

// Also serves a change to a problem already filed: it keeps its first filed_day but gets a new
// filed_seq, so it moves to the front of the book. The CASE sees the old value of filed, because
// SQLite evaluates the right-hand sides before it assigns. The sequence runs over all pupils:
// after 41 comes 42, whoever files.
QString StandInState::filing(Call &c)
{
    const int id = ownProblem(c, c.number(QStringLiteral("id")));
    const int course = c.number(QStringLiteral("course"));
    // A filing puts the problem in front of the pupil's latest; the plan has it from the day
    // after its first filing.
    sql(QStringLiteral("UPDATE problems SET edition=?, course=?, unit=?, handwrite=?, imgpath=?, mp3path=?, rsnids=?,"
                       " video=?, formula=?, filed_day=CASE WHEN filed=1 THEN filed_day ELSE ? END, filed=1,"
                       " filed_seq=(SELECT COALESCE(MAX(filed_seq), 0) + 1 FROM problems) WHERE id=?"),
        {c.number(QStringLiteral("bb")), course, c.number(QStringLiteral("dyid")), c.text(QStringLiteral("handwrite")),
         c.text(QStringLiteral("imgpath")), c.text(QStringLiteral("mp3path")), c.text(QStringLiteral("rsnids")),
         c.text(QStringLiteral("video")), c.text(QStringLiteral("formula")), today().toString(Qt::ISODate), id});
    // The flag is 1 for course 2, the one course whose problems plan() takes up.
    return el(QStringLiteral("flag"), course == 2 ? 1 : 0);
}

QString StandInState::deletion(Call &c)
{
    const int id = c.number(QStringLiteral("topicid"));
    // The deleted mark is read and not filtered on, so a repeated delete can be told from an id
    // that doesn't exist.
    QSqlQuery q =
        sql(QStringLiteral("SELECT deleted, path, imgpath, mp3path FROM problems WHERE id=? AND uid=?"), {id, c.uid});
    if (!q.next() || c.uid == 0)
        throw Refusal{QStringLiteral("题目不存在")};
    // A delete sent again after its answer was lost finds it done.
    if (q.value(0).toInt() == 1)
        return QString();
    // The row is only marked: reports still refer to it, and an earlier print document goes on
    // showing its text.
    sql(QStringLiteral("UPDATE problems SET deleted=1 WHERE id=?"), {id});
    const QString ais = meta(QStringLiteral("ais"));
    const QString ams = meta(QStringLiteral("ams"));
    // The problem's own picture is a single path, while imgpath and mp3path hold comma-separated
    // lists; sounds lie under a base of their own.
    QStringList files{ais + q.value(1).toString()};
    for (const QString &p : q.value(2).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
        files << ais + p;
    for (const QString &p : q.value(3).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
        files << ams + p;
    // The answer paths were taken as text from the app, so the owner is part of the condition: a
    // listed path that belongs to someone else's file removes nothing.
    for (const QString &f : std::as_const(files))
        sql(QStringLiteral("DELETE FROM files WHERE path=? AND owner=?"), {f, c.uid});
    return QString();
}

QString StandInState::report(Call &c)
{
    const QDomElement item = Basic_Xml::FunChild(c.root, QStringLiteral("item"));
    const int topic = Basic_Xml::FunInt(item, QStringLiteral("topicid"));
    const int sys = Basic_Xml::FunInt(item, QStringLiteral("sys"));
    const QString passText = Basic_Xml::FunText(item, QStringLiteral("pass"));
    // Compared as text so that a missing result is refused; converted first, it would count as
    // "not mastered".
    if (passText != QLatin1String("0") && passText != QLatin1String("1"))
        throw Refusal{QStringLiteral("练习结果不正确")};
    const int pass = passText.toInt();
    const QString day = today().toString(Qt::ISODate);
    // Stays as it is for an example, whose reply gives the pass itself; a problem of the pupil's
    // gets its practice level instead.
    int level = pass;
    if (sys == 1) {
        // An example of the plan: its pass is the pupil's from now on.
        if (!one(QStringLiteral("SELECT 1 FROM examples WHERE id=?"), {topic}).isValid())
            throw Refusal{QStringLiteral("例题不存在")};
        sql(QStringLiteral("INSERT OR REPLACE INTO example_pass VALUES(?,?,?)"), {c.uid, topic, pass});
    } else {
        // Has to come before the update, which selects by id alone.
        ownProblem(c, topic);
        // Mastered raises the practice level by one, up to 3; not mastered sets it back to 0.
        sql(QStringLiteral("UPDATE problems SET docnt=docnt+1, wrongcnt=wrongcnt+?,"
                           " rst3=CASE WHEN ?=1 THEN MIN(3, rst3+1) ELSE 0 END WHERE id=?"),
            {pass == 0 ? 1 : 0, pass, topic});
        // Read back after the update so the reply shows what was stored: a level of 2 goes to 3
        // when mastered, stays at 3 the next time and falls to 0 after a failure.
        level = one(QStringLiteral("SELECT rst3 FROM problems WHERE id=?"), {topic}).toInt();
    }
    // Every report is kept as a row of its own. A sys other than 1 is stored as 0, in line with
    // the branch taken above, so the counts here and in plan() find it.
    sql(QStringLiteral("INSERT INTO reports(uid, topic, sys, pass, day, imgpath, handwrite, formula)"
                       " VALUES(?,?,?,?,?,?,?,?)"),
        {c.uid, topic, sys == 1 ? 1 : 0, pass, day, Basic_Xml::FunText(item, QStringLiteral("imgpath")),
         Basic_Xml::FunText(item, QStringLiteral("handwrite")), Basic_Xml::FunText(item, QStringLiteral("formula"))});
    // Runs after the insert and so includes this report. Only mastered ones count: mastered,
    // failed and mastered again on one day gives 2.
    const int times = one(QStringLiteral("SELECT COUNT(*) FROM reports WHERE uid=? AND topic=? AND sys=? AND pass=1"
                                         " AND day=?"),
                          {c.uid, topic, sys == 1 ? 1 : 0, day})
                          .toInt();
    return el(QStringLiteral("daytimes"), times) + el(QStringLiteral("rst3"), level);
}

// ---- the practice plan, the visit, feedback and printing

// Today's due maths problems: those filed before today that are not mastered for good, and
// those practised today (done when the last report of the day was mastered); the units of the
// world's plan with the pupil's own problems in them and their examples, then the units of
// the pupil's other maths problems.
QString StandInState::plan(Call &c)
{
    const QString day = today().toString(Qt::ISODate);
    QString out = el(QStringLiteral("ctimg"), origin(meta(QStringLiteral("ctimg")))) +
                  el(QStringLiteral("ctmp3"), origin(meta(QStringLiteral("ctmp3"))));
    // The inner query takes the result of today's latest report, NULL without one. A problem at
    // level 2 that is mastered today rises to 3 and stays listed because it has a report; tomorrow
    // it has none and drops out. One filed today is left out by the day test.
    QSqlQuery due = sql(QStringLiteral("SELECT id, last FROM (SELECT p.id, p.rst3, p.filed_seq, (SELECT r.pass FROM"
                                       " reports r WHERE r.uid=p.uid AND r.topic=p.id AND r.sys=0 AND r.day=? ORDER BY"
                                       " r.id DESC LIMIT 1) AS last FROM problems p WHERE p.uid=? AND p.filed=1 AND"
                                       " p.deleted=0 AND p.course=2 AND p.filed_day<?) WHERE rst3<3 OR last IS NOT"
                                       " NULL ORDER BY filed_seq"),
                        {day, c.uid, day});
    while (due.next())
        out += QStringLiteral("<td>") + el(QStringLiteral("topicid"), due.value(0).toInt()) +
               el(QStringLiteral("pass"), due.value(1).isNull() ? 0 : due.value(1).toInt()) + QStringLiteral("</td>");
    // Lists all filed maths problems of a unit, mastered ones and those filed today too, so it can
    // name ids that are not among the due ones.
    const auto own = [this, &c](int unit) {
        QStringList ids;
        QSqlQuery q = sql(QStringLiteral("SELECT id FROM problems WHERE uid=? AND filed=1 AND deleted=0 AND course=2"
                                         " AND unit=? ORDER BY filed_seq"),
                          {c.uid, unit});
        while (q.next())
            ids << q.value(0).toString();
        return ids.join(QLatin1Char(','));
    };
    QSqlQuery units = sql(QStringLiteral("SELECT id, name FROM plan_units ORDER BY ord"));
    while (units.next()) {
        const int unit = units.value(0).toInt();
        out += QStringLiteral("<dy>") + el(QStringLiteral("dyid"), unit) +
               el(QStringLiteral("dyname"), units.value(1).toString()) + el(QStringLiteral("addids"), own(unit));
        // The kind test sorts as 0 or 1, so entries of the kind item come after the others. The
        // pupil's own result, written by report(), goes before the example's preset one.
        QSqlQuery ex = sql(QStringLiteral("SELECT e.kind, e.xml, COALESCE(x.pass, e.pass) FROM examples e LEFT JOIN"
                                          " example_pass x ON x.example=e.id AND x.uid=? WHERE e.unit=?"
                                          " ORDER BY e.kind='item', e.ord"),
                           {c.uid, unit});
        // The stored text is already XML and goes in unescaped; the kind becomes the element
        // around it.
        while (ex.next())
            out += QLatin1Char('<') + ex.value(0).toString() + QLatin1Char('>') + ex.value(1).toString() +
                   el(QStringLiteral("pass"), ex.value(2).toInt()) + QStringLiteral("</") + ex.value(0).toString() +
                   QLatin1Char('>');
        out += QStringLiteral("</dy>");
    }
    // Covers units outside the plan. Problems with unit 0 are left out, and a unit without a row
    // is still listed, with an empty name. The earliest filing in each unit decides the order.
    QSqlQuery other =
        sql(QStringLiteral("SELECT p.unit, COALESCE(u.name, ''), MIN(p.filed_seq) AS first FROM problems p"
                           " LEFT JOIN units u ON u.id=p.unit WHERE p.uid=? AND p.filed=1 AND p.deleted=0"
                           " AND p.course=2 AND p.unit<>0 AND p.unit NOT IN (SELECT id FROM plan_units)"
                           " GROUP BY p.unit ORDER BY first"),
            {c.uid});
    while (other.next())
        out += QStringLiteral("<dy>") + el(QStringLiteral("dyid"), other.value(0).toInt()) +
               el(QStringLiteral("dyname"), other.value(1).toString()) +
               el(QStringLiteral("addids"), own(other.value(0).toInt())) + QStringLiteral("</dy>");
    return out;
}

QString StandInState::visit(Call &c)
{
    // Stored pages carry a placeholder for the server's address, so the database works at whatever
    // address the server runs.
    const QString page =
        one(QStringLiteral("SELECT reply FROM visits WHERE page=?"), {c.number(QStringLiteral("next"))})
            .toString()
            .replace(QLatin1String("{origin}"), StandIn::origin());
    // The stored page is a whole reply: what lies between its success and its end.
    const qsizetype from = page.indexOf(QLatin1String("</success>"));
    const qsizetype to = page.lastIndexOf(QLatin1String("</"));
    // An unknown page, one without a success element and one with no closing tag from there on all
    // read as "nothing more".
    if (page.isEmpty() || from < 0 || to < from)
        throw Refusal{QStringLiteral("没有更多了")};
    // The 10 is the length of the closing success tag. Cutting before the last closing tag drops
    // the stored root, because run() puts a root of its own around the content.
    return page.mid(from + 10, to - from - 10);
}

QString StandInState::feedbackList(Call &c)
{
    QString out = el(QStringLiteral("dt"), today().toString(Qt::ISODate));
    // Ordered by seq, as the greeting copied at registration keeps its template's numbers and
    // feedbackAsk() counts on from the pupil's highest.
    QSqlQuery q = sql(QStringLiteral("SELECT id, ask, askdt, answer, replydt, read FROM feedback WHERE uid=?"
                                     " ORDER BY seq DESC, id DESC"),
                      {c.uid});
    while (q.next()) {
        out += QStringLiteral("<item>");
        int i = 0;
        for (const char *name : {"id", "ask", "askdt", "answer", "replydt", "read"})
            out += el(QString::fromLatin1(name), q.value(i++).toString());
        out += QStringLiteral("</item>");
    }
    return out;
}

QString StandInState::feedbackAsk(Call &c)
{
    const QString ask = c.text(QStringLiteral("ask"));
    if (ask.trimmed().isEmpty())
        throw Refusal{QStringLiteral("问题不能为空")};
    // Stored with an empty answer and already marked as read, since there is no answer to look at.
    // The sequence is counted within the pupil's own rows.
    QSqlQuery q =
        sql(QStringLiteral("INSERT INTO feedback(uid, ask, askdt, answer, replydt, read, seq) VALUES(?,?,?,'','',1,"
                           " (SELECT COALESCE(MAX(seq), 0) + 1 FROM feedback WHERE uid=?))"),
            {c.uid, ask, now("yyyy-MM-dd HH:mm"), c.uid});
    return el(QStringLiteral("id"), q.lastInsertId().toLongLong());
}

QString StandInState::feedbackRead(Call &c)
{
    sql(QStringLiteral("UPDATE feedback SET read=1 WHERE uid=?"), {c.uid});
    return QString();
}

QString StandInState::printHistory(Call &c)
{
    QString out;
    QSqlQuery q =
        sql(QStringLiteral("SELECT id, dt, path, comments FROM prints WHERE uid=? ORDER BY id DESC"), {c.uid});
    while (q.next())
        out += QStringLiteral("<item>") + el(QStringLiteral("id"), q.value(0).toInt()) +
               el(QStringLiteral("dt"), q.value(1).toString()) +
               el(QStringLiteral("uri"), origin(q.value(2).toString())) +
               el(QStringLiteral("comments"), q.value(3).toString()) + QStringLiteral("</item>");
    return out;
}

QString StandInState::printDocument(Call &c)
{
    // The print request is a plain GET with percent-encoded values and the numeric user id.
    c.uid = c.request.query.queryItemValue(QStringLiteral("uid"), QUrl::FullyDecoded).toInt();
    if (c.uid <= 0 || !one(QStringLiteral("SELECT 1 FROM accounts WHERE uid=?"), {c.uid}).isValid())
        throw Refusal{QStringLiteral("账号不存在")};
    const QStringList topics = c.request.query.queryItemValue(QStringLiteral("topicids"), QUrl::FullyDecoded)
                                   .split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (topics.isEmpty())
        throw Refusal{QStringLiteral("请选择题目")};
    // One topic that is missing, deleted or someone else's refuses the whole document.
    for (const QString &t : topics)
        ownProblem(c, t.toInt());
    const QString dt = now("yyyy-MM-dd HH:mm:ss");
    // The path is left empty at first because it contains the id, which exists only after the
    // insert.
    QSqlQuery q = sql(QStringLiteral("INSERT INTO prints(uid, dt, comments, path, topics) VALUES(?,?,?,'',?)"),
                      {c.uid, dt, c.request.query.queryItemValue(QStringLiteral("comments"), QUrl::FullyDecoded),
                       topics.join(QLatin1Char(','))});
    const qint64 id = q.lastInsertId().toLongLong();
    // Print 7 becomes /docs/print7.html. No file is written: serveStored() finds the print by this
    // path and builds the page at each request.
    const QString path = QStringLiteral("/docs/print%1.html").arg(id);
    sql(QStringLiteral("UPDATE prints SET path=? WHERE id=?"), {path, id});
    return el(QStringLiteral("id"), id) + el(QStringLiteral("dt"), dt) + el(QStringLiteral("uri"), origin(path));
}

// ---- files

bool StandInState::serveStored(const QString &path, QByteArray *body, QByteArray *type)
{
    // Uploaded files come first; only a path not found among them is looked up as a print
    // document.
    QSqlQuery file = sql(QStringLiteral("SELECT bytes, type FROM files WHERE path=?"), {path});
    if (file.next()) {
        *body = file.value(0).toByteArray();
        *type = file.value(1).toString().toLatin1();
        return true;
    }
    // A print document: its remark and its problems, each with its picture and text.
    QSqlQuery doc = sql(QStringLiteral("SELECT uid, dt, comments, topics FROM prints WHERE path=?"), {path});
    // With false, body and type are left untouched and the caller goes on to the next way of
    // answering.
    if (!doc.next())
        return false;
    const QString ais = meta(QStringLiteral("ais"));
    // The remark comes from the app's request, so it is escaped in both the title and the heading;
    // the problem texts below are escaped in the same way.
    QString html = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>") +
                   doc.value(2).toString().toHtmlEscaped() +
                   QStringLiteral("</title><style>body{font-family:sans-serif;margin:24px}img{max-width:100%;"
                                  "border:1px solid #ccc}li{margin:18px 0}</style></head><body><h1>") +
                   doc.value(2).toString().toHtmlEscaped() + QStringLiteral("</h1><p>") +
                   doc.value(1).toString().toHtmlEscaped() + QStringLiteral("</p><ol>");
    for (const QString &t : doc.value(3).toString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // Reads the problem as it is now and not as it was when printed. Deleted ones are not
        // filtered out, so their text stays in the document.
        QSqlQuery p =
            sql(QStringLiteral("SELECT path, dcrbtxt FROM problems WHERE id=? AND uid=?"), {t.toInt(), doc.value(0)});
        if (!p.next())
            continue;
        html += QStringLiteral("<li>");
        // A problem entered as text only has no path and gets no image.
        if (!p.value(0).toString().isEmpty())
            html +=
                QStringLiteral("<img src=\"") + (ais + p.value(0).toString()).toHtmlEscaped() + QStringLiteral("\">");
        html += QStringLiteral("<p>") + p.value(1).toString().toHtmlEscaped() + QStringLiteral("</p></li>");
    }
    *body = (html + QStringLiteral("</ol></body></html>")).toUtf8();
    *type = "text/html; charset=utf-8";
    return true;
}

bool StandInState::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const QString path = request.url().path();
    // Only GETs outside the script folder are looked up here; commands, uploads and print requests
    // go on to the base class.
    if (request.method() == QHttpServerRequest::Method::Get && !path.startsWith(scriptFolder() + QLatin1Char('/'))) {
        if (!servable(path)) {
            makeResponder(request, socket).write(QHttpServerResponder::StatusCode::Forbidden);
            return true;
        }
        QByteArray body, type;
        bool found = false;
        // This lookup runs outside run(), so a database Fault has to be caught here. It is logged,
        // found stays false, and the request goes on as if the path were not stored.
        try {
            found = serveStored(path, &body, &type);
        } catch (const Fault &fault) {
            qWarning("cuotiben-standin: GET %s failed: %s", qPrintable(path), qPrintable(fault.what));
        }
        if (found) {
            // The base class doesn't see a request answered here, so the optional callback is
            // called from this branch, with just the path filled in.
            if (onRequest) {
                StandInRequest r;
                r.path = path;
                onRequest(r);
            }
            makeResponder(request, socket).write(body, type);
            return true;
        }
    }
    // Also takes the GETs whose path is neither a stored file nor a print document.
    const bool handled = StandIn::handleRequest(request, socket);
    // What matters of a request is in the database; nothing of it stays in memory.
    requests.clear();
    return handled;
}
