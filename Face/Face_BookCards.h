#pragma once
// The problem cards of a book screen, stacked in one list clip (the wrong-question book, and
// the practice and visited books that list problems the same way). Each card is a drawn
// wrongbook_Exam: the problem's text when it has one, else its picture scaled to 660 units
// wide (kept at that size, not as decoded), seen through a mask in one of three size bands;
// a spinner while the picture loads; a body tap area and a tick area.
//
//   Face_BookCards cards(list, moreButton);         // list: the clip the cards go into
//   cards.fun_Body = [](int i) { ... };  cards.fun_Tick = [](int i) { ... };
//   cards.fun_Placed = [](double height) { ... };   // after every stacking: the drag's range
//   cards.fun_Dress = [](int i, Clip *card) { ... }; // a view's own marks on card i's clip
//   cards.FunSetCards(entries);                     // new content for a new list, or
//   cards.FunSetCards(Face_BookCards::FunLists(codes, texts, pictures, dates)); // the view's own
//   cards.FunShow(showMore);                        // the cards on the screen, their loads
//   cards.FunSetTick(i, true);
//   cards.FunRemove();                              // clips down, loaded content kept
//
// The list is data: per card what it shows, its tick and its height (a few dozen bytes),
// stacked by a running sum of the heights; the texts are the view's own lists, read where a
// card needs them. Only the cards near the screen (the screen and half its height above and
// below) are drawn, on a few card clips handed on from card to card as the list moves, so
// opening or dragging a group of 25,000 cards draws what one of 20 does. A card keeps the
// height its content gave it when it leaves the screen, and its picture goes; the picture
// loads again when the card comes back. A card whose content is not known yet counts with its
// drawn size. A new height stacks the cards again and tells the view, whose drag goes on.
//
// Pictures load only for the cards near the screen, those on the screen first, a few at a
// time, the first of a drawing once its first frame is on the screen (the frame shows their
// spinners either way): from the device when present (read at about the pixels the card covers), else from
// base + path (kept on the device). A picture that arrives for a card that now shows another
// problem, or after the cards were taken down for good (FunDrop), is dropped.
#include "Basic/Basic_Loader.h"
#include "Platform/Display.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class Face_BookCards {
public:
    struct Entry {
        QString VCode;
        QString ProblemText;
        QString PictureAddress;
        QString CreateDate;
    };
    // Where the cards read what they show, card by card, from what a view keeps per card:
    // how many cards there are, and card i's question code, problem text, picture path and
    // date ("" where there is none). Asked only for the cards near the screen, but for the texts
    // (whether a card shows a text) when the cards are set.
    struct Source {
        std::function<int()> count;
        std::function<const QString &(int)> code, text, picture, date;
    };
    // A source over four lists a view keeps in card order.
    static Source FunLists(const QList<QString> &codes, const QList<QString> &texts, const QList<QString> &pictures,
                           const QList<QString> &dates);
    // What a card shows: not yet known (its picture loads), its text, its picture, or the
    // empty text (neither text nor picture path).
    enum class Kind : quint8 { Unknown, Text, Picture, Empty };
    struct Detail {
        Kind kind = Kind::Unknown;
        QImage picture; // at card width; held only while the card is near the screen
        int height = 0; // a picture's height at card width once known
    };

    static constexpr double kCardWidth = 660; // a picture's width on its card
    static constexpr double kStartY = 20;
    static constexpr double kGap = 35;
    static constexpr double kMoreHeight = 80;
    static constexpr double kDrawnBack = 85; // a card's background as drawn
    // How far beyond the screen, above and below, cards are drawn and their pictures loaded,
    // in screen heights.
    static constexpr double kNear = 0.5;
    // Pictures read or fetched at the same time.
    static inline int int_Max_Loads = 4;

    Face_BookCards(Clip *list, Clip *moreButton, QString cardClip = QStringLiteral("wrongbook_Exam"));
    ~Face_BookCards();
    Face_BookCards(const Face_BookCards &) = delete;
    Face_BookCards &operator=(const Face_BookCards &) = delete;
    // The clip the cards go into and the more button, when the screen is built after this.
    void FunSetList(Clip *list, Clip *moreButton);

    // A new list: every card's content is worked out again (text, empty or still unknown),
    // from entries the cards keep or from the view's own lists (as many cards as they hold).
    void FunSetCards(const QList<Entry> &entries);
    void FunSetCards(const Source &source);
    // More cards at the end, content not yet known unless they have a text: these entries, or
    // as many as the view's lists have grown by.
    void FunAppendCards(const QList<Entry> &entries);
    void FunAppendCards();
    // Stacks the cards from y 20 at x 30 (those whose content is not known at their drawn
    // size), draws those near the screen and starts their loads; showMore puts the more button
    // under the last card.
    void FunShow(bool showMore);
    // Takes the cards down; the entries and the loaded content stay for the next FunShow.
    void FunRemove();
    // For good: no load that is still under way will reach a card any more.
    void FunDrop();

    void FunSetTick(int i, bool ticked);
    int FunNum() const { return int_Num; }
    Entry FunEntry(int i) const;
    Detail FunDetail(int i) const;
    // The clip that shows card i while it is near the screen; null while it is not.
    Clip *FunCard(int i) const;
    // Card i's place in the list (its top), drawn or not.
    double FunTop(int i) const { return i >= 0 && i < int_Num ? arr_Top[i] : kStartY; }
    bool FunShown() const { return boo_Shown && int_Num > 0; }
    double FunHeight() const { return num_Height; } // the stacked list, unscaled
    double FunBackHeight(int i) const { return i >= 0 && i < int_Num ? arr_Back[i] : kDrawnBack; }
    int FunLoading() const { return int_Loading; }
    int FunClips() const { return static_cast<int>(arr_Pool.size()); } // card clips made so far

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
    // Called whenever card i is put on a clip or its clip is sized again: the view's own parts
    // of a card (numbers, marks, hidden dates) follow the card, not the clip.
    std::function<void(int i, Clip *card)> fun_Dress;
    QString str_PictureBase; // the picture base URL (Var_Main::Address_Picture when empty)
    Basic_Loader::Cache obj_Cache = Basic_Loader::Cache::Plain; // Keyed: another pupil's pictures

