/*
 * Turns a script's XML into handlers registered on a StandIn. The loading routes differ in where
 * the text comes from, but each ends in loadText, which parses it and registers one kind of
 * element after another. Command handlers keep their own copies of the reply texts and fill in the
 * placeholders when a request is answered, while pictures and sounds are rendered once during
 * loading. The sequence counter is shared by every server in the process. Logging is separate and
 * hooks into the server's onRequest.
 */
#include "StandInScript.h"

#include "Basic/Basic_Xml.h"
#include "Platform/Wav.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <cmath>

namespace {
// Incremented before use, so the first number handed out is 1001. It is never set back, so a
// number is not repeated when scripts are loaded again.
int g_seq = 1000;

// One number serves the whole text: a reply with "{seq}" in two places gets 1001 in both, and the
// next such reply gets 1002. A text without the placeholder uses up no number.
QString withSeq(QString text)
{
    if (text.contains(QLatin1String("{seq}")))
        text.replace(QLatin1String("{seq}"), QString::number(++g_seq));
    return text;
}

// A list reply served a page at a time: its items, perPage to a page, each page with the
// reply's other elements and nextpage 1 but the last (0). A page asked for beyond the last is
// the last.
QStringList inPages(const QString &reply, int perPage)
{
    static const QRegularExpression next(QStringLiteral("<nextpage>[^<]*</nextpage>"));
    const QLatin1String open("<item>"), close("</item>");
    // Views into reply, not copies; they stay valid because reply is neither changed nor released
    // before the pages are built.
    QList<QStringView> items;
    const qsizetype first = reply.indexOf(open);
    qsizetype end = first;
    // The search resumes at the end of the last complete item. An item without its end tag stops
    // the scan, and the text from end onwards becomes part of the tail. Text between two items is
    // not carried into the pages.
    for (qsizetype at = first; at >= 0; at = reply.indexOf(open, end)) {
        const qsizetype stop = reply.indexOf(close, at);
        if (stop < 0)
            break;
        end = stop + close.size();
        items.append(QStringView(reply).mid(at, end - at));
    }
    QString head = first < 0 ? reply : reply.left(first), tail = first < 0 ? QString() : reply.mid(end);
    // For "<a><success>1</success></a>" the head becomes "<a><success>1</success>" and the tail
    // "</a>", so that nextpage is put inside the root element.
    if (first < 0) { // no item: the reply's end tag follows its last element
        const qsizetype endTag = head.lastIndexOf(QLatin1String("</"));
        tail = head.mid(endTag);
        head.truncate(endTag);
    }
    // Any nextpage the script wrote itself goes, or each page would carry two of them.
    head.remove(next);
    tail.remove(next);
    // A per-page value that is no number arrives as 0; a step of 0 would keep the loop below from
    // ending.
    const qsizetype per = std::max(1, perPage);
    QStringList pages;
    // The from == 0 case yields one page even without items, so the list is never empty, which the
    // page lookup in loadText depends on. Five items at two to a page start at 0, 2 and 4 and get
    // nextpage 1, 1 and 0.
    for (qsizetype from = 0; from == 0 || from < items.size(); from += per) {
        QString page = head;
        for (qsizetype i = from; i < std::min(from + per, items.size()); ++i)
            page += items.at(i);
        page += QStringLiteral("<nextpage>%1</nextpage>").arg(from + per < items.size() ? 1 : 0) + tail;
        pages.append(page);
    }
    return pages;
}
} // namespace

