/*
 * Fills the app-level file names and derives the request address from the server id.
 */
#include "Var/Var_Basic.h"

#include "Platform/Config.h"

void Var_Basic::Reset(int appType, int netId)
{
    App_Type = appType;
    Net_Id = netId;
    Local_UserMessage_Address = QStringLiteral("UserLister.xml");
    Local_SetInformation_Address = QStringLiteral("App_SetData.xml");
    Local_AppVersion_Address = QStringLiteral("App_Version.xml");
    Local_EquipmentId_Address = QStringLiteral("App_EquipmentId.xml");
    // Net_Id must be set by now: 3 gives a path ending in "_v3", which Net_Address then contains.
    Net_Address_Type = QStringLiteral("/zpkra_v2/api4vek_v") + QString::number(Net_Id);
    Net_Address = Platform::Config::serverOrigin() + Net_Address_Type + QStringLiteral("/api4vek.php");
}
