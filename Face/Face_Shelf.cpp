/*
 * Picks the subjects worth a card, builds the cards and places them for the current screen
 * direction. The place is held as a card index rather than in pixels, so it survives a change of
 * pitch, zoom or axis. Each layout first reads the old index from the shelf's position, then sets
 * the new geometry, applies a pending return subject and restarts the drag with new limits. Cards
 * must be built before a layout, and removed while their clips still exist.
 */
#include "Face/Face_Shelf.h"

#include "Ass/Ass_SubjectColor.h"
#include "Basic/Basic_Button.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Text.h"
#include "Basic/Basic_View.h"
#include "Platform/ClipLibrary.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"

#include <algorithm>

namespace {
// In this pitch and the next, the shelf's own scale is not included; in landscape every use
// outside the shelf multiplies by the zoom.
constexpr double kPitchX = 420; // portrait: from one card to the next
constexpr double kPitchY = 320; // landscape, in the shelf's own units
constexpr double kCardHeight = 290;
} // namespace

Face_Shelf::Face_Shelf(double &place, int &returnSubject, bool landscapeReturnWhenAway)
    : num_Place(place), int_ReturnSubject(returnSubject), boo_LandscapeReturnWhenAway(landscapeReturnWhenAway)
{
}

Face_Shelf::~Face_Shelf() = default;

void Face_Shelf::FunChooseBooks(const QList<int> &subjectIds, const QList<QString> &subjectNames, int subjectNum,
                                const QList<Data_Exam> &analysis, int analysisNum, const QList<Data_Exam> &all,
                                int allNum, QList<QString> &names, QList<int> &subjects)
{
    // A set, so a subject found many times or in both lists still gives one card.
    QSet<int> withProblems;
    for (const auto &[list, count] : {std::pair{&analysis, analysisNum}, std::pair{&all, allNum}})
        for (int i = 0; i < count && i < list->size(); ++i)
            withProblems.insert(list->at(i).Subject);
    FunChooseBooks(subjectIds, subjectNames, subjectNum, withProblems, names, subjects);
}

void Face_Shelf::FunChooseBooks(const QList<int> &subjectIds, const QList<QString> &subjectNames, int subjectNum,
                                const QSet<int> &withProblems, QList<QString> &names, QList<int> &subjects)
{
    // The results are cleared first, so they must not be the same lists as the inputs.
    names.clear();
    subjects.clear();
    for (int i = 0; i < subjectNum && i < subjectIds.size(); ++i) {
        const int subject = subjectIds.at(i);
        if (withProblems.contains(subject)) {
            // value() gives an empty name when the names run short, which keeps both result lists
            // equally long, as FunBuild needs.
            names.append(subjectNames.value(i));
            subjects.append(subject);
        }
    }
    if (subjects.isEmpty()) {
        names.append(QStringLiteral("数学"));
        subjects.append(2);
    }
}