QByteArray StandInScript::picture(const QString &text, const QString &color, int width, int height)
{
    QImage img(std::max(8, width), std::max(8, height), QImage::Format_RGB32);
    img.fill(QColor(color.isEmpty() ? QStringLiteral("#77B7D9") : color));
    QPainter p(&img);
    // Drawing text needs a QGuiApplication; under a plain QCoreApplication the cast gives null and
    // no font is touched.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        p.setPen(Qt::white);
        QFont f(QStringLiteral("WenQuanYi Micro Hei"));
        // A sixth of the width, so 33 pixels for a picture 200 wide, but not below 10.
        f.setPixelSize(std::max(10, img.width() / 6));
        p.setFont(f);
        p.drawText(img.rect(), Qt::AlignCenter | Qt::TextWordWrap, text);
    } else {
        // The stand-in's own executable has no fonts: a plain band instead of the text.
        p.fillRect(QRect(img.width() / 8, img.height() * 2 / 5, img.width() * 3 / 4, img.height() / 5), Qt::white);
    }
    p.end();
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG", 85);
    return out;
}

// Returns false only when the text does not parse, and that happens before anything is registered.
// Elements of a kind not looked for below are passed over silently.
bool StandInScript::loadText(StandIn &server, const QString &text, QString *error)
{
    QDomElement root;
    try {
        root = Basic_Xml::FunParse(text, true);
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
    // "{origin}" is the stand-in's own address, so base URLs in replies point back at it.
    StandIn *at = &server;
    // The origin is asked for at each reply rather than at load, so a script can be loaded before
    // the server has its port.
    const auto withOrigin = [at](QString text) { return text.replace(QLatin1String("{origin}"), at->origin()); };
    for (const QDomElement &c : Basic_Xml::FunChildren(root, QStringLiteral("command"))) {
        const QList<QDomElement> byValue = Basic_Xml::FunChildren(c, QStringLiteral("reply"));
        if (byValue.isEmpty() && c.hasAttribute(QStringLiteral("per-page"))) {
            // The pages are cut once, with their placeholders still in place; each page served
            // then gets its own fresh number.
            const QStringList pages = inPages(c.text().trimmed(), c.attribute(QStringLiteral("per-page")).toInt());
            server.reply(c.attribute(QStringLiteral("name")), [pages, withOrigin](const StandInRequest &request) {
                // Pages count from 0. A request that does not parse gets the first page, and the
                // clamp sends a negative number to the first and one too large to the last: with
                // three pages, page 7 gives index 2.
                qsizetype page = 0;
                try {
                    page = Basic_Xml::FunInt(Basic_Xml::FunParse(request.text, true), QStringLiteral("page"));
                } catch (const std::exception &) {
                }
                return withOrigin(withSeq(pages.at(std::clamp<qsizetype>(page, 0, pages.size() - 1))));
            });
            continue;
        }
        if (byValue.isEmpty()) {
            const QString reply = c.text().trimmed();
            server.reply(c.attribute(QStringLiteral("name")),
                         [reply, withOrigin](const StandInRequest &) { return withOrigin(withSeq(reply)); });
            continue;
        }
        // One reply per value of the request element named by "by"; a reply without a value
        // answers every other value.
        const QString element = c.attribute(QStringLiteral("by"));
        // When two replies carry the same value, the later one replaces the earlier.
        QHash<QString, QString> replies;
        QString other;
        // A flag of its own, because a catch-all reply may have an empty text and still has to
        // count as scripted.
        bool hasOther = false;
        for (const QDomElement &r : byValue) {
            if (r.hasAttribute(QStringLiteral("value"))) {
                replies.insert(r.attribute(QStringLiteral("value")), r.text().trimmed());
            } else {
                other = r.text().trimmed();
                hasOther = true;
            }
        }
        const QString command = c.attribute(QStringLiteral("name"));
        // Captures by value: the handler runs long after this loop's variables are gone.
        server.reply(command, [=](const StandInRequest &request) {
            // Stays empty when the request does not parse, and is then looked up like any other
            // value.
            QString value;
            try {
                value = Basic_Xml::FunText(Basic_Xml::FunParse(request.text, true), element);
            } catch (const std::exception &) {
            }
            const auto at = replies.constFind(value);
            if (at != replies.constEnd())
                return withOrigin(withSeq(*at));
            if (hasOther)
                return withOrigin(withSeq(other));
            // An unexpected value gets a failure reply (success 0) that names the element and the
            // value, so the gap can be read from the reply. The value is escaped because it comes
            // from the request and goes into XML.
            return standInReply(command,
                                QStringLiteral("<msg>no reply scripted for ") + element + QLatin1Char(' ') +
                                    value.toHtmlEscaped() + QStringLiteral("</msg>"),
                                0);
        });
    }
    for (const QDomElement &u : Basic_Xml::FunChildren(root, QStringLiteral("upload"))) {
        const QString reply = u.text().trimmed();
        server.upload(u.attribute(QStringLiteral("name")), [reply](const StandInRequest &) { return withSeq(reply); });
    }
    // A GET whose reply is framed like a command's (the web server's print documents).
    for (const QDomElement &fr : Basic_Xml::FunChildren(root, QStringLiteral("framed"))) {
        const QString reply = fr.text().trimmed();
        // Placeholders have to be filled in before framing, so the frame is built anew for each
        // request.
        server.serve(fr.attribute(QStringLiteral("path")), [reply, withOrigin](const StandInRequest &) {
            return StandIn::Raw(StandIn::FrameReply(withOrigin(withSeq(reply))), "text/html; charset=utf-8");
        });
    }
    for (const QDomElement &pg : Basic_Xml::FunChildren(root, QStringLiteral("page")))
        server.serve(pg.attribute(QStringLiteral("path")), pg.text().trimmed().toUtf8(),
                     pg.attribute(QStringLiteral("type"), QStringLiteral("text/html; charset=utf-8")).toUtf8());
    // A spoken clip stands in as a tone of so many seconds, a WAV file.
    for (const QDomElement &t : Basic_Xml::FunChildren(root, QStringLiteral("tone"))) {
        const double seconds = t.attribute(QStringLiteral("seconds"), QStringLiteral("2")).toDouble();
        const double hz = t.attribute(QStringLiteral("hz"), QStringLiteral("440")).toDouble();
        // A negative length would turn into a huge count in the cast, hence the floor of 0. The
        // default 2 seconds make 88200 samples.
        std::vector<short> samples(static_cast<size_t>(std::max(0.0, seconds) * 44100));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<short>(6000 * std::sin(2 * M_PI * hz * double(i) / 44100));
        server.serve(t.attribute(QStringLiteral("path")), Platform::Wav::mono16(samples, 44100), "audio/wav");
    }
    for (const QDomElement &pic : Basic_Xml::FunChildren(root, QStringLiteral("picture")))
        server.serve(pic.attribute(QStringLiteral("path")),
                     picture(pic.attribute(QStringLiteral("text")), pic.attribute(QStringLiteral("color")),
                             pic.attribute(QStringLiteral("width"), QStringLiteral("200")).toInt(),
                             pic.attribute(QStringLiteral("height"), QStringLiteral("260")).toInt()),
                     "image/jpeg");
    for (const QDomElement &snd : Basic_Xml::FunChildren(root, QStringLiteral("sound")))
        server.serve(snd.attribute(QStringLiteral("path")),
                     sound(snd.attribute(QStringLiteral("seconds"), QStringLiteral("0.5")).toDouble(),
                           snd.attribute(QStringLiteral("hz"), QStringLiteral("440")).toDouble()),
                     "audio/wav");
    return true;
}

// Lasts at least 0.05 seconds (2205 samples), so the clip is never empty. The peak of 8000 stays
// well within a 16-bit sample.
QByteArray StandInScript::sound(double seconds, double hz)
{
    std::vector<short> samples(static_cast<size_t>(std::max(0.05, seconds) * 44100));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<short>(8000 * std::sin(2 * M_PI * hz * double(i) / 44100));
    return Platform::Wav::mono16(samples, 44100);
}

// Each name is both what loadParts accepts and the file name without ".xml", so a new fragment
// needs an entry here as well as its file.
const QStringList &StandInScript::parts()
{
    static const QStringList names{QStringLiteral("accounts"), QStringLiteral("settings"), QStringLiteral("lists"),
                                   QStringLiteral("camera"),   QStringLiteral("filing"),   QStringLiteral("wrongbook"),
                                   QStringLiteral("problems"), QStringLiteral("practice"), QStringLiteral("visit")};
    return names;
}

namespace {
// On failure the text is left untouched, and the message is written only if the caller passed a
// place for it.
bool readFile(const QString &file, QString *text, QString *error)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read ") + f.fileName();
        return false;
    }
    *text = QString::fromUtf8(f.readAll());
    return true;
}

