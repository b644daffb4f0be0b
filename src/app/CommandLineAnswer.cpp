/*
 * Decides, before any Qt application object exists, whether the window program answers its command
 * line instead of starting. AnswerCommandLine walks the arguments in order. Help and version
 * return their text with status 0. Every other argument must be one of Qt's own options from the
 * three arrays, compared after AsQtOption drops one dash of a double dash. An option that takes a
 * value makes the walk skip the argument after it. The first argument known neither here nor to Qt
 * gets a usage message from WrongArgument with status WrongUse; if there is none, the result is
 * empty and the program starts.
 */
#include "CommandLineAnswer.h"

#include <algorithm>
#include <array>

namespace {

// Laid out as help2man reads it: the manual page is made from these texts.
const char UsageText[] = R"(Usage: klv480 [OPTION]
Prepare the configuration of a 16-channel KLV-480 radio, send it to the radio
over its serial programming cable, read it back, keep it as *.K48 data files
and print it.

Without an option the program opens its window. Qt's own options, such as
-platform, are taken as by any Qt program. Any other option ends it with a
usage message and status 2.

Options:
  -h, --help     show this help and end
  -v, --version  show the version and end

Files:
  KLV480.HLP                    the help file: beside the program, else in
                                ../share/klv480 from the program's folder
  ~/.config/KLV480/KLV480.conf  the chosen port and band; keys Device1 to
                                Device8 in section [ComPort] name the
                                serial device of a port number
)";

// Exit status for a wrong argument; any status other than 0 sends the text to standard error.
constexpr int WrongUse = 2;

// Qt's own options (QGuiApplication, QApplication and the X11 platform), each
// also taken with two dashes. These take the next argument as their value.
constexpr std::array QtOptionsWithValue{
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry", "-qwindowicon",
    "-qwindowtitle", "-session", "-style", "-stylesheet", "-display", "-geometry", "-title", "-icon", "-name",
    "-visual",
};
// Switches without a value, so the walk goes on with the very next argument.
constexpr std::array QtOptionsAlone{"-reverse", "-widgetcount", "-testability", "-nograb", "-dograb", "-sync"};
// These carry their value after "=".
constexpr std::array QtOptionsWithEquals{"-style=", "-stylesheet=", "-qmljsdebugger="};

// One dash less where Qt takes two as one.
QString AsQtOption(const QString &argument)
{
    // Example: "--platform" becomes "-platform" and matches its list entry, while "-platform"
    // stays as it is. Only one dash is dropped, so "---x" becomes "--x" and matches nothing.
    return argument.startsWith(QLatin1String("--")) ? argument.mid(1) : argument;
}

// True only on an exact match with one of the names.
bool IsOneOf(const QString &option, const auto &names)
{
    return std::any_of(names.begin(), names.end(), [&](const char *name) { return option == QLatin1String(name); });
}

// A prefix match, so "-style=fusion" is accepted by its "-style=" entry whatever follows the "=".
bool StartsWithOneOf(const QString &option, const auto &names)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const char *name) { return option.startsWith(QLatin1String(name)); });
}

// Text that starts with a dash is called an unknown option, and anything else an unexpected
// argument. For example, "foo" gives 'klv480: unexpected argument "foo"' followed by the short
// usage line and the hint to try --help.
CommandLineAnswer WrongArgument(const QString &argument)
{
    const QString what = argument.startsWith(u'-') ? QStringLiteral("unknown option \"%1\"")
                                                   : QStringLiteral("unexpected argument \"%1\"");
    return {QStringLiteral("klv480: %1\nUsage: klv480 [OPTION]\nTry \"klv480 --help\" for the options.\n")
                .arg(what.arg(argument)),
            WrongUse};
}

} // namespace

std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList &arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // Only these exact spellings count. Because the walk stops at the first answer, help or
        // version wins only when it comes before any wrong argument.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return CommandLineAnswer{QString::fromUtf8(UsageText)};
        if (argument == QLatin1String("--version") || argument == QLatin1String("-v"))
            return CommandLineAnswer{QStringLiteral("klv480 (KLV-480 Programmer) " KLV480_VERSION "\n")};
        const QString option = AsQtOption(argument);
        // For "-platform xcb" the index moves past "xcb", so a value that looks like an option is
        // never judged. A value option at the very end just ends the loop.
        if (IsOneOf(option, QtOptionsWithValue))
            ++i; // its value, whatever it looks like
        else if (!IsOneOf(option, QtOptionsAlone) && !StartsWithOneOf(option, QtOptionsWithEquals))
            return WrongArgument(argument);
    }
    // Reached with no arguments at all, or with Qt's options only.
    return std::nullopt;
}
