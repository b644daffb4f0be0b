#pragma once

#include "OutputTarget.h"

#include <QString>

#include <optional>

class Console;
struct CommandRun;
struct PortChoice;

// The log of --log, opened for appending before the first radio. Once an
// append has failed it takes no more lines: every radio must be on record,
// so the run stops.
class RunLog
{
public:
    // Opens the log of --log when it can be appended to and is neither the
    // data file nor the radio's port; true also when no log was asked for,
    // false after a refusal told on standard error.
    bool open(CommandRun &run, const PortChoice &port);

    // Appends the line, if there is a log. False when it could not: the
    // reason and the line lost are told on standard error.
    bool record(Console &console, const QString &line);

    bool failed() const { return m_failed; }

private:
    std::optional<OutputTarget> m_file;
    bool m_failed = false;
};
