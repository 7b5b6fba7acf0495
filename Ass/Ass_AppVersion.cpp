/*
 * Splits version texts at their first "V" into a major integer and a minor decimal, and compares
 * them. FunCompare ranks a found version against the installed one by both parts, while
 * FunUpdateTips builds the message and its buttons from the minor numbers alone. Nothing is stored
 * between calls.
 */
#include "Ass/Ass_AppVersion.h"

#include <QLocale>
#include <QRegularExpression>

int Ass_AppVersion::FunMajor(const QString &version)
{
    const qsizetype v = version.indexOf(QLatin1Char('V'));
    // Without a "V" the whole text is the major part: "12" gives 12.
    const QString head = (v < 0 ? version : version.left(v)).trimmed();
    static const QRegularExpression integer(QStringLiteral("^[+-]?\\d+$"));
    // toInt also yields 0 for digits too large for an int.
    return integer.match(head).hasMatch() ? head.toInt() : 0;
}

std::optional<double> Ass_AppVersion::FunMinor(const QString &version)
{
    const qsizetype v = version.indexOf(QLatin1Char('V'));
    if (v < 0)
        return std::nullopt;
    QString rest = version.mid(v + 1);
    const qsizetype second = rest.indexOf(QLatin1Char('V'));
    // Cut before the four characters are taken: "2V1V34" leaves "1", whereas "1V34" would be no
    // number.
    if (second >= 0)
        rest = rest.left(second);
    const QString start = rest.left(4);
    // A plain decimal number only: "1.9." is none.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    if (start.isEmpty() || !number.match(start).hasMatch())
        return std::nullopt;
    return QLocale::c().toDouble(start.trimmed());
}

int Ass_AppVersion::FunCompare(const QString &net, const QString &installed)
{
    if (net == installed)
        return 0;
    if (FunMajor(net) > FunMajor(installed))
        return 2;
    const auto a = FunMinor(net), b = FunMinor(installed);
    // Both minors must be readable; a missing one never counts as newer.
    if (a && b && *a > *b)
        return 1;
    return 0;
}

QString Ass_AppVersion::FunMinorText(const QString &version)
{
    const qsizetype v = version.indexOf(QLatin1Char('V'));
    if (v < 0)
        return QString();
    const QString rest = version.mid(v + 1);
    const qsizetype second = rest.indexOf(QLatin1Char('V'));
    return second < 0 ? rest : rest.left(second);
}

Ass_AppVersion::Tips Ass_AppVersion::FunUpdateTips(const QString &installed, const QString &newest)
{
    // Shows the full minor text, though only its first four characters are compared below.
    const QString head = QStringLiteral("您当前版本：") + FunMinorText(installed) + QLatin1Char('\n');
    if (newest.isEmpty())
        return {head + QStringLiteral("未能获取最新版本信息"), {QStringLiteral("确 定")}};
    const auto a = FunMinor(newest), b = FunMinor(installed);
    if (a && b && *a > *b)
        return {head + QStringLiteral("最新版本：") + FunMinorText(newest),
                {QStringLiteral("退 出"), QStringLiteral("更 新")}};
    return {head + QStringLiteral("您已经是最新版本了"), {QStringLiteral("确 定")}};
}