// Expects one name per subject. Cards are appended to the card list, so FunRemove must come
// between two builds.
void Face_Shelf::FunBuild(Basic_View *owner, Clip *window, Clip *books, const QList<QString> &names,
                          const QList<int> &subjects, const std::function<void(int subject, bool wrong)> &onButton)
{
    view_Owner = owner;
    movie_Window = window;
    movie_Books = books;
    arr_Book_Name = names;
    arr_Book_Subject = subjects;
    int_Book_Num = static_cast<int>(subjects.size());
    if (!books)
        return;
    for (int i = 0; i < int_Book_Num; ++i) {
        const int subject = arr_Book_Subject.at(i);
        Clip *book = ClipLibrary::create(QStringLiteral("f_MainBook"));
        book->setName(QStringLiteral("mc_Book") + QString::number(i));
        books->addChild(book);
        const QColor color = Ass_SubjectColor::FunColor(subject);
        if (Clip *back = book->part(QStringLiteral("mc_Back")))
            back->setTint(Ass_SubjectColor::FunBackColor(subject));
        if (TextField *name = book->field(QStringLiteral("txt_Name"))) {
            name->setColor(color);
            Basic_Text::FunShow(name, arr_Book_Name.at(i));
        }
        for (const bool wrong : {true, false}) {
            Clip *btn = book->part(wrong ? QStringLiteral("mc_WrongBtn") : QStringLiteral("mc_PracticeBtn"));
            if (!btn)
                continue;
            if (Clip *back = btn->part(QStringLiteral("mc_BtnBack")))
                back->setTint(color);
            Basic_Text::FunShow(btn->field(QStringLiteral("txt_Name")),
                                wrong ? QStringLiteral("错题") : QStringLiteral("练习"));
            // The handler copies onButton, subject and wrong, because it runs long after this call
            // and its loop have ended.
            Basic_Button::FunHook(btn, Basic_Guard::FunWhile(owner, [onButton, subject, wrong] {
                                      if (onButton)
                                          onButton(subject, wrong);
                                  }));
        }
        arr_Book_BtnMovie.append(book);
    }
}

void Face_Shelf::FunSavePlace()
{
    // Before the first layout the shelf's position means nothing; returning here keeps the place
    // the owner brought along.
    if (!int_HasStartShow || !movie_Books)
        return;
    // With the start at 105 and the shelf dragged to -525, the place is (105 + 525) / 420 = 1.5.
    if (int_NowScreen_Direction == 0)
        num_Place = (num_BookStart_X - movie_Books->x()) / kPitchX;
    else
        num_Place = (num_BookStart_Y - movie_Books->y()) / (kPitchY * num_Face_ZoomRate);
}

void Face_Shelf::FunChangeScreen(Clip *pat, Clip *pic)
{
    // Must run before direction, zoom and start place change, since the old position can only be
    // read with the old values.
    FunSavePlace(); // with the layout in force until now
    Clip *window = movie_Window;
    Clip *shelf = movie_Books;
    const double w = Var_Basic::Screen_ShowWidth, h = Var_Basic::Screen_ShowHeight;
    // Portrait sets no scale of its own, so without this reset a landscape zoom would remain.
    for (Clip *c : {pat, pic, shelf})
        if (c)
            c->setScaleXY(1, 1);
    if (Var_Basic::Screen_Direction == 0) {
        num_Face_ZoomRate = 1;
        const double windowH = h - 460;
        if (window)
            window->setMask(QRectF(0, 460, 640, windowH), Qt::Horizontal);
        if (shelf)
            shelf->setPos(105, 460);
        // For a height of 1136 the window is 676 high, the card top lies 193 into it, and y is
        // (193 + 400) / 2 + 30 = 326.5.
        const double y = ((windowH - kCardHeight) / 2 + 400) / 2 + 30;
        if (pat)
            pat->setPos(190, y);
        if (pic)
            pic->setPos(430, y);
        int_NowScreen_Direction = 0;
        FunRowLayout(windowH);
    } else {
        double scale;
        if (w >= 960) {
            int_Face_ShowType = 0;
            scale = w / 1136;
            if (pat)
                pat->setPos(686 * scale, 350);
            if (pic)
                pic->setPos(916 * scale, 350);
            if (shelf)
                shelf->setX(120 * scale);
        } else {
            // At a width of 800, r is about 0.83: positions follow the width while the zoom stays
            // 0.9, and the two buttons stand one above the other.
            int_Face_ShowType = 1;
            scale = 0.9;
            const double r = w / 960;
            if (pat)
                pat->setPos(710 * r, 200);
            if (pic)
                pic->setPos(710 * r, 450);
            if (shelf)
                shelf->setX(100 * r);
        }
        num_Face_ZoomRate = scale;
        for (Clip *c : {pat, pic, shelf})
            if (c)
                c->setScaleXY(scale, scale);
        // Leaves 20 units on each side of the scaled 370 wide column, so the shelf's x must
        // already be set.
        if (window)
            window->setMask(QRectF((shelf ? shelf->x() : 0) - 20, 0, 370 * scale + 40, 640), Qt::Vertical);
        int_NowScreen_Direction = 1;
        FunColumnLayout();
    }
    int_HasStartShow = 1;
}