bool loadFile(StandIn &server, const QString &file, QString *error)
{
    QString text;
    return readFile(file, &text, error) && StandInScript::loadText(server, text, error);
}

// Built into the stand-in's executable; the test suites read the source tree.
QString partFile(const QString &name)
{
    // Paths starting with ":/" are Qt resources compiled into the executable. CUOTIBEN_SOURCE_DIR
    // has to be a string literal, since it is joined to the path by the compiler.
    const QString built = QStringLiteral(":/tools/script/") + name + QStringLiteral(".xml");
    if (QFile::exists(built))
        return built;
    return QStringLiteral(CUOTIBEN_SOURCE_DIR "/tools/script/") + name + QStringLiteral(".xml");
}
} // namespace

bool StandInScript::loadParts(StandIn &server, const QStringList &names, QString *error)
{
    // All names are checked before the first fragment loads, so an unknown name changes nothing. A
    // fragment that fails to read or parse later leaves those before it registered.
    for (const QString &name : names) {
        if (!parts().contains(name)) {
            if (error)
                *error = QStringLiteral("no script part ") + name;
            return false;
        }
    }
    for (const QString &name : names)
        if (!loadFile(server, partFile(name), error))
            return false;
    return true;
}

bool StandInScript::loadLists(StandIn &server, const QStringList &problems, QString *error)
{
    QString text;
    if (!readFile(partFile(QStringLiteral("lists")), &text, error))
        return false;
    // Matches only items written on one line with the id first; an item of another shape is kept
    // as it is.
    static const QRegularExpression item(QStringLiteral("<item><id>(\\d+)</id>.*?</item>"));
    QString kept;
    qsizetype from = 0;
    // Copies the text between matches unchanged and leaves out the items not asked for: with
    // problems {"12"}, the item with id 12 stays and 13 goes. This happens before loadText, so
    // paged downloads are cut from the remaining items.
    for (auto it = item.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        kept += QStringView(text).mid(from, m.capturedStart() - from);
        if (problems.contains(m.captured(1)))
            kept += m.captured();
        from = m.capturedEnd();
    }
    kept += QStringView(text).mid(from);
    return loadText(server, kept, error);
}

