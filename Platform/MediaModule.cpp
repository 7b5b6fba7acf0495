#include "Platform/MediaModule.h"

#include "Platform/Wav.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace Platform {

namespace {
bool g_loaded = false;
}

bool MediaModule::loaded() { return g_loaded; }

const MediaEntries &MediaModule::entries()
{
    static const MediaEntries *const loaded = []() -> const MediaEntries * {
        g_loaded = true;
        const QString name = QStringLiteral("cuotiben_media");
        for (const QString &dir :
             {QCoreApplication::applicationDirPath(), QCoreApplication::applicationDirPath() + QStringLiteral("/.."),
              QStringLiteral(CUOTIBEN_MODULE_DIR)}) {
            QLibrary lib(QDir(dir).filePath(name));
            if (auto get = reinterpret_cast<MediaEntriesGet>(lib.resolve(kMediaEntries)))
                return get();
        }
        qFatal("cuotiben: the media module %s cannot be loaded", qPrintable(name));
        return nullptr;
    }();
    return *loaded;
}

QByteArray Wav::mono16(const std::vector<short> &samples, int sampleRate)
{
    return MediaModule::entries().mono16(samples, sampleRate);
}

} // namespace Platform
