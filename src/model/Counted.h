#pragma once

#include <QString>

// "1 radio", "2 radios": a count with its noun in the number it takes.
inline QString Counted(qsizetype count, const QString &one, const QString &many)
{
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}
