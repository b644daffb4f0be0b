/*
 * Checks output options before a command does its work: an empty name or an OutputTarget refusal,
 * and an output that is the same file as an input. It also reports a write that failed. Each
 * problem is told on standard error.
 */
#include "OutputFile.h"

#include "Console.h"
#include "ExitStatus.h"
#include "SystemFileAccess.h"

#include <QDir>

std::optional<OutputTarget> OpenOutputOption(Console &console, const QString &option, const QString &path,
                                             OutputUse use)
{
    if (path.isEmpty()) {
        console.err(QStringLiteral("%1 wants a file.").arg(option));
        return std::nullopt;
    }
    // OutputTarget decides on construction whether the path can serve this use; an empty refusal()
    // means it can.
    OutputTarget target(path, use);
    if (!target.refusal().isEmpty()) {
        console.err(target.refusal());
        return std::nullopt;
    }
    return target;
}

bool NamesAnotherFile(Console &console, const QString &option, const QString &output, const QString &inputRole,
                      const QString &input)
{
    if (!IsSameFile(output, input))
        return true;
    // %1 is used twice, so the message names the option at its start and again at its end.
    console.err(QStringLiteral("%1 %2 names %3 %4; give %1 another file.")
                    .arg(option, QDir::toNativeSeparators(output), inputRole, QDir::toNativeSeparators(input)));
    return false;
}

int OutputFileFailed(Console &console, const QString &path, const QString &why)
{
    console.err(QStringLiteral("The file %1 could not be written.").arg(QDir::toNativeSeparators(path)));
    console.err(why);
    // Every failed write maps to WrongUse, the same status as a wrong option.
    return ExitStatus::WrongUse;
}
