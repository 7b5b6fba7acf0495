#pragma once
// The route table: the one way from a screen to the next. One entry per screen, typed by what
// its opener hands it: the screen's own arguments and the callback that takes the opener's
// screen away (empty where the new screen is laid over the opener's). App_Morvel fills every
// entry at start-up; a test may replace one (after the app has started). A controller
// includes Show_Base and this, never another controller.
//
//     Show_Routes::Main(FunRemoveCallback());
//
// An entry nobody filled opens nothing and says which one it is.
#include "Platform/PictureClip.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class Basic_View;

// What every entry shares: its name and whether it is filled, for the check that the app
// filled them all.
class Show_RouteEntry {
public:
    Show_RouteEntry(const Show_RouteEntry &) = delete;
    Show_RouteEntry &operator=(const Show_RouteEntry &) = delete;
    const char *FunName() const { return str_Name; }
    virtual bool FunFilled() const = 0;
    virtual void FunEmpty() = 0;

protected:
    explicit Show_RouteEntry(const char *name);
    ~Show_RouteEntry() = default;
    void FunMissing() const;

private:
    const char *str_Name;
};

template <class Signature>
class Show_Route;

template <class... Args>
class Show_Route<void(Args...)> final : public Show_RouteEntry {
public:
    using Fun = std::function<void(Args...)>;
    explicit Show_Route(const char *name) : Show_RouteEntry(name) {}
    Show_Route &operator=(Fun open)
    {
        fun_Open = std::move(open);
        return *this;
    }
    void operator()(Args... args) const
    {
        // A copy: the screen it opens may fill the table anew (a test's replacement, say).
        if (const Fun open = fun_Open)
            open(std::forward<Args>(args)...);
        else
            FunMissing();
    }
    bool FunFilled() const override { return bool(fun_Open); }
    void FunEmpty() override { fun_Open = nullptr; }

private:
    Fun fun_Open;
};

class Show_Routes {
public:
    using Remove = std::function<void()>; // takes the opener's screen away

    // The sign-in choice, the session of the signed-in pupil (its files, then the main
    // screen), the main screen and the settings.
    static inline Show_Route<void(Remove removePrevious)> Login{"Login"};
    static inline Show_Route<void(Remove removePrevious)> Start{"Start"};
    static inline Show_Route<void(Remove removePrevious)> Main{"Main"};
    static inline Show_Route<void(Remove removePrevious)> Set{"Set"};
    // The wrong-question book of Var_Main::WrongBook_Subject.
    static inline Show_Route<void(Remove removePrevious)> WrongBook{"WrongBook"};
    // The filing flow of count of codes; enterType 0 from the wrong book, 1 from the
    // other-subjects practice book; type 0 one by one, 1 batch (Var_Main::Analysis_Type set).
    static inline Show_Route<void(int enterType, int type, int count, const QStringList &codes, Remove removePrevious)>
        Analysis{"Analysis"};
    // A practice session; entryType 0 from the wrong book, 1 and 2 from the maths book.
    static inline Show_Route<void(int entryType, int count, const QStringList &codes, const QList<int> &types,
                                  Remove removePrevious)>
        Practice{"Practice"};
    // The practice books of Var_Main::PracticeBook_Subject; failed runs when the maths book
    // will not come (its plan could not be fetched) and the opener stays.
    static inline Show_Route<void(Remove removePrevious, std::function<void()> failed)> PracticeMathBook{
        "PracticeMathBook"};
    static inline Show_Route<void(Remove removePrevious)> PracticeOtherBook{"PracticeOtherBook"};
    // The visit of other pupils' books: mode 0 fetches the next page, 1 shows the pupil held;
    // back is the action the back key gets again when the visit is left; opener the view that
    // must still be shown when the page comes in (none: any time).
    static inline Show_Route<void(int mode, Remove removePrevious, std::function<void()> back, Basic_View *opener)>
        Example{"Example"};
    static inline Show_Route<void(Remove removePrevious)> ExampleWrongBook{"ExampleWrongBook"};
    // The capture flow from its starting screen (Var_Picture set): a picture from the camera
    // or the photo library, then the batch preview; giving up leaves the starter as it was.
    static inline Show_Route<void(Remove removePrevious)> Picture{"Picture"};
    // The batch preview (mode 0 starts a new batch), the crop and the cover step.
    static inline Show_Route<void(int mode, const QImage &picture, Remove removePrevious)> PicturePreview{
        "PicturePreview"};
    static inline Show_Route<void(const QImage &picture, Remove removePrevious)> PictureCut{"PictureCut"};
    // The cut as the crop view hands it over: made, or still being made.
    static inline Show_Route<void(const Platform::PendingPicture &cut, Remove removePrevious)> PictureHandle{
        "PictureHandle"};
    // The other-device prompt laid over whatever shows; next goes on with the sign-in.
    static inline Show_Route<void(std::function<void()> next)> OtherLoginTips{"OtherLoginTips"};

    // Where the routes lead by the state: the practice book of Var_Main::PracticeBook_Subject
    // (the maths book for subject 2), the screen a cancelled capture started from
    // (Var_Picture::Pat_EnterType), the wrong book at the end of a batch (the batch's subject,
    // on its unanalysed group).
    static void FunPracticeBook(Remove removePrevious, std::function<void()> failed = {});
    static void FunPictureBack(Remove removePrevious);
    static void FunPictureEnd(Remove removePrevious);

    // Every entry, filled or not.
    static const QList<Show_RouteEntry *> &FunEntries();

private:
    friend class Show_RouteEntry;
    static QList<Show_RouteEntry *> &FunList();
};
