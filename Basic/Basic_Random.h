#pragma once
#include <QList>

// A shuffled order of the indices 0 to n - 1, new on every call.
class Basic_Random {
public:
    static QList<int> FunAssRandom(int n);
};
