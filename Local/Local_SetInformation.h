#pragma once
// App_SetData.xml: the pupil's settings and the first-use tip counters.
class Local_SetInformation {
public:
    static void FunGet();
    static void FunSave();
    static void FunDefaults();
};
