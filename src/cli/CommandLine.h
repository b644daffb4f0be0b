#pragma once

#include <QStringList>

class Console;

// Runs klv480-cli with its arguments (the program's name first): the
// command named first, its options parsed by QCommandLineParser. Returns
// the exit status.
int RunCommandLine(const QStringList &arguments, Console &console);
