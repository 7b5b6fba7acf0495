#pragma once
// App_Version.xml: the newest version the optional update dialog already announced.
class Local_Version {
public:
    static void FunGet();
    static void FunSave();
};
