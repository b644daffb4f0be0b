/*
 * Runs the write command. RunWrite reads the options and loads the data file, refuses --hands-free
 * without --repeat, and refuses a cable question nobody can answer. It then picks the port, opens
 * the log, and writes one radio or a fleet. A single radio goes through a RadioSession: it sends,
 * reads the old setup first with --backup, and reads back with --verify. A fleet hands the same
 * image to FleetRun, with a TerminalFleet as its observer. Each radio's result becomes a dated
 * line in the log. The exit status puts Ctrl+C first, then the radio's or fleet's failure, then a
 * log that lost a line.
 */
#include "CommandRun.h"
#include "Commands.h"
#include "Console.h"
#include "Counted.h"
#include "DataFileInput.h"
#include "ExitStatus.h"
#include "FleetRun.h"
#include "ImageDiff.h"
#include "PortFromOptions.h"
#include "QSerialPortLink.h"
#include "RadioSession.h"
#include "RunLog.h"
#include "TerminalFleet.h"
#include "TransferMessages.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QFileInfo>

namespace {

struct WriteOptions
{
    bool verify;
    bool repeat;
    bool handsFree;
    bool backup;
    bool answered; // --yes
};

struct RadioResult
{
    int status;
    QString text; // "written", "written, verified", "failed: KLV-480 Timed Out!"
};

// Names a failed exchange for the record. Ctrl+C gives "interrupted". A Declined exchange with no
// message from the sink gives "not written: cancelled". Anything else gives "failed: " followed by
// the sink's last message. `before` comes first, as "written, verify " when the read-back fails
// after a good write.
RadioResult Failed(RadioSession &session, TransferOutcome outcome, const QString &before = QString())
{
    const int status = ExitStatusOf(outcome);
    if (status == ExitStatus::Interrupted)
        return {status, before + QStringLiteral("interrupted")};
    if (outcome == TransferOutcome::Declined && session.sink().lastMessage().isEmpty())
        return {status, before + QStringLiteral("not written: cancelled")};
    return {status, before + QStringLiteral("failed: ") + session.sink().lastMessage()};
}

// The radio: the write (its old setup read first with --backup), and with
// --verify the read-back and comparison, whose differences go to standard
// output.
RadioResult WriteOneRadio(CommandRun &run, const PortChoice &port, const LoadedImage &file,
                          const WriteOptions &options)
{
    RadioSession session(run.console, port);
    // Without --yes, this radio's exchange asks the cable question itself.
    session.sink().setCableAnswer(options.answered ? TerminalSink::CableAnswer::Yes : TerminalSink::CableAnswer::Ask);
    const TransferOutcome sent = session.send(file.image, file.band.FreqBand, options.backup);
    if (sent != TransferOutcome::Done)
        return Failed(session, sent);
    if (!options.verify)
        return {ExitStatus::Done, QStringLiteral("written")};
    // The read-back stores no band, so the settings stay as the write left them.
    const TransferOutcome read = session.receiveForCheck();
    if (read != TransferOutcome::Done)
        return Failed(session, read, QStringLiteral("written, verify "));
    const QStringList differences = ImageDifferences(file, ImageAsOpened(session.image()));
    for (const QString &line : differences)
        run.console.out(line);
    if (differences.isEmpty())
        return {ExitStatus::Done, QStringLiteral("written, verified")};
    // Example: two differing fields give "written, differs in 2 fields" and the status
    // Differences.
    return {ExitStatus::Differences,
            QStringLiteral("written, differs in ")
                + Counted(differences.size(), QStringLiteral("field"), QStringLiteral("fields"))};
}

int WriteOne(CommandRun &run, const PortChoice &port, const LoadedImage &file, const WriteOptions &options,
             RunLog &log)
{
    const RadioResult result = WriteOneRadio(run, port, file, options);
    const QString line = QStringLiteral("%1  radio 1  %2  %3")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                  QFileInfo(run.arguments[0]).fileName(), result.text);
    // The line is recorded whatever the result, so each attempt is on record; a refused line shows
    // later through log.failed().
    log.record(run.console, line);
    // Ctrl+C outranks both the radio's result and the log's.
    if (InterruptWatch::interrupted())
        return InterruptWatch::endStatus();
    if (result.status != ExitStatus::Done)
        return result.status;
    // A radio written well, but whose line the log lost, still ends with WrongUse.
    return log.failed() ? ExitStatus::WrongUse : ExitStatus::Done;
}

