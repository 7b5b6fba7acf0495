#pragma once
// What the maths practice book lists, worked out from the practice plan, the catalogue and
// the wrong-book list (Var_Main), with no drawing: the unit lists of both tabs, the pupil's
// own problems of a unit with the block's message, a unit's error-prone examples (not passed
// first) and its explained examples.
//
// Unit and problem ids are compared as integers; a catalogue edition is the integer before
// the first "|" of its text.
#include <QList>
#include <QString>

class Ass_MathBook {
public:
    static constexpr int kTodayUnit = -1;

    struct Unit {
        int id = 0;
        QString name;
        int examNum = 0; // explanation tab: the unit's explained examples
        bool operator==(const Unit &) const = default;
    };
    // The practice tab: the today unit, then (when the first collected unit is unit 0)
    // "例题", then the units of the practice subject's books in the current edition that the
    // plan gives error-prone examples or own problems (addids), in catalogue order; when a
    // book of that edition gives none, every unit of the first such book.
    static QList<Unit> FunPracticeUnits(int subject);
    // The explanation tab: every plan unit with explained examples, plan order, plan names.
    static QList<Unit> FunExplainUnits();

    // The first plan unit of this id, -1 when none (the today unit has none).
    static int FunPlanUnit(int unitId);

    // The own problems of a unit: indexes into the wrong-book list, in its order.
    struct Own {
        QList<int> index;
        int passNum = 0;          // a book unit: listed problems with DoPass 3 or more
        bool dueEmpty = true;     // the today unit: today's due list is empty
        bool dueNamesOwn = false; // the today unit: some due entry names a wrong-book problem
    };
    static Own FunOwnProblems(int unitId, bool redo);

    // The own-problem block's message and its start button ("" when it is hidden).
    struct Message {
        QString text;
        QString start;
    };
    static Message FunOwnMessage(int unitId, const Own &own, bool redo);

    // A plan unit's error-prone examples as listed: indexes into its examples, those not
    // passed (DoPass 0) first, each part in plan order.
    static QList<int> FunRecommendOrder(int planUnit);
};
