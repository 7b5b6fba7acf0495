#include "StandInWorld.h"

#include "BuildSettings.h"
#include "StandInScript.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
// Run one by one in this order by make(), so an index must come after its table. Several inserts
// below (meta, editions, subjects, sign_codes, choices, files, plan_units, examples, prints,
// visits) name no columns: adding, removing or moving a column there means changing those inserts
// too. NOT NULL text columns count on bindable() to turn a null QString into an empty one.
const char *const kTables[] = {
    "CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE counters(name TEXT PRIMARY KEY, value INTEGER NOT NULL)",
    "CREATE TABLE editions(id INTEGER PRIMARY KEY, name TEXT NOT NULL, ord INTEGER NOT NULL)",
    "CREATE TABLE subjects(id INTEGER PRIMARY KEY, name TEXT NOT NULL, allbb TEXT NOT NULL, logoimg TEXT NOT NULL,"
    " ord INTEGER NOT NULL)",
    // A book is a subject and an edition; its units, the world's (owner 0) and each pupil's
    // own, with their reason groups and reasons (unit 0 holds the groups a new unit starts with).
    "CREATE TABLE units(id INTEGER PRIMARY KEY, course INTEGER NOT NULL, edition INTEGER NOT NULL,"
    " name TEXT NOT NULL, owner INTEGER NOT NULL, ord INTEGER NOT NULL)",
    "CREATE TABLE reason_groups(unit INTEGER NOT NULL, id INTEGER NOT NULL, name TEXT NOT NULL,"
    " ord INTEGER NOT NULL, PRIMARY KEY(unit, id))",
    "CREATE TABLE reasons(unit INTEGER NOT NULL, grp INTEGER NOT NULL, id INTEGER NOT NULL, name TEXT NOT NULL,"
    " owner INTEGER NOT NULL, ord INTEGER NOT NULL)",
    "CREATE TABLE accounts(uid INTEGER PRIMARY KEY, username TEXT UNIQUE, openid TEXT UNIQUE, salt BLOB,"
    " hash BLOB, guest INTEGER NOT NULL DEFAULT 0, claimed INTEGER NOT NULL DEFAULT 1,"
    " firstlogin INTEGER NOT NULL DEFAULT 1, passupd INTEGER NOT NULL DEFAULT 0,"
    " nickname TEXT NOT NULL DEFAULT '', sex INTEGER NOT NULL DEFAULT 2, age INTEGER NOT NULL DEFAULT 0,"
    " tel TEXT NOT NULL DEFAULT '', email TEXT NOT NULL DEFAULT '', birthday TEXT NOT NULL DEFAULT '',"
    " nianji INTEGER NOT NULL DEFAULT 0, updown INTEGER NOT NULL DEFAULT 1, device TEXT NOT NULL DEFAULT '',"
    " synced INTEGER NOT NULL DEFAULT 0, channel INTEGER NOT NULL DEFAULT 0)",
    // What a QQ or Weibo sign-in page hands over, and the session text it is exchanged for.
    "CREATE TABLE sign_codes(code TEXT NOT NULL, type INTEGER NOT NULL, openid TEXT NOT NULL,"
    " PRIMARY KEY(code, type))",
    "CREATE TABLE other_sessions(session TEXT PRIMARY KEY, openid TEXT NOT NULL)",
    "CREATE TABLE sessions(ssid TEXT PRIMARY KEY, uid INTEGER NOT NULL)",
    "CREATE TABLE choices(uid INTEGER NOT NULL, course INTEGER NOT NULL, bb TEXT NOT NULL,"
    " PRIMARY KEY(uid, course))",
    // Every picture and clip served, by the path of its address.
    "CREATE TABLE files(path TEXT PRIMARY KEY, owner INTEGER NOT NULL, type TEXT NOT NULL, bytes BLOB NOT NULL)",
    "CREATE TABLE pictures(id INTEGER PRIMARY KEY, uid INTEGER NOT NULL, path TEXT NOT NULL)",
    "CREATE TABLE problems(id INTEGER PRIMARY KEY, uid INTEGER NOT NULL, verify TEXT NOT NULL,"
    " width INTEGER NOT NULL DEFAULT 0, path TEXT NOT NULL DEFAULT '', imgdeal TEXT NOT NULL DEFAULT '',"
    " dcrbtxt TEXT NOT NULL DEFAULT '', course INTEGER NOT NULL DEFAULT 0, edition INTEGER NOT NULL DEFAULT 0,"
    " unit INTEGER NOT NULL DEFAULT 0, filed INTEGER NOT NULL DEFAULT 0, filed_seq INTEGER NOT NULL DEFAULT 0,"
    " rsnids TEXT NOT NULL DEFAULT '', formula TEXT NOT NULL DEFAULT '', handwrite TEXT NOT NULL DEFAULT '',"
    " imgpath TEXT NOT NULL DEFAULT '', mp3path TEXT NOT NULL DEFAULT '', video TEXT NOT NULL DEFAULT '',"
    " analysistxt TEXT NOT NULL DEFAULT '', knowledge TEXT NOT NULL DEFAULT '', cids TEXT NOT NULL DEFAULT '',"
    " lookcnt INTEGER NOT NULL DEFAULT 0, docnt INTEGER NOT NULL DEFAULT 0, wrongcnt INTEGER NOT NULL DEFAULT 0,"
    " rst3 INTEGER NOT NULL DEFAULT 0, createdt TEXT NOT NULL DEFAULT '', filed_day TEXT NOT NULL DEFAULT '',"
    " deleted INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE reports(id INTEGER PRIMARY KEY, uid INTEGER NOT NULL, topic INTEGER NOT NULL,"
    " sys INTEGER NOT NULL, pass INTEGER NOT NULL, day TEXT NOT NULL, imgpath TEXT NOT NULL,"
    " handwrite TEXT NOT NULL, formula TEXT NOT NULL)",
    "CREATE TABLE plan_units(id INTEGER PRIMARY KEY, name TEXT NOT NULL, ord INTEGER NOT NULL)",
    // An example's elements but its pass, which is each pupil's (example_pass) over the world's.
    "CREATE TABLE examples(id INTEGER PRIMARY KEY, unit INTEGER NOT NULL, kind TEXT NOT NULL, xml TEXT NOT NULL,"
    " pass INTEGER NOT NULL, ord INTEGER NOT NULL)",
    "CREATE TABLE example_pass(uid INTEGER NOT NULL, example INTEGER NOT NULL, pass INTEGER NOT NULL,"
    " PRIMARY KEY(uid, example))",
    // uid 0: the answers every new account starts with.
    "CREATE TABLE feedback(id INTEGER PRIMARY KEY, uid INTEGER NOT NULL, ask TEXT NOT NULL, askdt TEXT NOT NULL,"
    " answer TEXT NOT NULL, replydt TEXT NOT NULL, read INTEGER NOT NULL, seq INTEGER NOT NULL)",
    "CREATE TABLE prints(id INTEGER PRIMARY KEY, uid INTEGER NOT NULL, dt TEXT NOT NULL, comments TEXT NOT NULL,"
    " path TEXT NOT NULL, topics TEXT NOT NULL)",
    "CREATE TABLE visits(page INTEGER PRIMARY KEY, reply TEXT NOT NULL)",
    "CREATE INDEX problems_by_pupil ON problems(uid, filed, deleted)",
    "CREATE INDEX reports_by_day ON reports(uid, day, topic)",
};

