#pragma once
// A microphone the test scripts: while installed, every microphone the app makes is one of
// these. The test says whether a device exists and hands each started one the blocks it
// delivers, exactly, one delivery per block.
//
//   ScriptedMicrophone::Install mics;          // uninstalled again when it goes
//   ... the app starts recording ...
//   mics.last()->deliver({0.5f, -1.0f});
#include "Platform/Sound.h"

#include <QPointer>
#include <vector>

class ScriptedMicrophone final : public Platform::Microphone {
public:
    bool start(Delivery delivery) override;
    void stop() override;
    bool running() const { return static_cast<bool>(fun_Delivery); }
    // One delivery of these samples; false when the microphone is not running.
    bool deliver(const std::vector<float> &samples);

    struct Install {
        Install();
        ~Install();
        bool available = true;                  // false: there is no microphone
        std::vector<ScriptedMicrophone *> made; // every one made, oldest first (alive or not)
        ScriptedMicrophone *last() const;       // the newest one still alive, or null
        int running() const;                    // how many record now
        // One delivery to every running microphone.
        void deliverToRunning(const std::vector<float> &samples);
    };

    ~ScriptedMicrophone() override;

private:
    Delivery fun_Delivery;
    Install *install = nullptr;
};
