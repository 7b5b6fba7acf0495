/*
 * Converts problem records to and from XML through one table that ties element names to members of
 * Data_Exam. The simple readers look a name up in the table for each element; the faster ones
 * first compile a list of names into a Set, which holds table indexes and ready-made tags. Reading
 * turns a text into the member's own type through std::visit, and writing goes the opposite way. A
 * new field needs a table row, and its name in the lists that callers pass.
 */
#include "Data/Data_ExamXml.h"

#include "Basic/Basic_Value.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"

#include <QVarLengthArray>
#include <QXmlStreamReader>
#include <variant>

namespace {
using Member = std::variant<QString Data_Exam::*, int Data_Exam::*, double Data_Exam::*>;

struct Field {
    const char *local; // element in the local files ("" when none)
    const char *wire;  // element on the wire ("" when none)
    Member member;
};

// Lookups take the first row that matches, and a Set stores indexes into this table. Two members
// have a second wire name in the last rows: "path" and "imgdir" both fill PictureAddress, "rst3"
// and "pass" both fill DoPass.
const Field kFields[] = {
    {"id", "id", &Data_Exam::Id},
    {"width", "width", &Data_Exam::PictureWidth},
    {"path", "path", &Data_Exam::PictureAddress},
    {"imgdeal", "imgdeal", &Data_Exam::HiddenAnswer},
    {"dcrbtxt", "dcrbtxt", &Data_Exam::ProblemText},
    {"course", "course", &Data_Exam::Subject},
    {"bbid", "bbid", &Data_Exam::Version},
    {"dyid", "dyid", &Data_Exam::UnitId},
    {"dyname", "", &Data_Exam::UnitName},
    {"knowlege", "knowledge", &Data_Exam::Knowlege},
    {"reason", "rsnids", &Data_Exam::WrongReason},
    {"exampleid", "cids", &Data_Exam::ExampleId},
    {"verify", "verify", &Data_Exam::VCode},
    {"answerdraw", "handwrite", &Data_Exam::AnswerDraw},
    {"answerpicture", "imgpath", &Data_Exam::AnswerPicture},
    {"answersound", "mp3path", &Data_Exam::AnswerSound},
    {"answervideo", "video", &Data_Exam::AnswerVideo},
    {"formula", "formula", &Data_Exam::AnswerFormula},
    {"analysis", "analysistxt", &Data_Exam::AnswerAnalysis},
    {"seenum", "lookcnt", &Data_Exam::SeeNum},
    {"donum", "docnt", &Data_Exam::DoNum},
    {"wrongnum", "wrongcnt", &Data_Exam::WrongNum},
    {"dopass", "rst3", &Data_Exam::DoPass},
    {"", "createdt", &Data_Exam::CreateDate},
    {"haspractice", "doview", &Data_Exam::HasPractice},
    {"dayrightnum", "daytimes", &Data_Exam::DayRightNum},
    // the practice plan's own names
    {"", "imgdir", &Data_Exam::PictureAddress},
    {"", "pass", &Data_Exam::DoPass},
};

const Field *byLocal(const QString &name)
{
    // The test for an empty name comes first, so a row without a local element is never matched,
    // not even by an empty name. "createdt" therefore gives null here but is found by byWire.
    for (const Field &f : kFields)
        if (*f.local && name == QLatin1String(f.local))
            return &f;
    return nullptr;
}

const Field *byWire(const QString &name)
{
    for (const Field &f : kFields)
        if (*f.wire && name == QLatin1String(f.wire))
            return &f;
    return nullptr;
}

void set(Data_Exam &exam, const Field &f, const QString &text)
{
    // The variant decides at run time which member type is meant; the lambda is compiled once for
    // each type, and if constexpr keeps only the assignment that fits.
    std::visit(
        [&](auto m) {
            using T = std::remove_reference_t<decltype(exam.*m)>;
            if constexpr (std::is_same_v<T, QString>)
                exam.*m = text;
            else if constexpr (std::is_same_v<T, int>)
                exam.*m = Basic_Value::FunInt(text);
            else
                exam.*m = Basic_Value::FunNumber(text);
        },
        f.member);
}

QString get(const Data_Exam &exam, const Field &f)
{
    return std::visit(
        [&](auto m) -> QString {
            using T = std::remove_cv_t<std::remove_reference_t<decltype(exam.*m)>>;
            if constexpr (std::is_same_v<T, QString>)
                return exam.*m;
            else
                return Basic_Value::FunText(exam.*m);
        },
        f.member);
}
} // namespace

