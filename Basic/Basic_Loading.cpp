#include "Basic/Basic_Loading.h"

// Placeholder until the display tree lands: tracks the shown state only.
namespace {
QString g_text;
}

void Basic_Loading::FunCreate() {}

void Basic_Loading::FunShow(const QString &text)
{
    g_text = text;
    int_Face_Num = 0;
}

void Basic_Loading::FunRemove()
{
    g_text.clear();
    int_Face_Num = -1;
}

void Basic_Loading::FunChangeScreen() {}

QString Basic_Loading::FunText() { return g_text; }
