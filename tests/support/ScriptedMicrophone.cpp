/*
 * Replaces the app's microphone with one that passes on samples only when the test calls deliver.
 * Install registers a factory and lists what it makes; each microphone points back to its Install,
 * and whichever of the two dies first clears the other's pointer.
 */
#include "ScriptedMicrophone.h"

#include <algorithm>

namespace {
ScriptedMicrophone::Install *g_install = nullptr;
}

bool ScriptedMicrophone::start(Delivery delivery)
{
    // Refuses a second start while running. The available flag is read at each start, so a test
    // may change it in between.
    if (fun_Delivery || !install || !install->available)
        return false;
    fun_Delivery = std::move(delivery);
    return true;
}

void ScriptedMicrophone::stop() { fun_Delivery = nullptr; }

bool ScriptedMicrophone::deliver(const std::vector<float> &samples)
{
    if (!fun_Delivery)
        return false;
    // Called through a copy, because the delivery may call stop, which would destroy the function
    // while it runs.
    auto d = fun_Delivery;
    d(std::span<const float>(samples.data(), samples.size()));
    return true;
}

ScriptedMicrophone::~ScriptedMicrophone()
{
    // The slot is set to null rather than erased, so a loop over made stays valid and the order is
    // kept.
    if (install)
        std::replace(install->made.begin(), install->made.end(), this, static_cast<ScriptedMicrophone *>(nullptr));
}

ScriptedMicrophone::Install::Install()
{
    // The factory reads this global, so only one Install may exist at a time.
    g_install = this;
    Platform::Microphone::setMicrophoneForTests([] {
        auto mic = std::make_unique<ScriptedMicrophone>();
        mic->install = g_install;
        g_install->made.push_back(mic.get());
        return std::unique_ptr<Platform::Microphone>(std::move(mic));
    });
}

ScriptedMicrophone::Install::~Install()
{
    for (ScriptedMicrophone *m : made)
        if (m)
            m->install = nullptr;
    Platform::Microphone::setMicrophoneForTests(nullptr);
    g_install = nullptr;
}

ScriptedMicrophone *ScriptedMicrophone::Install::last() const
{
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        if (*it)
            return *it;
    return nullptr;
}

int ScriptedMicrophone::Install::running() const
{
    return int(std::count_if(made.begin(), made.end(), [](ScriptedMicrophone *m) { return m && m->running(); }));
}

void ScriptedMicrophone::Install::deliverToRunning(const std::vector<float> &samples)
{
    // Only those running now: a delivery may stop one and start a new one.
    std::vector<ScriptedMicrophone *> now;
    for (ScriptedMicrophone *m : made)
        if (m && m->running())
            now.push_back(m);
    for (ScriptedMicrophone *m : now)
        if (std::find(made.begin(), made.end(), m) != made.end())
            m->deliver(samples);
}
