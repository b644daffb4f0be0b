#pragma once

#include <QString>

class Console;

// Why a data file cannot be written at this path (a folder, a folder that
// does not exist or cannot be written, a file marked read-only); empty when
// it can. Asked before the radio is, so that no read goes to waste.
QString OutputFileRefusal(const QString &path);
// The same as a yes or no; a no has said why on standard error.
bool CanWriteOutputFile(Console &console, const QString &path);

// Adds the text to the end of the file, made if absent, with
// WriteFileChecked: the file holds its old lines or old and new, never part.
// Returns why it failed; empty on success.
QString AppendToFile(const QString &path, const QString &text);

// Reports on standard error that the file could not be written, and why.
// Returns the exit status for it.
int OutputFileFailed(Console &console, const QString &path, const QString &why);
