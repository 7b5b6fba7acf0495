// The book screens as the pupil meets them, at 500, 5,000 and 50,000 problems (the shown unit
// group 250, 2,500 and 25,000 cards), each problem with a photo of its own on the device and
// filed in the catalogue's units. The wrong-question book: "错题" on the main screen to the
// first frame that shows every card on the screen with its picture, the longest the app thread
// was held meanwhile, what the book holds, reads and works; then a slow drag down its list,
// each step's move to the frame that shows it. The same book visited as another pupil's (its
// open to its pictures), and the practice book's "所 有" (all of a group's cards). Beside each, a
// bare QGraphicsView of the same size that reads the same photos at the same size and shows
// them where the cards stand: the floor of the same work. Frames are the view's own, timed
// where they end.
#include "AppStart.h"
#include "BenchBook.h"
#include "GuiTest.h"
#include "StandIn.h"
#include "TestEnv.h"
#include "bench_registry.h"
#include "bench_report.h"

#include "Fixtures.h"
#include "Basic/Basic_Loader.h"
#include "Face/Example/Face_E_WrongBook.h"
#include "Face/Face_BookCards.h"
#include "Face/Practice/Face_P_OtherBook.h"
#include "Face/Face_WrongBook.h"
#include "Local/Local_SetInformation.h"
#include "Platform/Clip.h"
#include "Platform/Picture.h"
#include "Platform/Stage.h"
#include "Platform/Storage.h"
#include "Show/Show_ExampleWrongBook.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Example.h"

#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QThreadPool>
#include <QtConcurrent>
#include <QtTest>
#include <malloc.h>
#include <sys/resource.h>

