#include "Face/Face_BookCards.h"

#include "Basic/Basic_Button.h"
#include "Basic/Basic_Loader.h"
#include "Basic/Basic_Text.h"
#include "Platform/Clip.h"
#include "Platform/ClipLibrary.h"
#include "Platform/Picture.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <cmath>

namespace {
constexpr double kCardX = 30;
constexpr double kFirstStep = 195; // a card's place before its content is known
constexpr double kSpin = 30;       // degrees a frame

void size(Clip *c, double h)
{
    if (c)
        c->setHeight(h);
}
} // namespace

Face_BookCards::Face_BookCards(Clip *list, Clip *moreButton, QString cardClip)
    : movie_List(list), movie_More(moreButton), str_CardClip(std::move(cardClip)),
      obj_Alive(std::make_shared<bool>(true))
{
}

Face_BookCards::~Face_BookCards()
{
    FunDrop();
    FunRemove();
}

Face_BookCards::Band Face_BookCards::FunBand(double h)
{
    if (h > 150)
        return {160, 150, 160};
    if (h > 75)
        return {h + 10, h, h + 10};
    return {85, 75, 85};
}

double Face_BookCards::FunTextHeight(const QString &text, double width)
{
    return Basic_Text::FunAssTextHeight(text, 20, width, 2) + 5;
}

void Face_BookCards::FunSetCards(const QList<Entry> &entries)
{
    ++int_Generation;
    arr_Waiting.clear();
    arr_Entry.clear();
    arr_Detail.clear();
    FunAppendCards(entries);
}

void Face_BookCards::FunAppendCards(const QList<Entry> &entries)
{
    for (const Entry &e : entries) {
        arr_Entry.append(e);
        Detail d;
        if (!e.ProblemText.isEmpty())
            d.kind = Kind::Text;
        arr_Detail.append(d);
    }
}

void Face_BookCards::FunShow(bool showMore)
{
    FunRemove();
    boo_ShowMore = showMore;
    if (!movie_List)
        return;
    double y = kStartY;
    for (int i = 0; i < arr_Entry.size(); ++i) {
        Clip *card = ClipLibrary::create(str_CardClip);
        card->setName(QStringLiteral("mc_Exam") + QString::number(i));
        card->setPos(kCardX, y);
        y += kFirstStep;
        if (TextField *date = card->field(QStringLiteral("txt_Data")); date && !arr_Entry.at(i).CreateDate.isEmpty())
            Basic_Text::FunShow(date, arr_Entry.at(i).CreateDate);
        // Off the list until FunCull finds it near the screen.
        Basic_Button::FunHook(card->part(QStringLiteral("mc_ExamBtn")), [this, i] {
            if (fun_Body)
                fun_Body(i);
        });
        Basic_Button::FunHook(card->part(QStringLiteral("mc_ChooseBtn")), [this, i] {
            if (fun_Tick)
                fun_Tick(i);
        });
        arr_Movie.append(card);
        arr_Back.append(kDrawnBack);
    }
    int_ShownFrom = int_ShownTo = 0;
    // At once when the list moves; on the next frame when anything above it moves or scales.
    for (auto sig : {&Clip::xChanged, &Clip::yChanged})
        arr_ListWatch.append(QObject::connect(movie_List.data(), sig, movie_List.data(), [this] { FunCull(); }));
    if (Stage *stage = Stage::instance())
        int_FrameHook = stage->onFrame([this] { FunCull(); });
    for (int i = 0; i < arr_Movie.size(); ++i)
        FunShowDetail(i);
    FunPlace();
    FunNextLoads();
}

void Face_BookCards::FunRemove()
{
    for (const auto &c : std::as_const(arr_ListWatch))
        QObject::disconnect(c);
    arr_ListWatch.clear();
    if (int_FrameHook && Stage::instance())
        Stage::instance()->offFrame(int_FrameHook);
    int_FrameHook = 0;
    int_ShownFrom = int_ShownTo = 0;
    for (Clip *card : std::as_const(arr_Movie)) {
        if (!card)
            continue;
        Basic_Button::FunUnhook(card->part(QStringLiteral("mc_ExamBtn")));
        Basic_Button::FunUnhook(card->part(QStringLiteral("mc_ChooseBtn")));
        if (movie_List && card->parentItem() == movie_List.data())
            movie_List->deleteChild(card);
        else
            card->deleteLater();
    }
    arr_Movie.clear();
    arr_Back.clear();
}

void Face_BookCards::FunDrop()
{
    ++int_Generation;
    arr_Waiting.clear();
    *obj_Alive = false;
    obj_Alive = std::make_shared<bool>(true);
}

