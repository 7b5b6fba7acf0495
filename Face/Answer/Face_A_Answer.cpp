/*
 * Lays out a stored answer from top to bottom and notes, for each part added, how far down the
 * answer then reaches and where that part begins. FunShow parses the formula and drawing texts
 * into obj_Answer, then places the analysis and after it the formula rows, each starting from the
 * last entry of arr_AnswerStep_Height. Rows are built at full size from boxes filled by
 * FunShowBox, and the formula as a whole is shrunk afterwards if its widest row doesn't fit. The
 * row lists are appended to and emptied only in FunRemove, so filling the same object again needs
 * that call first.
 */
#include "Face/Answer/Face_A_Answer.h"

#include "Ass/Ass_AnswerDrew.h"
#include "Ass/Ass_AnswerText.h"
#include "Ass/Ass_FormulaBox.h"
#include "Basic/Basic_Text.h"
#include "Platform/ClipLibrary.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"

#include <algorithm>

namespace {
constexpr double kRowHeight = 50;
// The 30 more than kRowHeight equals the distance a remark is set above its box in
// FunShowAnswerFormula; the two belong together.
constexpr double kRemarkRowHeight = 80;
constexpr double kDrawMaxHeight = 180;
constexpr int kAnalysisSize = 20;

QColor quoteColor(const QString &quote) { return QColor::fromRgb(Ass_AnswerText::FunQuoteColor(quote)); }

double backWidth(Clip *c)
{
    // A missing clip or a clip without mc_Back counts as 0 wide, so the row layout can go on
    // without checks of its own.
    Clip *back = c ? c->part(QStringLiteral("mc_Back")) : nullptr;
    return back ? back->width() : 0;
}
double backHeight(Clip *c)
{
    Clip *back = c ? c->part(QStringLiteral("mc_Back")) : nullptr;
    return back ? back->height() : 0;
}
} // namespace

Face_A_Answer::Face_A_Answer() { setTakesPointer(false); }

void Face_A_Answer::FunShow(const Params &p)
{
    num_Answer_Width = p.maxwidth;
    num_Screen_Width = p.screenwidth;
    int_Direction = p.direction < 0 ? Var_Basic::Screen_Direction : p.direction;
    // Keeps what stands before the first separator: "a%#*b" gives "a", and a text without the
    // separator is taken whole.
    str_Exam_AnswerFormula = p.answerformula.section(QStringLiteral("%#*"), 0, 0);
    str_Exam_AnswerAnalysis = p.answeranalysis;
    str_Exam_AnswerDraw = p.answerdraw;
    int_AnswerPicture_Num = p.answerpicturenum;
    arr_AnswerPicture = p.answerpicture;

    obj_Answer = Data_Answer();
    Ass_AnswerText::FunAssFormulaData(str_Exam_AnswerFormula, obj_Answer, Ass_AnswerText::Reader::Viewer);
    Ass_AnswerText::FunAssDrawData(str_Exam_AnswerDraw, obj_Answer);

    int_AnswerStep_Num = 1;
    // Step 0 carries a height of 10 as the starting offset for the first part, although
    // FunRevealHeight gives 0 for that step. This entry also has to exist before FunAddStep or
    // either layout method calls last().
    arr_AnswerStep_Height = {10};
    arr_AnswerStep_Top = {0};
    // In landscape a screen 900 wide allows 600: a maximum of 700 is cut to 600, while one of 500
    // stays.
    num_Answer_ShowWidth = int_Direction == 1 ? std::min(num_Answer_Width, num_Screen_Width * 2 / 3) : num_Answer_Width;
    // The analysis must come first: it adds its own step, and the formula rows then start below
    // it.
    FunShowAnswerAnalysis();
    FunShowAnswerFormula();
    num_Answer_ShowHeight = arr_AnswerStep_Height.last();
}

void Face_A_Answer::FunAddStep(double height, double top)
{
    // Heights never go down from one step to the next, so a part that ends higher than the one
    // before keeps the earlier height. Both lists and int_AnswerStep_Num grow together, so the
    // count always equals their length.
    arr_AnswerStep_Height.append(std::max(height, arr_AnswerStep_Height.last()));
    arr_AnswerStep_Top.append(top);
    ++int_AnswerStep_Num;
}