using Failure = StandInWorld::Fault;

// Carries the open database through the fillers so that each statement is a single call. It keeps
// a reference, so the database must outlive it, and a failing statement throws instead of
// returning an error, which is why the fillers check no results.
class Filler {
public:
    explicit Filler(QSqlDatabase &db) : db(db) {}
    QSqlQuery exec(const QString &statement, const QVariantList &values = {})
    {
        return StandInWorld::exec(db, statement, values);
    }
    // Must be given the query that did the insert. addUnit() needs it when SQLite picked the
    // unit's id.
    qint64 lastId(QSqlQuery &q) { return q.lastInsertId().toLongLong(); }

private:
    QSqlDatabase &db;
};

// The script's parts as the executable holds them.
QList<QDomElement> partRoots()
{
    // The parts are read and parsed anew on each call, so make() calls this once and passes the
    // roots along. Their order is that of StandInScript::parts(), and reply() takes the first
    // match in that order.
    QList<QDomElement> roots;
    for (const QString &name : StandInScript::parts()) {
        QFile f(QStringLiteral(":/tools/script/") + name + QStringLiteral(".xml"));
        if (!f.open(QIODevice::ReadOnly))
            throw Failure{QStringLiteral("the executable lacks the script part ") + name};
        roots << Basic_Xml::FunParse(QString::fromUtf8(f.readAll()), true);
    }
    return roots;
}

// A command's reply: the one it gives, or with replies by value the one for every other
// value (the pupil's) or the one for the given value.
QDomElement reply(const QList<QDomElement> &roots, const QString &command, const QString *value = nullptr)
{
    // Parts are searched in order and the first fitting reply wins. A command element that has
    // replies by value but none that fits does not end the search; a later element of the same
    // name may still answer. Only when all parts are through is the missing reply a fault, which
    // makes the whole world fail rather than come out half filled.
    for (const QDomElement &root : roots)
        for (const QDomElement &c : Basic_Xml::FunChildren(root, QStringLiteral("command"))) {
            if (c.attribute(QStringLiteral("name")) != command)
                continue;
            // No reply children means the command's own text is the reply, whatever value was
            // asked for.
            const QList<QDomElement> byValue = Basic_Xml::FunChildren(c, QStringLiteral("reply"));
            if (byValue.isEmpty())
                return Basic_Xml::FunParse(c.text().trimmed(), true);
            // Without a value only a reply lacking the attribute fits; with one, the attribute
            // must be equal to it, and there is no falling back to the general reply.
            for (const QDomElement &r : byValue)
                if (value ? r.attribute(QStringLiteral("value")) == *value : !r.hasAttribute(QStringLiteral("value")))
                    return Basic_Xml::FunParse(r.text().trimmed(), true);
        }
    throw Failure{QStringLiteral("the script has no reply of ") + command};
}

