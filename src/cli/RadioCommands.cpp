/*
 * Runs the read and verify commands. Each picks the port from the options, reads the radio through
 * a RadioSession, and then either writes the image to the -o file or compares it with a loaded
 * data file. Read checks the output path against the port's device and opens the file before the
 * radio is touched, so a bad path costs no exchange. Verify reads without storing the band, prints
 * each difference to standard output, and ends with Differences when there are any.
 */
#include "CommandRun.h"
#include "Commands.h"
#include "Console.h"
#include "DataFileInput.h"
#include "DataFileIo.h"
#include "ExitStatus.h"
#include "ImageDiff.h"
#include "OutputFile.h"
#include "PortFromOptions.h"
#include "RadioSession.h"

#include <QCommandLineParser>

namespace {

// Reads the radio on the chosen port, the session's way (receive, or
// receiveForCheck that stores no band). Returns the exit status; when it is
// Done, `image` holds what the radio sent.
int ReceiveImage(Console &console, const PortChoice &port, ImageBytes &image,
                 TransferOutcome (RadioSession::*receive)())
{
    // The session lives only for this call; the member pointer picks which of its reads runs.
    RadioSession session(console, port);
    const int status = ExitStatusOf((session.*receive)());
    if (status == ExitStatus::Done)
        image = session.image();
    return status;
}

} // namespace

int RunRead(CommandRun &run)
{
    Console &console = run.console;
    if (!run.parser.isSet(QStringLiteral("output"))) {
        console.err(QStringLiteral("read wants the file to write: -o FILE."));
        return ExitStatus::WrongUse;
    }
    const QString path = run.parser.value(QStringLiteral("output"));
    int status = ExitStatus::Done;
    const std::optional<PortChoice> port = PortFromOptions(run, status);
    if (!port)
        return status;
    const QString option = QStringLiteral("-o");
    // An -o naming the radio's own device is refused before the file is opened for replacing.
    if (!NamesAnotherFile(console, option, path, QStringLiteral("the radio's port"), DeviceOfChoice(*port)))
        return ExitStatus::WrongUse;
    std::optional<OutputTarget> output = OpenOutputOption(console, option, path, OutputUse::Replace);
    if (!output)
        return ExitStatus::WrongUse;

    // Zero-filled, and only overwritten when the read ends Done.
    ImageBytes received{};
    status = ReceiveImage(console, *port, received, &RadioSession::receive);
    if (status != ExitStatus::Done)
        return status;
    // The file gets the image in its file form, not the raw bytes received.
    const QString failure = output->write(ImageFileBytes(received));
    return failure.isEmpty() ? ExitStatus::Done : OutputFileFailed(console, path, failure);
}

int RunVerify(CommandRun &run)
{
    const std::optional<LoadedImage> file = LoadDataFile(run.arguments[0], run.console);
    if (!file)
        return ExitStatus::WrongUse;

    int status = ExitStatus::Done;
    const std::optional<PortChoice> port = PortFromOptions(run, status);
    if (!port)
        return status;
    ImageBytes received{};
    status = ReceiveImage(run.console, *port, received, &RadioSession::receiveForCheck);
    if (status != ExitStatus::Done)
        return status;
    // Both sides go through the form a data file has once opened, so the comparison is field by
    // field.
    const QStringList differences = ImageDifferences(*file, ImageAsOpened(received));
    for (const QString &line : differences)
        run.console.out(line);
    return differences.isEmpty() ? ExitStatus::Done : ExitStatus::Differences;
}
