#include "Platform/Fonts.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QFontDatabase>
#include <QStringList>

namespace Platform {

namespace {
bool g_registered = false;
const char *const kFontFiles[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
};
const QString kSystemFamily = QStringLiteral("WenQuanYi Micro Hei");
} // namespace

QString Fonts::family() { return QStringLiteral("手机字体"); }

bool Fonts::registerAppFont()
{
    if (g_registered)
        return true;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false; // fonts need the GUI application object
    QString real;
    // Installed where the system's font list already knows it, the family needs no loading of
    // its own: reading and registering the file again cost the first frame several ms.
    if (QFontDatabase::hasFamily(kSystemFamily))
        real = kSystemFamily;
    for (const char *path : kFontFiles) {
        if (!real.isEmpty())
            break;
        if (!QFileInfo::exists(QString::fromLatin1(path)))
            continue;
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
        if (id >= 0) {
            const QStringList fams = QFontDatabase::applicationFontFamilies(id);
            if (!fams.isEmpty()) {
                real = fams.first();
                break;
            }
        }
    }
    if (real.isEmpty())
        real = kSystemFamily; // installed system-wide through fontconfig
    QFont::insertSubstitution(family(), real);
    g_registered = true;
    return true;
}

QFont Fonts::font(double size)
{
    registerAppFont();
    QFont f(family());
    f.setPixelSize(qMax(1, qRound(size)));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace Platform
