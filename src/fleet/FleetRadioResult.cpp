/*
 * Turns one radio's result into the short line a program shows. The outcome picks the wording, and
 * a radio that differs lists only the field name before the colon of each difference line.
 */
#include "FleetRadioResult.h"

namespace {

// A difference line names its field before the colon.
QString FieldOf(const QString &difference)
{
    return difference.section(u':', 0, 0);
}

} // namespace

QString FleetRadioResult::text() const
{
    switch (outcome) {
    case FleetOutcome::Verified:
        return QStringLiteral("written, verified");
    case FleetOutcome::Written:
        return QStringLiteral("written");
    case FleetOutcome::Differs: {
        QStringList fields;
        for (const QString &difference : differences)
            fields << FieldOf(difference);
        return QStringLiteral("written, differs in: %1").arg(fields.join(QStringLiteral(", ")));
    }
    case FleetOutcome::Failed:
        // `written` tells whether the write went through before the failure, so a failed read-back
        // still reads "written, verify failed: " with the transfer's message.
        return (written ? QStringLiteral("written, verify failed: %1") : QStringLiteral("failed: %1")).arg(failure);
    case FleetOutcome::Interrupted:
        return QStringLiteral("interrupted");
    }
    return QString();
}
