#include "Basic/Basic_ScrollWindow.h"

#include "Basic/Basic_Move.h"
#include "Platform/Clip.h"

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
    if (contentHeight <= area.height())
        return;
    Basic_Move::Options o;
    o.type = 2;
    o.movie = content;
    o.parentmovie = window;
    o.startx = 0;
    o.starty = 0;
    o.range = -(contentHeight - area.height());
    move_Content = std::make_unique<Basic_Move>(o);
    move_Content->FunShowMove();
}

void Basic_ScrollWindow::FunRemove()
{
    if (!move_Content)
        return;
    move_Content->FunRemoveMove();
    move_Content.reset();
}
