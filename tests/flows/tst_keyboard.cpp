// The answer keyboard: its three layouts by subject, orientation and entry, the keys and
// their events, the delete repeat; the drawing pad it hosts with the drawing text it gives,
// and the answer-picture popup.
#include "EditorTest.h"
#include "GuiTest.h"
#include "TestEnv.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Parents.h"
#include "Face/Answer/Face_A_Draw.h"
#include "Face/Answer/Face_A_GetPictureType.h"
#include "Face/Answer/Face_A_Keyboard.h"
#include "Face/Picture/Face_P_Cut.h"
#include "Platform/Clip.h"
#include "Platform/PictureSource.h"
#include "Platform/Stage.h"
#include "Platform/Timer.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Picture.h"

#include <QGraphicsScene>
#include <QtTest>

namespace {
const QSize kPortrait(720, 1280);
const QSize kLandscape(1280, 720);

// Logs the keyboard's events in the order they arrive, so that one comparison checks which events
// came, how many and in what order. The handlers keep the address of this object, so it must not
// be copied or moved after hook().
struct Recorder {
    QStringList events; // "FunNumber 7", "FunEqual", ...
    void hook(Face_A_Keyboard *k)
    {
        for (const QString &e :
             {Basic_Events::FunNumber, Basic_Events::FunOperator, Basic_Events::FunSymbol, Basic_Events::FunEqual,
              Basic_Events::FunDelete, Basic_Events::FunText, Basic_Events::FunUnit, Basic_Events::FunShowExplain,
              Basic_Events::FunAndroid, Basic_Events::FunPicture, Basic_Events::FunDraw, Basic_Events::FunShowDraw,
              Basic_Events::FunRemoveDraw})
            k->listen(e, [this, k, e] {
                // Only these three events carry a text worth logging. A number key gives
                // "FunNumber 7", while delete gives plain "FunDelete".
                const bool text =
                    e == Basic_Events::FunNumber || e == Basic_Events::FunOperator || e == Basic_Events::FunSymbol;
                // The key text is read while the event is being handled, because the next key
                // overwrites it.
                events << (text ? e + QLatin1Char(' ') + k->str_Key_Text : e);
            });
    }
    // Matches whole entries, so it suits events logged without a text. Asking for FunNumber would
    // give 0, as its entries end in the key text.
    int count(const QString &e) const { return static_cast<int>(events.count(e)); }
};

// Worked out anew on each call, so it follows a key through scaling and rotation.
QPointF centreOf(Clip *c) { return c->sceneBoundingRect().center(); }

void tapClip(Clip *c) { GuiTest::tapAt(centreOf(c)); }

// A keyboard shown the way the editor shows it, on a screen-stack slot of its own.
Face_A_Keyboard *showKeyboard(int enter, int subject, int showType, int drawings = 0)
{
    // The keyboard must be on the screen stack before its own FunShow() lays it out. The last
    // argument is the index that the first drawing pad will carry: drawingPad() passes 2 and finds
    // int_Now_Step at 2.
    auto *k = new Face_A_Keyboard();
    Basic_Parents::FunShow(k);
    k->FunShow(enter, subject, showType, 0, drawings);
    return k;
}

} // namespace