double Face_A_Answer::FunRevealHeight(int step, double trim) const
{
    // Step 0 and steps outside the list show nothing, so a host may ask for a step past the end.
    if (step <= 0 || step >= arr_AnswerStep_Height.size())
        return 0;
    double h = std::max(0.0, arr_AnswerStep_Height.at(step) - trim);
    // With heights 10, 85, 165, tops 0, 0, 70 and a trim of 5, step 1 would show 80 but is held to
    // 70, where step 2 begins. The last step has no follower and shows 160.
    if (step + 1 < arr_AnswerStep_Top.size())
        h = std::min(h, arr_AnswerStep_Top.at(step + 1));
    return std::max(0.0, h);
}

void Face_A_Answer::FunShowAnswerAnalysis()
{
    if (str_Exam_AnswerAnalysis.isEmpty())
        return;
    const QString text = QStringLiteral("分析：") + str_Exam_AnswerAnalysis;
    const double x = 10;
    const double y = arr_AnswerStep_Height.last() - 5;
    const double w = num_Answer_ShowWidth;
    // For a starting height of 10 and a measured text of 50, y is 5 and h is 52. The step then
    // ends at 5 + 52 + 20 = 77, which is where the formula starts.
    const double h = Basic_Text::FunAssTextHeight(text, kAnalysisSize, w, 0) + 2;
    sprite_AnalysisBox = ClipLibrary::create(QStringLiteral("a_AnswerAnalysisBox"));
    if (sprite_AnalysisBox) {
        // The frame stands out 5 on each side of the text, which is why its size below is 10 more
        // than the text field's.
        sprite_AnalysisBox->setPos(x - 5, y - 5);
        if (Clip *back = sprite_AnalysisBox->part(QStringLiteral("mc_Back"))) {
            back->setWidth(w + 10);
            back->setHeight(h + 10);
        }
        addChild(sprite_AnalysisBox);
    }
    textfield_Analysis = new TextField();
    setItemName(textfield_Analysis, QStringLiteral("textfield_Analysis"));
    textfield_Analysis->setFontSize(kAnalysisSize);
    textfield_Analysis->setColor(QColor(0, 0, 0));
    textfield_Analysis->setWordWrap(true);
    textfield_Analysis->setLeading(0);
    textfield_Analysis->setFieldSize(w, h);
    textfield_Analysis->setPos(x, y);
    Basic_Text::FunShow(textfield_Analysis, text);
    addChild(textfield_Analysis);
    FunAddStep(y + h + 20, y - 5);
}