void Data_ExamXml::FunWriteLocal(Basic_XmlText &out, const Data_Exam &exam, const QStringList &elements)
{
    // Names that the table does not know are passed over without an element being written.
    for (const QString &name : elements)
        if (const Field *f = byLocal(name))
            out.Add(name, get(exam, *f));
}

Data_Exam Data_ExamXml::FunReadLocal(const QDomElement &item, const QStringList &elements, const QStringList &optional)
{
    Data_Exam exam;
    for (const QString &name : elements) {
        const Field *f = byLocal(name);
        if (!f)
            continue;
        // Without this test a missing element would be set from an empty text: an absent
        // "haspractice" would become 0 instead of keeping its default 1.
        if (optional.contains(name) && !Basic_Xml::FunHas(item, name))
            continue;
        set(exam, *f, Basic_Xml::FunText(item, name));
    }
    return exam;
}

Data_Exam Data_ExamXml::FunReadWire(const QDomElement &item, const QStringList &elements)
{
    Data_Exam exam;
    // Only the named elements are touched. "doview" in the list but absent from the item gives
    // HasPractice 0; left out of the list, it stays 1.
    for (const QString &name : elements)
        if (const Field *f = byWire(name))
            set(exam, *f, Basic_Xml::FunText(item, name));
    return exam;
}

bool Data_ExamXml::FunSetWire(Data_Exam &exam, const QString &element, const QString &text)
{
    // An unknown name leaves the record as it was and answers false, so a caller can try the
    // element on something else.
    const Field *f = byWire(element);
    if (!f)
        return false;
    set(exam, *f, text);
    return true;
}

bool Data_ExamXml::FunSetLocal(Data_Exam &exam, const QString &element, const QString &text)
{
    const Field *f = byLocal(element);
    if (!f)
        return false;
    set(exam, *f, text);
    return true;
}

namespace {
void appendInt(QByteArray &out, int value)
{
    // The longest value, -2147483648, takes 11 characters. The digits are filled in from the end,
    // because the division yields the last digit first.
    char digits[12];
    char *end = digits + sizeof digits, *d = end;
    // The magnitude is taken in unsigned arithmetic, since negating the smallest int would
    // overflow. The do loop below runs at least once, so 0 still writes one digit.
    unsigned int v = value < 0 ? 0u - static_cast<unsigned int>(value) : static_cast<unsigned int>(value);
    do {
        *--d = char('0' + v % 10);
        v /= 10;
    } while (v);
    if (value < 0)
        *--d = '-';
    out.append(d, end - d);
}

Data_ExamXml::Set makeSet(const QStringList &elements, const QStringList &optional, bool wire)
{
    Data_ExamXml::Set set;
    const int count = static_cast<int>(std::size(kFields));
    for (const QString &name : elements) {
        const Field *f = wire ? byWire(name) : byLocal(name);
        // Unknown names and repeats are left out, so the parallel lists stay equally long and each
        // position stands for one distinct name.
        if (!f || set.position.contains(name))
            continue;
        set.position.insert(name, static_cast<int>(set.names.size()));
        set.names.append(name);
        // The distance from the table's start is the field's index: "id" gives 0, "width" gives 1.
        set.fields.append(static_cast<int>(f - kFields));
        set.optional.append(optional.contains(name));
        // The tags are built once here, so FunWrite only appends bytes for them. Latin-1 is
        // enough, as the name has just matched a table entry.
        set.openTags.append('<' + name.toLatin1() + '>');
        set.closeTags.append("</" + name.toLatin1() + '>');
        Q_ASSERT(f - kFields < count);
    }
    return set;
}
} // namespace