// Each test starts its own stage, since the screen size is part of what it checks, then shows a
// keyboard and taps keys at their real place on the scene. Recorder holds what came out. Timers
// and the picture source are driven by hand, so no test waits for real time or a real camera.
class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestEnv::initApp(); }
    void init() { TestEnv::freshStorage(); }
    void cleanup()
    {
        // Drops the source that picturePopup() installs, so it does not serve the next test.
        Platform::PictureSource::setForTests(nullptr);
        GuiTest::stopApp();
    }

    void layouts_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("enter");
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("showType");
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("explain");
        // The rows follow one rule: subjects 1 and 3 get layout 3; maths, subject 2, gets layout 1
        // only in landscape with show type 1, and layout 2 otherwise. The explain key shows only
        // with enter 0.
        QTest::newRow("maths portrait, filing") << kPortrait << 0 << 2 << 1 << 2 << true;
        QTest::newRow("maths portrait, side-by-side type") << kPortrait << 0 << 2 << 2 << 2 << true;
        QTest::newRow("maths portrait, browsing") << kPortrait << 1 << 2 << 1 << 2 << false;
        QTest::newRow("maths landscape, stacked") << kLandscape << 0 << 2 << 1 << 1 << true;
        QTest::newRow("maths landscape, side by side") << kLandscape << 2 << 2 << 2 << 2 << false;
        QTest::newRow("chinese portrait, filing") << kPortrait << 0 << 1 << 1 << 3 << true;
        QTest::newRow("english landscape, practice") << kLandscape << 2 << 3 << 2 << 3 << false;
    }
    void layouts()
    {
        QFETCH(QSize, screen);
        QFETCH(int, enter);
        QFETCH(int, subject);
        QFETCH(int, showType);
        QFETCH(int, layout);
        QFETCH(bool, explain);
        GuiTest::startStage(screen);
        Face_A_Keyboard *k = showKeyboard(enter, subject, showType);
        QCOMPARE(k->FunLayoutNum(), layout);
        Clip *view = k->FunLayout();
        Clip *back = view->part(QStringLiteral("mc_Back"));
        const double w = Var_Basic::Screen_ShowWidth, h = Var_Basic::Screen_ShowHeight;
        QCOMPARE(k->FunKey(QStringLiteral("mc_ExplainBtn"))->isVisible(), explain);
        // Every key part stands in every layout.
        for (const char *key :
             {"mc_NumberBtn0", "mc_PointBtn", "mc_DeleteBtn", "mc_DrawBtn", "mc_PercentBtn", "mc_UnknownYBtn"})
            QVERIFY2(k->FunKey(QLatin1String(key)), key);
        // Only this case is scaled, to fill the width of 640 units. A panel 600 wide gets a zoom
        // of 640 / 600, about 1.067, and its height grows by the same factor, so y must be taken
        // from the scaled height.
        if (layout == 2 && screen == kPortrait) {
            QCOMPARE(k->num_Face_ZoomRate, 640 / back->width());
            QCOMPARE(k->sprite_Keyboard->x(), 0.0);
            // On the bottom edge after the scale.
            QCOMPARE(k->sprite_Keyboard->y(), h - back->height() * k->num_Face_ZoomRate);
            // Maps the panel out through the scale, so the place on screen is checked as well as
            // the stored zoom and position.
            QCOMPARE(k->sprite_Keyboard->mapRectToParent(back->mapRectToParent(back->boundingRect())).bottom(), h);
            QCOMPARE(k->sprite_Keyboard->mapRectToParent(back->mapRectToParent(back->boundingRect())).width(), 640.0);
        } else {
            QCOMPARE(k->num_Face_ZoomRate, 1.0);
            // Unscaled layouts sit in the bottom right corner.
            QCOMPARE(k->sprite_Keyboard->pos(), QPointF(w - back->width(), h - back->height()));
        }
        // With no explain key, the key for the more panel moves into its place, so no gap is left.
        if (layout != 3 && !explain)
            QCOMPARE(k->FunKey(QStringLiteral("mc_MoreBtn"))->pos(), k->FunKey(QStringLiteral("mc_ExplainBtn"))->pos());
        if (layout == 3) {
            // Without the explain key, layout 3 starts 55 units lower, and the delete key and the
            // background must move together.
            QCOMPARE(k->FunKey(QStringLiteral("mc_DeleteBtn"))->y(), explain ? 0.0 : 55.0);
            QCOMPARE(back->y(), explain ? 0.0 : 55.0);
        }
        QVERIFY(!GuiTest::partIn(view, QStringLiteral("mc_More"))->isVisible());
        // Turns the row name into a file name: "maths portrait, filing" becomes
        // keyboard_maths_portrait_filing.
        GuiTest::screenshot(QStringLiteral("keyboard_") + QString::fromLatin1(QTest::currentDataTag())
                                                              .replace(QLatin1Char(' '), QLatin1Char('_'))
                                                              .remove(QLatin1Char(',')));
    }

    // The layout is chosen by the show type given at show, also after the screen turns.
    void layoutKeptOverRotations()
    {
        GuiTest::startStage(kLandscape);
        // Show type 2 matters here: if it were lost in a turn, maths in landscape would fall back
        // to layout 1.
        Face_A_Keyboard *k = showKeyboard(0, 2, 2);
        QCOMPARE(k->FunLayoutNum(), 2);
        tapClip(k->FunKey(QStringLiteral("mc_MoreBtn")));
        QVERIFY(GuiTest::partIn(k->FunLayout(), QStringLiteral("mc_More"))->isVisible());
        // FunTurn(false) turns to portrait and FunTurn(true) to landscape.
        QVERIFY(EditorTest::FunTurn(false));
        QCOMPARE(k->FunLayoutNum(), 2);
        QCOMPARE(k->sprite_Keyboard->x(), 0.0);
        QVERIFY(GuiTest::partIn(k->FunLayout(), QStringLiteral("mc_More"))->isVisible()); // stays open
        GuiTest::screenshot(QStringLiteral("keyboard_more_portrait"));
        QVERIFY(EditorTest::FunTurn(true));
        QCOMPARE(k->FunLayoutNum(), 2);
        QCOMPARE(k->num_Face_ZoomRate, 1.0);
        // The panel is 600 units wide at zoom 1, so this also shows that the portrait scale was
        // taken back.
        QCOMPARE(k->sprite_Keyboard->x(), Var_Basic::Screen_ShowWidth - 600);
        GuiTest::screenshot(QStringLiteral("keyboard_more_landscape"));
        // Keys of the new layout work, those of the old one are unhooked.
        Recorder r;
        r.hook(k);
        tapClip(k->FunKey(QStringLiteral("mc_NumberBtn5")));
        // Exactly one entry: a key hooked again at each turn without being unhooked would send the
        // event several times.
        QCOMPARE(r.events, QStringList{"FunNumber 5"});
        QVERIFY(!GuiTest::partIn(k->sprite_Keyboard, QStringLiteral("mc_Layout1.mc_NumberBtn5"))->hasPointerHandlers());
    }

    void keys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("more");
        QTest::addColumn<QString>("event");
        // Each row is the key, "m" if it lies in the more panel, and the entry Recorder should
        // log. The point, the minus sign and percent go out as numbers with their character, while
        // operators and symbols go out as a code.
        const char *rows[][3] = {
            {"mc_NumberBtn0", "", "FunNumber 0"},
            {"mc_NumberBtn7", "", "FunNumber 7"},
            {"mc_PointBtn", "", "FunNumber ."},
            {"mc_PlusMinusBtn", "", "FunNumber -"},
            {"mc_AdditiveBtn", "", "FunOperator 1"},
            {"mc_SubtractionBtn", "", "FunOperator 2"},
            {"mc_MultiplicationBtn", "", "FunOperator 3"},
            {"mc_DivisionBtn", "", "FunOperator 4"},
            {"mc_EqualBtn", "", "FunEqual"},
            {"mc_BracketsLeftBtn", "", "FunSymbol 6"},
            {"mc_BracketsRightBtn", "", "FunSymbol 7"},
            {"mc_TextBtn", "", "FunText"},
            {"mc_ExplainBtn", "", "FunShowExplain"},
            {"mc_DeleteBtn", "", "FunDelete"},
            {"mc_PercentBtn", "m", "FunNumber %"},
            {"mc_UnitBtn", "m", "FunUnit"},
            {"mc_AbsoluteBtn", "m", "FunSymbol 8"},
            {"mc_RemainderBtn", "m", "FunSymbol 9"},
            {"mc_MBracketsLftBtn", "m", "FunSymbol 10"},
            {"mc_MBracketsRightBtn", "m", "FunSymbol 11"},
            {"mc_GreaterThanBtn", "m", "FunSymbol 12"},
            {"mc_LessThanBtn", "m", "FunSymbol 13"},
            {"mc_ApproximateBtn", "m", "FunSymbol 14"},
            {"mc_AngleSymbolBtn", "m", "FunSymbol 15"},
            {"mc_AngleUnitBtn", "m", "FunSymbol 16"},
            {"mc_FractionBtn", "m", "FunSymbol 17"},
            {"mc_SquareBtn", "m", "FunSymbol 18"},
            {"mc_RatioBtn", "m", "FunSymbol 19"},
            {"mc_UnknownXBtn", "m", "FunSymbol 20"},
            {"mc_UnknownYBtn", "m", "FunSymbol 21"},
        };
        // Looks at the first character: an empty string starts with the terminating zero and gives
        // false, "m" gives true.
        for (const auto &r : rows)
            QTest::newRow(r[0]) << QString::fromLatin1(r[0]) << (r[1][0] != 0) << QString::fromLatin1(r[2]);
    }
    void keys()
    {
        QFETCH(QString, key);
        QFETCH(bool, more);
        QFETCH(QString, event);
        GuiTest::startStage(kPortrait);
        // Maths with enter 0 has the explain key as well, so one keyboard serves each row.
        Face_A_Keyboard *k = showKeyboard(0, 2, 1);
        Recorder r;
        r.hook(k);
        // The key can be fetched while its panel is still hidden. The same clip is tapped before
        // and after the panel opens.
        Clip *c = k->FunKey(key);
        if (more) {
            tapClip(c); // a hidden more panel takes no taps
            QVERIFY(r.events.isEmpty());
            tapClip(k->FunKey(QStringLiteral("mc_MoreBtn")));
        }
        Stage *s = Stage::instance();
        // The move comes before the press because the pressed look depends on the pointer being
        // over the key, not on the button being down.
        s->pointerMove(centreOf(c));
        QCOMPARE(c->currentFrame(), 2); // pressed look under the pointer
        s->pointerDown(centreOf(c));
        s->pointerUp(centreOf(c));
        // One entry only, so opening the more panel sent no event of its own.
        QCOMPARE(r.events, QStringList{event});
        // The release resets the look although the pointer is still over the key.
        QCOMPARE(c->currentFrame(), 1);
        if (more) // the panel stays open after a key
            QVERIFY(GuiTest::partIn(k->FunLayout(), QStringLiteral("mc_More"))->isVisible());
    }

    // The delete repeat, its two one-shot timers fired by hand.
    void deleteRepeat_data()
    {
        QTest::addColumn<QString>(
            "steps"); // d down, u up on the key, o slide off and up elsewhere, w 300 ms, t 50 ms, x remove
        QTest::addColumn<int>("deletes");
        QTest::newRow("tap") << "du" << 1;
        // The wait itself deletes nothing. The three ticks of 50 ms give three deletes and the
        // release one more, 4 in all.
        QTest::newRow("held: first after 300 + 50, then every 50, one at release") << "dwtttu" << 4;
        // At 320 ms the wait is over but the first 50 ms tick is not, so only the release deletes.
        QTest::newRow("released at 320 ms") << "dwu" << 1;
        QTest::newRow("slid off before 300 ms") << "do" << 0;
        // Two ticks give two deletes. Letting go away from the key adds none, unlike a release on
        // it.
        QTest::newRow("slid off during the repeat") << "dwtto" << 2;
        // The one tick counts, then removing the keyboard must stop the repeat with no last
        // delete.
        QTest::newRow("removed while held") << "dwtx" << 1;
    }
    void deleteRepeat()
    {
        QFETCH(QString, steps);
        QFETCH(int, deletes);
        GuiTest::startStage(kPortrait);
        Face_A_Keyboard *k = showKeyboard(0, 2, 1);
        Recorder r;
        r.hook(k);
        QCOMPARE(k->timer_DeleteWaiting->interval(), 0); // not yet started
        Clip *del = k->FunKey(QStringLiteral("mc_DeleteBtn"));
        Stage *s = Stage::instance();
        const QPointF on = centreOf(del);
        // Another key serves as the place to slide to. An event it might send does no harm, as
        // only deletes are counted.
        const QPointF off = centreOf(k->FunKey(QStringLiteral("mc_NumberBtn1")));
        for (QChar step : steps) {
            switch (step.toLatin1()) {
            case 'd':
                s->pointerMove(on);
                s->pointerDown(on);
                QVERIFY(k->timer_DeleteWaiting->active());
                QCOMPARE(k->timer_DeleteWaiting->interval(), 300);
                break;
            case 'u': s->pointerUp(on); break;
            case 'o':
                s->pointerMove(off);
                s->pointerUp(off);
                break;
            case 'w':
                // Firing the first timer by hand stands for the 300 ms and starts the second. In a
                // row, w must follow d, and it must come before the first t, because the next
                // check expects no delete so far.
                k->timer_DeleteWaiting->fire();
                QCOMPARE(r.count(Basic_Events::FunDelete), 0); // nothing at 300 ms yet
                QCOMPARE(k->timer_Delete->interval(), 50);
                break;
            case 't': k->timer_Delete->fire(); break;
            case 'x': k->FunRemove(); break;
            }
        }
        QCOMPARE(r.count(Basic_Events::FunDelete), deletes);
        // Says something only for rows with a release on the key: the repeat must then be idle.
        // The rows that slide off or remove the keyboard are checked below.
        QVERIFY(!k->timer_Delete->active() || !steps.contains(QLatin1Char('u')));
        QVERIFY(!k->timer_DeleteWaiting->active());
        if (steps.endsWith(QLatin1Char('x')) || steps.endsWith(QLatin1Char('o')))
            QVERIFY(!k->timer_Delete->active());
    }

    // The pad: opening looks, dots, undo into the freed slot, clear, choosers, the drawing
    // text with its index, the events of each close and the back key.
    void drawingPad()
    {
        GuiTest::startStage(kPortrait);
        // Two drawings exist already, so the new pad gets index 2.
        Face_A_Keyboard *k = showKeyboard(0, 2, 1, 2);
        Recorder r;
        r.hook(k);
        tapClip(k->FunKey(QStringLiteral("mc_DrawBtn")));
        QCOMPARE(r.events, QStringList{"FunShowDraw"});
        // The keyboard is hidden while the pad is open and comes back when it closes.
        QVERIFY(!k->sprite_Keyboard->isVisible());
        Face_A_Draw *pad = k->sprite_AnswerDraw;
        QVERIFY(pad);
        QCOMPARE(k->int_HasShowAnswerDraw, 1);
        QCOMPARE(pad->int_Now_Step, 2);
        // The chosen pen and colour are kept as indexes into these arrays, so the test compares
        // the values they lead to: size 5 and 0x333333.
        QCOMPARE(pad->arr_PanSize.at(pad->int_NowPan_Choose), 5);
        QCOMPARE(pad->arr_Color.at(pad->int_NowPanColor_Choose), 0x333333);
        QCOMPARE(pad->int_NowOpen_Choose, 0);
        Clip *finish = pad->sprite_Drew->part(QStringLiteral("mc_FinishBtn"));
        Clip *revoke = pad->sprite_Drew->part(QStringLiteral("mc_DrawControl.mc_RevokeBtn"));
        // Frame 3 is the look of the finish key while there is no stroke, and frame 1 the look
        // once there is one.
        QCOMPARE(finish->currentFrame(), 3);
        QCOMPARE(finish->pos(), QPointF(Var_Basic::Screen_ShowWidth - 190, Var_Basic::Screen_ShowHeight - 90));
        tapClip(finish); // no stroke: nothing
        QVERIFY(pad == k->sprite_AnswerDraw && finish->currentFrame() == 3);
        QCOMPARE(r.events.size(), 1);

        // A tap is a dot of one point, two numbers.
        EditorTest::FunStroke({QPointF(200.7, 300.2)});
        QCOMPARE(pad->int_Draw_Num, 1);
        // Coordinates are cut to whole numbers, not rounded: 200.7 gives 200, where rounding would
        // give 201.
        QCOMPARE(pad->arr_Draw_Point.at(0), (QList<int>{200, 300}));
        QCOMPARE(finish->currentFrame(), 1);
        QCOMPARE(revoke->currentFrame(), 1);
        // Moves over the control panel go on drawing.
        Clip *control = pad->sprite_Drew->part(QStringLiteral("mc_DrawControl"));
        // FunStroke() takes face coordinates, while centreOf() gives scene ones, so the point has
        // to be mapped back.
        const QPointF overPanel = Basic_Parents::parents_Face->mapFromScene(centreOf(control));
        EditorTest::FunStroke({QPointF(100, 500), QPointF(110.9, 505), overPanel});
        QCOMPARE(pad->arr_Draw_Point.at(1).mid(0, 4), (QList<int>{100, 500, 110, 505}));
        // Three points make six numbers, so the one over the panel was drawn too and did not act
        // as a tap on it.
        QCOMPARE(pad->arr_Draw_Point.at(1).size(), 6);
        QCOMPARE(pad->int_NowOpen_Choose, 0);
        EditorTest::FunStroke({QPointF(300, 600), QPointF(320, 640)});
        QCOMPARE(pad->int_Draw_Num, 3);
        // Undo twice: one stroke is left and the next stroke takes the second slot.
        tapClip(revoke);
        tapClip(revoke);
        // Two of the three strokes are gone. The stroke drawn further down must land in slot 1,
        // with nothing of the old one left in it.
        QCOMPARE(pad->int_Draw_Num, 1);
        // Pen down with a chooser open closes it and draws with the new choice.
        tapClip(pad->sprite_Drew->part(QStringLiteral("mc_DrawControl.mc_ColorBtn")));
        // int_NowOpen_Choose is 3 with the colours open, 1 with the pens open and 0 with neither.
        QCOMPARE(pad->int_NowOpen_Choose, 3);
        QVERIFY(GuiTest::partIn(pad->sprite_Drew, QStringLiteral("mc_DrawControl.mc_ColorChoose8"))->isVisible());
        GuiTest::screenshot(QStringLiteral("pad_colours"));
        tapClip(pad->sprite_Drew->part(QStringLiteral("mc_DrawControl.mc_ColorChoose2")));
        QCOMPARE(pad->int_NowOpen_Choose, 0);
        tapClip(pad->sprite_Drew->part(QStringLiteral("mc_DrawControl.mc_PanBtn")));
        QCOMPARE(pad->int_NowOpen_Choose, 1);
        QCOMPARE(GuiTest::partIn(pad->sprite_Drew, QStringLiteral("mc_DrawControl.mc_PanBtn"))->currentFrame(), 2);
        tapClip(pad->sprite_Drew->part(QStringLiteral("mc_DrawControl.mc_PanChoose3")));
        // Choosing a pen closed the chooser, so it is opened again to let the next stroke start
        // with it open.
        tapClip(pad->sprite_Drew->part(QStringLiteral("mc_DrawControl.mc_PanBtn")));
        EditorTest::FunStroke({QPointF(50, 700), QPointF(60, 720)});
        QCOMPARE(pad->int_NowOpen_Choose, 0);
        QVERIFY(!GuiTest::partIn(pad->sprite_Drew, QStringLiteral("mc_DrawControl.mc_PanChoose0"))->isVisible());
        QCOMPARE(pad->int_Draw_Num, 2);
        QCOMPARE(pad->arr_Draw_Point.at(1), (QList<int>{50, 700, 60, 720}));
        // The size of pen 3 and the colour of choice 2 are stored with the stroke, so the first
        // stroke keeps its own.
        QCOMPARE(pad->arr_Draw_Size.at(1), 15);
        QCOMPARE(pad->arr_Draw_Color.at(1), 0xBCF8CE);
        GuiTest::screenshot(QStringLiteral("pad_portrait"));

        // A rotation keeps the drawing and the looks its strokes give.
        QVERIFY(EditorTest::FunTurn(true));
        QCOMPARE(pad->int_Draw_Num, 2);
        QCOMPARE(finish->currentFrame(), 1);
        // The landscape face is 640 units high, so the key follows the new bottom edge.
        QCOMPARE(finish->pos(), QPointF(Var_Basic::Screen_ShowWidth - 190, 640 - 90));
        GuiTest::screenshot(QStringLiteral("pad_landscape"));
        QVERIFY(EditorTest::FunTurn(false));

        tapClip(finish);
        // FunDraw comes before the pad is reported as gone, and FunAndroid, which hands back the
        // back key, comes last.
        QCOMPARE(r.events, (QStringList{"FunShowDraw", "FunDraw", "FunRemoveDraw", "FunAndroid"}));
        // Strokes are joined by # and their fields by |. A stroke starts with the drawing's index,
        // 2, and the pen size, then has its points as x,y pairs and ends with the colour in
        // decimal: 0x333333 is 3355443 and 0xBCF8CE is 12384462.
        QCOMPARE(k->str_Now_Draw, QStringLiteral("2|5|1|200,300|3355443#2|15|1|50,700,60,720|12384462"));
        // A finished drawing uses up its index, so the next one is 3.
        QCOMPARE(k->int_NowAnswerDraw, 3);
        QVERIFY(!k->sprite_AnswerDraw);
        QVERIFY(k->sprite_Keyboard->isVisible());

        // The next pad carries the next index; leaving it keeps the index.
        r.events.clear();
        tapClip(k->FunKey(QStringLiteral("mc_DrawBtn")));
        QCOMPARE(k->sprite_AnswerDraw->int_Now_Step, 3);
        GuiTest::back();
        // Leaving with the back key sends no FunDraw, and so index 3 stays free for the next pad.
        QCOMPARE(r.events, (QStringList{"FunShowDraw", "FunRemoveDraw", "FunAndroid"}));
        QCOMPARE(k->int_NowAnswerDraw, 3);
    }

    void padClearAndUndo()
    {
        GuiTest::startStage(kLandscape);
        Face_A_Keyboard *k = showKeyboard(1, 2, 1);
        tapClip(k->FunKey(QStringLiteral("mc_DrawBtn")));
        Face_A_Draw *pad = k->sprite_AnswerDraw;
        Clip *finish = pad->sprite_Drew->part(QStringLiteral("mc_FinishBtn"));
        Clip *revoke = pad->sprite_Drew->part(QStringLiteral("mc_DrawControl.mc_RevokeBtn"));
        // Frame 2 is the look of the undo key with nothing to undo.
        QCOMPARE(revoke->currentFrame(), 2);
        tapClip(revoke); // nothing to undo
        QCOMPARE(pad->int_Draw_Num, 0);
        EditorTest::FunStroke({QPointF(100, 100), QPointF(200, 200)});
        EditorTest::FunStroke({QPointF(300, 100), QPointF(400, 200)});
        tapClip(pad->sprite_Drew->part(QStringLiteral("mc_DrawControl.btn_Clean")));
        QCOMPARE(pad->int_Draw_Num, 0);
        // Clearing empties the stored points as well as the count, so nothing of the old strokes
        // can reach the drawing text.
        QVERIFY(pad->arr_Draw_Point.isEmpty());
        QCOMPARE(finish->currentFrame(), 3);
        QCOMPARE(revoke->currentFrame(), 2);
        // One new stroke after a clear must bring both keys back to life.
        EditorTest::FunStroke({QPointF(500, 300)});
        QCOMPARE(finish->currentFrame(), 1);
        QCOMPARE(revoke->currentFrame(), 1);
        tapClip(revoke);
        // Undoing the only stroke leaves the same looks as a pad that was just opened.
        QCOMPARE(finish->currentFrame(), 3);
        QCOMPARE(revoke->currentFrame(), 2);
    }

    // The popup: a tap on the backdrop or the back key closes it; a give-up leaves it open; a
    // picture opens the crop view without its subject chooser, whose finish gives the answer
    // picture.
    void picturePopup()
    {
        GuiTest::startStage(kPortrait);
        // The test source holds each request until answer() is called, so the test decides when a
        // picture or a give-up arrives.
        Platform::TestPictureSource *source = Platform::TestPictureSource::install();
        source->boo_Camera = true;
        source->boo_Library = true;
        Face_A_Keyboard *k = showKeyboard(0, 2, 1);
        Recorder r;
        r.hook(k);
        tapClip(k->FunKey(QStringLiteral("mc_PictureBtn")));
        QVERIFY(k->sprite_GetPictureType);
        QCOMPARE(k->int_HasShowGetPictureType, 1);
        GuiTest::screenshot(QStringLiteral("picture_popup"));
        GuiTest::back();
        // Closing the popup reports FunAndroid, as the popup held the back key while it was open.
        QCOMPARE(r.events, QStringList{"FunAndroid"});
        QVERIFY(!k->sprite_GetPictureType);

        r.events.clear();
        tapClip(k->FunKey(QStringLiteral("mc_PictureBtn")));
        // Fetched after the popup is opened again, because the first one is gone with its clips.
        Clip *popup = k->sprite_GetPictureType->sprite_GetPictureType;
        QVERIFY(GuiTest::texts().contains(QStringLiteral("拍 照")));
        QVERIFY(GuiTest::texts().contains(QStringLiteral("相 册")));
        tapClip(popup->part(QStringLiteral("mc_Show.mc_PatBtn")));
        // Pat_Type records which key asked for the picture: 1 for mc_PatBtn, 2 for mc_PictureBtn.
        QCOMPARE(Var_Picture::Pat_Type, 1);
        QVERIFY(source->waiting());
        source->answer(Platform::TestPictureSource::cancel());
        // Lets the answer run its course first; the popup would still be there anyway if it were
        // checked too early.
        QVERIFY(TestEnv::settle());
        QVERIFY(k->sprite_GetPictureType); // still open
        QVERIFY(r.events.isEmpty());

        QImage made(400, 300, QImage::Format_RGB32);
        made.fill(Qt::red);
        // The same popup clip is used again, which works only because the give-up left it open.
        tapClip(popup->part(QStringLiteral("mc_Show.mc_PictureBtn")));
        QCOMPARE(Var_Picture::Pat_Type, 2);
        source->answer(Platform::TestPictureSource::image(made));
        // The picture opens the crop view, which holds the back key; the popup goes quietly.
        QTRY_VERIFY(k->sprite_CutPicture);
        QVERIFY(!k->sprite_GetPictureType);
        QCOMPARE(k->int_HasShowCutPicture, 1);
        // No FunAndroid here, although the popup has closed: the back key passes to the crop view
        // and not yet to the keyboard's owner.
        QVERIFY(r.events.isEmpty());
        QVERIFY(!k->sprite_CutPicture->FunChooserShown());
        GuiTest::screenshot(QStringLiteral("answer_picture_crop"));
        // Leaving the crop view adds nothing; the back key reaches the keyboard's owner.
        GuiTest::back();
        // Only FunAndroid and no FunPicture, so leaving the crop view gives no answer picture.
        QCOMPARE(r.events, QStringList{"FunAndroid"});
        QVERIFY(!k->sprite_CutPicture);
        QVERIFY(k->bitmap_CutFinishPicture.isNull());

        r.events.clear();
        tapClip(k->FunKey(QStringLiteral("mc_PictureBtn")));
        tapClip(k->sprite_GetPictureType->sprite_GetPictureType->part(QStringLiteral("mc_Show.mc_PatBtn")));
        QCOMPARE(Var_Picture::Pat_Type, 1);
        source->answer(Platform::TestPictureSource::image(made));
        // The crop view opens some time after the answer, so the test waits for it before touching
        // its clips.
        QTRY_VERIFY(k->sprite_CutPicture);
        tapClip(k->sprite_CutPicture->sprite_Cut->part(QStringLiteral("mc_YesBtn")));
        // The back key is handed back before the picture is reported, the reverse of the pad,
        // where FunDraw comes first.
        QCOMPARE(r.events, (QStringList{"FunAndroid", "FunPicture"}));
        QVERIFY(!k->sprite_CutPicture);
        QVERIFY(!k->bitmap_CutFinishPicture.isNull());
        // The picture given was 400 wide, and cropping must not enlarge it.
        QVERIFY(k->bitmap_CutFinishPicture.width() <= 400);

        // A rotation centres an open popup again over the whole screen.
        tapClip(k->FunKey(QStringLiteral("mc_PictureBtn")));
        QVERIFY(EditorTest::FunTurn(true));
        // Fetched anew after the turn, so the checks do not lean on a clip from before it.
        popup = k->sprite_GetPictureType->sprite_GetPictureType;
        // The landscape face is 640 units high, so 320 is its middle.
        QCOMPARE(popup->pos(), QPointF(Var_Basic::Screen_ShowWidth / 2, 320));
        QCOMPARE(GuiTest::partIn(popup, QStringLiteral("mc_Back"))->width(), Var_Basic::Screen_ShowWidth);
        tapAtBackdrop(popup);
        // The log was not cleared, but its last entry before this popup was FunPicture, so a
        // FunAndroid at the end is a new one.
        QCOMPARE(r.events.last(), QStringLiteral("FunAndroid"));
        QVERIFY(!k->sprite_GetPictureType);
    }

private:
    static void tapAtBackdrop(Clip *popup)
    {
        Clip *back = popup->part(QStringLiteral("mc_Back"));
        // Five scene units in from the corner is inside the backdrop, but far from the panel in
        // the middle, whose keys would take the tap.
        GuiTest::tapAt(back->sceneBoundingRect().topLeft() + QPointF(5, 5));
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
