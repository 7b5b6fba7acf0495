/*
 * Loads the media module at the first call of entries() and reaches its functions through the
 * table it returns.
 */
#include "Platform/MediaModule.h"

#include "Platform/Wav.h"

#include "Platform/Module.h"

namespace Platform {

namespace {
bool g_loaded = false;
}

bool MediaModule::loaded() { return g_loaded; }

const MediaEntries &MediaModule::entries()
{
    // The static is initialised once, also when threads race for it; later calls reuse the pointer
    // without looking the module up again.
    static const MediaEntries *const loaded = []() -> const MediaEntries * {
        g_loaded = true;
        if (auto get =
                reinterpret_cast<MediaEntriesGet>(Module::entry(QStringLiteral("cuotiben_media"), kMediaEntries)))
            return get();
        qFatal("cuotiben: without its media module the app cannot play, record or photograph");
        return nullptr;
    }();
    return *loaded;
}

QByteArray Wav::mono16(const std::vector<short> &samples, int sampleRate)
{
    return MediaModule::entries().mono16(samples, sampleRate);
}

} // namespace Platform
