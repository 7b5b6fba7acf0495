#pragma once
// Shared set-up of the visit suites: the visit state back to the start of a run, and reply
// texts of user.PRS_XML built from their parts.
#include "Basic/Basic_View.h"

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

// A plain view that stands in for the visit's openers: on its own slot, with the back key,
// and it opens a visit as they do (page 0, an empty remove callback, its exit as the back
// action, itself as the opener). Its FunExit counts, and with leaves set it takes itself
// away, as the wrong-question book does when it goes back to the main screen.
class VisitOpener : public Basic_View {
    Q_OBJECT
public:
    static VisitOpener *FunCreate(); // shown, holding the back key
    void FunOpenVisit();
    void FunExit() override;
    void FunRemove() override;

    int int_Exit = 0;
    bool boo_Leaves = false;
    int int_Slot = -1;
};
