/*
 * Runs the three read-only file commands: info prints ImageInfo's lines, dump prints the hex view
 * row by row, and diff prints the differences between two files. Each command loads its files
 * through LoadDataFile, returns WrongUse when it refuses, and writes its result on standard
 * output.
 */
#include "CommandRun.h"
#include "Commands.h"
#include "Console.h"
#include "DataFileInput.h"
#include "ExitStatus.h"
#include "HexDump.h"
#include "ImageDiff.h"
#include "ImageInfo.h"

namespace {
// Characters per row in HexDumpText's text; row n is cut from position n times this.
constexpr int RowCharacters = 65;
}

int RunInfo(CommandRun &run)
{
    const std::optional<LoadedImage> loaded = LoadDataFile(run.arguments[0], run.console);
    if (!loaded)
        return ExitStatus::WrongUse;
    for (const QString &line : ImageInfo(*loaded))
        run.console.out(line);
    return ExitStatus::Done;
}

int RunDump(CommandRun &run)
{
    const std::optional<LoadedImage> loaded = LoadDataFile(run.arguments[0], run.console);
    if (!loaded)
        return ExitStatus::WrongUse;
    // The view's row numbers stand left of the rows, its heading above them.
    const QStringList rowNumbers = HexDumpRowNumbers.split(u' ');
    // The heading is indented by the first row number's width plus one space, so it stands above
    // the hex columns.
    run.console.out(QString(rowNumbers.front().size() + 1, u' ') + HexDumpHeading);
    const QString dump = HexDumpText(loaded->image);
    // There is one line per row number, and trimming each slice drops the separators at its ends.
    for (qsizetype row = 0; row < rowNumbers.size(); ++row)
        run.console.out(rowNumbers[row] + u' ' + dump.mid(row * RowCharacters, RowCharacters).trimmed());
    return ExitStatus::Done;
}

int RunDiff(CommandRun &run)
{
    const std::optional<LoadedImage> from = LoadDataFile(run.arguments[0], run.console);
    if (!from)
        return ExitStatus::WrongUse;
    const std::optional<LoadedImage> to = LoadDataFile(run.arguments[1], run.console);
    if (!to)
        return ExitStatus::WrongUse;
    const QStringList differences = ImageDifferences(*from, *to);
    for (const QString &line : differences)
        run.console.out(line);
    // Done only when no difference was listed, otherwise Differences, so a script can tell the two
    // apart.
    return differences.isEmpty() ? ExitStatus::Done : ExitStatus::Differences;
}
