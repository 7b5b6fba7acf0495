#pragma once
// The problem cards of a book screen, stacked in one list clip (the wrong-question book, and
// the practice and visited books that list problems the same way). Each card is a drawn
// wrongbook_Exam: the problem's text when it has one, else its picture scaled to 660 units
// wide (kept at that size, not as decoded), seen through a mask in one of three size bands;
// a spinner while the picture loads; a body tap area and a tick area.
//
//   Face_BookCards cards(list, moreButton);         // list: the clip the cards go into
//   cards.fun_Body = [](int i) { ... };  cards.fun_Tick = [](int i) { ... };
//   cards.fun_Placed = [](double height) { ... };   // after every stacking: re-arm the drag
//   cards.FunSetCards(entries);                     // new content for a new list
//   cards.FunShow(showMore);                        // draw every card, start the loads
//   cards.FunSetTick(i, true);
//   cards.FunRemove();                              // clips down, loaded content kept
//
// Only the cards within a screen's height of the screen are on the list (the others wait off
// it and come back as the list moves), so a frame costs about the same for 20 cards or 1,000.
// A card off the list lets its picture go and keeps only its height; the picture loads again
// when the card comes back, so the memory stays that of the cards near the screen.
//
// Pictures load from the device when present, else from base + path (kept on the device),
// a few at a time in card order; a stored one is read at about the pixels the card covers. A picture that arrives for a
// card that now shows another problem, or after the cards were taken down for good (FunDrop), is dropped.
#include "Basic/Basic_Loader.h"
#include "Platform/Display.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class Face_BookCards {
public:
    struct Entry {
        QString VCode;
        QString ProblemText;
        QString PictureAddress;
        QString CreateDate;
    };
    // What a card shows: not yet known (its picture loads), its text, its picture, or the
    // empty text (neither text nor picture path).
    enum class Kind { Unknown, Text, Picture, Empty };
    struct Detail {
        Kind kind = Kind::Unknown;
        QImage picture; // at card width; let go while the card is off the list
        int height = 0; // the picture's height at card width, known once it has loaded
    };

    static constexpr double kCardWidth = 660; // a picture's width on its card
    static constexpr double kStartY = 20;
    static constexpr double kGap = 35;
    static constexpr double kMoreHeight = 80;
    static constexpr double kDrawnBack = 85; // a card's background as drawn
    // Pictures read or fetched at the same time.
    static inline int int_Max_Loads = 4;

    Face_BookCards(Clip *list, Clip *moreButton, QString cardClip = QStringLiteral("wrongbook_Exam"));
    ~Face_BookCards();
    Face_BookCards(const Face_BookCards &) = delete;
    // The clip the cards go into and the more button, when the screen is built after this.
    void FunSetList(Clip *list, Clip *moreButton)
    {
        movie_List = list;
        movie_More = moreButton;
    }
    Face_BookCards &operator=(const Face_BookCards &) = delete;

    // A new list: every entry's content is worked out again (text, empty or still unknown).
    void FunSetCards(const QList<Entry> &entries);
    // More entries at the end of the list, content not yet known unless they have a text.
    void FunAppendCards(const QList<Entry> &entries);
    // Draws every card at x 30 (cards placed 195 apart until their content is known) and
    // starts the loads of those whose content is not known; showMore puts the more button
    // under the last card.
    void FunShow(bool showMore);
    // Takes the cards down; the entries and the loaded content stay for the next FunShow.
    void FunRemove();
    // For good: no load that is still under way will reach a card any more.
    void FunDrop();

    void FunSetTick(int i, bool ticked);
    int FunNum() const { return static_cast<int>(arr_Entry.size()); }
    const Entry &FunEntry(int i) const { return arr_Entry.at(i); }
    const Detail &FunDetail(int i) const { return arr_Detail.at(i); }
    Clip *FunCard(int i) const { return arr_Movie.value(i); }
    bool FunShown() const { return !arr_Movie.isEmpty(); }
    double FunHeight() const { return num_Height; }                             // the stacked list, unscaled
    double FunBackHeight(int i) const { return arr_Back.value(i, kDrawnBack); } // card i's background
    int FunLoading() const { return int_Loading; }

    // The size bands of a content height h: card background, mask and content background,
    // tap areas.
    struct Band {
        double back, mask, tap;
    };
    static Band FunBand(double h);
    // A text's height on its card: its wrapped height at size 20, 2 between lines, plus 5.
    static double FunTextHeight(const QString &text, double width = kCardWidth);
    // The size a card's stored picture is read at: the device pixels a card's width covers.
    QSize FunPictureBound() const;

    std::function<void(int)> fun_Body;
    std::function<void(int)> fun_Tick;
    std::function<void(double height)> fun_Placed;
    QString str_PictureBase; // the picture base URL (Var_Main::Address_Picture when empty)
    Basic_Loader::Cache obj_Cache = Basic_Loader::Cache::Plain; // Keyed: another pupil's pictures

private:
    void FunShowDetail(int i);
    void FunSize(int i, double h);
    void FunPlace();
    void FunQueue(int i);
    void FunNextLoads();
    void FunArrived(int i, const QString &code, int generation, const QImage &picture);
    void FunCull(); // puts the cards near the screen on the list, takes the others off
    bool FunNear(int i) const { return i >= int_ShownFrom && i < int_ShownTo; }
    bool FunNeedsPicture(int i) const; // not known yet, or let go and near the screen again
    void FunLetGo(int i);              // drops a card's picture, keeping its height

    QPointer<Clip> movie_List;
    QPointer<Clip> movie_More;
    QString str_CardClip;
    QList<Entry> arr_Entry;
    QList<Detail> arr_Detail;
    QList<Clip *> arr_Movie;
    QList<double> arr_Back; // per card shown: its background's height
    QList<int> arr_Waiting; // cards whose picture waits for a load slot, in card order
    bool boo_ShowMore = false;
    double num_Height = 0;
    int int_Loading = 0;
    int int_Generation = 0;
    std::shared_ptr<bool> obj_Alive;
    QList<QMetaObject::Connection> arr_ListWatch; // the list's moves
    int int_FrameHook = 0;
    int int_ShownFrom = 0, int_ShownTo = 0; // the cards on the list: [from, to)
};
