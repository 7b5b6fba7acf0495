/*
 * Keeps clipboard text in memory, with one flag that blocks both directions.
 */
#include "Platform/Clipboard.h"

namespace Platform {

QString TestClipboard::text() const { return boo_Refuse ? QString() : str_Text; }

void TestClipboard::setText(const QString &text)
{
    if (!boo_Refuse)
        str_Text = text;
}

} // namespace Platform
