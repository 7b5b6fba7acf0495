/*
 * Loads and saves one text, held in a track element under the root, between Var_Main and the file
 * whose path stands there at the time of the call, so the path must be set first.
 */
#include "Local/Local_TrackData.h"

#include "Basic/Basic_Local.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Var/Var_Main.h"

namespace {
const QString kRoot = QStringLiteral("root");
}

void Local_TrackData::FunGet()
{
    const QDomElement root = Basic_Local::FunGetXML(Var_Main::Local_TrackFile_Address);
    Var_Main::UserOperation_TrackData = Basic_Xml::FunText(root, QStringLiteral("track"));
}

void Local_TrackData::FunSave()
{
    Basic_XmlText x;
    x.Begin(kRoot).Add(QStringLiteral("track"), Var_Main::UserOperation_TrackData).End(kRoot);
    Basic_Local::FunSaveXML(Var_Main::Local_TrackFile_Address, x.FunText());
}
