#include "CommandRun.h"
#include "Commands.h"
#include "Console.h"
#include "Counted.h"
#include "DataFileInput.h"
#include "ExitStatus.h"
#include "FleetTally.h"
#include "ImageDiff.h"
#include "OutputFile.h"
#include "PortFromOptions.h"
#include "RadioSession.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

const QString LogOption = QStringLiteral("--log");

struct RadioResult
{
    int status;
    FleetTally::Ending ending;
    QString text; // "written", "written, verified", "failed: KLV-480 Timed Out!"
};

RadioResult Failed(RadioSession &session, TransferOutcome outcome, const QString &before = QString())
{
    const int status = ExitStatusOf(outcome);
    const FleetTally::Ending failed = FleetTally::Ending::Failed;
    if (status == ExitStatus::Interrupted)
        return {status, failed, before + QStringLiteral("interrupted")};
    if (outcome == TransferOutcome::Declined)
        return {status, failed, before + QStringLiteral("not written: cancelled")};
    return {status, failed, before + QStringLiteral("failed: ") + session.sink().lastMessage()};
}

// One radio: the write, and with --verify the read-back and comparison,
// whose differences go to standard output.
RadioResult WriteOneRadio(RadioSession &session, const LoadedImage &file, bool verify, Console &console)
{
    const TransferOutcome sent = session.send(file.image);
    if (sent != TransferOutcome::Done)
        return Failed(session, sent);
    if (!verify)
        return {ExitStatus::Done, FleetTally::Ending::Written, QStringLiteral("written")};
    const TransferOutcome read = session.receiveForCheck();
    if (read != TransferOutcome::Done)
        return Failed(session, read, QStringLiteral("written, verify "));
    const QStringList differences = ImageDifferences(file, ImageAsOpened(session.image()));
    for (const QString &line : differences)
        console.out(line);
    if (differences.isEmpty())
        return {ExitStatus::Done, FleetTally::Ending::Verified, QStringLiteral("written, verified")};
    return {ExitStatus::Differences, FleetTally::Ending::Different,
            QStringLiteral("written, differs in ")
                + Counted(differences.size(), QStringLiteral("field"), QStringLiteral("fields"))};
}

// The log of --log, opened for appending before the first radio. Once an
// append has failed it takes no more lines.
struct RunLog
{
    std::optional<OutputTarget> file;
    bool failed = false;
};

// Appends the line to the log, if there is one. False when it could not: the
// reason and the line lost are told on standard error.
bool Record(Console &console, RunLog &log, const QString &line)
{
    if (!log.file)
        return true;
    if (!log.failed) {
        const QString failure = log.file->write((line + u'\n').toUtf8());
        if (failure.isEmpty())
            return true;
        console.err(QStringLiteral("The log %1 could not be written.").arg(QDir::toNativeSeparators(log.file->path())));
        console.err(failure);
        log.failed = true;
    }
    console.err(QStringLiteral("Not in the log: %1").arg(line));
    return false;
}

// Opens the log of --log into `log`, when it can be appended to and is
// neither the data file nor the radio's port; true also when no log was
// asked for, false after a refusal told on standard error.
bool OpenLog(CommandRun &run, const PortChoice &port, RunLog &log)
{
    if (!run.parser.isSet(QStringLiteral("log")))
        return true;
    const QString path = run.parser.value(QStringLiteral("log"));
    if (!NamesAnotherFile(run.console, LogOption, path, QStringLiteral("the data file"), run.arguments[0])
        || !NamesAnotherFile(run.console, LogOption, path, QStringLiteral("the radio's port"), DeviceOfChoice(port)))
        return false;
    log.file = OpenOutputOption(run.console, LogOption, path, OutputUse::Append);
    return log.file.has_value();
}

bool NextRadioWanted(Console &console)
{
    console.errText(QStringLiteral("Next radio: Enter to write, q to stop: "));
    const std::optional<QString> answer = console.readLine();
    if (!answer) {
        console.err(QString());
        return false;
    }
    return answer->trimmed().toLower() != u"q" && !InterruptWatch::interrupted();
}

} // namespace

int RunWrite(CommandRun &run)
{
    Console &console = run.console;
    const QCommandLineParser &parser = run.parser;
    const bool verify = parser.isSet(QStringLiteral("verify"));
    const bool repeat = parser.isSet(QStringLiteral("repeat"));
    const bool answered = parser.isSet(QStringLiteral("yes"));

    const std::optional<LoadedImage> file = LoadDataFile(run.arguments[0], console);
    if (!file)
        return ExitStatus::WrongUse;
    if (!answered && !console.inputIsTerminal()) {
        console.err(QStringLiteral("write asks the cable question before it writes, and standard input is no "
                                   "terminal: give --yes to write without asking."));
        return ExitStatus::WrongUse;
    }
    int status = ExitStatus::Done;
    const std::optional<PortChoice> port = PortFromOptions(run, status);
    if (!port)
        return status;
    RunLog log;
    if (!OpenLog(run, *port, log))
        return ExitStatus::WrongUse;

    RadioSession session(console, *port);
    session.sink().setCableAnswer(answered ? TerminalSink::CableAnswer::Yes : TerminalSink::CableAnswer::Ask);
    const QString fileName = QFileInfo(run.arguments[0]).fileName();
    FleetTally tally(verify);
    for (;;) {
        const RadioResult result = WriteOneRadio(session, *file, verify, console);
        tally.add(result.ending, result.status);
        const QString line = QStringLiteral("%1  radio %2  %3  %4")
                                 .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                                 .arg(tally.radios())
                                 .arg(fileName, result.text);
        if (repeat)
            console.out(line);
        // A log that has stopped taking lines stops the fleet: every radio
        // must be on record.
        const bool logged = Record(console, log, line);
        if (!repeat || !logged || result.status == ExitStatus::Interrupted)
            break;
        // The Enter for the next radio is its cable question.
        session.sink().setCableAnswer(TerminalSink::CableAnswer::Yes);
        if (!NextRadioWanted(console))
            break;
    }
    if (repeat) {
        console.out(tally.summary());
        Record(console, log, tally.summary());
    }
    if (InterruptWatch::interrupted())
        return ExitStatus::Interrupted;
    if (tally.status() != ExitStatus::Done)
        return tally.status();
    return log.failed ? ExitStatus::WrongUse : ExitStatus::Done;
}
