#pragma once
// The version text rule: a major part, "V", and the rest. The major part is the text before
// the first "V" as an integer (0 when it is none); the minor value is the first four
// characters after the first "V" (up to a second "V") read as a decimal number, so
// "1.10.150724.1" reads 1.1 and "1.9.1" reads no number at all.
#include <QString>
#include <optional>

class Ass_AppVersion {
public:
    static int FunMajor(const QString &version);
    static std::optional<double> FunMinor(const QString &version);
    // 2 important (a greater major), 1 newer minor, 0 nothing newer.
    static int FunCompare(const QString &net, const QString &installed);
};
