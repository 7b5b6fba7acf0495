/*
 * Stacks a problem's text, its scaled picture and two layers of marks as children of one clip. The
 * order in FunShow matters: the text's height limits the picture's scale, and the marks copy the
 * placed picture's position and width. Without a picture the scaling and the marks are left out.
 */
#include "Basic/Basic_ProblemFace.h"

#include "Basic/Basic_HiddenAnswer.h"
#include "Basic/Basic_Text.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"

namespace {
constexpr int kTextSize = 25;
}

Basic_ProblemFace::Basic_ProblemFace() = default;

void Basic_ProblemFace::FunShow(const QImage &picture, const QString &hiddenAnswer, const QString &problemText,
                                double width, int direction)
{
    int_Direction = direction < 0 ? Var_Basic::Screen_Direction : direction;
    bitmap_Picture = picture;
    str_HiddenAnswer = hiddenAnswer;
    str_ProblemText = problemText;
    num_ScreemWidth = width;
    FunShowProblemText();
    FunAssData();
    if (bitmap_Picture.isNull()) {
        // Lets a host that reads movie_Picture find a clip even when there is no picture.
        movie_Picture = new Clip(); // an empty holder of width 0
        movie_Picture->setName(QStringLiteral("movie_Picture"));
        addChild(movie_Picture);
        return;
    }
    FunShowProblemPicture();
    FunShowProblemGestures();
    FunShowProblemCoverBox();
}

void Basic_ProblemFace::FunShowProblemText()
{
    num_ProblemText_Height = 0;
    num_Problem_Height = 0;
    if (str_ProblemText.isEmpty())
        return;
    // 20 units of margin on each side, matching the x of 20 below.
    const double w = num_ScreemWidth - 40;
    textfield_Problem = new TextField();
    setItemName(textfield_Problem, QStringLiteral("textfield_Problem"));
    textfield_Problem->setFontSize(kTextSize);
    textfield_Problem->setColor(QColor(0, 0, 0));
    textfield_Problem->setWordWrap(true);
    textfield_Problem->setLeading(0);
    const double h = Basic_Text::FunAssTextHeight(str_ProblemText, kTextSize, w, 0) + 2;
    textfield_Problem->setFieldSize(w, h);
    textfield_Problem->setPos(20, 10);
    Basic_Text::FunShow(textfield_Problem, str_ProblemText);
    addChild(textfield_Problem);
    num_ProblemText_Height = 10 + h;
    num_Problem_Height = num_ProblemText_Height;
}

// A picture narrower than W and lower than 240 keeps scale 1; others are fitted to the width, and
// only direction 1 goes on to limit the height. With W 640 and T 0, a 600 x 300 picture goes from
// 1.067 to 0.8 and stops, being 480 wide. A 300 x 600 one goes 2.133, 0.4, 1.422, 0.583, 1.067 and
// ends at 0.733 with show type 2.
double Basic_ProblemFace::FunAssScale(double w, double h, double W, double T, int direction, int *showType)
{
    int type = 1;
    double s = 1;
    // A side of zero would be divided by below, so such a size gets scale 1 and type 1.
    if (w <= 0 || h <= 0) {
        if (showType)
            *showType = type;
        return s;
    }
    if (!(w < W && h < 240)) {
        s = W / w;
        if (direction == 1) {
            // Each bound is tried only when the one before it changed the scale.
            if (h * s > 240 - T) {
                s = (240 - T) / h;
                if (w * s < 2 * W / 3) {
                    s = (2 * W / 3) / w;
                    if (h * s > 350 - T) {
                        s = (350 - T) / h;
                        if (w * s < W / 2) {
                            s = (W / 2) / w;
                            type = 2;
                            if (h * s > 440 - T)
                                s = (440 - T) / h;
                        }
                    }
                }
            }
        }
    }
    if (showType)
        *showType = type;
    return s;
}

void Basic_ProblemFace::FunAssData()
{
    int_Show_Type = 1;
    if (bitmap_Picture.isNull())
        return;
    num_Picture_ZoomRatio = FunAssScale(bitmap_Picture.width(), bitmap_Picture.height(), num_ScreemWidth,
                                        num_ProblemText_Height, int_Direction, &int_Show_Type);
}

void Basic_ProblemFace::FunShowProblemPicture()
{
    movie_Picture = new Clip();
    movie_Picture->setName(QStringLiteral("movie_Picture"));
    movie_Picture->addImage(bitmap_Picture);
    addChild(movie_Picture);
    movie_Picture->setPos(0, str_ProblemText.isEmpty() ? 0 : num_ProblemText_Height + 10);
    movie_Picture->setScaleXY(num_Picture_ZoomRatio, num_Picture_ZoomRatio);
    // FunPictureHeight gives 0 until movie_Picture is set, so this has to follow its creation.
    num_Problem_Height += FunPictureHeight();
}

void Basic_ProblemFace::FunShowProblemGestures()
{
    auto strokes = Basic_HiddenAnswer::FunReadGestures(str_HiddenAnswer);
    // The strokes are a sibling of the picture clip and don't inherit its scale, so they are given
    // the width as shown.
    strokes.showwidth = FunPictureWidth();
    movie_Gestures = Basic_HiddenAnswer::FunAssWriteMovie(strokes);
    movie_Gestures->setName(QStringLiteral("movie_Gestures"));
    movie_Gestures->setPos(movie_Picture->pos());
    addChild(movie_Gestures);
}

void Basic_ProblemFace::FunShowProblemCoverBox()
{
    auto boxes = Basic_HiddenAnswer::FunReadCoverBoxes(str_HiddenAnswer);
    boxes.showwidth = FunPictureWidth();
    movie_CoverBox = Basic_HiddenAnswer::FunAssCoverBoxMovie(boxes);
    movie_CoverBox->setName(QStringLiteral("movie_CoverBox"));
    movie_CoverBox->setPos(movie_Picture->pos());
    // Added after the strokes, so the boxes lie over them.
    addChild(movie_CoverBox);
}

double Basic_ProblemFace::FunPictureWidth() const
{
    return bitmap_Picture.isNull() || !movie_Picture ? 0 : bitmap_Picture.width() * num_Picture_ZoomRatio;
}

double Basic_ProblemFace::FunPictureHeight() const
{
    return bitmap_Picture.isNull() || !movie_Picture ? 0 : bitmap_Picture.height() * num_Picture_ZoomRatio;
}

void Basic_ProblemFace::FunRemove()
{
    FunMarkRemoved();
    removeAllChildren(); // the text, the picture, the gestures and the cover boxes
    // With the pointers and the picture cleared, the size methods return 0 from here on.
    textfield_Problem = nullptr;
    movie_Picture = nullptr;
    movie_Gestures = nullptr;
    movie_CoverBox = nullptr;
    bitmap_Picture = QImage();
}
