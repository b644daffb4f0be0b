/*
 * Carries a fleet run's callbacks to the terminal. Prompts and waits go to standard error, while
 * each radio's differences and dated result line go to standard output and to the RunLog. The
 * first radio that ends badly fixes the exit status. When the log refuses a line, the FleetRun
 * given through setRun is stopped.
 */
#include "TerminalFleet.h"

#include "Console.h"
#include "Counted.h"
#include "FleetRun.h"
#include "InterruptWatch.h"
#include "RadioSession.h"
#include "RunLog.h"
#include "TerminalSink.h"

#include <QDateTime>

namespace {

int StatusOf(const FleetRadioResult &result)
{
    switch (result.outcome) {
    case FleetOutcome::Verified:
    case FleetOutcome::Written:
        return ExitStatus::Done;
    case FleetOutcome::Differs:
        return ExitStatus::Differences;
    case FleetOutcome::Failed:
    case FleetOutcome::Interrupted:
        break;
    }
    // A failed radio whose exchange outcome maps to Done still counts as a radio fault, so a
    // failure never reads as success.
    const int status = ExitStatusOf(result.failedWith);
    return status == ExitStatus::Done ? ExitStatus::RadioFault : status;
}

} // namespace

QString TerminalResultText(const FleetRadioResult &result)
{
    if (result.outcome == FleetOutcome::Differs) {
        return QStringLiteral("written, differs in ")
               + Counted(result.differences.size(), QStringLiteral("field"), QStringLiteral("fields"));
    }
    return result.text();
}

TerminalFleet::TerminalFleet(Console &console, TerminalSink &sink, RunLog &log, const QString &fileName)
    : m_console(console), m_sink(sink), m_log(log), m_fileName(fileName)
{
}

void TerminalFleet::waitingForRadio(int number)
{
    m_console.err(QStringLiteral("Waiting for radio %1: put it in programming mode on the cable.").arg(number));
}

bool TerminalFleet::nextRadioWanted(int)
{
    m_console.errText(QStringLiteral("Next radio: Enter to write, q to stop: "));
    const std::optional<QString> answer = m_console.readLine();
    // End of input ends the prompt's line on standard error and stops the run.
    if (!answer) {
        m_console.err(QString());
        return false;
    }
    // Any answer but q, with spaces and case ignored, goes on, including the empty line of Enter;
    // a Ctrl+C during the wait stops as well.
    return answer->trimmed().toLower() != u"q" && !InterruptWatch::interrupted();
}

void TerminalFleet::radioDone(const FleetRadioResult &result)
{
    for (const QString &line : result.differences)
        m_console.out(line);
    // Time, radio number, file name and result, each separated by two spaces; the same line goes
    // to the log.
    const QString line = QStringLiteral("%1  radio %2  %3  %4")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                             .arg(result.number)
                             .arg(m_fileName, TerminalResultText(result));
    m_console.out(line);
    // Only the first bad status is kept; later radios cannot overwrite it.
    if (m_status == ExitStatus::Done)
        m_status = StatusOf(result);
    // Without setRun, a log failure only loses the line and the run goes on.
    if (!m_log.record(m_console, line) && m_run)
        m_run->stop();
}

void TerminalFleet::waitingForRemoval(int number)
{
    m_console.err(QStringLiteral("Radio %1 done: take it off the cable.").arg(number));
}

TransferSink &TerminalFleet::exchangeSink()
{
    return m_sink;
}