// Call once per layout: it uses up the return subject, even when the landscape exception ignores
// it.
double Face_Shelf::FunReturnIndex()
{
    int k = -1;
    const bool landscape = int_NowScreen_Direction == 1;
    // A subject without a card gives indexOf -1, which max turns into 0, the first card.
    if (int_ReturnSubject != 0 && !(landscape && boo_LandscapeReturnWhenAway && num_Place == 0))
        k = static_cast<int>(std::max<qsizetype>(0, arr_Book_Subject.indexOf(int_ReturnSubject)));
    int_ReturnSubject = 0;
    return k >= 0 ? k : num_Place;
}

void Face_Shelf::FunRowLayout(double windowHeight)
{
    Clip *shelf = movie_Books;
    if (!shelf)
        return;
    num_BookStart_X = 105;
    for (int i = 0; i < arr_Book_BtnMovie.size(); ++i)
        arr_Book_BtnMovie.at(i)->setPos(30 + kPitchX * i, (windowHeight - kCardHeight) / 2);
    if (Clip *back = shelf->part(QStringLiteral("mc_ShelfBack"))) {
        back->setScaleXY((30 + kPitchX * int_Book_Num) / 100, windowHeight / 100);
        back->setPos(0, 0);
    }
    shelf->setX(num_BookStart_X - FunReturnIndex() * kPitchX);
    // The start passed is that of card 0, not the shelf's current place. Three cards give a range
    // of -840, one card gives 0.
    FunStartMove(1, num_BookStart_X, shelf->y(), -kPitchX * (int_Book_Num - 1));
}

void Face_Shelf::FunColumnLayout()
{
    Clip *shelf = movie_Books;
    if (!shelf)
        return;
    const double scale = num_Face_ZoomRate;
    // Centres the first card between 60 and 640. The last term allows for the card's offset of 30
    // inside the shelf: at zoom 1 the shelf starts at 175 and the card spans 205 to 495.
    num_BookStart_Y = (580 - kCardHeight * scale) / 2 + 60 - 30 * scale;
    for (int i = 0; i < arr_Book_BtnMovie.size(); ++i)
        arr_Book_BtnMovie.at(i)->setPos(0, 30 + kPitchY * i);
    if (Clip *back = shelf->part(QStringLiteral("mc_ShelfBack"))) {
        back->setScaleXY(370.0 / 100, (30 + kPitchY * int_Book_Num) / 100);
        back->setPos(0, 0);
    }
    shelf->setY(num_BookStart_Y - FunReturnIndex() * kPitchY * scale);
    // The range is in screen units, hence the zoom: three cards at 0.9 give -576.
    FunStartMove(2, shelf->x(), num_BookStart_Y, -kPitchY * (int_Book_Num - 1) * scale);
}

void Face_Shelf::FunStartMove(int type, double startX, double startY, double range)
{
    move_Book.FunShowRange(movie_Books, view_Owner, QPointF(startX, startY), range,
                           type == 1 ? Basic_ScrollWindow::Axis::Across : Basic_ScrollWindow::Axis::Vertical);
}

// Leaves the kept place alone, so FunSavePlace has to come first if the position matters. The
// clips themselves are not deleted here.
void Face_Shelf::FunRemove()
{
    for (Clip *book : arr_Book_BtnMovie)
        for (Clip *c : book->childClips())
            c->offAllPointers();
    move_Book.FunRemove();
    arr_Book_BtnMovie.clear();
    arr_Book_Name.clear();
    arr_Book_Subject.clear();
    int_Book_Num = 0;
}
