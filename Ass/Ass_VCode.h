#pragma once
// The question code of a new problem: the digits of the local year, month, day, hour,
// minute and second, then the whole part of a random number in [0, 1) times 10000, without
// leading zeros or separators (10 to 18 digits). It names the problem's picture file and
// matches local and server records, so a code that any list, queue or picture file already
// uses is drawn again.
#include <QDateTime>
#include <QString>

class Ass_VCode {
public:
    static QString FunAss();
    static QString FunAssFrom(const QDateTime &time, int random);
    static bool FunInUse(const QString &code);
};
