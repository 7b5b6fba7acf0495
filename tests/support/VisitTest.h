#pragma once
// Shared set-up of the visit suites: the visit state back to the start of a run, and reply
// texts of user.PRS_XML built from their parts.
#include <QString>

class VisitTest {
public:
    static inline const QString kCommand = QStringLiteral("user.PRS_XML");
    // Var_Example as at the start of a run.
    static void reset();
    // A visit reply: bases under the stand-in's "/visit/", then the given inner elements.
    static QString reply(const QString &origin, const QString &inner, int nextbln = 1, int grade = 3, int semester = 1);
    // One problem element ("topic" or "item") from element and text pairs.
    static QString problem(const QString &kind, const QList<QPair<QString, QString>> &elements);
    static QString request(const QString &session, int next);
};
