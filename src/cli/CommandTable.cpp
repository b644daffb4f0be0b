/*
 * Holds klv480-cli's command table: for each command its name, positional arguments, help summary,
 * options and the function that runs it. The table is built once, on the first call of
 * CommandTable, as a function-local static, and the returned reference stays valid for the rest of
 * the run. CommandLine looks commands up in it by name, lists them in its order in the general
 * help, and requires exactly as many positional arguments as an entry names. Small builders supply
 * the option lists that several commands share: the port options, the write options built on them,
 * and the import options.
 */
#include "CommandTable.h"

#include "BandPlan.h"
#include "Commands.h"

namespace {

// The single argument of every command here that takes one data file.
const CommandArgument DataFile{QStringLiteral("FILE"), QStringLiteral("a *.K48 data file")};

// Used by read and verify, and through WriteOptions by write. Both options take a value, shown as
// N and PATH in the help.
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

// The options of write: the port choice followed by the confirmation, verify, fleet, hands-free,
// backup and log options.
QList<QCommandLineOption> WriteOptions()
{
    // The port options come first, so write's help lists them before its own.
    QList<QCommandLineOption> options = PortOptions();
    // Of the options added here, only --log takes a value; yes, verify, repeat, hands-free and
    // backup are plain switches.
    options << QCommandLineOption(QStringLiteral("yes"),
                                  QStringLiteral("Answer the cable question OK; needed without a terminal."))
            << QCommandLineOption(QStringLiteral("verify"),
                                  QStringLiteral("Read the radio back after a good write and compare it with FILE "
                                                 "(status 1 on a difference)."))
            << QCommandLineOption(QStringLiteral("repeat"),
                                  QStringLiteral("Program a fleet: after each radio print a line with the time, its "
                                                 "number and the result, then ask for the next one (Enter to "
                                                 "write, q to stop); a summary ends the run."))
            << QCommandLineOption(QStringLiteral("hands-free"),
                                  QStringLiteral("With --repeat: no Enter between radios. The line is asked about "
                                                 "once a second until a radio answers; it is written (and verified), "
                                                 "then the run waits until it is taken off the cable before it waits "
                                                 "for the next one. Ctrl+C ends the run with the summary."))
            << QCommandLineOption(QStringLiteral("backup"),
                                  QStringLiteral("Read each radio's own setup into the radio history before it is "
                                                 "overwritten; a radio whose setup cannot be read or kept is not "
                                                 "written."))
            << QCommandLineOption(QStringLiteral("log"),
                                  QStringLiteral("Append each radio's line (and the summary) to LOG, a line at a "
                                                 "time, so that several runs can share one LOG."),
                                  QStringLiteral("LOG"));
    return options;
}

// 0 "LoBand  29.7-50", 1 "VHF 150-174", ...: the bands by the numbers the
// window program stores them under.
QString BandNumbers()
{
    // Relies on BandTable() holding at least BandCount entries, each with a Latin-1 listText.
    QStringList bands;
    // The first arg call fills %1 with the band number and the second fills %2 with its list text,
    // so each band reads as its number followed by its quoted text.
    for (int band = 0; band < BandCount; ++band)
        bands << QStringLiteral("%1 \"%2\"").arg(band).arg(QString::fromLatin1(BandTable()[band].listText));
    // Joined with ", "; the --band help text adds the closing full stop.
    return bands.join(QStringLiteral(", "));
}

QList<QCommandLineOption> ImportCsvOptions()
{
    // --onto and --band name two ways to choose the image the channel list is fitted onto; they
    // and -o each take a value.
    return {
        {QStringLiteral("onto"),
         QStringLiteral("Import onto this data file's image: its band, radio name, scan speed and dwell times stay."),
         QStringLiteral("FILE")},
        {QStringLiteral("band"),
         QStringLiteral("Import onto a new image of band N's defaults, N as the window program numbers the bands: ")
             + BandNumbers() + u'.',
         QStringLiteral("N")},
        {{QStringLiteral("o"), QStringLiteral("output")},
         QStringLiteral("The data file to write; it may be the file of --onto."),
         QStringLiteral("FILE")},
    };
}

} // namespace

// A new command is one more entry here and its function in Commands.h.
const QList<CliCommand> &CommandTable()
{
    // Each entry lists CliCommand's fields in their declared order: name, arguments, summary,
    // options, run. read gets its -o option first and then the port options, joined by list
    // concatenation. diff names two arguments, A and B, so RunCommand wants exactly two files for
    // it, one for info, dump, write, verify and export-csv, one CSV for import-csv, and none for
    // read, ports and history. An empty option list makes the synopsis leave out "[options]". The
    // summaries are the help texts wrapped under each synopsis in the general help.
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
        {QStringLiteral("export-csv"), {DataFile},
         QStringLiteral("Writes channels 1 to the channel count as a CSV channel list for spreadsheets and other "
                        "radio programming tools, to standard output or to the file of -o; a failed write leaves "
                        "that file as it was."),
         {{{QStringLiteral("o"), QStringLiteral("output")},
           QStringLiteral("The channel list to write, instead of standard output."),
           QStringLiteral("CSV")}},
         RunExportCsv},
        {QStringLiteral("import-csv"), {{QStringLiteral("CSV"), QStringLiteral("a CSV channel list")}},
         QStringLiteral("Fits a CSV channel list onto the image of --onto FILE or onto band N's defaults (--band N) "
                        "as the window program's Import Channels does, and writes the result to the data file of "
                        "-o. The report goes to standard error, one line a channel. Status 2, and no file written, "
                        "when nothing can be imported."),
         ImportCsvOptions(), RunImportCsv},
        {QStringLiteral("ports"), {},
         QStringLiteral("Lists the serial ports found, and which device each of the port numbers 1 to 8 stands for."),
         {}, RunPorts},
        {QStringLiteral("history"), {},
         QStringLiteral("Lists the radio history, newest first, one entry a line: its number, time, what it is "
                        "(read from a radio, sent to one, a radio's old setup before sending), band, radio name and "
                        "path. Entries are data files: give their paths to info, diff or write."),
         {{QStringLiteral("keep-days"),
           QStringLiteral("Keep entries for N days (0: for good) from now on; older ones are removed when the next "
                          "entry is kept."),
           QStringLiteral("N")}},
         RunHistory},
    };
    // A reference to the one static table; callers get no copy of their own.
    return table;
}
