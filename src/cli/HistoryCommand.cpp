/*
 * Runs the history command. With --keep-days it only stores how many days history entries are kept
 * and confirms that on standard error. Otherwise it lists the entries of the history folder, one
 * numbered line each on standard output, and notes an empty folder on standard error.
 */
#include "CommandRun.h"
#include "Commands.h"
#include "Console.h"
#include "ExitStatus.h"
#include "HistoryEntryName.h"
#include "HistorySettings.h"
#include "RadioHistory.h"

#include <QCommandLineParser>
#include <QDir>

namespace {

const QString KeepDays = QStringLiteral("keep-days");

// An entry that could not be read shows the reason in place of kind, band and name. A readable
// entry with no kind is shown as "Data file", and one with no radio name as "-".
QString EntryLine(int index, const HistoryEntry &entry)
{
    const QString when = entry.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString path = QDir::toNativeSeparators(entry.path);
    if (!entry.readable())
        return QStringLiteral("%1  %2  unreadable: %3  %4").arg(index).arg(when, entry.unreadable, path);
    const QString what = entry.kind ? HistoryKindText(*entry.kind) : QStringLiteral("Data file");
    return QStringLiteral("%1  %2  %3  %4  %5  %6")
        .arg(index)
        .arg(when, what, HistoryBandText(entry.band), entry.radioName.isEmpty() ? QStringLiteral("-") : entry.radioName,
             path);
}

} // namespace

int RunHistory(CommandRun &run)
{
    Console &console = run.console;
    if (run.parser.isSet(KeepDays)) {
        bool isNumber = false;
        const int days = run.parser.value(KeepDays).toInt(&isNumber);
        // Non-numbers and negative numbers are refused; 0 is accepted and keeps entries without
        // limit.
        if (!isNumber || days < 0) {
            console.err(QStringLiteral("--keep-days takes a number of days, 0 or more (0 keeps all), not \"%1\".")
                            .arg(run.parser.value(KeepDays)));
            return ExitStatus::WrongUse;
        }
        SetHistoryKeepDays(days);
        console.err(days == 0 ? QStringLiteral("History entries are kept for good.")
                              : QStringLiteral("History entries are kept for %1 %2.")
                                    .arg(days)
                                    .arg(days == 1 ? QStringLiteral("day") : QStringLiteral("days")));
        // Setting the days ends the command, and no listing follows.
        return ExitStatus::Done;
    }
    const QString folder = HistoryFolder();
    const QList<HistoryEntry> entries = ListHistory(folder);
    if (entries.isEmpty())
        console.err(QStringLiteral("The radio history in %1 is empty.").arg(QDir::toNativeSeparators(folder)));
    // The index passed is one-based, so the first entry is numbered 1.
    for (int i = 0; i < entries.size(); ++i)
        console.out(EntryLine(i + 1, entries[i]));
    return ExitStatus::Done;
}
