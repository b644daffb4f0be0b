/*
 * Runs klv480-cli. RunArguments picks the command named by the first argument after the program's
 * name from CommandTable. RunCommand builds a QCommandLineParser from that command's options and
 * arguments, checks the number of positional arguments and hands a CommandRun to the command's run
 * function. General help is built from the table; a command's help comes from Qt's text with its
 * usage line replaced. RunCommandLine then lets a caught signal, and after that lost standard
 * output, override the command's status.
 */
#include "CommandLine.h"

#include "CommandRun.h"
#include "CommandTable.h"
#include "Console.h"
#include "ExitStatus.h"
#include "InterruptWatch.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

const QString Program = QStringLiteral("klv480-cli");

// Options first, then the argument names: "diff" gives "diff A B", and "write" gives "write
// [options] FILE".
QString Synopsis(const CliCommand &command)
{
    QString synopsis = command.name;
    if (!command.options.isEmpty())
        synopsis += QStringLiteral(" [options]");
    for (const CommandArgument &argument : command.arguments)
        synopsis += u' ' + argument.name;
    return synopsis;
}

// The text in lines of at most HelpWidth characters, each behind the indent.
QStringList Wrapped(const QString &text, const QString &indent)
{
    constexpr int HelpWidth = 79;
    QStringList lines;
    QString line = indent;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        // A word moves to a new line only when the current line already holds a word. So a word
        // longer than the width stands alone on an overlong line instead of leaving an empty one,
        // and an empty text gives one line of just the indent.
        if (line.size() > indent.size() && line.size() + 1 + word.size() > HelpWidth) {
            lines << line;
            line = indent;
        }
        // A space goes only between words, never straight after the indent.
        line += (line.size() > indent.size() ? QStringLiteral(" ") : QString()) + word;
    }
    return lines << line;
}

QString GeneralHelp()
{
    QStringList lines{
        QStringLiteral("Usage: %1 COMMAND [options] [arguments]").arg(Program),
        QString(),
        QStringLiteral("The KLV-480 Programmer without windows: reads, writes and verifies radios over the"),
        QStringLiteral("programming cable, shows and compares *.K48 data files, and exchanges their channels"),
        QStringLiteral("with CSV channel lists."),
        QString(),
        QStringLiteral("Commands:"),
    };
    // Each command gets its synopsis on one line and its summary wrapped beneath it, six spaces
    // in.
    for (const CliCommand &command : CommandTable()) {
        lines << QStringLiteral("  %1").arg(Synopsis(command));
        lines << Wrapped(command.summary, QStringLiteral("      "));
    }
    lines << QString()
          << QStringLiteral("The radio commands take --port N (1 to 8, as the window program numbers its ports) or")
          << QStringLiteral("--device PATH (or auto); without either they use the stored port. \"%1 COMMAND")
                 .arg(Program)
          << QStringLiteral("--help\" describes a command. Messages go to standard error, data to standard output.")
          << QStringLiteral("-o and --log write straight into a device or FIFO (/dev/null, a named pipe with its")
          << QStringLiteral("reader running) and replace only a regular file; a log is appended to, so several runs")
          << QStringLiteral("can share one. No output may be a file that the command reads.")
          << QString() << QStringLiteral("Exit status:")
          << QStringLiteral("  0  done (diff, verify: no difference)") << QStringLiteral("  1  differences found")
          << QStringLiteral("  2  wrong use, a file that cannot be read or written or is not a data file, a")
          << QStringLiteral("     channel list of which nothing can be imported, or standard output that cannot")
          << QStringLiteral("     be written (a full disk, a closed pipe)")
          << QStringLiteral("  3  the port cannot be opened")
          << QStringLiteral("  4  the radio did not answer as the exchange requires (time-out, wrong answer, broken "
                            "line)")
          << QStringLiteral("  5  checksum error") << QStringLiteral("  129  hung up (SIGHUP: the terminal closed)")
          << QStringLiteral("  130  interrupted (Ctrl+C)") << QStringLiteral("  143  terminated (SIGTERM)");
    return lines.join(u'\n');
}

QString CommandHelp(const CliCommand &command, const QCommandLineParser &parser)
{
    // Qt's usage line names the program by its path and leaves the command
    // out; the rest of its text stays.
    const QString qtHelp = parser.helpText();
    // Everything from the first newline of Qt's text onward, that newline included, follows the
    // new usage line.
    return QStringLiteral("Usage: %1 %2").arg(Program, Synopsis(command)) + qtHelp.mid(qtHelp.indexOf(u'\n'));
}

