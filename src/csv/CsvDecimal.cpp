#include "CsvDecimal.h"

#include <QRegularExpression>

#include <cmath>

std::optional<double> CsvDecimal(const QString &text)
{
    // Accepts "12.", ".5" and "+3"; rejects "1e3", "1,5" and a lone ".".
    static const QRegularExpression shape(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    const QString trimmed = text.trimmed();
    if (!shape.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    // A value too large for a double fails the conversion here even though its shape matched.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> CsvWholeNumber(const QString &text)
{
    static const QRegularExpression shape(QStringLiteral("^[+-]?[0-9]+$"));
    const QString trimmed = text.trimmed();
    if (!shape.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int value = trimmed.toInt(&ok);
    // Digits beyond int's range, such as "99999999999", match the shape but fail the conversion.
    if (!ok)
        return std::nullopt;
    return value;
}
