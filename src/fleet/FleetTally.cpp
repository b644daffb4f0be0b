/*
 * Counts each added result once in the total and once under its outcome. summary() words the
 * counts for a run with or without verification.
 */
#include "FleetTally.h"

#include "Counted.h"

void FleetTally::add(const FleetRadioResult &result)
{
    ++m_radios;
    switch (result.outcome) {
    case FleetOutcome::Written:
        ++m_written;
        break;
    case FleetOutcome::Verified:
        ++m_verified;
        break;
    case FleetOutcome::Differs:
        ++m_different;
        break;
    case FleetOutcome::Failed:
    // An interrupted radio counts among the failed ones.
    case FleetOutcome::Interrupted:
        ++m_failed;
        break;
    }
}

QString FleetTally::summary() const
{
    const QString radios = Counted(m_radios, QStringLiteral("radio"), QStringLiteral("radios"));
    // Without verifying, only written and failed are shown, so Verified or Differs counts would
    // not appear.
    if (!m_verifying)
        return QStringLiteral("%1: %2 written, %3 failed").arg(radios).arg(m_written).arg(m_failed);
    return QStringLiteral("%1: %2 written and verified, %3 written but different, %4 failed")
        .arg(radios)
        .arg(m_verified)
        .arg(m_different)
        .arg(m_failed);
}
