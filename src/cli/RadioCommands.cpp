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

int RunRead(CommandRun &run)
{
    Console &console = run.console;
    const QString output = run.parser.value(QStringLiteral("output"));
    if (!run.parser.isSet(QStringLiteral("output"))) {
        console.err(QStringLiteral("read wants the file to write: -o FILE."));
        return ExitStatus::WrongUse;
    }
    const QString refusal = OutputFileRefusal(output);
    if (!refusal.isEmpty()) {
        console.err(refusal);
        return ExitStatus::WrongUse;
    }
    int status = ExitStatus::Done;
    const std::optional<PortChoice> port = PortFromOptions(run, status);
    if (!port)
        return status;

    RadioSession session(console, *port);
    status = ExitStatusOf(session.receive());
    if (status != ExitStatus::Done)
        return status;
    const QString failure = WriteDataFile(output, session.image());
    return failure.isEmpty() ? ExitStatus::Done : OutputFileFailed(console, output, failure);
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

    RadioSession session(run.console, *port);
    status = ExitStatusOf(session.receive());
    if (status != ExitStatus::Done)
        return status;
    const QStringList differences = ImageDifferences(*file, ImageAsOpened(session.image()));
    for (const QString &line : differences)
        run.console.out(line);
    return differences.isEmpty() ? ExitStatus::Done : ExitStatus::Differences;
}
