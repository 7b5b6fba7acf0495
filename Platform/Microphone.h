#pragma once
// Sound in on the one app thread: the default input, 44100 Hz mono, samples as floats, one
// delivery per block the device hands over. No device (or one that will not open) counts as
// none. Its real backend is in the media module (MicrophoneModule.cpp); tests replace it by
// TestMicrophone, which delivers the blocks a test scripts. Sound out is Platform/SoundOut.h.
#include "Platform/Backend.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Platform {

class Microphone {
public:
    static constexpr int kRate = 44100;
    using Delivery = std::function<void(std::span<const float> samples)>;

    virtual ~Microphone() = default;
    // Opens the device and starts delivering; false when there is no microphone.
    virtual bool start(Delivery delivery) = 0;
    // Stops delivering and releases the device; harmless when not started.
    virtual void stop() = 0;

    // A new microphone for one recording: the real one, or the tests' when they set one.
    static std::unique_ptr<Microphone> create() { return BackendFactory<Microphone>::create(); }
    static void setForTests(std::function<std::unique_ptr<Microphone>()> make)
    {
        BackendFactory<Microphone>::setForTests(std::move(make));
    }
    static std::unique_ptr<Microphone> makeReal();
    // Whether the device has a default input now (the real one, not the tests' stand-in).
    static bool deviceAvailable();
};

// The tests' microphone. While installed, every microphone the app makes is one of these:
// the test says whether a device exists and hands each running one the blocks it delivers,
// exactly, one delivery per block.
//
//   TestMicrophone::Install mics;          // the real microphone again when it goes
//   ... the app starts recording ...
//   mics.last()->deliver({0.5f, -1.0f});
class TestMicrophone final : public Microphone {
public:
    struct Install {
        Install();
        ~Install();
        Install(const Install &) = delete;
        Install &operator=(const Install &) = delete;
        bool available = true;              // false: there is no microphone
        std::vector<TestMicrophone *> made; // every one made, oldest first; null once gone
        TestMicrophone *last() const;       // the newest one still there, or null
        int running() const;                // how many record now
        // One delivery to every microphone running now.
        void deliverToRunning(const std::vector<float> &samples);
    };

    ~TestMicrophone() override;
    bool start(Delivery delivery) override;
    void stop() override;
    bool running() const { return static_cast<bool>(fun_Delivery); }
    // One delivery of these samples; false when it is not running.
    bool deliver(const std::vector<float> &samples);

private:
    Delivery fun_Delivery;
    Install *install = nullptr;
};

} // namespace Platform
