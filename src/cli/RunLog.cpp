/*
 * Keeps the --log file of a write. open refuses a path that is the data file or the radio's
 * device, then opens it for appending. record appends one line at a time; after the first failed
 * append it stops writing and tells each line it loses on standard error.
 */
#include "RunLog.h"

#include "CommandRun.h"
#include "Console.h"
#include "OutputFile.h"
#include "PortFromOptions.h"

#include <QCommandLineParser>
#include <QDir>

namespace {
const QString LogOption = QStringLiteral("--log");
}

bool RunLog::open(CommandRun &run, const PortChoice &port)
{
    if (!run.parser.isSet(QStringLiteral("log")))
        return true;
    const QString path = run.parser.value(QStringLiteral("log"));
    // Either match is refused, so the log can overwrite neither the image being written nor the
    // port.
    if (!NamesAnotherFile(run.console, LogOption, path, QStringLiteral("the data file"), run.arguments[0])
        || !NamesAnotherFile(run.console, LogOption, path, QStringLiteral("the radio's port"), DeviceOfChoice(port)))
        return false;
    m_file = OpenOutputOption(run.console, LogOption, path, OutputUse::Append);
    return m_file.has_value();
}

bool RunLog::record(Console &console, const QString &line)
{
    if (!m_file)
        return true;
    // m_failed makes the reason be told once; every later line goes straight to standard error as
    // lost.
    if (!m_failed) {
        const QString failure = m_file->write((line + u'\n').toUtf8());
        if (failure.isEmpty())
            return true;
        console.err(QStringLiteral("The log %1 could not be written.").arg(QDir::toNativeSeparators(m_file->path())));
        console.err(failure);
        m_failed = true;
    }
    console.err(QStringLiteral("Not in the log: %1").arg(line));
    return false;
}
