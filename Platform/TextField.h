#pragma once
// A text field of the display tree, drawn in the app font: a box (width x height) with a
// 2-unit gutter, a size, colour, horizontal alignment, word wrap and leading, as the drawn
// clips define them.
#include "Platform/Display.h"

#include <QColor>
#include <QFont>
#include <QGraphicsObject>
#include <QString>
#include <QStringList>

namespace Platform {

class TextField : public QGraphicsObject {
    Q_OBJECT
public:
    explicit TextField(QGraphicsItem *parent = nullptr);

    QString text() const { return str_Text; }
    void setText(const QString &text);
    double fontSize() const { return num_Size; }
    void setFontSize(double size);
    QColor color() const { return color_Text; }
    void setColor(const QColor &c);
    Qt::Alignment align() const { return align_H; }
    void setAlign(Qt::Alignment a);
    bool wordWrap() const { return boo_Wrap; }
    void setWordWrap(bool on);
    double leading() const { return num_Leading; }
    void setLeading(double l);
    bool bold() const { return boo_Bold; }
    void setBold(bool on);
    // Vertical centring inside the box (labels of buttons drawn by the clips).
    void setVCenter(bool on);
    // A text that does not fit its box at the field's size is drawn a unit smaller at a time,
    // down to minSize at most, until it fits (on more lines where the field wraps); 0, as
    // set: always at its size.
    void setFitDown(double minSize);
    double drawnSize() const; // the size the text is drawn at

    double fieldWidth() const { return num_Width; }
    double fieldHeight() const { return num_Height; }
    void setFieldSize(double w, double h);
    void setFieldWidth(double w) { setFieldSize(w, num_Height); }
    void setFieldHeight(double h) { setFieldSize(num_Width, h); }

    // The box the drawn lines take (glyph height, natural width) in the field's units; a text
    // that does not fit its box reaches outside boundingRect().
    QRectF textRect() const;
    // The lines as drawn, each its text.
    QStringList drawnLines() const;
    // The glyphs' own ink within that box, in the field's units.
    QRectF inkRect() const;
    // True when the text's ink lies within the box.
    bool textFits() const;
    // Test runs: a field drawn with a text that does not fit its box says so, once per text,
    // in a warning with its path and text. The parts `deliberate` names are let be
    // (ScreenCheck::names).
    static void setReportClipped(bool on, const QStringList &deliberate = {});

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    QFont drawFont(double size) const;
    template <class Fn>
    void forEachLine(double size, const Fn &fn) const;
    QRectF textRectAt(double size) const;
    void changed(); // what it draws changed
    void reportIfClipped();

    QString str_Text;
    QString str_Reported; // the last text reported as cut off
    double num_Size = 20;
    QColor color_Text = Qt::black;
    Qt::Alignment align_H = Qt::AlignLeft;
    bool boo_Wrap = false;
    bool boo_Bold = false;
    bool boo_VCenter = false;
    double num_Leading = 0;
    double num_Width = 100;
    double num_Height = 30;
    double num_FitDown = 0;
    mutable double num_Drawn = -1; // drawnSize, once worked out
};

} // namespace Platform
