#pragma once
// What the two book screens (the own wrong-question book and a visited one) share about their
// group panel and its cards: the panel sliding in portrait, the shown group kept within the
// book, the panel's list drag and rows, and "全选" over the shown cards.
#include "Basic/Basic_ScrollWindow.h"
#include "Basic/Basic_View.h"

#include <QList>
#include <QString>
#include <memory>

class Data_Exam;
class Face_BookCards;

namespace Face_BookPanel {
// The panel sliding open down to y, or shut up to y and then hidden. `state` is 2 while it
// slides, then 0 open or 1 shut; it belongs to the view, whose going ends the slide untouched.
void FunSlide(Basic_View *view, Clip *panel, double y, bool open, int &state, double seconds);

// The shown group carried over from before, kept within this book: the unanalysed group
// (type 0) only while it has problems, else a unit group (type 1) whose index is in the list
// of `units` groups.
void FunKeepGroup(int &type, int &unit, int units, int unanalysed);

// A list of the screen (the panel's rows, the cards) dragged up and down, at rest at `rest`:
// `visible` of `content` units seen. The drag it had stays when it drags the same list from the
// same rest (only its range follows, a drag under way goes on). No list, no drag.
void FunMoveList(Basic_View *view, Clip *list, QPointF rest, double visible, double content, Basic_ScrollWindow &move);
// The panel's rows lose their taps and their drag: the first (unanalysed) row and the unit rows.
void FunDropRows(Clip *panel, Clip *&firstRow, QList<Clip *> &rows, Basic_ScrollWindow &move);

// "全选": with every shown card chosen, the shown cards leave the selection (choices made in
// other groups stay); else every shown card not yet chosen joins it, in the cards' order.
// The shown cards (the first `count` codes) ticked as the selection has them, on the cards and
// in `marks`; gives how many are, and whether all are.
int FunTickShown(const QList<QString> &selection, const QList<QString> &shown, int count, QList<int> &marks,
                 Face_BookCards &cards, bool &allChosen);
void FunChooseAll(QList<QString> &selection, const QList<QString> &shown, bool allChosen);

// The per-card lists of a book screen, in card order.
struct ShownLists {
    QList<int> &ids;
    QList<QString> &codes, &dates, &texts, &pictures;
    QList<int> &choose;
};
// The lists made anew from the shown records (ticked where `ticked` says, else not). A group of
// thousands is copied on the cores at once: each record's texts lie apart in memory, and a
// copy mostly waits for them.
void FunFillShown(const QList<const Data_Exam *> &records, const QList<bool> *ticked, const ShownLists &out);
} // namespace Face_BookPanel