// A fleet: radio after radio with the same image, on Enter or hands-free,
// until q, Ctrl+C, the end of standard input or a port that fails.
int WriteFleet(CommandRun &run, const PortChoice &port, const LoadedImage &file, const WriteOptions &options,
               RunLog &log)
{
    Console &console = run.console;
    // One sink for the whole fleet; it keeps its default Yes answer, so only the single question
    // below is asked.
    TerminalSink sink(console, port.device);
    // One cable question for the run; the Enter for each radio after the
    // first is its own.
    if (!options.answered && !sink.confirmCable(TransferMessages::SendTitle))
        return ExitStatus::WrongUse;
    QSerialPortLink link(port.device);
    TerminalFleet terminal(console, sink, log, QFileInfo(run.arguments[0]).fileName());
    // ExchangePortText gives the port number the fleet opens; with a device of its own, any number
    // leads to that device.
    FleetRun fleet(link, ExchangePortText(port), terminal);
    terminal.setRun(fleet);
    // Ctrl+C aborts the fleet for as long as this watch lives, which is until the function
    // returns.
    const InterruptWatch interrupt([&fleet] { fleet.abort(); });

    FleetOptions fleetOptions;
    fleetOptions.verify = options.verify;
    fleetOptions.keepOldSetup = options.backup;
    fleetOptions.handsFree = options.handsFree;
    const FleetTally tally = fleet.run(file.image, file.band, fleetOptions);

    console.out(tally.summary());
    // The tally goes to the log as well, after every radio's own line.
    log.record(console, tally.summary());
    if (!fleet.historyError().isEmpty())
        console.err(QStringLiteral("The radio's setup could not be kept in the history: %1").arg(fleet.historyError()));
    // Precedence: Ctrl+C first, then a port that ended the run, then the first bad radio, then a
    // log that failed.
    if (InterruptWatch::interrupted())
        return InterruptWatch::endStatus();
    if (!fleet.endReason().isEmpty())
        return ExitStatus::PortNotOpened;
    if (terminal.status() != ExitStatus::Done)
        return terminal.status();
    return log.failed() ? ExitStatus::WrongUse : ExitStatus::Done;
}

} // namespace

int RunWrite(CommandRun &run)
{
    Console &console = run.console;
    const QCommandLineParser &parser = run.parser;
    const WriteOptions options{parser.isSet(QStringLiteral("verify")), parser.isSet(QStringLiteral("repeat")),
                               parser.isSet(QStringLiteral("hands-free")), parser.isSet(QStringLiteral("backup")),
                               parser.isSet(QStringLiteral("yes"))};

    const std::optional<LoadedImage> file = LoadDataFile(run.arguments[0], console);
    if (!file)
        return ExitStatus::WrongUse;
    // Checked before the port is chosen, so wrong use costs no port lookup.
    if (options.handsFree && !options.repeat) {
        console.err(QStringLiteral("--hands-free programs a fleet: give it with --repeat."));
        return ExitStatus::WrongUse;
    }
    // Without --yes the cable question must be answered on a terminal, so piped input is refused
    // before any radio is touched.
    if (!options.answered && !console.inputIsTerminal()) {
        console.err(QStringLiteral("write asks the cable question before it writes, and standard input is no "
                                   "terminal: give --yes to write without asking."));
        return ExitStatus::WrongUse;
    }
    int status = ExitStatus::Done;
    const std::optional<PortChoice> port = PortFromOptions(run, status);
    if (!port)
        return status;
    RunLog log;
    // The log is opened before any radio, so a refused log path means nothing is written.
    if (!log.open(run, *port))
        return ExitStatus::WrongUse;
    return options.repeat ? WriteFleet(run, *port, *file, options, log) : WriteOne(run, *port, *file, options, log);
}
