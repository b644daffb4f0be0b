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

// Reads the radio on the port the options choose, the session's way
// (receive, or receiveForCheck that stores no band). Returns the exit
// status; when it is Done, `image` holds what the radio sent.
int ReceiveImage(CommandRun &run, ImageBytes &image, TransferOutcome (RadioSession::*receive)())
{
    int status = ExitStatus::Done;
    const std::optional<PortChoice> port = PortFromOptions(run, status);
    if (!port)
        return status;
    RadioSession session(run.console, *port);
    status = ExitStatusOf((session.*receive)());
    if (status == ExitStatus::Done)
        image = session.image();
    return status;
}

} // namespace

int RunRead(CommandRun &run)
{
    Console &console = run.console;
    const QString output = run.parser.value(QStringLiteral("output"));
    if (!run.parser.isSet(QStringLiteral("output"))) {
        console.err(QStringLiteral("read wants the file to write: -o FILE."));
        return ExitStatus::WrongUse;
    }
    if (!CanWriteOutputFile(console, output))
        return ExitStatus::WrongUse;

    ImageBytes received{};
    const int status = ReceiveImage(run, received, &RadioSession::receive);
    if (status != ExitStatus::Done)
        return status;
    const QString failure = WriteDataFile(output, received);
    return failure.isEmpty() ? ExitStatus::Done : OutputFileFailed(console, output, failure);
}

int RunVerify(CommandRun &run)
{
    const std::optional<LoadedImage> file = LoadDataFile(run.arguments[0], run.console);
    if (!file)
        return ExitStatus::WrongUse;

    ImageBytes received{};
    const int status = ReceiveImage(run, received, &RadioSession::receiveForCheck);
    if (status != ExitStatus::Done)
        return status;
    const QStringList differences = ImageDifferences(*file, ImageAsOpened(received));
    for (const QString &line : differences)
        run.console.out(line);
    return differences.isEmpty() ? ExitStatus::Done : ExitStatus::Differences;
}
