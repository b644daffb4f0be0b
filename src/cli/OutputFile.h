#pragma once

#include "OutputTarget.h"

#include <QString>

#include <optional>

class Console;

// The output an option names (-o FILE, --log LOG), looked at and where need
// be opened as OutputTarget does, before the command's work; an empty name
// or a refusal is told on standard error.
std::optional<OutputTarget> OpenOutputOption(Console &console, const QString &option, const QString &path,
                                             OutputUse use);

// Whether the output of the option is a file other than `input` (by any
// name: a link, another spelling); when it is the same, that is told on
// standard error with what the input is ("the data file"). Asked before
// anything is written, so that a command never destroys what it reads.
bool NamesAnotherFile(Console &console, const QString &option, const QString &output, const QString &inputRole,
                      const QString &input);

// Reports on standard error that the file could not be written, and why.
// Returns the exit status for it.
int OutputFileFailed(Console &console, const QString &path, const QString &why);
