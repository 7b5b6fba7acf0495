#pragma once
// App_EquipmentId.xml: the device id, made once and never changed.
class Local_EquipmentId {
public:
    static void FunGet();
    static void FunSave();
};
