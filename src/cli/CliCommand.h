#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>

struct CommandRun;

// One argument a command takes, for its help.
struct CommandArgument
{
    QString name;
    QString description;
};

// One command of klv480-cli: its name, arguments, options and what runs it.
struct CliCommand
{
    QString name;
    QList<CommandArgument> arguments;
    QString summary;
    QList<QCommandLineOption> options;
    int (*run)(CommandRun &run); // returns the exit status
};
