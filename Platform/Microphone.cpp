/*
 * Sends the real microphone's calls to the media module and implements the scripted one for tests.
 * Install registers a factory that makes a TestMicrophone, links it back through install and lists
 * it in made; the destructor on either side clears the other's pointer, so either may go first.
 */
#include "Platform/Microphone.h"

#include "Platform/MediaModule.h"

#include <algorithm>

namespace Platform {

namespace {
TestMicrophone::Install *g_install = nullptr;
} // namespace

std::unique_ptr<Microphone> Microphone::makeReal() { return MediaModule::entries().microphone(); }

bool TestMicrophone::start(Delivery delivery)
{
    if (fun_Delivery || !install || !install->available)
        return false;
    fun_Delivery = std::move(delivery);
    return true;
}

void TestMicrophone::stop() { fun_Delivery = nullptr; }

bool TestMicrophone::deliver(const std::vector<float> &samples)
{
    if (!fun_Delivery)
        return false;
    // A copy, because the delivery may call stop(), which would empty fun_Delivery while it runs.
    auto d = fun_Delivery;
    d(std::span<const float>(samples.data(), samples.size()));
    return true;
}

TestMicrophone::~TestMicrophone()
{
    // The slot is set to null, not erased, so made keeps its order and length.
    if (install)
        std::replace(install->made.begin(), install->made.end(), this, static_cast<TestMicrophone *>(nullptr));
}

TestMicrophone::Install::Install()
{
    g_install = this;
    Microphone::setForTests([] {
        auto mic = std::make_unique<TestMicrophone>();
        mic->install = g_install;
        g_install->made.push_back(mic.get());
        return std::unique_ptr<Platform::Microphone>(std::move(mic));
    });
}

TestMicrophone::Install::~Install()
{
    for (TestMicrophone *m : made)
        if (m)
            m->install = nullptr;
    Microphone::setForTests(nullptr);
    g_install = nullptr;
}

TestMicrophone *TestMicrophone::Install::last() const
{
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        if (*it)
            return *it;
    return nullptr;
}

int TestMicrophone::Install::running() const
{
    return int(std::count_if(made.begin(), made.end(), [](TestMicrophone *m) { return m && m->running(); }));
}

void TestMicrophone::Install::deliverToRunning(const std::vector<float> &samples)
{
    // Only those running now: a delivery may stop one and start a new one.
    std::vector<TestMicrophone *> now;
    for (TestMicrophone *m : made)
        if (m && m->running())
            now.push_back(m);
    // An earlier delivery may destroy a later microphone, which sets its slot in made to null,
    // hence the search before each call; one merely stopped is refused by deliver.
    for (TestMicrophone *m : now)
        if (std::find(made.begin(), made.end(), m) != made.end())
            m->deliver(samples);
}

bool Microphone::deviceAvailable() { return MediaModule::entries().inputAvailable(); }

} // namespace Platform
