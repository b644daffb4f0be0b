#include "FleetTally.h"

#include <QStringList>

void FleetTally::add(const FleetRadioResult &result)
{
    ++radios;
    switch (result.outcome) {
    case FleetOutcome::Verified:
        ++verified;
        break;
    case FleetOutcome::Written:
        ++written;
        break;
    case FleetOutcome::Differs:
        ++differs;
        break;
    case FleetOutcome::Failed:
    case FleetOutcome::Interrupted:
        ++failed;
        break;
    }
}

QString FleetTally::summary() const
{
    QStringList counts;
    if (verified > 0)
        counts << QStringLiteral("%1 written and verified").arg(verified);
    if (written > 0)
        counts << QStringLiteral("%1 written").arg(written);
    if (differs > 0)
        counts << QStringLiteral("%1 written but different").arg(differs);
    counts << QStringLiteral("%1 failed").arg(failed);
    return QStringLiteral("%1 %2: %3")
        .arg(radios)
        .arg(radios == 1 ? QStringLiteral("radio") : QStringLiteral("radios"), counts.join(QStringLiteral(", ")));
}