namespace {
constexpr int kRuns = 5;     // opens timed at each size, after the session's first
constexpr int kSteps = 60;   // of the drag
constexpr double kStep = 15; // pixels a step
constexpr int kStepMs = 16;  // a finger's move every 16 ms

Platform::Stage *stage() { return Platform::Stage::instance(); }
QRectF screenRect() { return QRectF(QPointF(0, 0), QSizeF(stage()->screenPixels())); }

// An empty item above everything else in a scene: its turn to draw comes last in every frame
// the view draws, so its clock reads when the frame is done.
class FrameProbe : public QGraphicsItem {
public:
    explicit FrameProbe(QGraphicsScene *scene) : rect_Scene(scene->sceneRect())
    {
        setZValue(1e9);
        setAcceptedMouseButtons(Qt::NoButton);
        scene->addItem(this);
        clock.start();
    }
    QRectF boundingRect() const override { return rect_Scene; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        last = clock.nsecsElapsed();
        if (fun_Watch && watched < 0 && fun_Watch())
            watched = last;
    }
    qint64 now() const { return clock.nsecsElapsed(); }
    // The first frame whose screen `shows` tells is the one waited for: its time, -1 until it
    // is drawn. What it shows is judged as the frame ends.
    void watch(std::function<bool()> shows)
    {
        fun_Watch = std::move(shows);
        watched = -1;
    }
    qint64 watchedFrame() const { return watched; }
    // The first frame done after t, in ms after t; -1 when none comes.
    double frameAfter(qint64 t, int timeoutMs = 5000) const
    {
        return BenchReport::waitFor([&] { return last > t; }, timeoutMs) ? (last - t) / 1e6 : -1;
    }

private:
    QRectF rect_Scene;
    QElapsedTimer clock;
    qint64 last = 0;
    std::function<bool()> fun_Watch;
    qint64 watched = -1;
};

// The view whose drawn screen is on the stage under this name.
template <class View>
View *shown(const char *drawnName)
{
    auto *drawn = dynamic_cast<Clip *>(GuiTest::find(QLatin1String(drawnName)));
    return drawn ? dynamic_cast<View *>(drawn->parentClip()) : nullptr;
}
Face_WrongBook *shownBook() { return shown<Face_WrongBook>("face_WrongBook"); }

// A card the screen shows, with the scene rectangle of its picture.
struct Seen {
    int card;
    QRectF content;
};

// Every card the screen shows has its content in place; `seen` the pictures among them.
bool screenFilled(const Face_BookCards &cards, QList<Seen> *seen = nullptr)
{
    const QRectF view = screenRect();
    QList<Seen> out;
    for (int i = 0; i < cards.FunNum(); ++i) {
        Clip *card = cards.FunCard(i);
        if (!card || !card->onStage()) {
            if (!out.isEmpty())
                break;
            continue;
        }
        const QRectF r = card->sceneBoundingRect();
        if (r.top() >= view.bottom())
            break;
        if (!r.intersects(view))
            continue;
        const Face_BookCards::Detail &d = cards.FunDetail(i);
        Clip *picture = card->part(QStringLiteral("mc_Show.mc_Picture"));
        if (d.kind == Face_BookCards::Kind::Unknown || (d.kind == Face_BookCards::Kind::Picture && !picture))
            return false;
        if (picture)
            out.append({i, picture->sceneBoundingRect()});
    }
    if (seen)
        *seen = out;
    return !out.isEmpty();
}

// Bytes this process has read from files so far, and its processor time in ms.
// Bytes the app's heap holds now, in every arena.
double heapMiB() { return mallinfo2().uordblks / 1048576.0; }

qint64 bytesRead()
{
    QFile f(QStringLiteral("/proc/self/io"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith("rchar:"))
            return l.mid(6).trimmed().toLongLong();
    return 0;
}

double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

double longest(const QList<double> &v) { return v.isEmpty() ? 0 : *std::max_element(v.begin(), v.end()); }

// A bare view of the stage's size over a plain scene: the photos read as the book reads them
// and shown where its cards show them.
class PlainView {
public:
    PlainView()
    {
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setBackgroundBrush(Qt::white);
        scene.setItemIndexMethod(QGraphicsScene::NoIndex);
        scene.setSceneRect(screenRect());
        view.resize(stage()->screenPixels());
        view.show();
        scene.addItem(list = new QGraphicsRectItem(QRectF(0, 0, 1, 1)));
        list->setPen(Qt::NoPen);
        probe = new FrameProbe(&scene);
    }
    // Reads the files (as many at once as the book does), puts each picture into its place;
    // the time to the frame that shows them.
    double open(const QStringList &files, const QList<QRectF> &places, const QSize &bound)
    {
        qDeleteAll(list->childItems());
        list->setY(0);
        BenchReport::waitFor([] { return false; }, 50); // the frame of the clearing over
        const qint64 t = probe->now();
        const QList<QImage> pictures = QtConcurrent::blockingMapped(files, [bound](const QString &file) {
            QFile in(file);
            return in.open(QIODevice::ReadOnly)
                       ? Platform::Picture::decode(in.readAll(), Platform::Picture::Oversize::Refuse, bound)
                       : QImage();
        });
        for (int i = 0; i < pictures.size(); ++i) {
            auto *item = new QGraphicsPixmapItem(QPixmap::fromImage(pictures.at(i)), list);
            item->setTransformationMode(Qt::SmoothTransformation);
            const double scale = places.at(i).width() / std::max(1, pictures.at(i).width());
            item->setTransform(QTransform::fromScale(scale, scale));
            item->setPos(places.at(i).topLeft());
        }
        return probe->frameAfter(t);
    }
    // One step of a drag: the list moved, to the frame that shows it.
    double step(double dy)
    {
        const qint64 t = probe->now();
        list->setY(list->y() + dy);
        const double ms = probe->frameAfter(t);
        BenchReport::waitFor([&] { return probe->now() - t >= kStepMs * 1000000LL; }, kStepMs);
        return ms;
    }

private:
    QGraphicsScene scene;
    QGraphicsView view{&scene};
    QGraphicsRectItem *list = nullptr;
    FrameProbe *probe = nullptr;
};

QString sizeName(int n) { return QLocale(QLocale::English).toString(n); }
QString verdict(double value, double limit)
{
    return value <= limit ? QStringLiteral("met") : QStringLiteral("NOT MET");
}
} // namespace

class BenchWrongBook : public QObject {
    Q_OBJECT
    StandIn server;
    FrameProbe *probe = nullptr;