// "{origin}/pictures/" -> "/pictures/": addresses are made with the port of each run.
QString pathOf(const QString &address) { return QString(address).remove(QStringLiteral("{origin}")); }

QString text(const QDomElement &e, const char *name) { return Basic_Xml::FunText(e, QString::fromLatin1(name)); }
int number(const QDomElement &e, const char *name) { return Basic_Xml::FunInt(e, QString::fromLatin1(name)); }

// Stores one dy element as a unit of the world (owner 0) with its reason groups and their reasons.
// With ownId the script's id is kept; without it NULL is bound and SQLite assigns one above the
// highest id in the table. Units with script ids must therefore all be in before the first
// without, or an assigned id could take one the script still needs.
void addUnit(Filler &f, const QDomElement &dy, int course, int edition, int ord, bool ownId)
{
    QSqlQuery q = f.exec(QStringLiteral("INSERT INTO units(id, course, edition, name, owner, ord) VALUES(?,?,?,?,0,?)"),
                         {ownId ? QVariant(number(dy, "id")) : QVariant(), course, edition, text(dy, "name"), ord});
    // Read back from the insert because the groups and reasons below are keyed by it, and with
    // ownId false it is not known before.
    const qint64 unit = f.lastId(q);
    int g = 0;
    for (const QDomElement &group : Basic_Xml::FunChildren(dy, QStringLiteral("reason"))) {
        f.exec(QStringLiteral("INSERT INTO reason_groups(unit, id, name, ord) VALUES(?,?,?,?)"),
               {unit, number(group, "prtid"), text(group, "prtname"), g++});
        // The order restarts in each group, so a reason's ord has meaning only within its unit and
        // group.
        int r = 0;
        for (const QDomElement &rsn : Basic_Xml::FunChildren(group, QStringLiteral("rsn")))
            f.exec(QStringLiteral("INSERT INTO reasons(unit, grp, id, name, owner, ord) VALUES(?,?,?,?,0,?)"),
                   {unit, number(group, "prtid"), number(rsn, "rsnid"), text(rsn, "rsnname"), r++});
    }
}

// Fills editions, subjects, and the units of every book on offer, then the template groups under
// unit 0. It also writes the address bases to meta, of which ownFiles() later reads ais and ams.
void catalogue(Filler &f, const QList<QDomElement> &roots)
{
    const QDomElement ghp = reply(roots, QStringLiteral("user.CT_GHP"));
    for (const char *base : {"ais", "asis", "ams", "logo"})
        f.exec(QStringLiteral("INSERT INTO meta VALUES(?,?)"), {QString::fromLatin1(base), pathOf(text(ghp, base))});
    int ord = 0;
    for (const QDomElement &bbi : Basic_Xml::FunChildren(ghp, QStringLiteral("bbi")))
        f.exec(QStringLiteral("INSERT INTO editions VALUES(?,?,?)"), {number(bbi, "id"), text(bbi, "bb"), ord++});
    // Gathers each (course, edition) pair on offer. Entries in allbb are separated by commas and
    // start with the edition id before a bar: for course 4, "2|A,5|B" gives (4, 2) and (4, 5). An
    // entry that does not start with a number gives edition 0.
    ord = 0;
    QList<QPair<int, int>> offered;
    for (const QDomElement &pcs : Basic_Xml::FunChildren(ghp, QStringLiteral("pcs"))) {
        const int course = number(pcs, "csid");
        f.exec(QStringLiteral("INSERT INTO subjects VALUES(?,?,?,?,?)"),
               {course, text(pcs, "csname"), text(pcs, "allbb"), text(pcs, "logoimg"), ord++});
        for (const QString &entry : text(pcs, "allbb").split(QLatin1Char(','), Qt::SkipEmptyParts))
            offered.append({course, entry.section(QLatin1Char('|'), 0, 0).toInt()});
    }
    // The books that already have units. Those with a group in the script go in first, with the
    // script's own unit ids.
    QList<QPair<int, int>> held;
    for (const QDomElement &group : Basic_Xml::FunChildren(ghp, QStringLiteral("group"))) {
        const int course = number(group, "course"), edition = text(group, "bb").section(QLatin1Char('|'), 0, 0).toInt();
        held.append({course, edition});
        int u = 0;
        for (const QDomElement &dy : Basic_Xml::FunChildren(group, QStringLiteral("dy")))
            addUnit(f, dy, course, edition, u++, true);
    }
    // Every other book on offer has the units the script's unit reply gives any book, under
    // ids of their own (a unit's id names it alone, as a new reason's command sends no book).
    const QDomElement gdy = reply(roots, QStringLiteral("user.CT_GDy"));
    // Each book is added to held as it is filled, so one that is offered twice gets its units
    // once. Edition 0 stands for no book and is passed over.
    for (const auto &book : std::as_const(offered)) {
        if (held.contains(book) || book.second == 0)
            continue;
        held.append(book);
        int u = 0;
        for (const QDomElement &dy : Basic_Xml::FunChildren(gdy, QStringLiteral("dy")))
            addUnit(f, dy, book.first, book.second, u++, false);
    }
    // The reason groups a pupil's own new unit starts with.
    const QDomElement addDy = reply(roots, QStringLiteral("user.CT_AddDy"));
    // These rows hang on unit 0 without a row in units, so they are no unit of any book and serve
    // only as a pattern.
    int g = 0;
    for (const QDomElement &group : Basic_Xml::FunChildren(addDy, QStringLiteral("reason"))) {
        f.exec(QStringLiteral("INSERT INTO reason_groups(unit, id, name, ord) VALUES(0,?,?,?)"),
               {number(group, "prtid"), text(group, "prtname"), g++});
        int r = 0;
        for (const QDomElement &rsn : Basic_Xml::FunChildren(group, QStringLiteral("rsn")))
            f.exec(QStringLiteral("INSERT INTO reasons(unit, grp, id, name, owner, ord) VALUES(0,?,?,?,0,?)"),
                   {number(group, "prtid"), number(rsn, "rsnid"), text(rsn, "rsnname"), r++});
    }
}

