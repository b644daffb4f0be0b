#pragma once

#include "FleetObserver.h"
#include "FleetRadioResult.h"
#include "ExitStatus.h"

#include <QString>

class Console;
class FleetRun;
class RunLog;
class TerminalSink;

// A fleet run of `write --repeat` on the terminal: a line per radio on
// standard output and in the log, the differences of a radio before its
// line, Enter for the next radio when not hands-free, and what the run waits
// for on standard error.
class TerminalFleet : public FleetObserver
{
public:
    TerminalFleet(Console &console, TerminalSink &sink, RunLog &log, const QString &fileName);

    // Where a log that stops taking lines ends the run.
    void setRun(FleetRun &run) { m_run = &run; }
    // The status of the first radio that did not end well; Done while none.
    int status() const { return m_status; }

    void waitingForRadio(int number) override;
    bool nextRadioWanted(int number) override;
    void radioStarted(int) override {}
    void radioDone(const FleetRadioResult &result) override;
    void waitingForRemoval(int number) override;
    TransferSink &exchangeSink() override;

private:
    Console &m_console;
    TerminalSink &m_sink;
    RunLog &m_log;
    QString m_fileName;
    FleetRun *m_run = nullptr;
    int m_status = ExitStatus::Done;
};

// The line of one radio: "written, differs in 2 fields" where the window
// names the fields, the rest as the result says.
QString TerminalResultText(const FleetRadioResult &result);