    // The stored pupil with a book of `problems` and their photos, at the main screen with the
    // session's lists in.
    bool start(int problems)
    {
        GuiTest::stopApp();
        TestEnv::freshStorage();
        BenchBook::writeBook(problems);
        BenchBook::writePictures(problems);
        Local_SetInformation::FunDefaults();
        Var_Basic::Tips_StartFace_Num = 10; // no first-use tip
        Local_SetInformation::FunSave();
        TestEnv::storeSignIn(1);
        if (!AppStart::serve(server))
            return false;
        // The wrong-book list download fails at once, so the book on the device stays the
        // book (a failed download prunes nothing): the start benchmark times the sync.
        server.replyRaw(QStringLiteral("user.CT_GTopics4Finished"), QByteArray(), 503);
        if (!AppStart::restart(AppStart::kPhone, {}) || !TestEnv::settle())
            return false;
        probe = new FrameProbe(stage()->scene());
        return true;
    }

    struct Open {
        double frameMs = 0, blockMs = 0, handlerMs = 0, memoryMiB = 0, heapMiB = 0, readMiB = 0, cpuMs = 0;
        int cards = 0;
        QStringList files; // the photos the screen shows, and where
        QList<QRectF> places;
    };

    // What `trigger` sets off, to the frame that shows every card on the screen of the cards
    // `shown` finds with its picture; then on until nothing is under way.
    bool toPictures(const std::function<void()> &trigger, const std::function<const Face_BookCards *()> &shown,
                    Open &out, const std::function<QString(const QString &)> &stored = {})
    {
        if (!TestEnv::settle())
            return false;
        BenchReport::resetPeak();
        const double base = BenchReport::peakMiB();
        const double heap = heapMiB();
        const qint64 read = bytesRead();
        const double cpu = cpuMs();
        BenchReport::BlockWatch blocks;
        const Face_BookCards *cards = nullptr;
        QList<Seen> seen;
        probe->watch([&] {
            cards = shown();
            return cards && screenFilled(*cards, &seen);
        });
        const qint64 t = probe->now();
        trigger();
        out.handlerMs = (probe->now() - t) / 1e6;
        const bool drawn = BenchReport::waitFor([&] { return probe->watchedFrame() >= 0; }, 30000);
        const qint64 frame = probe->watchedFrame();
        probe->watch({});
        if (!drawn)
            return false;
        out.frameMs = (frame - t) / 1e6;
        out.blockMs = blocks.longestMs();
        out.cards = cards->FunNum();
        out.files.clear();
        out.places.clear();
        for (const Seen &s : seen) {
            const QString path = cards->FunEntry(s.card).PictureAddress;
            out.files.append(Platform::Storage::inStorage(stored ? stored(path) : path));
            out.places.append(s.content);
        }
        int still = 0;
        if (!BenchReport::waitFor(
                [&] {
                    const Face_BookCards *now = shown();
                    const bool idle =
                        now && now->FunLoading() == 0 && QThreadPool::globalInstance()->activeThreadCount() == 0;
                    still = idle ? still + 1 : 0;
                    return still > 200;
                },
                300000))
            return false;
        out.memoryMiB = BenchReport::peakMiB() - base;
        out.heapMiB = heapMiB() - heap;
        out.readMiB = (bytesRead() - read) / 1048576.0;
        out.cpuMs = cpuMs() - cpu;
        return true;
    }

    static void tapAt(QPointF at)
    {
        stage()->pointerMove(at);
        stage()->pointerDown(at);
        stage()->pointerUp(at);
    }

    // "错题" of 语文 to the frame with the screen's pictures.
    bool open(Open &out)
    {
        const QString button = AppStart::book(QStringLiteral("语文")) + QStringLiteral(".mc_WrongBtn");
        if (!GuiTest::find(button))
            return false;
        const QPointF at = GuiTest::centre(button);
        return toPictures([at] { tapAt(at); },
                          [] {
                              Face_WrongBook *book = shownBook();
                              return book ? &book->obj_Cards : nullptr;
                          },
                          out);
    }

