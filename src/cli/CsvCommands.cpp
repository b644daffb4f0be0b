/*
 * Runs the two CSV commands. export-csv loads a data file, reports on standard error the channels
 * the export leaves out, and writes the CSV bytes to -o's file or to standard output. import-csv
 * needs -o and exactly one of --onto (an image loaded from a data file) or --band (that band's
 * default image). It reads the CSV, plans the import against that image, prints the report on
 * standard error, and applies and writes the plan only when at least one channel is imported. -o
 * is checked before any input is read, and every refusal or failed write returns
 * ExitStatus::WrongUse after its message.
 */
#include "ChannelCsvExport.h"
#include "ChannelImportPlan.h"
#include "ChannelImportReport.h"
#include "ChannelListFile.h"
#include "CheckedFileWrite.h"
#include "CommandRun.h"
#include "Commands.h"
#include "Console.h"
#include "DataFileInput.h"
#include "DataFileIo.h"
#include "DefaultImage.h"
#include "ExitStatus.h"
#include "OutputFile.h"
#include "modPublics.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace {

const QString Output = QStringLiteral("output");
const QString Onto = QStringLiteral("onto");
const QString Band = QStringLiteral("band");

// The output file of -o, when it is given and can be written.
std::optional<QString> OutputFile(CommandRun &run)
{
    // An -o given with an empty value is refused here, and a path that CanWriteOutputFile refuses
    // also yields none.
    const QString path = run.parser.value(Output);
    if (path.isEmpty()) {
        run.console.err(QStringLiteral("-o wants a file."));
        return std::nullopt;
    }
    if (!CanWriteOutputFile(run.console, path))
        return std::nullopt;
    return path;
}

// A new image of the band's defaults, as the window program starts on it.
std::optional<LoadedImage> BandDefaults(const QString &text, Console &console)
{
    // toInt fails on text that is not a whole number, so "x" or "" is refused just like a number
    // outside IsValidBand; the message gives the range 0 to BandCount - 1.
    bool isNumber = false;
    const int band = text.toInt(&isNumber);
    if (!isNumber || !IsValidBand(band)) {
        console.err(QStringLiteral("--band takes a number from 0 to %1, not \"%2\".").arg(BandCount - 1).arg(text));
        return std::nullopt;
    }
    modPublics pub;
    BuildDefaultImage(pub, band);
    // FreqBand is set from the parsed number after BuildDefaultImage, so the returned band state
    // carries the band asked for.
    pub.Band.FreqBand = static_cast<qint16>(band);
    return LoadedImage{pub.RadioImage, pub.Band};
}

std::optional<LoadedImage> ImageToImportOnto(CommandRun &run)
{
    const bool onto = run.parser.isSet(Onto);
    // onto equal to isSet(Band) means both or neither were given, and the message chosen tells
    // which of the two it was.
    if (onto == run.parser.isSet(Band)) {
        run.console.err(onto ? QStringLiteral("Give either --onto or --band, not both.")
                             : QStringLiteral("import-csv wants the image to import onto: --onto FILE or --band N."));
        return std::nullopt;
    }
    return onto ? LoadDataFile(run.parser.value(Onto), run.console)
                : BandDefaults(run.parser.value(Band), run.console);
}

// Shared refusal for a CSV that could not be read or planned: the path, then the reason, then
// WrongUse.
int NoChannelList(Console &console, const QString &path, const QString &why)
{
    console.err(QStringLiteral("The file %1 could not be imported.").arg(QDir::toNativeSeparators(path)));
    console.err(why);
    return ExitStatus::WrongUse;
}

} // namespace

int RunExportCsv(CommandRun &run)
{
    Console &console = run.console;
    const bool toFile = run.parser.isSet(Output);
    // isSet tells whether -o was given at all; when it was, OutputFile must also accept the path,
    // or the run ends before the data file is loaded.
    const std::optional<QString> output = toFile ? OutputFile(run) : std::nullopt;
    if (toFile && !output)
        return ExitStatus::WrongUse;
    const std::optional<LoadedImage> loaded = LoadDataFile(run.arguments[0], console);
    if (!loaded)
        return ExitStatus::WrongUse;

    const ChannelCsvExport exported = ExportChannelList(loaded->image, loaded->band);
    // Left-out channels are reported before checking whether any channel remains, so they are
    // listed even when the run then fails.
    for (const UnshownChannel &unshown : exported.unshown)
        console.err(unshown.text());
    if (!exported.anyExportable) {
        console.err(QStringLiteral("%1 holds no channel that can be exported.")
                        .arg(QDir::toNativeSeparators(run.arguments[0])));
        return ExitStatus::WrongUse;
    }
    const QByteArray &csv = exported.bytes;
    // Without -o the CSV goes to standard output, and a write that did not complete gives WrongUse
    // rather than Done.
    if (!output) {
        if (console.outBytes(csv))
            return ExitStatus::Done;
        console.err(QStringLiteral("The channel list could not be written to standard output."));
        return ExitStatus::WrongUse;
    }
    // WriteFileChecked returns an empty text on success and the reason otherwise.
    const QString failure = WriteFileChecked(*output, csv);
    return failure.isEmpty() ? ExitStatus::Done : OutputFileFailed(console, *output, failure);
}

int RunImportCsv(CommandRun &run)
{
    Console &console = run.console;
    // import-csv has no standard-output form, so -o is required here, unlike in export-csv.
    if (!run.parser.isSet(Output)) {
        console.err(QStringLiteral("import-csv wants the data file to write: -o FILE."));
        return ExitStatus::WrongUse;
    }
    const std::optional<QString> output = OutputFile(run);
    if (!output)
        return ExitStatus::WrongUse;
    std::optional<LoadedImage> target = ImageToImportOnto(run);
    if (!target)
        return ExitStatus::WrongUse;

    const QString csvPath = run.arguments[0];
    const QFileInfo csvFile(csvPath);
    // A folder and a missing path get different second lines, both after "File Not Found!".
    if (!csvFile.isFile()) {
        console.err(QStringLiteral("File Not Found!"));
        console.err((csvFile.isDir() ? QStringLiteral("%1 is a folder.") : QStringLiteral("%1 does not exist."))
                        .arg(QDir::toNativeSeparators(csvPath)));
        return ExitStatus::WrongUse;
    }
    const ChannelListFile list = ReadChannelListFile(csvPath);
    if (!list.error.isEmpty())
        return NoChannelList(console, csvPath, list.error);
    // The plan is worked out against the target image and band, but the image is not changed until
    // ApplyChannelImport.
    const ChannelImportPlan plan = PlanChannelImport(list.bytes, target->image, target->band);
    if (!plan.error.isEmpty())
        return NoChannelList(console, csvPath, plan.error);

    // The report as the window program shows it before Import.
    console.err(QDir::toNativeSeparators(csvPath));
    console.err(ImportReportSummary(plan));
    for (const QString &line : ImportReportLines(plan))
        console.err(line);
    // The report is printed even when nothing is imported; then no file is written and the status
    // is WrongUse.
    if (plan.importedCount() == 0)
        return ExitStatus::WrongUse;

    // The target image is changed in place and only then written to -o's file.
    ApplyChannelImport(plan, target->image);
    const QString failure = WriteDataFile(*output, target->image);
    return failure.isEmpty() ? ExitStatus::Done : OutputFileFailed(console, *output, failure);
}