// Makes an account of each account element in any part. The one whose uid is that of the LGN_Reg
// reply is the guest: its name, password and profile come from the scripted replies and the build
// settings, and it starts unclaimed. The others take theirs from the element's attributes, with
// defaults where one is absent.
void accounts(Filler &f, const QList<QDomElement> &roots)
{
    const QDomElement reg = reply(roots, QStringLiteral("user.LGN_Reg"));
    const QDomElement info = reply(roots, QStringLiteral("user.LGN_GetUInfo"));
    const int guest = number(reg, "uid");
    for (const QDomElement &root : roots)
        for (const QDomElement &a : Basic_Xml::FunChildren(root, QStringLiteral("account"))) {
            const int uid = a.attribute(QStringLiteral("uid")).toInt();
            const bool isGuest = uid == guest;
            const QString password =
                isGuest ? QString::fromUtf8(BuildSettings::GuestPassword) : a.attribute(QStringLiteral("password"));
            // A salt for each account, so two accounts with the same password still have different
            // hashes.
            const QByteArray salt = StandInWorld::newSalt();
            const QString openid = a.attribute(QStringLiteral("openid"));
            const QString name = isGuest ? text(reg, "username") : a.attribute(QStringLiteral("username"));
            // An absent openid is stored as NULL, not as empty text, because the column is UNIQUE:
            // SQLite accepts many NULLs there but only one empty string. Without a password both
            // salt and hash are NULL, and matches() accepts nothing against an empty stored hash.
            f.exec(
                QStringLiteral("INSERT INTO accounts(uid, username, openid, salt, hash, guest, claimed, firstlogin,"
                               " passupd, nickname, sex, age, tel, email, birthday, nianji, updown)"
                               " VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                {uid, name, openid.isEmpty() ? QVariant() : openid, password.isEmpty() ? QVariant() : salt,
                 password.isEmpty() ? QVariant() : StandInWorld::hash(password, salt), isGuest ? 1 : 0, isGuest ? 0 : 1,
                 a.attribute(QStringLiteral("firstlogin"), QStringLiteral("1")).toInt(), isGuest ? 1 : 0,
                 isGuest ? text(info, "nickname") : a.attribute(QStringLiteral("nickname"), name),
                 isGuest ? number(info, "sex") : a.attribute(QStringLiteral("sex"), QStringLiteral("2")).toInt(),
                 isGuest ? number(info, "age") : 0, isGuest ? text(info, "tel") : QString(),
                 isGuest ? text(info, "email") : QString(), isGuest ? text(info, "birthday") : QString(),
                 isGuest ? number(info, "nianji") : a.attribute(QStringLiteral("nianji"), QStringLiteral("0")).toInt(),
                 isGuest ? number(info, "updown")
                         : a.attribute(QStringLiteral("updown"), QStringLiteral("1")).toInt()});
            // The code stands for what a sign-in page would hand over; it leads to the account
            // through the same openid stored above.
            if (a.hasAttribute(QStringLiteral("code")))
                f.exec(QStringLiteral("INSERT INTO sign_codes VALUES(?,?,?)"),
                       {a.attribute(QStringLiteral("code")), a.attribute(QStringLiteral("type")).toInt(), openid});
        }
    // The guest's edition choices are the catalogue's.
    for (const QDomElement &pcs :
         Basic_Xml::FunChildren(reply(roots, QStringLiteral("user.CT_GHP")), QStringLiteral("pcs")))
        if (text(pcs, "bb") != QLatin1String("0"))
            f.exec(QStringLiteral("INSERT INTO choices VALUES(?,?,?)"), {guest, number(pcs, "csid"), text(pcs, "bb")});
}

