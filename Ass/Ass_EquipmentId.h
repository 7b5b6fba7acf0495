#pragma once
#include <QString>

// A new device id: the local date and time as plain decimal numbers (year, month, day,
// hour, minute, second, millisecond) followed by a random number below 100000000.
class Ass_EquipmentId {
public:
    static QString FunAss();
};