void Face_BookCards::FunSetTick(int i, bool ticked)
{
    Clip *card = arr_Movie.value(i);
    if (!card)
        return;
    if (Clip *area = card->part(QStringLiteral("mc_ChooseBtn")))
        area->setVisible(true);
    if (Clip *hook = card->part(QStringLiteral("mc_ChooseBtn.mc_Hook"))) {
        hook->setVisible(true);
        hook->gotoFrame(ticked ? 2 : 1);
    }
}

void Face_BookCards::FunShowDetail(int i)
{
    Clip *card = arr_Movie.value(i);
    if (!card)
        return;
    Clip *spinner = card->part(QStringLiteral("mc_Loading"));
    const Detail &d = arr_Detail.at(i);
    if (d.kind == Kind::Unknown) {
        if (spinner) {
            spinner->setVisible(true);
            spinner->play(kSpin);
        }
        FunQueue(i);
        return;
    }
    if (spinner) {
        spinner->stop();
        spinner->setRotation(0);
        spinner->gotoFrame(1);
        spinner->setVisible(false);
    }
    Clip *show = card->part(QStringLiteral("mc_Show"));
    TextField *field = card->field(QStringLiteral("mc_Show.txt_Detail"));
    switch (d.kind) {
    case Kind::Picture: {
        if (field)
            field->setVisible(false);
        if (show && !d.picture.isNull() && !show->part(QStringLiteral("mc_Picture"))) {
            auto *holder = new Clip();
            holder->setName(QStringLiteral("mc_Picture"));
            holder->addImage(d.picture);
            show->addChild(holder);
        }
        FunSize(i, d.height);
        break;
    }
    case Kind::Empty:
        if (field)
            Basic_Text::FunShow(field, QString());
        break; // the card keeps its drawn size
    case Kind::Text: {
        const QString &text = arr_Entry.at(i).ProblemText;
        const double h = FunTextHeight(text, field ? field->fieldWidth() : kCardWidth);
        if (field) {
            Basic_Text::FunShow(field, text);
            field->setFieldSize(field->fieldWidth(), h);
        }
        FunSize(i, h);
        break;
    }
    case Kind::Unknown: break;
    }
}

void Face_BookCards::FunSize(int i, double h)
{
    Clip *card = arr_Movie.value(i);
    if (!card)
        return;
    const Band b = FunBand(h);
    arr_Back[i] = b.back;
    size(card->part(QStringLiteral("mc_Back")), b.back);
    size(card->part(QStringLiteral("mc_Mask")), b.mask);
    size(card->part(QStringLiteral("mc_Show.mc_Back")), b.mask);
    if (Clip *show = card->part(QStringLiteral("mc_Show")))
        show->setMask(QRectF(0, 0, kCardWidth, b.mask));
    size(card->part(QStringLiteral("mc_ExamBtn")), b.tap);
    size(card->part(QStringLiteral("mc_ChooseBtn.mc_Area")), b.tap);
    if (Clip *hook = card->part(QStringLiteral("mc_ChooseBtn.mc_Hook")))
        hook->setPos(hook->x(), b.tap - 48);
    card->setPartY(QStringLiteral("txt_Data"), b.back + 5);
}

void Face_BookCards::FunPlace()
{
    double y = kStartY;
    for (int i = 0; i < arr_Movie.size(); ++i) {
        arr_Movie.at(i)->setPos(kCardX, y);
        y += arr_Back.at(i) + kGap;
    }
    if (movie_More) {
        movie_More->setVisible(boo_ShowMore);
        if (boo_ShowMore) {
            movie_More->setPos(movie_More->x(), y);
            y += kMoreHeight;
        }
    }
    num_Height = y;
    if (movie_List)
        if (Clip *back = movie_List->part(QStringLiteral("mc_Back")))
            back->setHeight(y);
    FunCull();
    if (fun_Placed)
        fun_Placed(y);
}