// Inserts the script's filed and unfiled problems for one pupil. The field list drives everything:
// it names the reply's elements, the columns and the number of placeholders, so a new field is
// added in one place, plus in numbers if it is an integer.
void problems(Filler &f, const QList<QDomElement> &roots, int uid, const QString &filedDay)
{
    const QStringList fields = {"id",      "verify",  "width",    "path",        "imgdeal",   "dcrbtxt",
                                "course",  "bbid",    "dyid",     "rsnids",      "formula",   "handwrite",
                                "imgpath", "mp3path", "video",    "analysistxt", "knowledge", "cids",
                                "lookcnt", "docnt",   "wrongcnt", "rst3",        "createdt"};
    // These are bound as integers and all other fields as text.
    const QStringList numbers = {"id", "width", "course", "bbid", "dyid", "lookcnt", "docnt", "wrongcnt", "rst3"};
    // Same order as fields, since values are bound by position. Only the names differ: bbid goes
    // to edition and dyid to unit.
    QStringList columns = fields;
    columns.replace(columns.indexOf(QStringLiteral("bbid")), QStringLiteral("edition"));
    columns.replace(columns.indexOf(QStringLiteral("dyid")), QStringLiteral("unit"));
    // Four placeholders for the leading columns and one for each field: 4 + 23 = 27, the same
    // count as the values gathered for each item.
    const QString insert = QStringLiteral("INSERT INTO problems(uid, filed, filed_seq, filed_day, ") +
                           columns.join(QLatin1Char(',')) + QStringLiteral(") VALUES(?,?,?,?") +
                           QStringLiteral(",?").repeated(columns.size()) + QLatin1Char(')');
    // Runs on through the filed list only: its first item gets 1, the next 2, while unfiled ones
    // keep 0.
    int seq = 0;
    for (const bool filed : {true, false}) {
        const QDomElement list =
            reply(roots, filed ? QStringLiteral("user.CT_GTopics4Finished") : QStringLiteral("user.CT_GUTopics"));
        for (const QDomElement &item : Basic_Xml::FunChildren(list, QStringLiteral("item"))) {
            QVariantList values{uid, filed ? 1 : 0, filed ? ++seq : 0, filedDay};
            for (const QString &name : fields)
                if (numbers.contains(name))
                    values << Basic_Xml::FunInt(item, name);
                else
                    values << Basic_Xml::FunText(item, name);
            f.exec(insert, values);
        }
    }
}