Data_ExamXml::Set Data_ExamXml::FunLocalSet(const QStringList &elements, const QStringList &optional)
{
    return makeSet(elements, optional, false);
}

Data_ExamXml::Set Data_ExamXml::FunWireSet(const QStringList &elements) { return makeSet(elements, {}, true); }

namespace {
// A whole number of at most nine digits, with an optional minus: what the files hold for
// every count and id, read without the general number parser (the same value it gives).
bool plainInt(QStringView t, int *out)
{
    const bool minus = !t.isEmpty() && t.front() == QLatin1Char('-');
    const QStringView digits = minus ? t.mid(1) : t;
    // Nine digits reach at most 999999999, which fits an int, so the loop below cannot overflow.
    // An empty text, a lone minus and longer numbers answer false and go to the general parser, as
    // do "+5" and "1.5".
    if (digits.isEmpty() || digits.size() > 9)
        return false;
    int v = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        v = v * 10 + (c.unicode() - '0');
    }
    *out = minus ? -v : v;
    return true;
}

void setText(Data_Exam &exam, const Field &f, QString &&text)
{
    // The view points into text, so text must stay unchanged until the value is taken. It is moved
    // only when nothing was trimmed, and the view is not used after that.
    const QStringView t = Basic_Xml::FunTrim(text);
    // Whole numbers take the short way for double members too: "12" gives a width of 12, while
    // "12.5" is refused by plainInt and goes to FunNumber.
    std::visit(
        [&](auto m) {
            using T = std::remove_reference_t<decltype(exam.*m)>;
            int v = 0;
            if constexpr (std::is_same_v<T, QString>)
                exam.*m = t.size() == text.size() ? std::move(text) : t.toString();
            else if (plainInt(t, &v))
                exam.*m = v;
            else if constexpr (std::is_same_v<T, int>)
                exam.*m = Basic_Value::FunInt(t.toString());
            else
                exam.*m = Basic_Value::FunNumber(t.toString());
        },
        f.member);
}

// The text of the element whose start the reader stands on, its children's texts included,
// up to its end element: readElementText(IncludeChildElements), without building the text
// piece by piece when it comes as one run of characters, as it does in our files.
QString elementText(QXmlStreamReader &reader)
{
    QString text;
    QXmlStreamReader::TokenType token = reader.readNext();
    if (token == QXmlStreamReader::EndElement)
        return text;
    // The common case ends here: one run of characters and then the end element. Anything else
    // continues in the loop below with the token already read.
    if (token == QXmlStreamReader::Characters) {
        text = reader.text().toString();
        token = reader.readNext();
        if (token == QXmlStreamReader::EndElement)
            return text;
    }
    // depth counts the open child elements, so only the end at depth 0 is the element's own. In
    // <a>x<b>y</b>z</a> the end of b brings depth from 1 back to 0, and the end of a returns
    // "xyz".
    for (int depth = 0;; token = reader.readNext()) {
        switch (token) {
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference: text += reader.text(); break;
        case QXmlStreamReader::StartElement: ++depth; break;
        case QXmlStreamReader::EndElement:
            if (depth-- == 0)
                return text;
            break;
        // Broken or cut-off input would never reach the end element; the text gathered so far is
        // returned so that the loop stops.
        case QXmlStreamReader::Invalid:
        case QXmlStreamReader::EndDocument: return text;
        default: break;
        }
    }
}
} // namespace

