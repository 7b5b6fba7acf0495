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

#include <QHash>
#include <cmath>

namespace {
constexpr double kCardX = 30;
constexpr double kSpin = 30;       // degrees a frame
constexpr double kDrawnField = 75; // the text field's height as drawn
constexpr int kMostDrawn = 150;    // cards drawn at once, whatever the screen maps to

void size(Clip *c, double h)
{
    if (c)
        c->setHeight(h);
}

void showText(TextField *field, const QString &text)
{
    if (field && field->text() != text)
        Basic_Text::FunShow(field, text);
}

// Card clips outlive the book screen that drew them: the next screen takes them up again
// instead of drawing new ones (a card clip takes a quarter of a millisecond to draw). Only the
// screens that show cards plain share them; one with its own marks on its cards keeps its own.
constexpr int kReserve = 48;
QHash<QString, QList<Clip *>> &reserve()
{
    static QHash<QString, QList<Clip *>> clips;
    return clips;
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
    QList<Clip *> &kept = reserve()[str_CardClip];
    for (const Slot &s : std::as_const(arr_Pool)) {
        if (!s.clip || s.clip->parentItem())
            continue;
        if (!fun_Dress && kept.size() < kReserve) {
            Basic_Button::FunUnhook(s.clip->part(QStringLiteral("mc_ExamBtn")));
            Basic_Button::FunUnhook(s.clip->part(QStringLiteral("mc_ChooseBtn")));
            kept.append(s.clip);
        } else {
            delete s.clip.data();
        }
    }
}

void Face_BookCards::FunSetList(Clip *list, Clip *moreButton)
{
    if (list != movie_List) {
        FunRemove();
        for (const Slot &s : std::as_const(arr_Pool))
            if (s.clip && !s.clip->parentItem())
                delete s.clip.data();
        arr_Pool.clear();
    }
    movie_List = list;
    movie_More = moreButton;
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

// ---------------------------------------------------------------- the list as data

const QString &Face_BookCards::FunField(const std::function<const QString &(int)> &field, int i)
{
    static const QString none;
    return field ? field(i) : none;
}

Face_BookCards::Source Face_BookCards::FunLists(const QList<QString> &codes, const QList<QString> &texts,
                                                const QList<QString> &pictures, const QList<QString> &dates)
{
    const auto of = [](const QList<QString> *list) {
        return [list](int i) -> const QString & {
            static const QString none;
            return i >= 0 && i < list->size() ? list->at(i) : none;
        };
    };
    return {[list = &codes] { return static_cast<int>(list->size()); }, of(&codes), of(&texts), of(&pictures),
            of(&dates)};
}

Face_BookCards::Entry Face_BookCards::FunEntry(int i) const
{
    if (i < 0 || i >= int_Num)
        return {};
    return {FunCode(i), FunField(obj_Source.text, i), FunPath(i), FunField(obj_Source.date, i)};
}

Face_BookCards::Detail Face_BookCards::FunDetail(int i) const
{
    if (i < 0 || i >= int_Num)
        return {};
    return {arr_Kind[i], map_Picture.value(i), arr_Height[i]};
}

void Face_BookCards::FunClear()
{
    FunRemove();
    ++int_Generation;
    set_Loading.clear();
    set_Failed.clear();
    map_Picture.clear();
    int_Num = 0;
    for (auto *v : {&arr_Content, &arr_Back, &arr_Top})
        v->clear();
    arr_Kind.clear();
    arr_Height.clear();
    arr_Tick.clear();
    arr_SlotOf.clear();
}

void Face_BookCards::FunSetCards(const QList<Entry> &entries)
{
    FunClear();
    for (auto *own : {&arr_OwnCodes, &arr_OwnTexts, &arr_OwnPictures, &arr_OwnDates})
        own->clear();
    obj_Source = FunLists(arr_OwnCodes, arr_OwnTexts, arr_OwnPictures, arr_OwnDates);
    FunAppendCards(entries);
}

void Face_BookCards::FunSetCards(const Source &source)
{
    FunClear();
    obj_Source = source;
    FunAppendCards();
}

void Face_BookCards::FunAppendCards(const QList<Entry> &entries)
{
    for (const Entry &e : entries) {
        arr_OwnCodes.append(e.VCode);
        arr_OwnTexts.append(e.ProblemText);
        arr_OwnPictures.append(e.PictureAddress);
        arr_OwnDates.append(e.CreateDate);
    }
    FunAppendCards();
}

void Face_BookCards::FunAppendCards()
{
    FunGrow(obj_Source.count ? obj_Source.count() : 0);
    if (boo_Shown)
        FunPlace();
}

void Face_BookCards::FunGrow(int n)
{
    if (n <= int_Num)
        return;
    const size_t size = n;
    arr_Kind.reserve(size);
    for (int i = int_Num; i < n; ++i)
        arr_Kind.push_back(FunField(obj_Source.text, i).isEmpty() ? Kind::Unknown : Kind::Text);
    arr_Height.resize(size, 0);
    arr_Content.resize(size, 0);
    arr_Back.resize(size, kDrawnBack);
    arr_Top.resize(size, kStartY);
    arr_Tick.resize(size, -1);
    arr_SlotOf.resize(size, -1);
    int_Num = n;
}

void Face_BookCards::FunSetTick(int i, bool ticked)
{
    if (i < 0 || i >= int_Num)
        return;
    arr_Tick[i] = ticked ? 1 : 0;
    Clip *card = FunCard(i);
    if (!card)
        return;
    if (Clip *area = card->part(QStringLiteral("mc_ChooseBtn")))
        area->setVisible(true);
    if (Clip *hook = card->part(QStringLiteral("mc_ChooseBtn.mc_Hook"))) {
        hook->setVisible(true);
        hook->gotoFrame(ticked ? 2 : 1);
    }
}

Clip *Face_BookCards::FunCard(int i) const
{
    const int k = FunSlotOf(i);
    return k >= 0 ? arr_Pool.at(k).clip.data() : nullptr;
}

// ---------------------------------------------------------------- showing and taking down

void Face_BookCards::FunShow(bool showMore)
{
    FunRemove();
    boo_ShowMore = showMore;
    if (!movie_List)
        return;
    boo_Shown = true;
    set_Failed.clear(); // a new drawing tries a failed picture again
    // At once when the list moves; on the next frame when anything above it moves or scales.
    for (auto sig : {&Clip::xChanged, &Clip::yChanged})
        arr_ListWatch.append(QObject::connect(movie_List.data(), sig, movie_List.data(), [this] { FunCull(); }));
    if (Platform::Stage *stage = Platform::Stage::instance()) {
        int_FrameHook = stage->onFrame([this] { FunCull(); });
        boo_LoadsWait = true;
        stage->afterNextFrame([this, self = std::weak_ptr<bool>(obj_Self)] {
            if (self.expired() || !boo_LoadsWait)
                return;
            boo_LoadsWait = false;
            FunNextLoads();
        });
    }
    FunPlace();
}

void Face_BookCards::FunRemove()
{
    for (const auto &c : std::as_const(arr_ListWatch))
        QObject::disconnect(c);
    arr_ListWatch.clear();
    if (int_FrameHook && Platform::Stage::instance())
        Platform::Stage::instance()->offFrame(int_FrameHook);
    int_FrameHook = 0;
    for (int k = 0; k < arr_Pool.size(); ++k) {
        FunFree(k);
        // Off the list: the clips wait for the next drawing of the cards.
        Clip *card = arr_Pool.at(k).clip;
        if (card && movie_List && card->parentItem() == movie_List.data())
            movie_List->removeChild(card);
    }
    boo_Shown = false;
    int_NearFrom = int_NearTo = int_ScreenFrom = int_ScreenTo = 0;
}

void Face_BookCards::FunDrop()
{
    ++int_Generation;
    set_Loading.clear();
    *obj_Alive = false;
    obj_Alive = std::make_shared<bool>(true);
}

// ---------------------------------------------------------------- the clips near the screen

int Face_BookCards::FunTakeSlot()
{
    for (int k = 0; k < arr_Pool.size(); ++k) {
        Slot &s = arr_Pool[k];
        if (s.card >= 0)
            continue;
        if (!s.clip)
            continue; // went with a list it was on
        if (s.clip->parentItem() != movie_List.data())
            movie_List->addChild(s.clip);
        return k;
    }
    QList<Clip *> &kept = reserve()[str_CardClip];
    Clip *card = !fun_Dress && !kept.isEmpty() ? kept.takeLast() : Platform::ClipLibrary::create(str_CardClip);
    const int k = static_cast<int>(arr_Pool.size());
    // The taps go to whichever card the clip shows at the time.
    Basic_Button::FunHook(card->part(QStringLiteral("mc_ExamBtn")), [this, k] {
        const int i = arr_Pool.value(k).card;
        if (i >= 0 && fun_Body)
            fun_Body(i);
    });
    Basic_Button::FunHook(card->part(QStringLiteral("mc_ChooseBtn")), [this, k] {
        const int i = arr_Pool.value(k).card;
        if (i >= 0 && fun_Tick)
            fun_Tick(i);
    });
    // The tap areas are drawn all but transparent only to take taps: they take them as well
    // undrawn, and a frame does not blend them over every card.
    for (const char *area : {"mc_ExamBtn", "mc_ChooseBtn.mc_Area"})
        if (Clip *c = card->part(QLatin1String(area)))
            c->setShapesDrawn(false);
    arr_Pool.append({card, -1});
    movie_List->addChild(card);
    return k;
}

void Face_BookCards::FunBind(int k, int i)
{
    Slot &s = arr_Pool[k];
    s.card = i;
    arr_SlotOf[i] = k;
    Clip *card = s.clip;
    card->setName(QStringLiteral("mc_Exam") + QString::number(i));
    card->setPos(kCardX, arr_Top[i]);
    card->setVisible(true);
    showText(card->field(QStringLiteral("txt_Data")), FunField(obj_Source.date, i));
    if (Clip *hook = card->part(QStringLiteral("mc_ChooseBtn.mc_Hook")))
        hook->gotoFrame(arr_Tick[i] == 1 ? 2 : 1);
    if (arr_Tick[i] >= 0)
        FunSetTick(i, arr_Tick[i] == 1);
}

void Face_BookCards::FunFree(int k)
{
    Slot &s = arr_Pool[k];
    if (s.card < 0)
        return;
    arr_SlotOf[s.card] = -1;
    s.card = -1;
    Clip *card = s.clip;
    if (!card)
        return;
    if (Clip *spinner = card->part(QStringLiteral("mc_Loading")))
        spinner->stop();
    if (Clip *holder = card->part(QStringLiteral("mc_Show.mc_Picture")))
        card->part(QStringLiteral("mc_Show"))->deleteChild(holder);
    card->setName(QString());
    card->setVisible(false);
}

void Face_BookCards::FunCull()
{
    // The view told of a new height may move the list, which asks again: once this pass is over.
    if (boo_Culling) {
        boo_CullAgain = true;
        return;
    }
    boo_Culling = true;
    do {
        boo_CullAgain = false;
        FunCullNow();
    } while (boo_CullAgain);
    boo_Culling = false;
}

void Face_BookCards::FunCullNow()
{
    if (!boo_Shown || !movie_List || int_Num == 0)
        return;
    bool resized = false;
    // Sizing a card just drawn moves those under it, which may bring others near: a few rounds
    // settle it (each card is sized once for good).
    for (int round = 0; round < 4; ++round) {
        // The screen in the list's units, and half its height more above and below.
        const QRectF screen(0, 0, Var_Basic::Screen_ShowWidth, Var_Basic::Screen_ShowHeight);
        const QRectF window = movie_List->mapRectFromItem(movie_List->topLevelItem(), screen);
        const double margin = window.height() * kNear;
        const int n = FunNum();
        // Cards are stacked top down: the first whose bottom is at or below y, and the first
        // whose top is below y.
        const auto reaching = [this, n](double y) {
            int lo = 0, hi = n;
            while (lo < hi) {
                const int mid = (lo + hi) / 2;
                if (arr_Top[mid] + arr_Back[mid] < y)
                    lo = mid + 1;
                else
                    hi = mid;
            }
            return lo;
        };
        const auto after = [this, n](double y) {
            int lo = 0, hi = n;
            while (lo < hi) {
                const int mid = (lo + hi) / 2;
                if (arr_Top[mid] <= y)
                    lo = mid + 1;
                else
                    hi = mid;
            }
            return lo;
        };
        int_ScreenFrom = reaching(window.top());
        int_ScreenTo = std::max(int_ScreenFrom, after(window.bottom()));
        const int from = reaching(window.top() - margin);
        const int to = std::clamp(after(window.bottom() + margin), from, from + kMostDrawn);
        for (int k = 0; k < arr_Pool.size(); ++k) {
            const int c = arr_Pool.at(k).card;
            if (c >= 0 && (c < from || c >= to))
                FunFree(k); // its height stays; its picture goes below and loads again near the screen
        }
        for (auto it = map_Picture.begin(); it != map_Picture.end();)
            it = it.key() < from || it.key() >= to ? map_Picture.erase(it) : std::next(it);
        int_NearFrom = from;
        int_NearTo = to;
        bool moved = false;
        for (int i = from; i < to; ++i)
            if (FunSlotOf(i) < 0) {
                FunBind(FunTakeSlot(), i);
                moved = FunShowDetail(i) || moved;
            }
        if (!moved)
            break;
        resized = true;
        FunRestack();
    }
    if (resized && fun_Placed)
        fun_Placed(num_Height);
    FunNextLoads();
}

// ---------------------------------------------------------------- content and size

bool Face_BookCards::FunShowDetail(int i)
{
    Clip *card = FunCard(i);
    if (!card)
        return false;
    Kind &kind = arr_Kind[i];
    if (kind == Kind::Unknown && FunPath(i).isEmpty())
        kind = Kind::Empty; // neither a text nor a picture: nothing to load
    const auto picture = map_Picture.constFind(i);
    const bool shown = picture != map_Picture.constEnd();
    Clip *spinner = card->part(QStringLiteral("mc_Loading"));
    Clip *show = card->part(QStringLiteral("mc_Show"));
    TextField *field = card->field(QStringLiteral("mc_Show.txt_Detail"));
    const bool waiting = kind == Kind::Unknown || (kind == Kind::Picture && !shown);
    if (spinner) {
        if (waiting) {
            spinner->setVisible(true);
            spinner->play(kSpin);
        } else {
            spinner->stop();
            spinner->setRotation(0);
            spinner->gotoFrame(1);
            spinner->setVisible(false);
        }
    }
    double h = 0; // drawn size
    switch (kind) {
    case Kind::Picture:
        if (field)
            field->setVisible(false);
        if (show && shown && !show->part(QStringLiteral("mc_Picture"))) {
            auto *holder = new Clip();
            holder->setName(QStringLiteral("mc_Picture"));
            holder->setTakesPointer(false);
            holder->addImage(*picture);
            show->addChild(holder);
        }
        h = arr_Content[i];
        break;
    case Kind::Text: {
        const QString &text = FunField(obj_Source.text, i);
        if (arr_Content[i] <= 0) // measured once a list
            arr_Content[i] = FunTextHeight(text, field ? field->fieldWidth() : kCardWidth);
        h = arr_Content[i];
        if (field) {
            field->setVisible(true);
            showText(field, text);
            field->setFieldSize(field->fieldWidth(), h);
        }
        break;
    }
    case Kind::Unknown:
    case Kind::Empty:
        if (field) {
            field->setVisible(true);
            showText(field, QString());
            field->setFieldSize(field->fieldWidth(), kDrawnField);
        }
        break;
    }
    const bool moved = FunSize(i, h);
    if (fun_Dress)
        fun_Dress(i, card);
    return moved;
}

bool Face_BookCards::FunSize(int i, double h)
{
    const Band b = FunBand(h);
    const bool moved = arr_Back[i] != b.back;
    arr_Back[i] = b.back;
    const int k = FunSlotOf(i);
    Clip *card = k >= 0 ? arr_Pool.at(k).clip.data() : nullptr;
    if (!card || arr_Pool.at(k).sized == h)
        return moved; // a clip handed on between cards of one size keeps its parts as they are
    arr_Pool[k].sized = h;
    size(card->part(QStringLiteral("mc_Back")), b.back);
    size(card->part(QStringLiteral("mc_Mask")), b.mask);
    size(card->part(QStringLiteral("mc_Show.mc_Back")), b.mask);
    if (Clip *show = card->part(QStringLiteral("mc_Show"))) {
        if (h > 0)
            show->setMask(QRectF(0, 0, kCardWidth, b.mask));
        else
            show->clearMask(); // the drawn card
    }
    size(card->part(QStringLiteral("mc_ExamBtn")), b.tap);
    size(card->part(QStringLiteral("mc_ChooseBtn.mc_Area")), b.tap);
    if (Clip *hook = card->part(QStringLiteral("mc_ChooseBtn.mc_Hook")))
        hook->setPos(hook->x(), b.tap - 48);
    card->setPartY(QStringLiteral("txt_Data"), b.back + 5);
    return moved;
}

void Face_BookCards::FunRestack()
{
    double y = kStartY;
    for (int i = 0; i < int_Num; ++i) {
        arr_Top[i] = y;
        y += arr_Back[i] + kGap;
    }
    for (const Slot &s : std::as_const(arr_Pool))
        if (s.card >= 0 && s.clip)
            s.clip->setPos(kCardX, arr_Top[s.card]);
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
}

void Face_BookCards::FunPlace()
{
    FunRestack();
    FunCull();
    if (fun_Placed)
        fun_Placed(num_Height);
}

// ---------------------------------------------------------------- pictures

QSize Face_BookCards::FunPictureBound() const
{
    // A stored photo is read no wider than the device pixels a card's width covers (never
    // below the card's own width), so a 12 MP shot is not decoded whole for a 660-unit card.
    double pixels = kCardWidth;
    if (movie_List)
        pixels = movie_List->mapRectToScene(QRectF(0, 0, kCardWidth, 1)).width();
    if (Platform::Stage *stage = Platform::Stage::instance())
        pixels *= stage->pixelRatio();
    return QSize(int(std::ceil(std::max(pixels, kCardWidth))), Platform::Picture::kMaxSide);
}

bool Face_BookCards::FunNeedsPicture(int i) const
{
    const Kind kind = arr_Kind[i];
    const bool missing = kind == Kind::Unknown || (kind == Kind::Picture && !map_Picture.contains(i));
    return missing && FunSlotOf(i) >= 0 && !FunPath(i).isEmpty() && !set_Loading.contains(i) && !set_Failed.contains(i);
}

int Face_BookCards::FunNextToLoad() const
{
    // Those on the screen first, then those just above and below it.
    for (int i = int_ScreenFrom; i < int_ScreenTo && i < int_Num; ++i)
        if (FunNeedsPicture(i))
            return i;
    for (int i = int_NearFrom; i < int_NearTo && i < int_Num; ++i)
        if (FunNeedsPicture(i))
            return i;
    return -1;
}

void Face_BookCards::FunNextLoads()
{
    if (boo_LoadsWait)
        return;
    while (int_Loading < int_Max_Loads) {
        const int i = FunNextToLoad();
        if (i < 0)
            return;
        const QString code = FunCode(i);
        const QString path = FunPath(i);
        set_Loading.insert(i);
        ++int_Loading;
        const int generation = int_Generation;
        std::weak_ptr<bool> alive = obj_Alive;
        const auto ended = [this, alive, i, code, generation](const QImage &picture) {
            if (alive.expired())
                return; // the cards are gone for good
            FunArrived(i, code, generation, picture);
        };
        Basic_Loader::FunLoaderPicture(
            str_PictureBase.isEmpty() ? Var_Main::Address_Picture : str_PictureBase, path, ended,
            [ended] { ended(QImage()); }, obj_Cache, FunPictureBound());
    }
}

void Face_BookCards::FunArrived(int i, const QString &code, int generation, const QImage &picture)
{
    const bool ours = generation == int_Generation && i < int_Num && FunCode(i) == code;
    // A failed load leaves the card turning its spinner; a late one finds another problem.
    if (!ours || picture.isNull()) {
        if (ours) {
            set_Loading.remove(i);
            set_Failed.insert(i);
        }
        --int_Loading;
        FunNextLoads();
        return;
    }
    const int h = picture.width() == kCardWidth ? picture.height()
                                                : qMax(1, qRound(picture.height() * kCardWidth / picture.width()));
    const auto take = [this, i, code, generation](const QImage &atWidth) {
        if (generation == int_Generation && i < int_Num && FunCode(i) == code) {
            set_Loading.remove(i);
            try {
                FunTakePicture(i, atWidth);
            } catch (...) {
                // placing a late picture ignores its own errors
            }
        }
        --int_Loading;
        FunNextLoads();
    };
    if (picture.width() == kCardWidth) {
        take(picture);
        return;
    }
    // A small picture is brought to the card's width at once; a big one (a downloaded photo
    // comes whole) off the app thread.
    constexpr qint64 kAtOnce = 1'000'000; // pixels read and written
    if (qint64(picture.width()) * picture.height() + qint64(kCardWidth) * h <= kAtOnce) {
        take(picture.scaled(int(kCardWidth), h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        return;
    }
    std::weak_ptr<bool> alive = obj_Alive;
    Platform::Picture::scaleLater(picture, QSize(int(kCardWidth), h), [alive, take](const QImage &scaled) {
        if (!alive.expired())
            take(scaled);
    });
}

void Face_BookCards::FunTakePicture(int i, const QImage &picture)
{
    if (picture.isNull())
        return;
    arr_Kind[i] = Kind::Picture;
    arr_Height[i] = picture.height();
    arr_Content[i] = picture.height();
    // A card away from the screen keeps only the height that places it; while the cards are
    // down (a redraw of the same list to come) the picture stays.
    const bool drawn = FunSlotOf(i) >= 0;
    if (drawn || !boo_Shown)
        map_Picture.insert(i, picture);
    const bool moved = drawn ? FunShowDetail(i) : FunSize(i, arr_Content[i]);
    if (moved && boo_Shown)
        FunPlace();
}