// Each kind of box sets its own width; texts, pictures and drawings also set the height and may
// raise the row. An unknown kind has its content hidden and keeps a width of 40, so it still takes
// a place in the row.
double Face_A_Answer::FunShowBox(int r, int j, bool afterEquals, Clip *box, Clip *remark)
{
    const QString name = obj_Answer.arr_Row_BoxName[r].value(j);
    const QString quote = obj_Answer.arr_Row_BoxQuote[r].value(j, QStringLiteral("-1"));
    const QString remarkText = obj_Answer.arr_Row_BoxRemarks[r].value(j);
    const QString type = Ass_AnswerText::FunBoxType(name);
    const QString value = Ass_AnswerText::FunBoxValue(name);
    box->gotoFrame(2);
    box->setPartVisible(QStringLiteral("mc_Box"), false);

    Ass_FormulaBox::FunShowRemark(remark, remarkText);
    double rowHeight = remarkText.isEmpty() ? kRowHeight : kRemarkRowHeight;

    double w = 0;
    double h = Ass_FormulaBox::FunDrawnHeight();
    if (type == QLatin1String("s")) {
        w = Ass_FormulaBox::FunShowNumber(box, value);
    } else if (type == QLatin1String("f")) {
        w = Ass_FormulaBox::FunShowSymbol(box, value.toInt());
    } else if (type == QLatin1String("u")) {
        w = Ass_FormulaBox::FunShowUnit(box, value);
    } else if (type == QLatin1String("e")) {
        const QSizeF s = Ass_FormulaBox::FunShowExplain(box, value, num_Answer_ShowWidth);
        w = s.width();
        h = s.height();
        rowHeight = std::max(rowHeight, h + 20);
    } else if (type == QLatin1String("p")) {
        Ass_FormulaBox::FunHideContent(box);
        const int i = value.toInt();
        // An index outside the list is treated like an absent picture and gives an empty box of
        // 100 by 40. A value that isn't a number reads as index 0.
        const QImage pic = i >= 0 && i < arr_AnswerPicture.size() ? arr_AnswerPicture[i] : QImage();
        if (pic.isNull()) {
            w = 100;
            h = 40;
            rowHeight = std::max(rowHeight, 60.0);
        } else {
            // Never enlarged, no height limit.
            const double s = pic.width() < num_Answer_ShowWidth ? 1 : num_Answer_ShowWidth / pic.width();
            auto *holder = new Clip();
            holder->setName(QStringLiteral("mc_Picture"));
            holder->addImage(pic, QPointF(0, 0), s);
            holder->setPos(8, 8);
            box->addChild(holder);
            arr_AnswerPicture_Movie.append(holder);
            // The 16 is the margin of 8 on both sides. A picture of 800 by 400 in a width of 600
            // is scaled by 0.75, giving a box of 616 by 316 and a row of at least 336. The box is
            // then wider than 600, which the scaling of the whole formula takes up.
            w = pic.width() * s + 16;
            h = pic.height() * s + 16;
            rowHeight = std::max(rowHeight, h + 20);
        }
    } else if (type == QLatin1String("d")) {
        Ass_FormulaBox::FunHideContent(box);
        const int k = value.toInt();
        auto *draw = new Ass_AnswerDrew();
        draw->FunShow(k >= 0 && k < obj_Answer.int_AnswerDraw_Num ? obj_Answer.arr_AnswerDraw[k] : QString());
        const double dw = draw->num_ShowWidth, dh = draw->num_Show_Height;
        // Fitted to the width first, then to the height: 1000 by 500 in a width of 500 gives 0.5,
        // but 250 is above 180, so the scale becomes 0.36 and the box 376 by 196. A drawing of no
        // width keeps scale 1, so nothing is divided by zero.
        double s = dw < num_Answer_ShowWidth ? 1 : num_Answer_ShowWidth / dw;
        if (dh * s > kDrawMaxHeight)
            s = kDrawMaxHeight / dh;
        draw->setScaleXY(s, s);
        draw->setPos(8, 8);
        box->addChild(draw);
        arr_AnswerDraw_Movie.append(draw);
        w = std::max(100.0, dw * s + 16);
        h = std::max(50.0, dh * s + 16);
        rowHeight = std::max(rowHeight, h + 20);
    } else {
        Ass_FormulaBox::FunHideContent(box);
        w = 40;
    }
    Ass_FormulaBox::FunSizeBox(box, w, h);

    if (Ass_AnswerText::FunIsLinked(quote)) {
        const QColor c = quoteColor(quote);
        if (type == QLatin1String("s") && afterEquals) {
            // A linked result: filled with its colour, the number in white.
            if (Clip *back = box->part(QStringLiteral("mc_Back")))
                back->setTint(c);
            Ass_FormulaBox::FunTextColor(box, Qt::white);
        } else {
            Ass_FormulaBox::FunTextColor(box, c);
        }
        Ass_FormulaBox::FunRemarkColor(remark, c);
    }
    return rowHeight;
}

