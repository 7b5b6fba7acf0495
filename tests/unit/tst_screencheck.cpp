// The screen checks on small fixtures on the stage: which texts count as cut off (their box,
// as drawn in the app font; a mask or the screen's edge across a direction that does not
// scroll), the report a field gives when it is drawn so, and which tap areas count as
// covered (what a press at their centre reaches).
#include "GuiTest.h"
#include "TestEnv.h"

#include "Basic/Basic_Parents.h"
#include "Basic/Basic_View.h"
#include "Platform/Clip.h"
#include "Platform/ScreenCheck.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"

#include <QtTest>

using Platform::ScreenCheck;

namespace {
// A view of the screen stack, as the app shows its screens.
Clip *view()
{
    auto *v = new Basic_View();
    Basic_Parents::FunShow(v);
    return v;
}

Clip *part(Clip *parent, const QString &name, const QRectF &area, bool taps = true)
{
    auto *c = new Clip();
    c->setName(name);
    c->addRect(area, QColor(0xCCCCCC));
    if (taps)
        c->onClick([] {});
    parent->addChild(c);
    return c;
}

TextField *field(Clip *parent, const QString &name, const QString &text, const QRectF &box, double size,
                 bool wrap = false, Qt::Alignment align = Qt::AlignLeft)
{
    auto *t = new TextField();
    setItemName(t, name);
    t->setPos(box.topLeft());
    t->setFieldSize(box.width(), box.height());
    t->setFontSize(size);
    t->setWordWrap(wrap);
    t->setLeading(wrap ? 6 : 0);
    t->setAlign(align);
    t->setText(text);
    parent->addChild(t);
    return t;
}

const QString kHint = QStringLiteral("随便逛逛用户，初始密码为:907384");
const QString kTip = QStringLiteral("这里可以浏览错题，定期浏览并练习错题可以有效弥补知识短板。\n"
                                    "点击右上角的功能键可以进行在线练习、浏览答案。\n"
                                    "分析时做过讲解的题目还可以听讲解。");
} // namespace

class TestScreenCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestEnv::initApp(); }
    void init()
    {
        TestEnv::watchWarnings();
        GuiTest::startStage(QSize(640, 1136)); // one pixel a design unit
    }
    void cleanupTestCase() { GuiTest::stopApp(); }

    // Measured in the app font at the field's size, as the field draws it; a glyph's empty
    // margin inside its advance may pass the box, its ink may not.
    void fits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("size");
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<int>("align");
        QTest::addColumn<bool>("fits");
        const int left = Qt::AlignLeft, right = Qt::AlignRight, centre = Qt::AlignHCenter;
        QTest::newRow("one line wider than its box") << kHint << 22.0 << QSizeF(292, 34) << false << left << false;
        QTest::newRow("the same a size smaller") << kHint << 18.0 << QSizeF(292, 30) << false << left << true;
        QTest::newRow("centred, cut on both sides")
            << QStringLiteral("处理下一张") << 24.0 << QSizeF(108, 34) << false << centre << false;
        QTest::newRow("four lines in a box of three") << kTip << 20.0 << QSizeF(550, 96) << true << left << false;
        QTest::newRow("four lines in a box of four") << kTip << 20.0 << QSizeF(550, 118) << true << left << true;
        QTest::newRow("right-aligned, ink a unit past the left")
            << QStringLiteral("学习账号：") << 26.0 << QSizeF(130, 36) << false << right << false;
        QTest::newRow("a colon's empty advance past the right")
            << QStringLiteral("当前学习账号：") << 26.0 << QSizeF(180, 36) << false << left << true;
        QTest::newRow("no text") << QString() << 26.0 << QSizeF(10, 10) << false << left << true;
    }
    void fits()
    {
        QFETCH(QString, text);
        QFETCH(double, size);
        QFETCH(QSizeF, box);
        QFETCH(bool, wrap);
        QFETCH(int, align);
        QFETCH(bool, fits);
        TextField f;
        f.setFieldSize(box.width(), box.height());
        f.setFontSize(size);
        f.setWordWrap(wrap);
        f.setLeading(wrap ? 6 : 0);
        f.setAlign(Qt::Alignment(align));
        f.setText(text);
        QCOMPARE(f.textFits(), fits);
    }

    // A field that shrinks to fit draws its text at the largest size, a unit at a time, at
    // which the text fits its box (on the lines it holds); below its least size it is cut.
    void fitsDown_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("drawn");
        QTest::addColumn<bool>("fits");
        QTest::newRow("short: at its size") << QStringLiteral("（未分析）") << 22.0 << true;
        QTest::newRow("a unit name of 20: smaller, two lines")
            << QStringLiteral("（第一单元 两位数乘两位数的笔算乘法练习）") << 20.0 << true;
        QTest::newRow("too long even at the least size")
            << QStringLiteral("（第一单元 两位数乘两位数的笔算乘法练习）").repeated(3) << 15.0 << false;
    }
    void fitsDown()
    {
        QFETCH(QString, text);
        QFETCH(double, drawn);
        QFETCH(bool, fits);
        TextField f;
        f.setFieldSize(300, 48);
        f.setFontSize(22);
        f.setWordWrap(true);
        f.setVCenter(true);
        f.setFitDown(15);
        f.setText(text);
        QCOMPARE(f.drawnSize(), drawn);
        QCOMPARE(f.textFits(), fits);
        QCOMPARE(f.fontSize(), 22.0); // the size as set stays
    }

    // Wrapped, a text keeps no character alone on its last line where the lines before can
    // give it company without taking more lines.
    void noLoneLastCharacter()
    {
        TextField f;
        f.setFieldSize(430, 64);
        f.setFontSize(22);
        f.setWordWrap(true);
        f.setLeading(2);
        f.setText(QStringLiteral("已完成今日的错题练习，您可以重复今日练习"));
        const QStringList lines = f.drawnLines();
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.last().size() >= 2, qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY(f.textFits());
        f.setText(QStringLiteral("您今日还须练习 1 题。")); // one line: nothing to give
        QCOMPARE(f.drawnLines().size(), 1);
    }

    // Drawn with a text it cannot show, a field warns once for that text, naming its path;
    // a part named deliberate does not.
    void drawingReportsOnce()
    {
        Clip *v = part(view(), QStringLiteral("v_Pane"), QRectF(0, 0, 640, 400), false);
        TextField *cut = field(v, QStringLiteral("txt_Hint"), kHint, QRectF(20, 20, 292, 34), 22);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "^text cut off: parents_Face\\.mc_Views\\.v_Pane\\.txt_Hint \"随便逛逛.*")));
        GuiTest::grab();
        GuiTest::grab(); // drawn again: no second warning
        cut->setText(QStringLiteral("随便逛逛"));
        GuiTest::grab();

        TextField::setReportClipped(true, {QStringLiteral("v_Pane.txt_Deliberate")});
        field(v, QStringLiteral("txt_Deliberate"), kHint, QRectF(20, 80, 292, 34), 22);
        GuiTest::grab();
        TextField::setReportClipped(true, TestEnv::deliberateClips());
    }

    // What a reader sees of a field: a mask or the screen's edge cuts it where nothing
    // scrolls; where the content scrolls under the edge, or lies wholly outside, it is let be.
    void clippedTexts_data()
    {
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<int>("scrolls");
        QTest::addColumn<QString>("found");
        const int none = 0, across = Qt::Horizontal, down = Qt::Vertical;
        // The mask shows x 100 to 400, y 100 to 300.
        QTest::newRow("within the mask") << QRectF(120, 120, 200, 34) << none << QString();
        QTest::newRow("cut at the mask's right") << QRectF(300, 120, 200, 34) << none << QStringLiteral("right");
        QTest::newRow("the mask scrolls across") << QRectF(300, 120, 200, 34) << across << QString();
        QTest::newRow("scrolled down, cut across") << QRectF(300, 120, 200, 34) << down << QStringLiteral("right");
        QTest::newRow("wholly outside the mask") << QRectF(420, 120, 200, 34) << none << QString();
        QTest::newRow("its own box too small") << QRectF(120, 120, 60, 34) << none << QStringLiteral("needs");
    }
    void clippedTexts()
    {
        QFETCH(QRectF, box);
        QFETCH(int, scrolls);
        QFETCH(QString, found);
        Clip *v = view();
        auto *window = new Clip();
        window->setName(QStringLiteral("mc_Window"));
        window->setMask(QRectF(100, 100, 300, 200), Qt::Orientations(scrolls));
        v->addChild(window);
        field(window, QStringLiteral("txt_Name"), QStringLiteral("第一单元 乘法"), box, 26);
        if (found == QLatin1String("needs"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^text cut off: .*txt_Name")));
        GuiTest::grab();
        const QStringList got = ScreenCheck::clippedTexts();
        if (found.isEmpty()) {
            QCOMPARE(got, QStringList());
        } else {
            QCOMPARE(got.size(), 1);
            QVERIFY2(got.first().contains(found), qPrintable(got.first()));
        }
    }

    // Upright 640 x 1136: the screen's own edge cuts as a mask that does not scroll.
    void screenEdgeCuts()
    {
        field(view(), QStringLiteral("txt_Edge"), QStringLiteral("第一单元 乘法"), QRectF(560, 40, 200, 34), 26);
        const QStringList got = ScreenCheck::clippedTexts();
        QCOMPARE(got.size(), 1);
        QVERIFY2(got.first().contains(QStringLiteral("txt_Edge")) && got.first().contains(QStringLiteral("right")),
                 qPrintable(got.first()));
    }

    // A tap area counts as covered when a press at the centre of what it shows goes to
    // another control drawn over it there.
    void covered_data()
    {
        QTest::addColumn<QString>("over");
        QTest::addColumn<bool>("covered");
        QTest::newRow("a button over its centre") << "button" << true;
        QTest::newRow("a tip of half the screen") << "tip" << true;
        QTest::newRow("a part of its own") << "own" << false;
        QTest::newRow("a shade over the whole screen") << "shade" << false;
        QTest::newRow("a later screen of the stack") << "screen" << false;
        QTest::newRow("a cover that takes no taps") << "passes" << false;
        QTest::newRow("nothing of it at its centre") << "hollow" << false;
        QTest::newRow("scrolled out of its window") << "scrolled" << false;
        QTest::newRow("a small control on a backdrop") << "backdrop" << false;
        QTest::newRow("the looks of other frames") << "frames" << false;
        QTest::newRow("named as covered by design") << "deliberate" << false;
    }
    void covered()
    {
        QFETCH(QString, over);
        QFETCH(bool, covered);
        Clip *v = view();
        Clip *target = nullptr;
        const QRectF area(200, 500, 200, 80); // the tap area's look; its centre at (300, 540)
        if (over == QLatin1String("hollow")) {
            target = part(v, QStringLiteral("mc_Target"), QRectF(200, 500, 40, 80));
            target->addRect(QRectF(360, 500, 40, 80), Qt::gray);          // two ends, a gap between
            part(v, QStringLiteral("mc_Under"), QRectF(0, 0, 640, 1136)); // under it, takes the gap
            v->raiseChild(target);
        } else if (over == QLatin1String("scrolled")) {
            auto *window = new Clip();
            window->setName(QStringLiteral("mc_List"));
            window->setMask(QRectF(0, 0, 640, 520), Qt::Vertical);
            v->addChild(window);
            target = part(window, QStringLiteral("mc_Target"), area);
            part(v, QStringLiteral("mc_Bar"), QRectF(0, 520, 640, 100));
        } else if (over == QLatin1String("frames")) {
            // A tab that shows 200 x 80 and has a tall look for another frame, hidden; the
            // bounds of both would put its centre on the button below it.
            target = part(v, QStringLiteral("mc_Target"), area);
            target->addRect(QRectF(200, 500, 200, 400), Qt::gray)->setVisible(false);
            part(v, QStringLiteral("mc_Below"), QRectF(200, 660, 200, 200));
        } else {
            target =
                part(v, over == QLatin1String("backdrop") ? QStringLiteral("mc_Back") : QStringLiteral("mc_Target"),
                     over == QLatin1String("backdrop") ? QRectF(0, 300, 640, 500) : area);
        }
        if (over == QLatin1String("button") || over == QLatin1String("deliberate"))
            part(v, QStringLiteral("mc_Other"), QRectF(250, 510, 160, 80));
        else if (over == QLatin1String("tip"))
            part(v, QStringLiteral("mc_Tip"), QRectF(0, 400, 640, 300), false);
        else if (over == QLatin1String("own"))
            part(target, QStringLiteral("mc_Icon"), QRectF(280, 520, 40, 40), false);
        else if (over == QLatin1String("shade"))
            part(v, QStringLiteral("mc_Shade"), QRectF(0, 0, 640, 1136));
        else if (over == QLatin1String("screen"))
            part(view(), QStringLiteral("mc_Pane"), QRectF(0, 400, 640, 300));
        else if (over == QLatin1String("passes"))
            part(v, QStringLiteral("mc_Notice"), QRectF(0, 400, 640, 300))->setTakesPointer(false);
        else if (over == QLatin1String("backdrop"))
            part(v, QStringLiteral("mc_Card"), QRectF(220, 520, 200, 60));
        const QStringList got = ScreenCheck::coveredControls(
            over == QLatin1String("deliberate") ? QStringList{QStringLiteral("mc_Other")} : QStringList());
        QCOMPARE(got.size(), covered ? 1 : 0);
        if (covered)
            QVERIFY2(got.first().contains(QStringLiteral("mc_Target: its centre lies under")), qPrintable(got.first()));
    }
};

QTEST_MAIN(TestScreenCheck)
#include "tst_screencheck.moc"
