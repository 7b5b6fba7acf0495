#pragma once
// The version text rule: a major part, "V", and the rest. The major part is the text before
// the first "V" as an integer (0 when it is none); the minor value is the first four
// characters after the first "V" (up to a second "V") read as a decimal number, so
// "1.10.150724.1" reads 1.1 and "1.9.1" reads no number at all.
#include <QString>
#include <QStringList>
#include <optional>

class Ass_AppVersion {
public:
    static int FunMajor(const QString &version);
    static std::optional<double> FunMinor(const QString &version);
    // 2 important (a greater major), 1 newer minor, 0 nothing newer.
    static int FunCompare(const QString &net, const QString &installed);
    // The minor part as text: from the first "V" to the next "V" or the end ("" without one).
    static QString FunMinorText(const QString &version);

    // The settings' update check. Only the minor values are compared (the start-up check has
    // judged the major parts); with no newest version known (the start-up check failed, was
    // refused or has not answered) it says so and never claims the app is up to date.
    struct Tips {
        QString str_Text;
        QStringList arr_Buttons; // index 1, when there, opens the update page
    };
    static Tips FunUpdateTips(const QString &installed, const QString &newest);
};
