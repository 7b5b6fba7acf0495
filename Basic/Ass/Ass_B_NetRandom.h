#pragma once
#include <QString>

// Filler characters for the wire framing, each drawn uniformly from the filler alphabet's
// positions.
class Ass_B_NetRandom {
public:
    static QString FunAssRandom(int count);
};
