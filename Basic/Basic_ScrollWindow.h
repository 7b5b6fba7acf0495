#pragma once
// A scrolling window: a window clip shows the part of its content clip that falls in its
// area, and the content is dragged up and down (Basic_Move) when it is taller than the
// area. Shown again for a new layout or new content; FunRemove stops the dragging.
#include "Platform/Display.h"

#include <QRectF>
#include <memory>

class Basic_Move;

class Basic_ScrollWindow {
public:
    Basic_ScrollWindow();
    ~Basic_ScrollWindow();
    // area: the window's place (its top-left) and size in its parent's units.
    void FunShow(Clip *window, Clip *content, const QRectF &area, double contentHeight);
    void FunRemove();
    bool FunScrolls() const { return static_cast<bool>(move_Content); }
    Basic_Move *FunMove() const { return move_Content.get(); } // tests

private:
    std::unique_ptr<Basic_Move> move_Content;
};
