/*
 * Reads and writes a single id as a small XML file, with Var_Basic::Equipment_Id as the shared
 * copy; FunSave writes whatever that field holds, so it must be set first.
 */
#include "Local/Local_EquipmentId.h"

#include "Basic/Basic_Local.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Var/Var_Basic.h"

void Local_EquipmentId::FunGet()
{
    const QDomElement root = Basic_Local::FunGetXML(Var_Basic::Local_EquipmentId_Address);
    Var_Basic::Equipment_Id = Basic_Xml::FunText(root, QStringLiteral("id"));
}

void Local_EquipmentId::FunSave()
{
    Basic_XmlText x;
    x.Begin(QStringLiteral("root")).Add(QStringLiteral("id"), Var_Basic::Equipment_Id).End(QStringLiteral("root"));
    Basic_Local::FunSaveXML(Var_Basic::Local_EquipmentId_Address, x.FunText());
}
