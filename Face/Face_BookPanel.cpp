/*
 * Works out the state of a book screen's panel and card selection for views that keep that state
 * themselves: the functions are handed the caller's variables by reference, write their results
 * back there and store nothing here. FunTickShown gives the allChosen that FunChooseAll takes, so
 * the ticks are worked out again after the selection changes and before the next choose-all.
 */
#include "Face/Face_BookPanel.h"

#include "Basic/Basic_Button.h"
#include "Basic/Basic_Guard.h"
#include "Data/Data_Exam.h"
#include "Face/Face_BookCards.h"
#include "Platform/Clip.h"
#include "Platform/Tween.h"

#include <QPointer>
#include <QSet>
#include <QtConcurrent>

void Face_BookPanel::FunSlide(Basic_View *view, Clip *panel, double y, bool open, int &state, double seconds)
{
    if (!panel)
        return;
    state = 2;
    if (open)
        panel->setVisible(true);
    QPointer<Clip> slid(panel);
    int *flag = &state; // the view's own field: the guard runs the end only while the view lives
    Platform::Tween::move(panel, 0, y, seconds, Basic_Guard::FunWhile(view, [flag, slid, open] {
                              *flag = open ? 0 : 1;
                              // The panel can be deleted while the view lives on, so the QPointer
                              // is asked before hiding it.
                              if (!open && slid)
                                  slid->setVisible(false);
                          }));
}

// The checks build on each other, so their order matters. Type 1 with unit 7 in a book of 3 groups
// gives unit 2. With no groups and nothing unanalysed the result is type 1 with unit -1, which the
// last check turns into 0 once a later call has groups.
void Face_BookPanel::FunKeepGroup(int &type, int &unit, int units, int unanalysed)
{
    if (type == 0 && unanalysed == 0) {
        type = 1;
        unit = 0;
    }
    if (type == 1 && units == 0 && unanalysed > 0)
        type = 0;
    if (type == 1 && unit > units - 1)
        unit = units - 1;
    if (type == 1 && unit == -1 && units > 0)
        unit = 0;
}

void Face_BookPanel::FunMoveList(Basic_View *view, Clip *list, QPointF rest, double visible, double content,
                                 Basic_ScrollWindow &move)
{
    move.FunKeepList(list, view, rest, visible, content);
}

void Face_BookPanel::FunDropRows(Clip *panel, Clip *&firstRow, QList<Clip *> &rows, Basic_ScrollWindow &move)
{
    Basic_Button::FunDropAll(panel, QList<Clip *>{firstRow} + rows);
    firstRow = nullptr;
    rows.clear();
    move.FunRemove();
}

// count must not exceed the length of shown or marks, which are indexed up to it. With count 0 the
// result is 0 and allChosen is true.
int Face_BookPanel::FunTickShown(const QList<QString> &selection, const QList<QString> &shown, int count,
                                 QList<int> &marks, Face_BookCards &cards, bool &allChosen)
{
    const QSet<QString> chosen(selection.cbegin(), selection.cend());
    allChosen = true;
    int ticked = 0;
    for (int i = 0; i < count; ++i) {
        const bool on = !chosen.isEmpty() && chosen.contains(shown.at(i));
        marks[i] = on ? 1 : 0;
        cards.FunSetTick(i, on);
        ticked += on ? 1 : 0;
        allChosen = allChosen && on;
    }
    return ticked;
}

// With A, B selected and B, C shown, the first call (allChosen false) gives A, B, C; the next
// (true) takes B and C out and leaves A.
void Face_BookPanel::FunChooseAll(QList<QString> &selection, const QList<QString> &shown, bool allChosen)
{
    if (!allChosen) {
        // A set of what is chosen, so a group of thousands of cards is one pass, not a search
        // of the selection per card.
        QSet<QString> chosen(selection.cbegin(), selection.cend());
        for (const QString &code : shown)
            if (!chosen.contains(code)) {
                // Also keeps a code that is shown twice from joining twice.
                chosen.insert(code);
                selection.append(code);
            }
    } else {
        const QSet<QString> cards(shown.cbegin(), shown.cend());
        selection.removeIf([&cards](const QString &code) { return cards.contains(code); });
    }
}

void Face_BookPanel::FunFillShown(const QList<const Data_Exam *> &records, const QList<bool> *ticked,
                                  const ShownLists &out)
{
    const qsizetype n = records.size();
    out.ids.resize(n);
    out.choose.resize(n);
    for (QList<QString> *texts : {&out.codes, &out.dates, &out.texts, &out.pictures}) {
        texts->clear();
        texts->resize(n);
    }
    // data() detaches a shared list, so it is called here, before the pieces run; the workers then
    // write through plain pointers into ranges that do not overlap.
    int *ids = out.ids.data(), *choose = out.choose.data();
    QString *codes = out.codes.data(), *dates = out.dates.data(), *texts = out.texts.data(),
            *pictures = out.pictures.data();
    const auto fill = [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i) {
            const Data_Exam &e = *records.at(i);
            ids[i] = e.Id;
            codes[i] = e.VCode;
            dates[i] = e.CreateDate;
            texts[i] = e.ProblemText;
            pictures[i] = e.PictureAddress;
            choose[i] = ticked && ticked->at(i) ? 1 : 0;
        }
    };
    constexpr qsizetype kPiece = 2048;
    if (n <= kPiece) {
        fill(0, n);
        return;
    }
    // 5000 records give pieces from 0, 2048 and 4096, the last cut at 5000. blockingMap returns
    // when all are done, so the captured references stay valid.
    QList<qsizetype> pieces;
    for (qsizetype from = 0; from < n; from += kPiece)
        pieces.append(from);
    // The app thread works on the pieces too, so a busy pool only slows this down.
    QtConcurrent::blockingMap(pieces, [&](qsizetype from) { fill(from, std::min(n, from + kPiece)); });
}