private:
    struct Slot {
        QPointer<Clip> clip;
        int card = -1;     // the card it shows, -1 while it is free
        double sized = -1; // the content height its parts were last sized for
    };
    static const QString &FunField(const std::function<const QString &(int)> &field, int i);
    const QString &FunCode(int i) const { return FunField(obj_Source.code, i); }
    const QString &FunPath(int i) const { return FunField(obj_Source.picture, i); }
    int FunSlotOf(int i) const { return i >= 0 && i < int_Num ? arr_SlotOf[i] : -1; }
    void FunClear();
    void FunGrow(int n); // the cards up to n, their content known from their texts
    void FunCull();      // draws the cards near the screen, frees the clips of the others
    void FunCullNow();
    int FunTakeSlot(); // a free card clip on the list, made when none is free
    void FunBind(int slot, int i);
    void FunFree(int slot);
    bool FunShowDetail(int i); // card i's content on its clip, and its size; true when it moved others
    bool FunSize(int i, double h);
    void FunRestack(); // the running sum of the heights: every card's place, the list's height
    void FunPlace();   // restacked, the cards near the screen drawn, the view told
    void FunNextLoads();
    int FunNextToLoad() const;
    bool FunNeedsPicture(int i) const; // not known yet, or let go and near the screen again
    void FunArrived(int i, const QString &code, int generation, const QImage &picture);
    void FunTakePicture(int i, const QImage &picture); // at card width

    QPointer<Clip> movie_List;
    QPointer<Clip> movie_More;
    QString str_CardClip;
    Source obj_Source;
    QList<QString> arr_OwnCodes, arr_OwnTexts, arr_OwnPictures, arr_OwnDates; // entries kept here
    int int_Num = 0;
    // Per card:
    std::vector<Kind> arr_Kind;
    std::vector<int> arr_Height;     // a picture's height at card width, 0 until known
    std::vector<double> arr_Content; // the content's height once known (0: drawn size)
    std::vector<double> arr_Back;    // its background's height
    std::vector<double> arr_Top;     // its place, the running sum of the heights above it
    std::vector<qint8> arr_Tick;     // -1 never set, 0, 1
    std::vector<int> arr_SlotOf;     // the clip slot showing it, -1 none
    QHash<int, QImage> map_Picture;  // the pictures of the cards near the screen
    QList<Slot> arr_Pool;
    QSet<int> set_Loading; // cards whose picture is under way in this list
    QSet<int> set_Failed;  // cards whose load failed since the last FunShow: no retry until then
    bool boo_Shown = false;
    bool boo_Culling = false, boo_CullAgain = false;
    bool boo_ShowMore = false;
    double num_Height = 0;
    int int_Loading = 0;
    int int_Generation = 0;
    std::shared_ptr<bool> obj_Alive;
    QList<QMetaObject::Connection> arr_ListWatch; // the list's moves
    int int_FrameHook = 0;
    int int_NearFrom = 0, int_NearTo = 0;     // the cards near the screen: [from, to)
    int int_ScreenFrom = 0, int_ScreenTo = 0; // those on the screen itself
    // A new drawing's loads wait for its first frame; obj_Self lives as long as the cards.
    bool boo_LoadsWait = false;
    std::shared_ptr<bool> obj_Self = std::make_shared<bool>(true);
};
