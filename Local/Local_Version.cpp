#include "Local/Local_Version.h"

#include "Basic/Basic_Local.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Var/Var_Basic.h"

void Local_Version::FunGet()
{
    const QDomElement root = Basic_Local::FunGetXML(Var_Basic::Local_AppVersion_Address);
    Var_Basic::Version_Tips = Basic_Xml::FunText(root, QStringLiteral("version"));
}

void Local_Version::FunSave()
{
    Basic_XmlText x;
    x.Begin(QStringLiteral("root")).Add(QStringLiteral("version"), Var_Basic::Version_Tips).End(QStringLiteral("root"));
    Basic_Local::FunSaveXML(Var_Basic::Local_AppVersion_Address, x.FunText());
}
