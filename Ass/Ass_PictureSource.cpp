/*
 * Runs one picture request at a time through static state: the two callbacks and a request number.
 * Each call stores its callbacks, takes the next number and opens a screen; the platform's answers
 * then act only while their number is still the latest. A picked picture passes through the
 * background copy before it reaches the caller.
 */
#include "Ass/Ass_PictureSource.h"

#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_SubView.h"
#include "Platform/Picture.h"
#include "Platform/PictureSource.h"

void Ass_PictureSource::FunGetPicture(Kind kind, std::function<void(const QImage &)> onPicture,
                                      std::function<void()> onGiveUp)
{
    fun_Return = std::move(onPicture);
    fun_GiveUp = std::move(onGiveUp);
    const int request = ++int_Request;
    const auto latest = [request] { return request == int_Request; };
    // The function is copied out before it runs, because it may ask for another picture and so
    // replace the static field while it is still executing.
    const auto giveUp = [] {
        if (auto f = fun_GiveUp)
            f();
    };

    Platform::PictureSource &source = Platform::PictureSource::current();
    using Screen = Platform::PictureSource::Screen;
    // The dialog stays the choice unless the device offers the screen that was asked for.
    Screen screen = Screen::FileDialog;
    if (kind == Camera && source.hasCamera())
        screen = Screen::Camera;
    else if (kind == Gallery && source.hasLibrary())
        screen = Screen::Library;

    Platform::PictureSource::Callbacks cb;
    cb.picked = [latest, giveUp](const Platform::PickedPicture &picked) {
        if (!latest())
            return;
        Basic_Loading::FunShow(str_Loading);
        Platform::Picture::opaqueCopyLater(picked.image, picked.bytes, [latest, giveUp](const QImage &copy) {
            // Asked again, since a newer request may have come in while the copy was being made.
            if (!latest())
                return;
            Basic_Loading::FunRemove();
            if (copy.isNull()) {
                FunShowMessage(str_Unreadable);
                giveUp();
                return;
            }
            if (auto f = fun_Return)
                f(copy);
        });
    };
    cb.cancelled = [latest, giveUp] {
        if (latest())
            giveUp();
    };
    // A library that reports an error calls neither callback; a camera that cannot start
    // says so and gives up, so the caller's screen works on.
    cb.failed = [latest, giveUp, screen] {
        if (!latest() || screen == Screen::Library)
            return;
        FunShowMessage(str_NoCamera);
        giveUp();
    };
    source.open(screen, str_Filter, std::move(cb));
}

void Ass_PictureSource::FunShowMessage(const QString &text)
{
    // Without a parent face no message appears, but the caller's give-up still follows.
    if (!Basic_Parents::parents_Face)
        return;
    // One message at a time; it lives as long as the app (never torn down at exit).
    static auto *slot = new Basic_SubView();
    slot->FunOpenTips(text, {QStringLiteral("确 定")}, [](int) { slot->FunClose(); });
}