bool StandInScript::load(StandIn &server, const QString &file, QString *error)
{
    return file.isEmpty() ? loadParts(server, parts(), error) : loadFile(server, file, error);
}

bool StandInScript::logTo(StandIn &server, const QString &file)
{
    // Owned by the server, so the file lives as long as the handler that writes to it.
    auto *f = new QFile(file, &server);
    if (!f->open(QIODevice::Append | QIODevice::Text))
        return false;
    server.onRequest = [f](const StandInRequest &r) {
        // No password reaches the log.
        static const QRegularExpression password(QStringLiteral("<(password\\w*)>.*?</\\1>"),
                                                 QRegularExpression::DotMatchesEverythingOption);
        // Works on a copy, leaving the recorded request intact. The back reference pairs each
        // start tag with its own end tag, so "password2" is masked as well as "password".
        const QString text = QString(r.text).replace(password, QStringLiteral("<\\1>…</\\1>"));
        const QString line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QLatin1Char(' ') + r.path +
                             QLatin1Char(' ') + (r.command.isEmpty() ? r.query.toString() : text) + QLatin1Char('\n');
        f->write(line.toUtf8());
        // Flushed per line, so the log can be followed during a run and keeps its lines if the
        // program crashes.
        f->flush();
    };
    return true;
}
