#pragma once
// The visit of other pupils' books: the controller of a visited pupil's home view. Mode 0
// fetches the next page first (behind "加载其他同学书本数据中..."), mode 1 shows the pupil held
// in Var_Example at once. Once the new home view stands, the previous screen is taken away
// (the openers hand an empty callback, so their view stays below the whole visit). The back
// action handed in is kept in Var_Example::AndroidFaceBack and becomes the back key's handler
// again when the visit is left.
//
// A page that comes in after the screen that asked for it has gone (the opener left, the home
// view closed through its dialog, the book gone back home: the back key works under the busy
// overlay) is dropped whole: nothing committed, nothing shown, nothing removed.
#include "Show/Show_Base.h"

#include <QPointer>
#include <functional>

class Basic_View;
class Face_E_Detail;

class Show_Example : public Show_Base {
    Q_OBJECT
public:
    // back is the opener's exit; opener the view that must still be shown when the page comes
    // in (none: any time). The openers set Var_Example::Page_Now to 0 first.
    static QPointer<Show_Example> FunCreate(int mode, std::function<void()> removePrevious, std::function<void()> back,
                                            Basic_View *opener);

    bool FunShown() const { return FunViewShown(); }
    Face_E_Detail *FunDetail() const;

private:
    Show_Example(std::function<void()> removePrevious, Basic_View *opener);
    void FunGetData();
    void FunShow();
    void FunExit();
    std::function<bool()> fun_AskerShown; // empty: no screen to wait for
};
