#include "CommandRun.h"
#include "Commands.h"
#include "Console.h"
#include "DataFileInput.h"
#include "ExitStatus.h"
#include "ImageDiff.h"
#include "OutputFile.h"
#include "PortFromOptions.h"
#include "RadioSession.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

struct WriteOptions
{
    bool verify;
    bool repeat;
    QString log; // empty: none
};

struct RadioResult
{
    int status;
    QString text; // "written", "written, verified", "failed: KLV-480 Timed Out!"
};

struct Tally
{
    int radios = 0;
    int written = 0;
    int verified = 0;
    int failed = 0;
    int firstFailure = ExitStatus::Done;

    void add(const RadioResult &result, bool written, bool verified)
    {
        ++radios;
        this->written += written ? 1 : 0;
        this->verified += verified ? 1 : 0;
        if (result.status != ExitStatus::Done) {
            ++failed;
            if (firstFailure == ExitStatus::Done)
                firstFailure = result.status;
        }
    }

    QString summary() const
    {
        return QStringLiteral("%1 radios: %2 written, %3 verified, %4 failed")
            .arg(radios)
            .arg(written)
            .arg(verified)
            .arg(failed);
    }
};

RadioResult Failed(RadioSession &session, TransferOutcome outcome, const QString &before = QString())
{
    const int status = ExitStatusOf(outcome);
    if (status == ExitStatus::Interrupted)
        return {status, before + QStringLiteral("interrupted")};
    if (outcome == TransferOutcome::Declined)
        return {status, before + QStringLiteral("not written: cancelled")};
    return {status, before + QStringLiteral("failed: ") + session.sink().lastMessage()};
}

// One radio: the write, and with --verify the read-back and comparison,
// whose differences go to standard output.
RadioResult WriteOneRadio(RadioSession &session, const LoadedImage &file, bool verify, Console &console, Tally &tally)
{
    const TransferOutcome sent = session.send(file.image);
    if (sent != TransferOutcome::Done) {
        const RadioResult result = Failed(session, sent);
        tally.add(result, false, false);
        return result;
    }
    if (!verify) {
        const RadioResult result{ExitStatus::Done, QStringLiteral("written")};
        tally.add(result, true, false);
        return result;
    }
    const TransferOutcome read = session.receiveForCheck();
    if (read != TransferOutcome::Done) {
        const RadioResult result = Failed(session, read, QStringLiteral("written, verify "));
        tally.add(result, true, false);
        return result;
    }
    const QStringList differences = ImageDifferences(file, ImageAsOpened(session.image()));
    for (const QString &line : differences)
        console.out(line);
    const RadioResult result =
        differences.isEmpty()
            ? RadioResult{ExitStatus::Done, QStringLiteral("written, verified")}
            : RadioResult{ExitStatus::Differences, QStringLiteral("written, differs in %1").arg(FieldCountText(differences.size()))};
    tally.add(result, true, differences.isEmpty());
    return result;
}

// Appends to the log; a log that cannot be written is reported and the run
// goes on, its status then 2.
void Record(Console &console, const QString &log, const QString &line, int &logStatus)
{
    if (log.isEmpty())
        return;
    const QString failure = AppendToFile(log, line + u'\n');
    if (failure.isEmpty())
        return;
    console.err(QStringLiteral("The log %1 could not be written.").arg(QDir::toNativeSeparators(log)));
    console.err(failure);
    logStatus = ExitStatus::WrongUse;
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
    const WriteOptions options{parser.isSet(QStringLiteral("verify")), parser.isSet(QStringLiteral("repeat")),
                               parser.value(QStringLiteral("log"))};
    const bool answered = parser.isSet(QStringLiteral("yes"));

    const std::optional<LoadedImage> file = LoadDataFile(run.arguments[0], console);
    if (!file)
        return ExitStatus::WrongUse;
    if (!answered && !console.inputIsTerminal()) {
        console.err(QStringLiteral("write asks the cable question before it writes, and standard input is no "
                                   "terminal: give --yes to write without asking."));
        return ExitStatus::WrongUse;
    }
    if (parser.isSet(QStringLiteral("log"))) {
        if (options.log.isEmpty()) {
            console.err(QStringLiteral("--log wants a file."));
            return ExitStatus::WrongUse;
        }
        if (!CanWriteOutputFile(console, options.log))
            return ExitStatus::WrongUse;
    }
    int status = ExitStatus::Done;
    const std::optional<PortChoice> port = PortFromOptions(run, status);
    if (!port)
        return status;

    RadioSession session(console, *port);
    session.sink().setCableAnswer(answered ? TerminalSink::CableAnswer::Yes : TerminalSink::CableAnswer::Ask);
    const QString fileName = QFileInfo(run.arguments[0]).fileName();
    Tally tally;
    int logStatus = ExitStatus::Done;
    for (;;) {
        const RadioResult result = WriteOneRadio(session, *file, options.verify, console, tally);
        const QString line = QStringLiteral("%1  radio %2  %3  %4")
                                 .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                                 .arg(tally.radios)
                                 .arg(fileName, result.text);
        if (options.repeat)
            console.out(line);
        Record(console, options.log, line, logStatus);
        if (!options.repeat || result.status == ExitStatus::Interrupted)
            break;
        // The Enter for the next radio is its cable question.
        session.sink().setCableAnswer(TerminalSink::CableAnswer::Yes);
        if (!NextRadioWanted(console))
            break;
    }
    if (options.repeat) {
        console.out(tally.summary());
        Record(console, options.log, tally.summary(), logStatus);
    }
    if (InterruptWatch::interrupted())
        return ExitStatus::Interrupted;
    return tally.firstFailure != ExitStatus::Done ? tally.firstFailure : logStatus;
}
