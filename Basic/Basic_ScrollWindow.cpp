#include "Basic/Basic_ScrollWindow.h"

#include "Basic/Basic_Move.h"
#include "Platform/Clip.h"

namespace {
double rangeOf(double visible, double length) { return visible >= length ? 0 : visible - length; }
} // namespace

Basic_ScrollWindow::Basic_ScrollWindow() = default;

Basic_ScrollWindow::~Basic_ScrollWindow() { FunRemove(); }

void Basic_ScrollWindow::FunShow(Clip *window, Clip *content, const QRectF &area, double contentHeight)
{
    FunRemove();
    if (!window || !content)
        return;
    window->setPos(area.topLeft());
    window->setMask(QRectF(0, 0, area.width(), area.height()), Qt::Vertical);
    content->setPos(0, 0);
    if (contentHeight > area.height())
        FunShowRange(content, window, QPointF(0, 0), rangeOf(area.height(), contentHeight));
}

void Basic_ScrollWindow::FunShowList(Clip *content, Clip *parent, QPointF rest, double visible, double length)
{
    FunShowRange(content, parent, rest, rangeOf(visible, length));
    // The frames above and below the list hide what scrolls past its window.
    if (move_Content)
        content->setViewport(QRectF(-1e6, rest.y(), 2e6, visible), Qt::Vertical);
}

void Basic_ScrollWindow::FunShowRange(Clip *content, Clip *parent, QPointF rest, double range, Axis axis)
{
    FunRemove();
    if (!content)
        return;
    Basic_Move::Options o;
    o.type = axis == Axis::Vertical ? 2 : 1;
    o.movie = content;
    o.parentmovie = parent;
    o.startx = rest.x();
    o.starty = rest.y();
    o.range = range;
    move_Content = std::make_unique<Basic_Move>(o);
    move_Content->FunShowMove();
}

void Basic_ScrollWindow::FunKeepList(Clip *content, Clip *parent, QPointF rest, double visible, double length)
{
    if (move_Content && move_Content->FunMovie() == content) {
        const Basic_Move::Options &o = move_Content->FunOptions();
        if (o.type == 2 && o.parentmovie == parent && o.startx == rest.x() && o.starty == rest.y()) {
            move_Content->FunSetRange(rangeOf(visible, length));
            return;
        }
    }
    FunShowList(content, parent, rest, visible, length);
}

void Basic_ScrollWindow::FunRemove()
{
    if (!move_Content)
        return;
    move_Content->FunRemoveMove();
    move_Content.reset();
}

bool Basic_ScrollWindow::FunScrolls() const { return move_Content && move_Content->FunRange() != 0; }

bool Basic_ScrollWindow::FunIsDragging() const { return move_Content && move_Content->FunIsDragging(); }
