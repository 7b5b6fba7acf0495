#pragma once
// The one busy overlay: a full-screen back that takes every tap, a spinner and a short
// text, laid over everything shown by whoever waits. Removing it when hidden does nothing.
#include "Platform/Display.h"

#include <QString>

class Basic_Loading {
public:
    static void FunCreate(); // once, at start-up (hidden)
    static void FunShow(const QString &text);
    static void FunRemove();
    static void FunChangeScreen();
    static bool FunIsShown() { return int_Face_Num >= 0; }
    static QString FunText();

    static inline Clip *loading_Face = nullptr;
    static inline int int_Face_Num = -1;
};