void Face_BookCards::FunCull()
{
    if (!movie_List || arr_Movie.isEmpty())
        return;
    // The screen in the list's units, a screen's height more above and below. A card out of
    // it is taken off the list: even hidden, it would be walked at every move of the list.
    const QRectF screen(0, 0, Var_Basic::Screen_ShowWidth, Var_Basic::Screen_ShowHeight);
    const QRectF window = movie_List->mapRectFromItem(movie_List->topLevelItem(), screen);
    const double top = window.top() - window.height(), bottom = window.bottom() + window.height();
    // Cards are stacked top down: the first whose bottom is below top, the first whose top
    // is below bottom.
    const auto below = [this](double y) {
        int lo = 0, hi = static_cast<int>(arr_Movie.size());
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (arr_Movie.at(mid)->y() + arr_Back.at(mid) < y)
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo;
    };
    const int from = below(top);
    int to = from;
    while (to < arr_Movie.size() && arr_Movie.at(to)->y() <= bottom)
        ++to;
    for (int i = int_ShownFrom; i < int_ShownTo; ++i)
        if (i < from || i >= to) {
            movie_List->removeChild(arr_Movie.at(i));
            FunLetGo(i);
        }
    bool reload = false;
    for (int i = from; i < to; ++i)
        if (i < int_ShownFrom || i >= int_ShownTo) {
            movie_List->addChild(arr_Movie.at(i));
            if (arr_Detail.at(i).kind == Kind::Picture && arr_Detail.at(i).picture.isNull()) {
                FunQueue(i);
                reload = true;
            }
        }
    int_ShownFrom = from;
    int_ShownTo = to;
    if (reload)
        FunNextLoads();
}

void Face_BookCards::FunLetGo(int i)
{
    Detail &d = arr_Detail[i];
    if (d.kind != Kind::Picture || d.picture.isNull())
        return;
    d.picture = QImage();
    if (Clip *holder = arr_Movie.at(i)->part(QStringLiteral("mc_Show.mc_Picture")))
        if (Clip *show = arr_Movie.at(i)->part(QStringLiteral("mc_Show")))
            show->deleteChild(holder);
}

QSize Face_BookCards::FunPictureBound() const
{
    // A stored photo is read no wider than the device pixels a card's width covers (never
    // below the card's own width), so a 12 MP shot is not decoded whole for a 660-unit card.
    double pixels = kCardWidth;
    if (movie_List)
        pixels = movie_List->mapRectToScene(QRectF(0, 0, kCardWidth, 1)).width();
    if (Stage *stage = Stage::instance())
        pixels *= stage->pixelRatio();
    return QSize(int(std::ceil(std::max(pixels, kCardWidth))), Platform::Picture::kMaxSide);
}

bool Face_BookCards::FunNeedsPicture(int i) const
{
    const Detail &d = arr_Detail.at(i);
    return d.kind == Kind::Unknown || (d.kind == Kind::Picture && d.picture.isNull() && FunNear(i));
}

void Face_BookCards::FunQueue(int i)
{
    if (!arr_Waiting.contains(i))
        arr_Waiting.append(i);
}

void Face_BookCards::FunNextLoads()
{
    while (int_Loading < int_Max_Loads && !arr_Waiting.isEmpty()) {
        const int i = arr_Waiting.takeFirst();
        if (i >= arr_Entry.size() || !FunNeedsPicture(i))
            continue;
        const QString code = arr_Entry.at(i).VCode;
        const QString path = arr_Entry.at(i).PictureAddress;
        if (path.isEmpty()) {
            arr_Detail[i].kind = Kind::Empty;
            FunShowDetail(i);
            continue;
        }
        ++int_Loading;
        const int generation = int_Generation;
        std::weak_ptr<bool> alive = obj_Alive;
        const auto ended = [this, alive, i, code, generation](const QImage &picture) {
            if (alive.expired())
                return; // the cards are gone for good
            --int_Loading;
            FunArrived(i, code, generation, picture);
            FunNextLoads();
        };
        Basic_Loader::FunLoaderPicture(
            str_PictureBase.isEmpty() ? Var_Main::Address_Picture : str_PictureBase, path, ended,
            [ended] { ended(QImage()); }, obj_Cache, FunPictureBound());
    }
}

void Face_BookCards::FunArrived(int i, const QString &code, int generation, const QImage &picture)
{
    // A failed load leaves the card turning its spinner; a late one finds another problem.
    if (picture.isNull() || generation != int_Generation || i >= arr_Entry.size() || arr_Entry.at(i).VCode != code)
        return;
    try {
        Detail &d = arr_Detail[i];
        const bool known = d.kind == Kind::Picture;
        d.kind = Kind::Picture;
        d.height = picture.width() == kCardWidth ? picture.height()
                                                 : qMax(1, qRound(picture.height() * kCardWidth / picture.width()));
        // A card far from the screen keeps only the height that places it.
        const bool near = i >= arr_Movie.size() || FunNear(i);
        d.picture = !near ? QImage()
                    : picture.width() == kCardWidth
                        ? picture
                        : picture.scaled(int(kCardWidth), d.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (known && d.picture.isNull())
            return;
        if (i < arr_Movie.size()) {
            FunShowDetail(i);
            FunPlace();
        }
    } catch (...) {
        // placing a late picture ignores its own errors
    }
}
