#pragma once
// Loads the drawn clips from their data files under assets/clips/ in the install folder.
// One XML file per clip:
//
// <clip frames="2">                      the root; frames = number of frames (default 1)
//   <rect name="mc_Back" x y w h fill="@shade" alpha="0.5" radius="12" stroke="#fff" strokeWidth="2" frames="1"/>
//   <ellipse x y w h fill/>
//   <line points="x,y x,y ..." width="4" color="@ink"/>
//   <text name="txt_Name" x y w h size="26" color="@ink" align="center" wrap="1" leading="0" bold="1"
//   vcenter="1">默认</text> <input name="txt_UserName" x y w h size="26" color="@ink" align="left" password="1"/>   a
//   one-line editor <image name="mc_Logo" src="pictures/logo.png" x y w h/> <clip name="mc_Btn" x y use="btn_Round"/>
//   a nested clip from its own file <clip name="mc_Box" x y frames="2" spin="10"> ... </clip>   an inline clip (spin:
//   degrees a frame) <clip name="mc_Back" resize="1" follow="1"> ... </clip>   its shapes take the size it is
//                                          given (not scaled); it shows its holder's frame
// </clip>
//
// Colours are #RRGGBB or @name of the palette in assets/clips/palette.xml, the one place of
// the app's colours. Any element may carry visible="0", hit="0" (the pointer passes through),
// scale, scaleX, scaleY, rotation, alpha.
#include "Platform/Display.h"

#include <QColor>
#include <QString>

namespace Platform {

class ClipLibrary {
public:
    // A new clip built from assets/clips/<name>.xml; an unknown or unreadable clip gives an
    // empty clip, so a broken asset never stops a screen.
    static Clip *create(const QString &name);
    static QColor color(const QString &spec); // "#RRGGBB", "#AARRGGBB" or "@palette-name"
    static void clearCache();
};

} // namespace Platform
