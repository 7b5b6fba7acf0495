/*
 * Makes problem records with known contents and turns records into text, so that suites can
 * compare them field by field. full builds one record from its number and records strings several
 * together, while fieldsOf and allFields share the field names as keys. childNames does the like
 * for XML, reducing an element to the tags under it.
 */
#include "LocalTest.h"

namespace LocalTest {
const QStringList &allFields()
{
    // Built once and returned by reference, so the list stays valid for the whole run. The
    // spelling must match the keys in fieldsOf, "Knowlege" included, or a lookup there finds
    // nothing.
    static const QStringList fields = {
        "Id",          "PictureWidth", "PictureAddress", "HiddenAnswer",   "ProblemText",
        "Subject",     "Version",      "UnitId",         "UnitName",       "Knowlege",
        "WrongReason", "ExampleId",    "VCode",          "AnswerDraw",     "AnswerPicture",
        "AnswerSound", "AnswerVideo",  "AnswerFormula",  "AnswerAnalysis", "SeeNum",
        "DoNum",       "WrongNum",     "DoPass",         "HasPractice",    "DayRightNum"};
    return fields;
}

QMap<QString, QString> fieldsOf(const Data_Exam &e)
{
    // A QMap iterates in key order, not in the order written here; walk allFields where the order
    // matters.
    return {
        {"Id", QString::number(e.Id)},
        {"PictureWidth", QString::number(e.PictureWidth)},
        {"PictureAddress", e.PictureAddress},
        {"HiddenAnswer", e.HiddenAnswer},
        {"ProblemText", e.ProblemText},
        {"Subject", QString::number(e.Subject)},
        {"Version", QString::number(e.Version)},
        {"UnitId", QString::number(e.UnitId)},
        {"UnitName", e.UnitName},
        {"Knowlege", e.Knowlege},
        {"WrongReason", e.WrongReason},
        {"ExampleId", e.ExampleId},
        {"VCode", e.VCode},
        {"AnswerDraw", e.AnswerDraw},
        {"AnswerPicture", e.AnswerPicture},
        {"AnswerSound", e.AnswerSound},
        {"AnswerVideo", e.AnswerVideo},
        {"AnswerFormula", e.AnswerFormula},
        {"AnswerAnalysis", e.AnswerAnalysis},
        {"SeeNum", QString::number(e.SeeNum)},
        {"DoNum", QString::number(e.DoNum)},
        {"WrongNum", QString::number(e.WrongNum)},
        {"DoPass", QString::number(e.DoPass)},
        {"CreateDate", e.CreateDate},
        {"HasPractice", QString::number(e.HasPractice)},
        {"DayRightNum", QString::number(e.DayRightNum)},
    };
}

// The same i always gives the same record, so a test can rebuild the expected one instead of
// keeping it. For i = 1, Id is 101, UnitId 31, VCode "2015001" and PictureAddress "upload/1.jpg".
Data_Exam full(int i)
{
    Data_Exam e;
    e.Id = 100 + i;
    e.PictureWidth = 612.5;
    e.PictureAddress = QStringLiteral("upload/%1.jpg").arg(i);
    // The characters < and & have to be escaped in XML, so this value shows whether they survive
    // being written and read back.
    e.HiddenAnswer = QStringLiteral("h<&%1").arg(i);
    e.ProblemText = QStringLiteral("t %1").arg(i);
    e.Subject = 2;
    e.Version = 7;
    e.UnitId = 30 + i;
    e.UnitName = QStringLiteral("第一单元");
    e.Knowlege = QStringLiteral("k%1").arg(i);
    e.WrongReason = QStringLiteral("5-1,2");
    e.ExampleId = QStringLiteral("e%1").arg(i);
    e.VCode = QString::number(2015000 + i);
    e.AnswerDraw = QStringLiteral("d%1").arg(i);
    e.AnswerPicture = QStringLiteral("ap%1").arg(i);
    e.AnswerSound = QStringLiteral("as%1").arg(i);
    e.AnswerVideo = QStringLiteral("1|2#sound:0#width:640");
    e.AnswerFormula = QStringLiteral("f%1").arg(i);
    e.AnswerAnalysis = QStringLiteral("an%1").arg(i);
    e.SeeNum = 5;
    e.DoNum = 3;
    e.WrongNum = 2;
    e.DoPass = 4;
    e.CreateDate = QStringLiteral("2015-07-03");
    e.HasPractice = 0;
    e.DayRightNum = 6;
    return e;
}

// records(3, 5) gives full(5), full(6) and full(7); an n of 0 or less gives an empty list.
QList<Data_Exam> records(int n, int from)
{
    QList<Data_Exam> out;
    for (int i = 0; i < n; ++i)
        out.append(full(from + i));
    return out;
}

QStringList childNames(const QDomElement &e)
{
    // Takes direct child elements only, in document order and with repeated tags kept. Text and
    // comments between them are skipped, and a null element gives an empty list.
    QStringList out;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        out.append(c.tagName());
    return out;
}
} // namespace LocalTest