void Face_A_Answer::FunShowAnswerFormula()
{
    movie_Formula = new Clip();
    movie_Formula->setName(QStringLiteral("movie_Formula"));
    addChild(movie_Formula);
    double bottom = 0;
    num_Formaula_ShowMaxWidth = 0;
    for (int r = 0; r < obj_Answer.int_Row_Num; ++r) {
        QList<Clip *> boxes, remarks;
        double rowHeight = kRowHeight;
        bool afterEquals = false;
        for (int j = 0; j < obj_Answer.arr_Row_BoxNum[r]; ++j) {
            Clip *box = ClipLibrary::create(QStringLiteral("a_Formula_Box"));
            Clip *remark = ClipLibrary::create(QStringLiteral("a_Formula_Remarks"));
            // If either clip can't be made, the pair is dropped and the row goes on. From there
            // on, positions in boxes and remarks no longer match the model's j.
            if (!box || !remark) {
                delete box;
                delete remark;
                continue;
            }
            rowHeight = std::max(rowHeight, FunShowBox(r, j, afterEquals, box, remark));
            // Set after the box has been shown, so it affects just the boxes to its right; it
            // starts false again on each row.
            if (obj_Answer.arr_Row_BoxName[r].value(j) == QLatin1String("f:5"))
                afterEquals = true;
            movie_Formula->addChild(box);
            movie_Formula->addChild(remark);
            boxes.append(box);
            remarks.append(remark);
        }
        // The row's full height has to be known before any box is placed, because boxes are set
        // upward from the row's bottom.
        bottom += rowHeight;
        double cursor = 0;
        for (int j = 0; j < boxes.size(); ++j) {
            const double bw = backWidth(boxes[j]);
            // A hidden remark counts as 20 wide, so a narrow box still gets at least 20 of the
            // row.
            const double rw = remarks[j]->isVisible() ? backWidth(remarks[j]) : 20;
            // Boxes share a lower edge 10 above the row's bottom: in a first row of 80, a box 40
            // high stands at 30 and its remark at 0.
            const double y = bottom - backHeight(boxes[j]) - 10;
            boxes[j]->setY(y);
            remarks[j]->setY(y - 30);
            // The wider of box and remark sets the column and the other is centred on it: a box of
            // 40 under a remark of 100 is moved 30 to the right, and the next column starts 100
            // further on.
            if (bw > rw) {
                boxes[j]->setX(cursor);
                remarks[j]->setX(cursor + (bw - rw) / 2);
            } else {
                remarks[j]->setX(cursor);
                boxes[j]->setX(cursor + (rw - bw) / 2);
            }
            cursor += std::max(bw, rw);
        }
        // A tall box can push its remark out of its own row: a box 100 high makes a row of 120 and
        // stands at 10, so in a first row its remark is at -20 and the row's top becomes -20.
        double rowTop = bottom - rowHeight;
        for (int j = 0; j < boxes.size(); ++j)
            rowTop = std::min({rowTop, boxes[j]->y(), remarks[j]->isVisible() ? remarks[j]->y() : rowTop});
        arr_FormulaStep_Top.append(rowTop);
        arr_Row_Height.append(rowHeight);
        arr_Row_BoxMovie.append(boxes);
        arr_Row_BoxRemarksMovie.append(remarks);
        arr_FormulaStep_Height.append(bottom);
        num_Formaula_ShowMaxWidth = std::max(num_Formaula_ShowMaxWidth, cursor);
    }
    int_FormulaStep_Num = int(arr_FormulaStep_Height.size());
    // The formula is only ever shrunk: 800 in a width of 600 gives 0.75. Without any boxes the
    // widest row is 0 and the scale stays 1.
    num_Formula_Scale = num_Formaula_ShowMaxWidth > num_Answer_ShowWidth && num_Formaula_ShowMaxWidth > 0
                            ? num_Answer_ShowWidth / num_Formaula_ShowMaxWidth
                            : 1;
    movie_Formula->setScaleXY(num_Formula_Scale, num_Formula_Scale);
    // Read once before the loop, since FunAddStep changes the last height while the row positions
    // all count from this one.
    const double top = arr_AnswerStep_Height.last();
    movie_Formula->setPos(0, top);
    // Row positions are unscaled inside movie_Formula, while steps are in the answer's own
    // coordinates: with top 77 and scale 0.75, a row ending at 50 gives 114.5.
    for (int r = 0; r < arr_FormulaStep_Height.size(); ++r)
        FunAddStep(top + arr_FormulaStep_Height.at(r) * num_Formula_Scale,
                   top + arr_FormulaStep_Top.value(r) * num_Formula_Scale);
}

void Face_A_Answer::FunRemove()
{
    FunMarkRemoved();
    // The drawings are told to go while they are still children; after removeAllChildren the lists
    // and pointers are emptied so that nothing refers to removed clips. The step lists and their
    // count are left as they are until the next FunShow.
    for (Ass_AnswerDrew *d : arr_AnswerDraw_Movie)
        d->FunRemove();
    removeAllChildren();
    textfield_Analysis = nullptr;
    sprite_AnalysisBox = nullptr;
    movie_Formula = nullptr;
    arr_Row_Height.clear();
    arr_Row_BoxMovie.clear();
    arr_Row_BoxRemarksMovie.clear();
    arr_AnswerPicture_Movie.clear();
    arr_AnswerDraw_Movie.clear();
    arr_FormulaStep_Height.clear();
    arr_FormulaStep_Top.clear();
    int_FormulaStep_Num = 0;
    arr_AnswerPicture.clear();
    obj_Answer = Data_Answer();
}