// Hands the files that a pupil's problems point to over from the world (owner 0) to that pupil. It
// needs the bases from catalogue(), the rows from problems() and the rows from files(), so it runs
// last; a path without a stored file simply updates no row.
void ownFiles(Filler &f, int uid)
{
    QSqlQuery base = f.exec(QStringLiteral("SELECT key, value FROM meta WHERE key IN ('ais', 'ams')"));
    QHash<QString, QString> bases;
    // Problems hold paths relative to a base while files are keyed by the full path, so the two
    // are joined here: base "/pictures/" and "a.jpg" look for "/pictures/a.jpg".
    while (base.next())
        bases.insert(base.value(0).toString(), base.value(1).toString());
    QSqlQuery q = f.exec(QStringLiteral("SELECT path, imgpath, mp3path FROM problems WHERE uid=?"), {uid});
    // Gathered first and updated afterwards, so the select is read to its end before any write.
    // imgpath and mp3path may list several files with commas; an empty one adds nothing.
    QStringList paths;
    while (q.next()) {
        paths << bases.value(QStringLiteral("ais")) + q.value(0).toString();
        for (const QString &p : q.value(1).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
            paths << bases.value(QStringLiteral("ais")) + p;
        for (const QString &p : q.value(2).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
            paths << bases.value(QStringLiteral("ams")) + p;
    }
    for (const QString &p : std::as_const(paths))
        f.exec(QStringLiteral("UPDATE files SET owner=? WHERE path=?"), {uid, p});
}

// The element's children but the named ones, written again as leaf elements.
QString leaves(const QDomElement &e, const QString &without)
{
    // An example's xml column gets its elements without pass, since pass has a column of its own
    // and may differ for each pupil. An element with children of its own is reduced to its text.
    Basic_XmlText x;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        if (c.tagName() != without)
            x.Add(c.tagName(), Basic_Xml::FunText(c));
    return x.FunText();
}

// Stores the study plan: its units, their examples, and what the script marks as done today. It
// must come after problems(), because each problem done today has its rst3 raised here.
void plan(Filler &f, const QList<QDomElement> &roots, int uid, const QString &today)
{
    const QDomElement g4 = reply(roots, QStringLiteral("user.CT_G4Examples"));
    f.exec(QStringLiteral("INSERT INTO meta VALUES('ctimg', ?)"), {pathOf(text(g4, "ctimg"))});
    f.exec(QStringLiteral("INSERT INTO meta VALUES('ctmp3', ?)"), {pathOf(text(g4, "ctmp3"))});
    int ord = 0;
    for (const QDomElement &dy : Basic_Xml::FunChildren(g4, QStringLiteral("dy"))) {
        const int unit = number(dy, "dyid");
        f.exec(QStringLiteral("INSERT INTO plan_units VALUES(?,?,?)"), {unit, text(dy, "dyname"), ord++});
        // One count for both kinds, so a unit's topics come before its items: two topics and one
        // item get 0, 1 and 2.
        int e = 0;
        for (const char *kind : {"topic", "item"})
            for (const QDomElement &ex : Basic_Xml::FunChildren(dy, QString::fromLatin1(kind)))
                f.exec(QStringLiteral("INSERT INTO examples VALUES(?,?,?,?,?,?)"),
                       {number(ex, "id"), unit, QString::fromLatin1(kind), leaves(ex, QStringLiteral("pass")),
                        number(ex, "pass"), e++});
    }
    // What today's list of the script has done today is a report of this day.
    for (const QDomElement &td : Basic_Xml::FunChildren(g4, QStringLiteral("td")))
        if (number(td, "pass") == 1) {
            // Only entries with pass 1 become reports, dated with the day the world is made; the
            // others leave no trace, so they still count as not done.
            f.exec(QStringLiteral("INSERT INTO reports(uid, topic, sys, pass, day, imgpath, handwrite, formula)"
                                  " VALUES(?,?,0,1,?,'','','')"),
                   {uid, number(td, "topicid"), today});
            // Counts the pass just reported, but no further than 3: 1 becomes 2, and 3 stays 3.
            f.exec(QStringLiteral("UPDATE problems SET rst3=MIN(3, rst3+1) WHERE id=?"), {number(td, "topicid")});
        }
}

// Fills the pupil's feedback and print history, and the replies to page visits, then the version
// data in meta.
void feedbackAndPrints(Filler &f, const QList<QDomElement> &roots, int uid)
{
    const QList<QDomElement> items =
        Basic_Xml::FunChildren(reply(roots, QStringLiteral("user.FB_Get")), QStringLiteral("item"));
    // Counts down because the first item of the reply gets the highest number: of three items the
    // first has 3 and the last 1. Sorting by falling seq gives the script's order again, and a
    // later entry with a higher number comes before them.
    int seq = static_cast<int>(items.size());
    for (const QDomElement &item : items) {
        // Bound by both inserts below, so their column lists must keep this order from ask to seq.
        const QVariantList entry{text(item, "ask"),     text(item, "askdt"),  text(item, "answer"),
                                 text(item, "replydt"), number(item, "read"), seq--};
        f.exec(QStringLiteral(
                   "INSERT INTO feedback(id, uid, ask, askdt, answer, replydt, read, seq) VALUES(?,?,?,?,?,?,?,?)"),
               QVariantList{number(item, "id"), uid} + entry);
        // An answer without a question greets every new account.
        if (text(item, "ask").isEmpty())
            f.exec(QStringLiteral(
                       "INSERT INTO feedback(uid, ask, askdt, answer, replydt, read, seq) VALUES(0,?,?,?,?,?,?)"),
                   entry);
    }
    // topics is left empty for these. The path is kept without the origin, as the port may differ
    // at the next run.
    for (const QDomElement &item :
         Basic_Xml::FunChildren(reply(roots, QStringLiteral("user.CT_GetPrintDoc")), QStringLiteral("item")))
        f.exec(QStringLiteral("INSERT INTO prints VALUES(?,?,?,?,?,'')"),
               {number(item, "id"), uid, text(item, "dt"), text(item, "comments"), pathOf(text(item, "uri"))});
    // Goes through the command elements itself instead of calling reply(), because every reply is
    // wanted and not just one. Each is stored as its text under the page number; one without a
    // value attribute is kept as page 0.
    for (const QDomElement &root : roots)
        for (const QDomElement &c : Basic_Xml::FunChildren(root, QStringLiteral("command")))
            if (c.attribute(QStringLiteral("name")) == QLatin1String("user.PRS_XML"))
                for (const QDomElement &r : Basic_Xml::FunChildren(c, QStringLiteral("reply")))
                    f.exec(QStringLiteral("INSERT INTO visits VALUES(?,?)"),
                           {r.attribute(QStringLiteral("value")).toInt(), r.text().trimmed()});
    f.exec(QStringLiteral("INSERT INTO meta VALUES('version', ?)"),
           {Basic_Xml::FunText(reply(roots, QStringLiteral("user.Vs_GetVs")), QStringLiteral("version"))});
    f.exec(QStringLiteral("INSERT INTO meta VALUES('update', ?)"),
           {Basic_Xml::FunText(reply(roots, QStringLiteral("user.Vs_GetVs")), QStringLiteral("url"))});
}

// Draws each scripted picture and makes each scripted sound, and stores them as bytes owned by the
// world. When a path occurs twice the later element replaces the earlier one, so within a part a
// sound would win over a picture of the same path.
void files(Filler &f, const QList<QDomElement> &roots)
{
    const QString insert = QStringLiteral("INSERT OR REPLACE INTO files VALUES(?,0,?,?)");
    for (const QDomElement &root : roots) {
        // Without a given size a picture is 200 by 260, taller than wide, which drawPage() lays
        // out as a cover.
        for (const QDomElement &pic : Basic_Xml::FunChildren(root, QStringLiteral("picture")))
            f.exec(insert, {pic.attribute(QStringLiteral("path")), QStringLiteral("image/jpeg"),
                            StandInWorld::drawPage(
                                pic.attribute(QStringLiteral("text")), pic.attribute(QStringLiteral("color")),
                                pic.attribute(QStringLiteral("width"), QStringLiteral("200")).toInt(),
                                pic.attribute(QStringLiteral("height"), QStringLiteral("260")).toInt())});
        for (const char *kind : {"tone", "sound"})
            for (const QDomElement &s : Basic_Xml::FunChildren(root, QString::fromLatin1(kind)))
                f.exec(insert,
                       {s.attribute(QStringLiteral("path")), QStringLiteral("audio/wav"),
                        StandInScript::sound(s.attribute(QStringLiteral("seconds"), QStringLiteral("1")).toDouble(),
                                             s.attribute(QStringLiteral("hz"), QStringLiteral("440")).toDouble())});
    }
}
} // namespace

// Expects an open database without these tables. SQLite also rolls back table creation, so after a
// failure in the fillers nothing of the world remains and the call can be made again. error may be
// null; false is returned all the same.
bool StandInWorld::make(QSqlDatabase &db, QString *error)
{
    if (!db.transaction()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    try {
        Filler f(db);
        for (const char *statement : kTables)
            f.exec(QString::fromLatin1(statement));
        const QList<QDomElement> roots = partRoots();
        // Taken once, so that all dates agree even if midnight passes while the world is being
        // filled.
        const QDate made = QDate::currentDate();
        f.exec(QStringLiteral("INSERT INTO meta VALUES('schema', ?)"), {kSchema});
        f.exec(QStringLiteral("INSERT INTO meta VALUES('made', ?)"), {made.toString(Qt::ISODate)});
        catalogue(f, roots);
        accounts(f, roots);
        // The script's problems, reports, feedback and prints all belong to the guest account.
        const int guest = number(reply(roots, QStringLiteral("user.LGN_Reg")), "uid");
        // The world's problems were filed before the day it was made, so today's plan has them.
        problems(f, roots, guest, made.addDays(-1).toString(Qt::ISODate));
        plan(f, roots, guest, made.toString(Qt::ISODate));
        feedbackAndPrints(f, roots, guest);
        files(f, roots);
        // After files(), which writes every file with owner 0 and would undo the change of owner
        // if it ran later.
        ownFiles(f, guest);
    } catch (const Failure &failure) {
        db.rollback();
        if (error)
            *error = failure.what;
        return false;
    } catch (const std::exception &e) {
        // Catches what the libraries throw, such as a failed allocation, so the transaction is not
        // left open.
        db.rollback();
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
    if (!db.commit()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    return true;
}

// Gives the script's web pages, read from the executable at each call and not from the database.
// Since nothing is caught here, a script part that cannot be opened reaches the caller as a Fault.
QList<StandInWorld::Page> StandInWorld::pages()
{
    QList<Page> out;
    for (const QDomElement &root : partRoots())
        for (const QDomElement &pg : Basic_Xml::FunChildren(root, QStringLiteral("page")))
            out.append({pg.attribute(QStringLiteral("path")), pg.text().trimmed().toUtf8(),
                        pg.attribute(QStringLiteral("type"), QStringLiteral("text/html; charset=utf-8")).toUtf8()});
    return out;
}

// Runs one statement with values bound to its question marks in order, so text from a pupil is
// never part of the SQL. The fault names the database's reason and the statement but not the
// values. A returned select stands before its first row: call next() before reading.
QSqlQuery StandInWorld::exec(QSqlDatabase &db, const QString &statement, const QVariantList &values)
{
    QSqlQuery q(db);
    if (!q.prepare(statement))
        throw Fault{q.lastError().text() + QStringLiteral(" in ") + statement};
    for (const QVariant &v : values)
        q.addBindValue(bindable(v));
    if (!q.exec())
        throw Fault{q.lastError().text() + QStringLiteral(" in ") + statement};
    return q;
}

// Qt binds a null QString as SQL NULL, which a NOT NULL column refuses, and an absent XML
// attribute is read as just such a string. An invalid QVariant passes unchanged: that is how a
// caller asks for a real NULL, as for an openid or an id that SQLite shall assign.
QVariant StandInWorld::bindable(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
        return QStringLiteral(""); // empty, not null
    return value;
}

QByteArray StandInWorld::newSalt()
{
    // Sixteen uninitialized bytes, filled as four 32-bit numbers from the system's generator. The
    // length must stay a multiple of 4, or the last bytes would be left unfilled.
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), salt.size() / 4);
    return salt;
}

// PBKDF2 with SHA-256, 20000 rounds and a 32-byte result. These settings are not stored with the
// account, so changing one makes every hash already in a database stop matching.
QByteArray StandInWorld::hash(const QString &password, const QByteArray &salt)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, 20000, 32);
}