    bool backToMain()
    {
        if (Face_WrongBook *book = shownBook())
            book->FunExit();
        return GuiTest::waitShown(QStringLiteral("f_Main"), 10000) && TestEnv::settle();
    }

    struct Drag {
        QList<double> app, ref;
        double blockMs = 0;
    };

    // A slow drag up the screen (the list moves on down its cards), 15 pixels every 16 ms:
    // each step's move to the frame that shows it; then the same steps on the plain view.
    Drag drag(PlainView &plain)
    {
        const QRectF view = screenRect();
        QPointF p(view.width() / 2, view.height() * 0.85);
        Drag out;
        stage()->pointerMove(p);
        stage()->pointerDown(p);
        BenchReport::BlockWatch blocks;
        for (int i = 0; i < kSteps; ++i) {
            p.ry() -= kStep;
            const qint64 t = probe->now();
            stage()->pointerMove(p);
            out.app.append(probe->frameAfter(t));
            BenchReport::waitFor([&] { return probe->now() - t >= kStepMs * 1000000LL; }, kStepMs);
        }
        out.blockMs = blocks.longestMs();
        stage()->pointerUp(p);
        for (int i = 0; i < kSteps; ++i)
            out.ref.append(plain.step(-kStep));
        return out;
    }

    void measure(int problems)
    {
        QVERIFY(start(problems));
        PlainView plain;
        QList<double> frame, block, handler, ref;
        Open o, first;
        for (int run = 0; run <= kRuns; ++run) {
            QVERIFY2(open(o), "the book never showed its pictures");
            if (run == 0) {
                first = o; // memory, reading and work: the session's first open
            } else {
                frame.append(o.frameMs);
                block.append(o.blockMs);
                handler.append(o.handlerMs);
                ref.append(plain.open(o.files, o.places, shownBook()->obj_Cards.FunPictureBound()));
            }
            if (run < kRuns)
                QVERIFY(backToMain());
        }
        const QString n = sizeName(problems), cards = sizeName(o.cards);
        const double tap = median(frame);
        BenchReport::line(QStringLiteral("book, %1 problems (%2 cards): tap to frame with pictures").arg(n, cards), tap,
                          QStringLiteral("ms"), QStringLiteral("plain view, the same %1 pictures").arg(o.files.size()),
                          median(ref));
        BenchReport::plain(QStringLiteral("  the same, against its limit"), tap, QStringLiteral("ms"),
                           QStringLiteral("goal <= 100 ms ") + verdict(tap, 100));
        BenchReport::plain(QStringLiteral("  longest app-thread block of an open (worst of %1)").arg(kRuns),
                           longest(block), QStringLiteral("ms"),
                           QStringLiteral("median %1 ms; goal <= 16 ms ").arg(median(block), 0, 'f', 2) +
                               verdict(longest(block), 16));
        BenchReport::plain(
            QStringLiteral("  of it the tap's own handling (worst of %1)").arg(kRuns), longest(handler),
            QStringLiteral("ms"),
            QStringLiteral("median %1 ms; the first frame is drawn right after it").arg(median(handler), 0, 'f', 2));
        BenchReport::plain(QStringLiteral("  heap the book holds, its pictures loaded"), first.heapMiB,
                           QStringLiteral("MiB"), QStringLiteral("against the main screen it replaced"));
        BenchReport::plain(QStringLiteral("  resident peak growth of the open"), first.memoryMiB, QStringLiteral("MiB"),
                           QStringLiteral("freed memory reused, so a floor"));
        BenchReport::plain(QStringLiteral("  read from storage until quiet"), first.readMiB, QStringLiteral("MiB"),
                           QStringLiteral("photos %1 KiB each on average").arg(averagePhotoKiB(), 0, 'f', 0));
        BenchReport::plain(QStringLiteral("  processor time from tap to quiet"), first.cpuMs, QStringLiteral("ms"),
                           QStringLiteral("all threads"));
        opened.insert(problems, first);

        const Drag d = drag(plain);
        BenchReport::line(QStringLiteral("book, %1 cards: drag step to its frame (median)").arg(cards), median(d.app),
                          QStringLiteral("ms"), QStringLiteral("plain view, the same pictures"), median(d.ref));
        BenchReport::line(QStringLiteral("  the slowest of %1 steps").arg(kSteps), longest(d.app), QStringLiteral("ms"),
                          QStringLiteral("plain view, its slowest"), longest(d.ref));
        const auto over = std::count_if(d.app.begin(), d.app.end(), [](double ms) { return ms > 16; });
        BenchReport::plain(QStringLiteral("  the slowest step against its limit"), longest(d.app), QStringLiteral("ms"),
                           QStringLiteral("%1 of %2 steps over 16 ms; goal <= 16 ms ").arg(over).arg(kSteps) +
                               verdict(longest(d.app), 16));
        BenchReport::plain(QStringLiteral("  longest app-thread block during the drag"), d.blockMs,
                           QStringLiteral("ms"), QStringLiteral("goal <= 16 ms ") + verdict(d.blockMs, 16));
        QVERIFY(backToMain());
        visited(problems, plain);
        practice(problems, plain);
        GuiTest::stopApp();
        probe = nullptr; // went with the stage
    }

