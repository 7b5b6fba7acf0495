#pragma once
// The seam under every device facility that differs by platform or that tests must drive
// (camera and photo library, file dialog, clipboard, microphone, sound out). A facility is
// one interface class in Platform/ with
//   - its real backend, made by the interface's static makeReal(), defined in the source
//     CMake picks for the platform (Platform/Desktop/ on the desktop, Platform/Android/ in the
//     device build);
//   - a test backend beside the interface (TestClipboard, TestFileDialog, ...) that a test
//     installs at start-up or in its set-up and drives: scripted answers, faults.
// Backend<I> serves a facility the app uses as one object (the clipboard, the file dialog,
// the picture source); BackendFactory<I> one it makes anew for each use (a microphone
// recording, a playing sound). The interface forwards its static current() / create() and
// setForTests() to them, so callers only ever write Platform::Clipboard::current().
#include <functional>
#include <memory>

namespace Platform {

template <class Interface>
class Backend {
public:
    // The backend in use: the installed test backend, else the real one (made at first use).
    static Interface &current()
    {
        if (!slot)
            slot = Interface::makeReal();
        return *slot;
    }
    // Tests: this backend from now on (owned here); null puts the real one back.
    static void setForTests(std::unique_ptr<Interface> backend) { slot = std::move(backend); }
    // Tests: a fresh test backend of this kind, installed, to be driven through the pointer.
    template <class Test, class... Args>
    static Test *install(Args &&...args)
    {
        auto backend = std::make_unique<Test>(std::forward<Args>(args)...);
        Test *raw = backend.get();
        setForTests(std::move(backend));
        return raw;
    }

private:
    static inline std::unique_ptr<Interface> slot;
};

template <class Interface>
class BackendFactory {
public:
    // A new object for one use: made by the test factory when one is set, else the real one.
    static std::unique_ptr<Interface> create() { return factory ? factory() : Interface::makeReal(); }
    // Tests: objects made by this factory from now on; an empty factory puts the real one back.
    static void setForTests(std::function<std::unique_ptr<Interface>()> make) { factory = std::move(make); }

private:
    static inline std::function<std::unique_ptr<Interface>()> factory;
};

} // namespace Platform
