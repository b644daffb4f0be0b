/*
 * Maps a row's Mode text to a ModeFit: empty, FM and Auto match without regard to case and return
 * neither note nor refusal; NFM returns only a note; any other text returns only a refusal.
 */
#include "ModeFit.h"

#include <QStringList>

ModeFit FitMode(const QString &mode)
{
    static const QStringList fm{QString(), QStringLiteral("FM"), QStringLiteral("Auto")};
    if (fm.contains(mode, Qt::CaseInsensitive))
        return {};
    if (mode.compare(QStringLiteral("NFM"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("mode NFM taken as FM, since the radio has no bandwidth setting"), QString()};
    return {QString(), QStringLiteral("the mode \"%1\" is not FM, the only mode this radio has").arg(mode)};
}