    // Figures of a view over the same book: the median open to its pictures against the plain
    // view opening the same pictures, and the worst block.
    static void figures(const QString &what, const QList<Open> &runs, PlainView &plain, const QSize &bound)
    {
        QList<double> frame, block, ref;
        for (const Open &o : runs) {
            frame.append(o.frameMs);
            block.append(o.blockMs);
            ref.append(plain.open(o.files, o.places, bound));
        }
        const double tap = median(frame);
        BenchReport::line(what.arg(sizeName(runs.last().cards)), tap, QStringLiteral("ms"),
                          QStringLiteral("plain view, the same %1 pictures").arg(runs.last().files.size()),
                          median(ref));
        BenchReport::plain(QStringLiteral("  the same, against its limit"), tap, QStringLiteral("ms"),
                           QStringLiteral("goal <= 100 ms ") + verdict(tap, 100));
        BenchReport::plain(QStringLiteral("  longest app-thread block (worst of %1)").arg(runs.size()), longest(block),
                           QStringLiteral("ms"),
                           QStringLiteral("median %1 ms; goal <= 16 ms ").arg(median(block), 0, 'f', 2) +
                               verdict(longest(block), 16));
    }

    // The same problems as another pupil's book, visited (their pictures in the visit's own
    // area): the book's open to its pictures.
    void visited(int problems, PlainView &plain)
    {
        Var_Example::Reset();
        Var_Example::Address_Picture = server.origin() + QStringLiteral("/visit/");
        Var_Example::Subject_Id = {BenchBook::kChinese, BenchBook::kMaths};
        Var_Example::Subject_Name = {QStringLiteral("语文"), QStringLiteral("数学")};
        Var_Example::Subject_Num = 2;
        Var_Example::Book_Subject = {QString::number(BenchBook::kChinese)};
        Var_Example::Book_Version = {QString::number(BenchBook::kEdition)};
        Var_Example::Book_UnitData = {
            Fixtures::units({{QString::number(BenchBook::kFirstUnit), QStringLiteral("第一单元 识字"), {}},
                             {QString::number(BenchBook::kSecondUnit), QStringLiteral("第二单元 课文"), {}}})};
        Var_Example::Book_Num = 1;
        Var_Example::All_Exam_Data = BenchBook::records(problems);
        Var_Example::All_Exam_Num = problems;
        Var_Example::WrongBook_Subject = BenchBook::kChinese;
        const QString base = Var_Example::Address_Picture;
        const auto keyed = [base](const QString &path) { return Basic_Loader::FunKeyedPath(base, path); };
        BenchBook::writePictures(problems, keyed);
        QPointer<Show_ExampleWrongBook> visit;
        QList<Open> runs;
        for (int run = 0; run <= kRuns; ++run) {
            Open o;
            QVERIFY2(toPictures([&] { visit = Show_ExampleWrongBook::FunCreate([] {}); },
                                [&] { return visit && visit->FunBook() ? &visit->FunBook()->obj_Cards : nullptr; }, o,
                                keyed),
                     "the visited book never showed its pictures");
            if (run > 0)
                runs.append(o);
            visit->FunRemove();
        }
        figures(QStringLiteral("visited book, %1 problems (%2 cards): open to frame with pictures")
                    .arg(sizeName(problems), QStringLiteral("%1")),
                runs, plain, QSize(660, Platform::Picture::kMaxSide));
        Var_Example::Reset();
    }

