#include "Data/Data_ExamXml.h"

#include "Basic/Basic_Value.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"

#include <variant>

namespace {
using Member = std::variant<QString Data_Exam::*, int Data_Exam::*, double Data_Exam::*>;

struct Field {
    const char *local; // element in the local files ("" when none)
    const char *wire;  // element on the wire ("" when none)
    Member member;
};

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
        if (optional.contains(name) && !Basic_Xml::FunHas(item, name))
            continue;
        set(exam, *f, Basic_Xml::FunText(item, name));
    }
    return exam;
}

Data_Exam Data_ExamXml::FunReadWire(const QDomElement &item, const QStringList &elements)
{
    Data_Exam exam;
    for (const QString &name : elements)
        if (const Field *f = byWire(name))
            set(exam, *f, Basic_Xml::FunText(item, name));
    return exam;
}

bool Data_ExamXml::FunSetWire(Data_Exam &exam, const QString &element, const QString &text)
{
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
