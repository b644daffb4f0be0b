/*
 * Counts the radios of a write --repeat run by how each ended, and keeps the exit status of the
 * first radio that did not end with Done. summary() words the counts differently with and without
 * --verify.
 */
#include "FleetTally.h"

#include "Counted.h"
#include "ExitStatus.h"

void FleetTally::add(Ending ending, int status)
{
    // Every call counts one radio, whatever its ending, so the total equals the sum of the four
    // counts.
    ++m_radios;
    switch (ending) {
    case Ending::Written:
        ++m_written;
        break;
    case Ending::Verified:
        ++m_verified;
        break;
    case Ending::Different:
        ++m_different;
        break;
    case Ending::Failed:
        ++m_failed;
        break;
    }
    // Only the first status other than Done is kept; later ones, good or bad, leave it unchanged.
    if (m_status == ExitStatus::Done)
        m_status = status;
}

QString FleetTally::summary() const
{
    const QString radios = Counted(m_radios, QStringLiteral("radio"), QStringLiteral("radios"));
    // Without verifying, the Verified and Different counts are left out of the text.
    if (!m_verifying)
        return QStringLiteral("%1: %2 written, %3 failed").arg(radios).arg(m_written).arg(m_failed);
    return QStringLiteral("%1: %2 written and verified, %3 written but different, %4 failed")
        .arg(radios)
        .arg(m_verified)
        .arg(m_different)
        .arg(m_failed);
}