const CliCommand *FindCommand(const QString &name)
{
    // The pointer points into the static table that CommandTable returns, so it stays valid for
    // the whole run. An unknown name gives nullptr.
    for (const CliCommand &command : CommandTable()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

int WrongUse(Console &console, const QString &why, const QString &helpFor = QString())
{
    console.err(why);
    // With helpFor "read" the hint reads 'Run "klv480-cli read --help" for help.'; with no helpFor
    // it reads 'Run "klv480-cli --help" for help.'
    console.err(QStringLiteral("Run \"%1 %2--help\" for help.").arg(Program, helpFor.isEmpty() ? QString() : helpFor + u' '));
    return ExitStatus::WrongUse;
}

int RunCommand(const CliCommand &command, const QStringList &arguments, Console &console)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(command.summary);
    parser.addOptions(command.options);
    const QCommandLineOption help = parser.addHelpOption();
    for (const CommandArgument &argument : command.arguments)
        parser.addPositionalArgument(argument.name, argument.description);

    // The program's name goes first because QCommandLineParser::parse takes the first element as
    // the program and does not parse it as an option.
    if (!parser.parse(QStringList{Program} + arguments))
        return WrongUse(console, QStringLiteral("%1: %2").arg(command.name, parser.errorText()), command.name);
    // Help is checked before the argument count, so "write --help" works without its FILE.
    if (parser.isSet(help)) {
        console.out(CommandHelp(command, parser));
        return ExitStatus::Done;
    }
    const QStringList positional = parser.positionalArguments();
    // The parser accepts any number of positional arguments, so the exact count is enforced here.
    // For example, "diff A" gets "diff takes A B." and status WrongUse.
    if (positional.size() != command.arguments.size()) {
        QStringList names;
        for (const CommandArgument &argument : command.arguments)
            names << argument.name;
        const QString why = names.isEmpty()
                                ? QStringLiteral("%1 takes no arguments.").arg(command.name)
                                : QStringLiteral("%1 takes %2.").arg(command.name, names.join(u' '));
        return WrongUse(console, why, command.name);
    }
    // The CommandRun holds references to the local parser and the console, so it is valid only
    // during this call.
    CommandRun run{parser, positional, console};
    return command.run(run);
}

// What the run says as it ends on a signal.
QString EndMessage(int status)
{
    // Any status other than hung up or terminated is reported as an interruption.
    switch (status) {
    case ExitStatus::HungUp:
        return QStringLiteral("Hung up");
    case ExitStatus::Terminated:
        return QStringLiteral("Terminated");
    default:
        return QStringLiteral("Interrupted");
    }
}

int RunArguments(const QStringList &arguments, Console &console)
{
    // arguments[0] is the program's name, so fewer than two means no command was given.
    if (arguments.size() < 2)
        return WrongUse(console, QStringLiteral("Which command? %1 reads, writes and verifies radios.").arg(Program));
    const QString first = arguments[1];
    if (first == u"--help" || first == u"-h" || first == u"help") {
        // "help read" or "--help read" shows that command's help by running it with "--help"
        // alone. A missing or unknown name falls back to the general help.
        const CliCommand *command = arguments.size() > 2 ? FindCommand(arguments[2]) : nullptr;
        if (command)
            return RunCommand(*command, {QStringLiteral("--help")}, console);
        console.out(GeneralHelp());
        return ExitStatus::Done;
    }
    // Only the long spelling counts here; "-v" falls through to the unknown-option message.
    if (first == u"--version") {
        console.out(QStringLiteral("%1 %2").arg(Program, QCoreApplication::applicationVersion()));
        return ExitStatus::Done;
    }
    const CliCommand *command = FindCommand(first);
    if (!command) {
        return WrongUse(console, first.startsWith(u'-') ? QStringLiteral("Unknown option: %1").arg(first)
                                                        : QStringLiteral("Unknown command: %1").arg(first));
    }
    // The command gets only the arguments after its own name.
    return RunCommand(*command, arguments.mid(2), console);
}

} // namespace

int RunCommandLine(const QStringList &arguments, Console &console)
{
    const int status = RunArguments(arguments, console);
    // The signal check comes first, so a signal's status replaces whatever the command returned,
    // even when output was also lost.
    if (InterruptWatch::interrupted()) {
        console.err(EndMessage(InterruptWatch::endStatus()));
        return InterruptWatch::endStatus();
    }
    // As the standard tools do: output that was lost is no success, and no
    // mere difference either.
    if (!console.outputFailure().isEmpty() && (status == ExitStatus::Done || status == ExitStatus::Differences)) {
        console.err(QStringLiteral("Standard output could not be written: %1").arg(console.outputFailure()));
        return ExitStatus::WrongUse;
    }
    return status;
}