Data_Exam Data_ExamXml::FunRead(QXmlStreamReader &reader, const Set &set)
{
    Data_Exam exam;
    const qsizetype count = set.names.size();
    QVarLengthArray<bool, 32> seen(count);
    std::fill(seen.begin(), seen.end(), false);
    qsizetype next = 0; // our files keep the set's order: the next name is tried first
    while (reader.readNextStartElement()) {
        const QStringView name = reader.name();
        // Only when the guess fails does the scan below run. With names a, b, c and a record
        // holding a and c, next is 1 after a; c is not b, so the scan finds it at 2.
        qsizetype at = next < count && name == set.names.at(next) ? next : -1;
        for (qsizetype i = 0; at < 0 && i < count; ++i)
            if (name == set.names.at(i))
                at = i;
        // Unknown and repeated elements are skipped whole, which leaves the reader on their end
        // element, where readNextStartElement has to continue.
        if (at < 0 || seen[at]) {
            reader.skipCurrentElement();
            continue;
        }
        seen[at] = true;
        next = at + 1;
        setText(exam, kFields[set.fields.at(at)], elementText(reader));
    }
    // Runs after the record's end, when it is known which names never came. An empty text is set
    // on purpose: it overwrites the defaults of the fields that are not optional.
    for (qsizetype i = 0; i < count; ++i)
        if (!seen[i] && !set.optional.at(i))
            ::set(exam, kFields[set.fields.at(i)], QString());
    return exam;
}

void Data_ExamXml::FunSetAt(Data_Exam &exam, const Set &set, qsizetype position, const QString &text)
{
    // The position must be a valid index into the set; it is not checked here. The text is copied
    // anew only if trimming shortened it.
    const QStringView t = Basic_Xml::FunTrim(text);
    ::set(exam, kFields[set.fields.at(position)], t.size() == text.size() ? text : t.toString());
}

void Data_ExamXml::FunSetMissing(Data_Exam &exam, const Set &set, const QList<bool> &seen)
{
    // value(i) answers false past the end of seen, so a list shorter than the set counts the rest
    // as missing.
    for (qsizetype i = 0; i < set.names.size(); ++i)
        if (!seen.value(i) && !set.optional.at(i))
            ::set(exam, kFields[set.fields.at(i)], QString());
}

size_t Data_ExamXml::FunHash(const Data_Exam &exam, const Set &set, size_t seed)
{
    // Each fold mixes the earlier result into the next, so the order of the set's fields counts as
    // well as their values. Hashes are comparable only for the same set and the same starting
    // seed.
    const auto fold = [&seed](size_t h) { seed ^= h + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); };
    for (const int field : set.fields)
        std::visit(
            [&](auto m) {
                using T = std::remove_cv_t<std::remove_reference_t<decltype(exam.*m)>>;
                if constexpr (std::is_same_v<T, QString>) {
                    // The length first, so that moving text from one field to the next counts.
                    fold(static_cast<size_t>((exam.*m).size()));
                    fold(qHash(QStringView(exam.*m)));
                } else {
                    fold(qHash(exam.*m));
                }
            },
            kFields[field].member);
    return seed;
}

void Data_ExamXml::FunWrite(QByteArray &out, const Data_Exam &exam, const Set &set)
{
    // Each element is written even when its value is empty or 0. With a set of "id" alone and Id 7
    // the bytes are <id>7</id>.
    for (qsizetype i = 0; i < set.names.size(); ++i) {
        out.append(set.openTags.at(i));
        const Field &f = kFields[set.fields.at(i)];
        std::visit(
            [&](auto m) {
                using T = std::remove_cv_t<std::remove_reference_t<decltype(exam.*m)>>;
                if constexpr (std::is_same_v<T, QString>)
                    Basic_XmlText::FunAppendEscaped(out, exam.*m);
                else if constexpr (std::is_same_v<T, int>)
                    appendInt(out, exam.*m); // the same digits Basic_Value::FunText gives a whole number
                else
                    out.append(Basic_Value::FunText(exam.*m).toLatin1());
            },
            f.member);
        out.append(set.closeTags.at(i));
    }
}
