#pragma once
// The one scrolling list: a content clip dragged up and down in its parent (Basic_Move: it
// follows the finger, moves half as far past either end, glides on after a flick, springs
// back, and its items take no taps while it is dragged) when it is longer than what shows of
// it, and not at all when it fits. Shown again for a new layout or new content; FunRemove (or
// the end of its owner) stops the dragging.
#include "Platform/Display.h"

#include <QPointF>
#include <QRectF>
#include <memory>

class Basic_Move;

class Basic_ScrollWindow {
public:
    enum class Axis { Vertical, Across };

    Basic_ScrollWindow();
    ~Basic_ScrollWindow();
    Basic_ScrollWindow(const Basic_ScrollWindow &) = delete;
    Basic_ScrollWindow &operator=(const Basic_ScrollWindow &) = delete;

    // A window: `window` stands at the area's top-left and shows only the area; its `content`
    // starts at the window's top and drags within it.
    void FunShow(Clip *window, Clip *content, const QRectF &area, double contentHeight);
    // A list at rest at `rest` in `parent`: `length` units of content seen through `visible`
    // units drag by the difference, and the content is out of sight (for the screen checks)
    // beyond those units. An earlier drag stops first; the content is not moved.
    void FunShowList(Clip *content, Clip *parent, QPointF rest, double visible, double length);
    // The same with the drag's range given (negative: how far the content goes back from its rest).
    void FunShowRange(Clip *content, Clip *parent, QPointF rest, double range, Axis axis = Axis::Vertical);
    // The same as FunShowList, keeping a vertical drag of this list from this rest: only its
    // range follows the new length, so a drag, glide or spring-back under way goes on (a list
    // whose cards grow as their pictures come in is never dropped from under the finger).
    void FunKeepList(Clip *content, Clip *parent, QPointF rest, double visible, double length);
    void FunRemove();

    bool FunScrolls() const; // the content can be dragged now
    bool FunIsDragging() const;
    Basic_Move *FunMove() const { return move_Content.get(); } // tests; null once removed

private:
    std::unique_ptr<Basic_Move> move_Content;
};
