#pragma once
// The one app font. The CJK font package is registered under the family name "手机字体",
// so every text of the app is drawn alike whatever fonts the device has.
#include <QFont>
#include <QString>

namespace Platform {

class Fonts {
public:
    static QString family();        // "手机字体"
    static bool registerAppFont();  // safe to call again
    static QFont font(double size); // pixel size in the coordinates the text is drawn in
};

} // namespace Platform
