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
#include <QDir>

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
    if (!failure.isEmpty()) {
        console.err(QStringLiteral("The file %1 could not be written.").arg(QDir::toNativeSeparators(output)));
        console.err(failure);
        return ExitStatus::WrongUse;
    }
    return ExitStatus::Done;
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