bool StandInWorld::matches(const QString &password, const QByteArray &salt, const QByteArray &stored)
{
    const QByteArray given = hash(password, salt);
    // The empty check refuses an account without a password, and equal sizes keep the loop below
    // within both arrays.
    if (given.size() != stored.size() || stored.isEmpty())
        return false;
    char diff = 0; // the same time whatever differs
    // Collects the differing bits of all bytes without stopping at the first: equal bytes add 0,
    // while 0x41 against 0x43 adds 2, which no later byte can clear.
    for (qsizetype i = 0; i < given.size(); ++i)
        diff = static_cast<char>(diff | (given.at(i) ^ stored.at(i)));
    return diff == 0;
}

// Draws a picture with the given text and returns it as JPEG bytes, matching the image/jpeg type
// that files() stores. Wider than high is laid out as a worksheet page, anything else as a cover
// with centred text.
QByteArray StandInWorld::drawPage(const QString &text, const QString &tone, int width, int height)
{
    // At least 8 by 8, since a zero or negative size would make a null image that cannot be
    // painted on.
    QImage img(std::max(8, width), std::max(8, height), QImage::Format_RGB32);
    const QColor tint(tone.isEmpty() ? QStringLiteral("#FFFDF7") : tone);
    // A light tone becomes the paper itself. A darker one would make the dark text hard to read,
    // so the paper stays cream and the tone is used only for the band.
    const bool light = tint.lightness() >= 200;
    img.fill(light ? tint : QColor(QStringLiteral("#FFFDF7")));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A twelfth of the shorter side, but at least 4: 200 by 260 gives 16.
    const int margin = std::max(4, std::min(img.width(), img.height()) / 12);
    QRect area = img.rect().adjusted(margin, margin, -margin, -margin);
    // A problem is written from the top of its page, as on a worksheet: the top of it is what
    // a book's card shows. A cover has the edition's colour as a band over its title.
    const bool page = img.width() > img.height();
    int flags = page ? Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap : Qt::AlignCenter | Qt::TextWordWrap;
    if (!light) {
        // The text area starts below the band: at a height of 260 and a margin of 16 the band is
        // 52 high and the text begins at 60.
        const int band = img.height() / 5;
        p.fillRect(QRect(0, 0, img.width(), band), tint);
        area.setTop(band + margin / 2);
    }
    p.setPen(QColor(QStringLiteral("#1F2933")));
    // Qt can use fonts only with a QGuiApplication. In a process that has just a core application,
    // a bar is drawn in place of the text, so the picture is still valid and not blank.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QFont font(QStringLiteral("WenQuanYi Micro Hei"));
        // As large as fits, a line of a worksheet at most.
        for (int size = std::min(page ? img.width() / 12 : area.height() / 2, 64); size >= 10; size -= 2) {
            // Tried from large to small in steps of 2 until the wrapped text fits: a page 1200
            // wide starts at 64, one 600 wide at 50. If nothing fits, the last size tried stays
            // and the text may run over. When the start is already below 10, as on a page 100
            // wide, the loop does not run and the font keeps its default size.
            font.setPixelSize(size);
            const QRect need = QFontMetrics(font).boundingRect(area, flags, text);
            if (area.contains(need))
                break;
        }
        p.setFont(font);
        p.drawText(area, flags, text);
    } else {
        p.fillRect(QRect(area.left(), area.top(), area.width() * 2 / 3, margin / 2), p.pen().color());
    }
    // Ended before saving, so that the painter has finished with the image when it is encoded.
    p.end();
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG", 90);
    return out;
}
