#include "CommandLineAnswer.h"

namespace {

// Laid out as help2man reads it: the manual page is made from these texts.
const char UsageText[] = R"(Usage: klv480 [OPTION]
Prepare the configuration of a 16-channel KLV-480 radio, send it to the radio
over its serial programming cable, read it back, keep it as *.K48 data files
and print it.

Without an option the program opens its window. Qt's own options, such as
-platform, are taken as by any Qt program.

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

} // namespace

std::optional<QString> CommandLineAnswer(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return QString::fromUtf8(UsageText);
        if (argument == QLatin1String("--version") || argument == QLatin1String("-v"))
            return QStringLiteral("klv480 (KLV-480 Programmer) " KLV480_VERSION "\n");
    }
    return std::nullopt;
}
