/*
 * Builds the request and reply texts of a visit as plain strings, and gives the tests an opener
 * view that counts its exits. The opener takes a slot when it is created and gives it back when it
 * is removed.
 */
#include "VisitTest.h"

#include "Var/Var_Example.h"

#include <QList>
#include <QPair>

void VisitTest::reset() { Var_Example::Reset(); }

// Each arg call fills the lowest placeholder left, so the calls follow the template and not the
// parameter list: nextbln 0, grade 4 and semester 2 put 4 in nianji, 2 in updown and 0 in nextbln.
// The inner text goes in last, so a "%1" inside it stays as it is.
QString VisitTest::reply(const QString &origin, const QString &inner, int nextbln, int grade, int semester)
{
    return QStringLiteral("<user.PRS_XML><success>1</success><presetmp3>%1/visit/sounds/</presetmp3>"
                          "<presetimg>%1/visit/pictures/</presetimg><nianji>%2</nianji><updown>%3</updown>"
                          "<nextbln>%4</nextbln>%5</user.PRS_XML>")
        .arg(origin)
        .arg(grade)
        .arg(semester)
        .arg(nextbln)
        .arg(inner);
}

// Texts go in as they are: a value with an ampersand or an angle bracket must come escaped
// already.
QString VisitTest::problem(const QString &kind, const QList<QPair<QString, QString>> &elements)
{
    QString t = QLatin1Char('<') + kind + QLatin1Char('>');
    for (const auto &e : elements)
        t += QLatin1Char('<') + e.first + QLatin1Char('>') + e.second + QStringLiteral("</") + e.first +
             QLatin1Char('>');
    return t + QStringLiteral("</") + kind + QLatin1Char('>');
}

QString VisitTest::request(const QString &session, int next)
{
    return QStringLiteral("<user.PRS_XML><success>1</success><uid>%1</uid><next>%2</next></user.PRS_XML>")
        .arg(session)
        .arg(next);
}

#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Parents.h"
#include "Show/Show_Routes.h"

VisitOpener *VisitOpener::FunCreate()
{
    auto *v = new VisitOpener();
    v->setName(QStringLiteral("test_Opener"));
    v->addRect(QRectF(0, 0, 2000, 2000), QColor(0xEE, 0xEE, 0xEE));
    v->int_Slot = Basic_Parents::FunShow(v);
    v->FunTakeBackKey();
    return v;
}

void VisitOpener::FunOpenVisit()
{
    Var_Example::Page_Now = 0;
    Show_Routes::Example(
        0, [] {}, Basic_Guard::FunWhile(this, [this] { FunExit(); }), this);
}

void VisitOpener::FunExit()
{
    ++int_Exit;
    if (boo_Leaves)
        FunRemove();
}

// Marks the view removed before giving up the slot; a second call returns early, so the slot is
// given back once.
void VisitOpener::FunRemove()
{
    if (FunRemoved())
        return;
    FunMarkRemoved();
    Basic_Parents::FunRemove(int_Slot);
    int_Slot = -1;
}