    // The practice book of 语文 from the main screen, then "所 有": all of its group's cards to
    // their pictures, and back to a page ("换一批") between the runs.
    void practice(int problems, PlainView &plain)
    {
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main"), 10000));
        QVERIFY(AppStart::bookButton(QStringLiteral("语文"), QStringLiteral("mc_PracticeBtn")));
        Face_P_OtherBook *book = nullptr;
        QVERIFY(GuiTest::waitFor([&] { return (book = shown<Face_P_OtherBook>("practice_OtherBook")) != nullptr; }));
        QList<Open> runs;
        for (int run = 0; run <= kRuns; ++run) {
            Open o;
            QVERIFY(GuiTest::waitShown(QStringLiteral("mc_Choose.mc_AllBtn")));
            const QPointF all = GuiTest::centre(QStringLiteral("mc_Choose.mc_AllBtn"));
            QVERIFY2(toPictures([all] { tapAt(all); }, [&] { return book->cards_Exam.get(); }, o),
                     "the practice book never showed its pictures");
            if (run > 0)
                runs.append(o);
            tapAt(GuiTest::centre(QStringLiteral("mc_Choose.mc_NextBtn")));
            QVERIFY(TestEnv::settle());
        }
        figures(QStringLiteral("practice book, %1 problems, \"所 有\" (%2 cards): tap to frame with pictures")
                    .arg(sizeName(problems), QStringLiteral("%1")),
                runs, plain, book->cards_Exam->FunPictureBound());
        book->FunExit();
    }

    static double averagePhotoKiB()
    {
        double total = 0;
        for (int k = 0; k < BenchBook::kPhotos; ++k)
            total += QFileInfo(BenchBook::photoFile(k)).size();
        return total / BenchBook::kPhotos / 1024;
    }

    QMap<int, Open> opened;

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        QVERIFY(server.start());
        // Once a process: the fonts, the drawn clips' first making. Not the book's figures.
        QVERIFY(start(50));
        Open o;
        QVERIFY(open(o));
        QVERIFY(backToMain());
        GuiTest::stopApp();
    }
    void cleanupTestCase()
    {
        GuiTest::stopApp();
        TestEnv::settle();
    }

    void fiveHundred() { measure(500); }
    void fiveThousand() { measure(5000); }
    void fiftyThousand() { measure(50000); }

    // What the open costs beyond the cards on the screen does not grow with the group.
    void independentOfTheGroup()
    {
        if (!opened.contains(500) || !opened.contains(50000))
            QSKIP("needs the runs at 500 and 50,000");
        const Open &small = opened.value(500), &big = opened.value(50000);
        BenchReport::line(QStringLiteral("book open, 25,000 cards against 250: heap held"), big.heapMiB,
                          QStringLiteral("MiB"), QStringLiteral("250 cards"), small.heapMiB);
        BenchReport::plain(QStringLiteral("  of it per card beyond the screen's"),
                           (big.heapMiB - small.heapMiB) * 1048576.0 / (big.cards - small.cards),
                           QStringLiteral("bytes"), QStringLiteral("the card's data: code, path, tick, height"));
        BenchReport::line(QStringLiteral("  read from storage until quiet"), big.readMiB, QStringLiteral("MiB"),
                          QStringLiteral("250 cards"), small.readMiB, 1.5);
        BenchReport::line(QStringLiteral("  processor time from tap to quiet"), big.cpuMs, QStringLiteral("ms"),
                          QStringLiteral("250 cards"), small.cpuMs);
    }
};

BENCH_SUITE(BenchWrongBook)
#include "bench_wrongbook.moc"
