/*
 * Puts a ChannelImportPlan into words before the import. Each entry, in plan order, gets one line:
 * where the record is, what happens to it, and its notes, joined with semicolons. Separate
 * functions give the counts as a sentence and a summary of what Import changes. Nothing here
 * alters the plan.
 */
#include "ChannelImportReport.h"

#include "ChannelRecord.h"
#include "FreqText.h"

namespace {

QString Where(const PlannedChannel &planned)
{
    QString where = QStringLiteral("Line %1").arg(planned.line);
    if (!planned.location.isEmpty())
        where += QStringLiteral(", location %1").arg(planned.location);
    return where;
}

QString StepText(double stepMHz)
{
    // 'g' with six significant digits drops trailing zeros: 0.0125 MHz gives "12.5 kHz step".
    return QString::number(stepMHz * 1000.0, 'g', 6) + QStringLiteral(" kHz step");
}

QString WhatHappens(const PlannedChannel &planned)
{
    const FrequencyFit &f = planned.frequency;
    const QString squelch = SquelchText(planned.squelch);
    switch (planned.outcome) {
    case PlannedChannel::Outcome::Taken:
        // A taken entry shows the snapped value, which matches the typed one within kSameMHz.
        return QStringLiteral("channel %1, %2 MHz (%3), %4: taken as it is")
            .arg(planned.channel)
            .arg(DecodedFreqText(f.snappedMHz), StepText(f.stepMHz), squelch);
    case PlannedChannel::Outcome::Snapped:
        // The typed value is shown with six decimals beside the value it was moved down to.
        return QStringLiteral("channel %1, %2 MHz snapped to %3 MHz (%4), %5")
            .arg(planned.channel)
            .arg(QString::number(f.fileMHz, 'f', 6), DecodedFreqText(f.snappedMHz), StepText(f.stepMHz), squelch);
    case PlannedChannel::Outcome::Refused:
        return QStringLiteral("refused: ") + planned.refusal;
    case PlannedChannel::Outcome::PastLast:
        return QStringLiteral("not imported: past the sixteenth channel");
    }
    return QString();
}

} // namespace

QStringList ImportReportLines(const ChannelImportPlan &plan)
{
    QStringList lines;
    for (const PlannedChannel &planned : plan.entries) {
        QStringList parts{WhatHappens(planned)};
        parts += planned.notes;
        lines << Where(planned) + QStringLiteral(": ") + parts.join(QStringLiteral("; "));
    }
    return lines;
}

QString ImportReportCounts(const ChannelImportPlan &plan)
{
    return QStringLiteral("%1 taken as they are, %2 snapped down onto the channel step, %3 refused, %4 past the "
                          "sixteenth channel.")
        .arg(plan.count(PlannedChannel::Outcome::Taken))
        .arg(plan.count(PlannedChannel::Outcome::Snapped))
        .arg(plan.count(PlannedChannel::Outcome::Refused))
        .arg(plan.count(PlannedChannel::Outcome::PastLast));
}

QString ImportReportSummary(const ChannelImportPlan &plan)
{
    // A band number outside the table is shown as a number instead of being used to index
    // BandTable.
    const QString bandName = IsValidBand(plan.band.FreqBand)
                                 ? QString::fromLatin1(BandTable()[plan.band.FreqBand].listText)
                                 : QString::number(plan.band.FreqBand);
    const int imported = plan.importedCount();
    QString summary;
    if (imported == 0) {
        summary = QStringLiteral("Nothing can be imported into band \"%1\".").arg(bandName);
    } else {
        // Both %1 markers take the same count, so 3 gives "3 channels into channels 1 to 3".
        const QString where = imported == 1 ? QStringLiteral("1 channel into channel 1")
                                            : QStringLiteral("%1 channels into channels 1 to %1").arg(imported);
        summary = QStringLiteral("Import puts %1 and sets the number of channels to %2. The band \"%3\", the file "
                                 "name, scan speed and dwell times stay as they are.")
                      .arg(where, QString::number(imported), bandName);
    }
    // The counts always follow on their own line, including when nothing can be imported.
    return summary + u'\n' + ImportReportCounts(plan);
}
