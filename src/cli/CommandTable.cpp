#include "CommandTable.h"

#include "Commands.h"

namespace {

const CommandArgument DataFile{QStringLiteral("FILE"), QStringLiteral("a *.K48 data file")};

QList<QCommandLineOption> PortOptions()
{
    return {
        {QStringLiteral("port"),
         QStringLiteral("The radio's port by number, 1 to 8, as the window program names it (a ComPort/Device<n> "
                        "setting names another device for n). Without --port or --device: the stored port."),
         QStringLiteral("N")},
        {QStringLiteral("device"),
         QStringLiteral("The radio's serial device, or \"auto\": the one USB serial adapter present."),
         QStringLiteral("PATH")},
    };
}

QList<QCommandLineOption> WriteOptions()
{
    QList<QCommandLineOption> options = PortOptions();
    options << QCommandLineOption(QStringLiteral("yes"),
                                  QStringLiteral("Answer the cable question OK; needed without a terminal."))
            << QCommandLineOption(QStringLiteral("verify"),
                                  QStringLiteral("Read the radio back after a good write and compare it with FILE "
                                                 "(status 1 on a difference)."))
            << QCommandLineOption(QStringLiteral("repeat"),
                                  QStringLiteral("Program a fleet: after each radio print a line with the time, its "
                                                 "number and the result, then ask for the next one (Enter to "
                                                 "write, q to stop); a summary ends the run."))
            << QCommandLineOption(QStringLiteral("log"),
                                  QStringLiteral("Append each radio's line (and the summary) to LOG."),
                                  QStringLiteral("LOG"));
    return options;
}

} // namespace

// A new command is one more entry here and its function in Commands.h.
const QList<CliCommand> &CommandTable()
{
    static const QList<CliCommand> table{
        {QStringLiteral("info"), {DataFile},
         QStringLiteral("Shows the band, radio name, channel count, scan speed, dwell times and a table of the "
                        "channels as the editors show them."),
         {}, RunInfo},
        {QStringLiteral("dump"), {DataFile},
         QStringLiteral("Shows the 128 bytes as the diagnostic view does, one row of 16 bytes a line."), {}, RunDump},
        {QStringLiteral("diff"),
         {{QStringLiteral("A"), QStringLiteral("a *.K48 data file")},
          {QStringLiteral("B"), QStringLiteral("another *.K48 data file")}},
         QStringLiteral("Lists the fields in which two data files differ (bytes 0 to 126; byte 127, the checksum, "
                        "is not compared). Status 0: no difference, 1: differences."),
         {}, RunDiff},
        {QStringLiteral("read"), {},
         QStringLiteral("Receive: reads the radio and writes its 128 bytes to the file of -o, only after a good "
                        "receive; a failed read leaves that file as it was."),
         QList<QCommandLineOption>{{{QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The data file to write."),
                                    QStringLiteral("FILE")}}
             + PortOptions(),
         RunRead},
        {QStringLiteral("write"), {DataFile},
         QStringLiteral("Send: writes the file's image to the radio, byte 127 set to the checksum first. Asks the "
                        "cable question on a terminal; without one it wants --yes."),
         WriteOptions(), RunWrite},
        {QStringLiteral("verify"), {DataFile},
         QStringLiteral("Reads the radio and lists where it differs from FILE, as diff does. Status 0: the radio "
                        "holds FILE, 1: differences."),
         PortOptions(), RunVerify},
        {QStringLiteral("ports"), {},
         QStringLiteral("Lists the serial ports found, and which device each of the port numbers 1 to 8 stands for."),
         {}, RunPorts},
    };
    return table;
}
