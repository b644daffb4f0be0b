#pragma once

#include <QStringList>

class Console;
class QCommandLineParser;

// What a command is run with: its parsed options, its arguments, and the
// terminal.
struct CommandRun
{
    const QCommandLineParser &parser;
    QStringList arguments;
    Console &console;
};
