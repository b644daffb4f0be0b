/*
 * Runs the command-line program against unusual output targets and checks what it does with each.
 * It must write into character devices and into FIFOs that have a reader. Before touching
 * anything, it must refuse FIFOs without a reader, folders, sockets, block devices, empty names
 * and outputs that name one of its inputs. Each test makes its target with Make and records KindAt
 * before the run, then compares it afterwards, so a command that replaced the node with a regular
 * file fails. The run helper fills "{out}", "{radio}" and "@" into argument lists from Writers or
 * the row data. Other tests drop privileges through setpriv, share one log between two runs at
 * once, and point standard output at a closed pipe or /dev/full.
 */
#include "CliProcess.h"
#include "ExitStatus.h"
#include "SimulatedRadio.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The commands that write a file, "{out}" standing for the file, "@" for the
// test's folder and "{radio}" for the simulated radio's device.
struct Writer
{
    // Label put in front of each data row's tag, giving tags such as "read -o: folder".
    const char *name;
    // Argument list with its placeholders still in; run or the test replaces them for each row.
    QStringList arguments;
    // The option that takes the output, quoted in the " wants a file." message that the empty-name
    // row expects.
    QString option;
};

// Built once on first call as a function-local static, so both data functions that loop over it
// get the same writers in the same order.
const QList<Writer> &Writers()
{
    static const QList<Writer> writers{
        {"read -o", {"read", "-o", "{out}", "--device", "{radio}"}, "-o"},
        {"export-csv -o", {"export-csv", "@/plan.K48", "-o", "{out}"}, "-o"},
        {"import-csv -o", {"import-csv", "@/plan.csv", "--band", "1", "-o", "{out}"}, "-o"},
        {"write --log", {"write", "--yes", "--log", "{out}", "@/plan.K48", "--device", "{radio}"}, "--log"},
    };
    return writers;
}

// One-channel list with CRLF line ends; init writes it as plan.csv, and
// outputThatIsAnInputIsRefused compares it afterwards to show that the input survived.
const QByteArray PlanCsv("Location,Frequency\r\n1,151.25\r\n");

// What is at the path itself, for messages that say what changed.
QString KindAt(const QString &path)
{
    struct stat status = {};
    // lstat rather than stat, so the path itself is described: a symbolic link falls through to
    // "something else", and a path that cannot be examined, such as a missing one, gives
    // "nothing".
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("nothing");
    switch (status.st_mode & S_IFMT) {
    case S_IFREG:
        return QStringLiteral("regular file");
    case S_IFDIR:
        return QStringLiteral("folder");
    case S_IFCHR:
        // The major and minor numbers are part of the text, so a swap for another device of the
        // same type still shows as a change; the null node from Make, made with makedev(1, 3),
        // reads "character device 1,3".
        return QStringLiteral("character device %1,%2").arg(major(status.st_rdev)).arg(minor(status.st_rdev));
    case S_IFBLK:
        return QStringLiteral("block device");
    case S_IFIFO:
        return QStringLiteral("FIFO");
    case S_IFSOCK:
        return QStringLiteral("socket");
    default:
        return QStringLiteral("something else");
    }
}

// Makes what the kind names at the path, open to everyone: "null" and "full"
// as /dev/null and /dev/full are, "fifo", "folder", "socket", "block".
bool Make(const QString &kind, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    bool made = false;
    // The null and full nodes differ only in the minor number passed to makedev, 3 or 7; mknod of
    // a device node fails without privileges, and callers then skip the row.
    if (kind == u"null" || kind == u"full")
        made = ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, kind == u"null" ? 3 : 7)) == 0;
    else if (kind == u"block") // a loop device's number; it is never opened
        made = ::mknod(name.constData(), S_IFBLK | 0600, makedev(7, 0)) == 0;
    else if (kind == u"fifo")
        made = ::mkfifo(name.constData(), 0666) == 0;
    else if (kind == u"folder")
        made = QDir().mkdir(path);
    else if (kind == u"socket")
        made = BindSocket(path);
    // Creation modes are reduced by the umask, so every kind but the block device is widened to
    // 0777 for ordinaryUser's other user; the block node keeps 0600. Any failed step gives false,
    // which callers treat as missing root.
    return made && (kind == u"block" || ::chmod(name.constData(), 0777) == 0);
}

// The reading end of a FIFO, held open by the test as a reader that is
// running, without waiting for a writer.
class FifoReader
{
public:
    // O_NONBLOCK lets this open return at once although no writer exists yet; once it is open, the
    // program under test finds a reader on the FIFO. A failed open leaves m_fd negative.
    explicit FifoReader(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
    }
    // Only a valid descriptor is closed, so a failed open costs nothing here.
    ~FifoReader()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Copying is deleted so that the descriptor has one owner and is closed exactly once.
    FifoReader(const FifoReader &) = delete;
    FifoReader &operator=(const FifoReader &) = delete;

    // What the writers have left in the FIFO.
    QByteArray take()
    {
        QByteArray bytes;
        char buffer[4096];
        ssize_t got = 0;
        // The loop ends when read gives 0 or -1. With the descriptor non-blocking, an empty FIFO
        // whose writer is gone gives 0, and one still held by a writer gives -1, so take returns
        // what is buffered now without waiting.
        while ((got = ::read(m_fd, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, got);
        return bytes;
    }

private:
    int m_fd;
};

// Prefix that makes setpriv start the program with real and effective user and group ids 65534 and
// no supplementary groups; "--" ends setpriv's own options. ordinaryUser passes it to run as the
// wrapper.
const QStringList AsNobody{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};

} // namespace

// Private inheritance from CliRoom supplies the per-test folder, path, configHome, fresh and the
// file helpers without making them part of the test object's interface.
class TestCliOutput : public QObject, private CliRoom
{
    Q_OBJECT

private slots:
    void init();

    void devicesAndFifosAreWrittenInto_data();
    void devicesAndFifosAreWrittenInto();
    void refusedBeforeAnything_data();
    void refusedBeforeAnything();
    void outputThatIsAnInputIsRefused_data();
    void outputThatIsAnInputIsRefused();
    void ordinaryUser_data();
    void ordinaryUser();

    void runsAtOnceKeepEveryLogLine();
    void closedPipeLosesNoFile_data();
    void closedPipeLosesNoFile();
    void lostStandardOutputIsAnError_data();
    void lostStandardOutputIsAnError();

private:
    // Runs the arguments with "@", "{out}" and, when named, a simulated
    // radio's device put in.
    CliResult run(QStringList arguments, const QString &out, SimulatedRadio *radio,
                  const QStringList &wrapper = {}) const;
};

// Runs before each test function: after fresh, it writes the two inputs that the writer rows name,
// so every row starts from identical plan.K48 and plan.csv.
void TestCliOutput::init()
{
    fresh();
    QVERIFY(WriteBytes(path("plan.K48"), DataFileBytes(1)));
    QVERIFY(WriteBytes(path("plan.csv"), PlanCsv));
}

CliResult TestCliOutput::run(QStringList arguments, const QString &out, SimulatedRadio *radio,
                             const QStringList &wrapper) const
{
    // replaceInStrings works inside each argument, so "@/plan.K48" becomes the folder's path
    // followed by /plan.K48. Without a radio, "{radio}" stays in the arguments as written.
    arguments.replaceInStrings(QStringLiteral("{out}"), out);
    if (radio)
        arguments.replaceInStrings(QStringLiteral("{radio}"), radio->device());
    arguments.replaceInStrings(QStringLiteral("@"), folder());
    // The command gets an empty QByteArray as input and uses the test's own configuration home, so
    // settings never come from the user running the tests.
    return CliProcess(configHome()).run(arguments, QByteArray(), wrapper);
}

// Three rows per writer: the null device and a FIFO with a reader must give status 0, while the
// full device must end with WrongUse because the write fails for lack of space.
void TestCliOutput::devicesAndFifosAreWrittenInto_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");

    for (const Writer &writer : Writers()) {
        QTest::addRow("%s into a null device", writer.name) << writer.arguments << "null" << 0;
        QTest::addRow("%s into a FIFO", writer.name) << writer.arguments << "fifo" << 0;
        QTest::addRow("%s into a full device", writer.name) << writer.arguments << "full" << int(ExitStatus::WrongUse);
    }
}

void TestCliOutput::devicesAndFifosAreWrittenInto()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, kind);
    const QString target = path("target");
    // The device kinds need mknod privileges, so without them the row is skipped rather than
    // failed.
    if (!Make(kind, target))
        QSKIP("making a device node needs root");
    // Taken after creation, so the comparison after the run catches a command that unlinked the
    // node and left a regular file in its place.
    const QString made = KindAt(target);
    std::unique_ptr<FifoReader> reader;
    // The reader is opened before the run; without one, the command refuses the FIFO, as
    // refusedBeforeAnything expects.
    if (kind == u"fifo")
        reader = std::make_unique<FifoReader>(target);
    // Every writer row gets a radio even though only read and write talk to it; an empty device
    // name means the radio did not start.
    SimulatedRadio radio({});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));

    const CliResult result = run(arguments, target, &radio);

    QTEST(result.status, "status");
    QCOMPARE(KindAt(target), made);
    // The program's own wording follows the system's error text for ENOSPC, which the full device
    // gives on every write.
    if (kind == u"full")
        QVERIFY2(result.err.contains("could not be written.\nNo space left on device\n"), qPrintable(result.err));
    // Only FIFO rows go on to compare contents; a null device keeps nothing to compare.
    if (!reader)
        return;
    // The reader gets what the command puts in a regular file.
    const QByteArray arrived = reader->take();
    // The same arguments run again into a regular file give the reference bytes for what the FIFO
    // should have received.
    QCOMPARE(run(arguments, path("file"), &radio).status, 0);
    const QByteArray inFile = ReadBytes(path("file"));
    if (arguments.contains("--log")) { // a line each, whose times may differ
        // The FIFO saw a single run, so exactly one line arrived; its leading time is left
        // unchecked.
        QCOMPARE(arrived.count('\n'), 1);
        QVERIFY2(arrived.endsWith("  radio 1  plan.K48  written\n"), arrived.constData());
    } else {
        QCOMPARE(arrived, inFile);
    }
}

// Five refusal rows per writer. Each expects WrongUse and exactly one message line, with "@"
// standing for the folder.
void TestCliOutput::refusedBeforeAnything_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("kind"); // what is made at the target; "" none, and the name is empty
    QTest::addColumn<QString>("message");

    for (const Writer &writer : Writers()) {
        // Refused at once, rather than waiting for a reader for good.
        QTest::addRow("%s: FIFO without a reader", writer.name)
            << writer.arguments << "fifo" << "@/target is a FIFO that no program reads; start its reader first.";
        QTest::addRow("%s: folder", writer.name) << writer.arguments << "folder" << "@/target is a folder.";
        QTest::addRow("%s: socket", writer.name) << writer.arguments << "socket" << "@/target is a socket, not a file.";
        QTest::addRow("%s: block device", writer.name)
            << writer.arguments << "block" << "@/target is a block device (a disk), not a file.";
        // With an empty kind, the test passes an empty QString as the target, so "{out}" becomes
        // an empty argument.
        QTest::addRow("%s: empty name", writer.name) << writer.arguments << "" << writer.option + " wants a file.";
    }
}

void TestCliOutput::refusedBeforeAnything()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    // No node is made for the empty-name row; its target is the empty QString.
    const QString target = kind.isEmpty() ? QString() : path("target");
    if (!kind.isEmpty() && !Make(kind, target))
        QSKIP("making a device node needs root");
    // For the empty path, lstat fails and KindAt gives "nothing", which must still hold after the
    // run.
    const QString made = KindAt(target);
    SimulatedRadio radio({});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));

    const CliResult result = run(arguments, target, &radio);

    QCOMPARE(result.status, int(ExitStatus::WrongUse));
    // replace edits message in place before the comparison; standard error must hold that one line
    // and nothing more.
    QCOMPARE(result.err, message.replace(u'@', folder()) + u'\n');
    QCOMPARE(KindAt(target), made);
    // The radio's received bytes, read after stop, must be empty: the refusal came before anything
    // was sent.
    radio.stop();
    QCOMPARE(radio.received(), QByteArray());
}

void TestCliOutput::outputThatIsAnInputIsRefused_data()
{
    // "{out}" is made as the named link to the input, or spelled so.
    QTest::addColumn<QStringList>("arguments");
    // Output path with "@" and "{radio}" still in; the test replaces them itself, because links
    // must be made before the run.
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("link"); // "symbolic", "hard" or "" for another spelling
    QTest::addColumn<QString>("message");

    const QStringList exportCsv{"export-csv", "@/plan.K48", "-o", "{out}"};
    const QStringList importCsv{"import-csv", "@/plan.csv", "--band", "1", "-o", "{out}"};
    const QStringList log{"write", "--yes", "--log", "{out}", "@/plan.K48", "--device", "{radio}"};
    // Middle parts of the messages. A whole message is the option, the output as given, one of
    // these parts and the option again, plus " another file." added by the test, as in "-o
    // @/./plan.K48 names the data file @/plan.K48; give -o another file.".
    const QString dataFile = QStringLiteral(" names the data file @/plan.K48; give ");
    const QString list = QStringLiteral(" names the channel list @/plan.csv; give ");

    QTest::newRow("export-csv: the same name") << exportCsv << "@/plan.K48" << "" << "-o @/plan.K48" + dataFile + "-o";
    // The "./" and "sub/.." spellings must be caught as the same file, yet the message repeats the
    // output as it was spelled.
    QTest::newRow("export-csv: ./") << exportCsv << "@/./plan.K48" << "" << "-o @/./plan.K48" + dataFile + "-o";
    QTest::newRow("export-csv: sub/..") << exportCsv << "@/sub/../plan.K48" << ""
                                        << "-o @/sub/../plan.K48" + dataFile + "-o";
    // The link's name ends in .csv but points at plan.K48; the name's extension must not hide the
    // match.
    QTest::newRow("export-csv: symbolic link") << exportCsv << "@/plan-link.csv" << "symbolic"
                                               << "-o @/plan-link.csv" + dataFile + "-o";
    QTest::newRow("export-csv: hard link") << exportCsv << "@/plan-link.csv" << "hard"
                                           << "-o @/plan-link.csv" + dataFile + "-o";
    QTest::newRow("import-csv: the same name") << importCsv << "@/plan.csv" << "" << "-o @/plan.csv" + list + "-o";
    // Hard link named like a data file to plan.csv; only the file it shares, not its name, marks
    // it as the input.
    QTest::newRow("import-csv: hard link") << importCsv << "@/list.K48" << "hard" << "-o @/list.K48" + list + "-o";
    QTest::newRow("write --log: the same name") << log << "@/plan.K48" << "" << "--log @/plan.K48" + dataFile + "--log";
    QTest::newRow("write --log: symbolic link") << log << "@/shop.log" << "symbolic"
                                                << "--log @/shop.log" + dataFile + "--log";
    // Writing into the radio's own line would send the file's bytes to it.
    QTest::newRow("write --log: the radio's port")
        << log << "{radio}" << "" << "--log {radio} names the radio's port {radio}; give --log";
    // The read row must also refuse to write its image to the device it reads from.
    QTest::newRow("read -o: the radio's port")
        << QStringList{"read", "-o", "{out}", "--device", "{radio}"} << "{radio}" << ""
        << "-o {radio} names the radio's port {radio}; give -o";
}

void TestCliOutput::outputThatIsAnInputIsRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(QString, link);
    QFETCH(QString, message);
    SimulatedRadio radio({});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    // "sub" must exist for "@/sub/../plan.K48" to resolve; it is made for every row.
    QVERIFY(QDir(folder()).mkdir("sub"));
    // Pointers to both strings let one loop apply the same substitutions to the output and to the
    // expected message.
    for (QString *text : {&out, &message}) {
        text->replace(QStringLiteral("{radio}"), radio.device());
        text->replace(u'@', folder());
    }
    // import-csv reads plan.csv, and every other command here reads plan.K48, so links point at
    // the input of the command under test.
    const QString input = arguments.contains(QStringLiteral("import-csv")) ? path("plan.csv") : path("plan.K48");
    // Rows with an empty link make nothing; their output is only another spelling of the input.
    if (link == u"symbolic")
        QVERIFY(QFile::link(input, out));
    else if (link == u"hard")
        QCOMPARE(::link(QFile::encodeName(input).constData(), QFile::encodeName(out).constData()), 0);

    // out already holds the folder, so run's "@" replacement touches only the arguments' own "@".
    const CliResult result = run(arguments, out, &radio);

    QCOMPARE(result.status, int(ExitStatus::WrongUse));
    QCOMPARE(result.err, message + QStringLiteral(" another file.\n"));
    // Both inputs must be byte for byte as init wrote them, so neither was truncated or
    // overwritten.
    QCOMPARE(ReadBytes(path("plan.K48")), DataFileBytes(1));
    QCOMPARE(ReadBytes(path("plan.csv")), PlanCsv);
    radio.stop();
    QCOMPARE(radio.received(), QByteArray());
}

// Runs happen under AsNobody in a folder that only root may write in, separating targets that need
// a new file beside them from those written in place.
void TestCliOutput::ordinaryUser_data()
{
    // "{out}" in a folder the user may not write in, which a file needs
    // beside a data file or channel list to replace it, and a device or
    // FIFO does not.
    QTest::addColumn<QStringList>("arguments");
    // The first word of kind is what Make creates; "" creates nothing.
    QTest::addColumn<QString>("kind"); // "fifo reader": with its reader running; "file": a file open to all
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("arrives"); // at the end of the target

    const QStringList exportCsv{"export-csv", "@/plan.K48", "-o", "{out}"};
    // A null device made open to all is written in place, so no folder write is needed.
    QTest::newRow("into a null device") << exportCsv << "null" << 0 << "";
    QTest::newRow("into a FIFO") << exportCsv << "fifo reader" << 0
                                 << "\r\n16,,160.610000,,0.000000,,88.5,88.5,023,NN,FM,5.00,,\r\n";
    // Without a reader, the FIFO is refused as for root, and nothing arrives.
    QTest::newRow("into a FIFO without a reader") << exportCsv << "fifo" << int(ExitStatus::WrongUse) << "";
    // Nothing at the target: the file would have to be created in the folder, which the other user
    // cannot write, so WrongUse and a message naming the folder.
    QTest::newRow("a new file") << exportCsv << "" << int(ExitStatus::WrongUse) << "";
    // No cable, but the radio's line goes to the log all the same.
    QTest::newRow("a shared log") << QStringList{"write", "--yes", "--log", "{out}", "@/plan.K48", "--device",
                                                 "@/no-cable"}
                                  << "file" << int(ExitStatus::PortNotOpened)
                                  << "  radio 1  plan.K48  failed: Error Opening Com Port\n";
}

void TestCliOutput::ordinaryUser()
{
#ifdef KLV480_SANITIZED
    QSKIP("a sanitized program does not start as another user here");
#endif
    QFETCH(QStringList, arguments);
    QFETCH(QString, kind);
    QFETCH(QString, arrives);
    // Readable by all, written by root alone.
    QVERIFY(QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                | QFile::ReadOther | QFile::ExeOther));
    const QString target = path("target");
    // section keeps the first space-separated word, so "fifo reader" makes a "fifo" and "file"
    // stays "file".
    const QString made = kind.section(u' ', 0, 0);
    // The file starts with "earlier line" so the run must append rather than replace it.
    if (made == u"file")
        QVERIFY(WriteBytes(target, "earlier line\n") && ::chmod(QFile::encodeName(target).constData(), 0666) == 0);
    else if (!made.isEmpty() && !Make(made, target))
        QSKIP("making a device node needs root");
    const QString before = KindAt(target);
    std::unique_ptr<FifoReader> reader;
    if (kind == u"fifo reader")
        reader = std::make_unique<FifoReader>(target);

    // No radio is started, and the wrapper runs the program as the other user.
    const CliResult result = run(arguments, target, nullptr, AsNobody);

    QTEST(result.status, "status");
    // The target's kind must not change, so nothing was replaced even when the run failed.
    QCOMPARE(KindAt(target), before);
    if (!arrives.isEmpty()) {
        // Only the end is compared: the log keeps "earlier line" and a time before the radio's
        // line, and the FIFO's exported list starts before the expected row.
        const QByteArray written = reader ? reader->take() : ReadBytes(target);
        QVERIFY2(written.endsWith(arrives.toUtf8()), written.constData());
    }
    // The "a new file" row is the only one with nothing at the target, and its message must name
    // the folder that blocked it.
    if (made.isEmpty())
        QVERIFY2(result.err.contains(QStringLiteral("The folder %1 cannot be written.").arg(folder())),
                 qPrintable(result.err));
}

void TestCliOutput::runsAtOnceKeepEveryLogLine()
{
    // Two workbenches log to one file, each going through 50 radios as fast
    // as radios that refuse every write let it: every line is kept, whole.
    constexpr int Radios = 50;
    // Forty-nine Enters and then q: the repeat loop writes radio 1, is told to go on 49 times, and
    // stops after the 50th radio.
    const QByteArray answers = QByteArray("\n").repeated(Radios - 1) + "q\n";
    SimulatedRadio firstRadio({"--ack", "15"}, false);
    SimulatedRadio secondRadio({"--ack", "15"}, false);
    QProcess first;
    QProcess second;
    // Both benches are started before either is waited on, so their log writes overlap in time.
    for (auto [bench, radio] : {std::pair{&first, &firstRadio}, std::pair{&second, &secondRadio}}) {
        QVERIFY2(!radio->device().isEmpty(), qPrintable(radio->errorText()));
        CliProcess(configHome())
            .start(*bench, {"write", "--yes", "--repeat", "--log", path("shop.log"), path("plan.K48"), "--device",
                            radio->device()});
        bench->write(answers);
        // Closing standard input after the answers means the prompts never wait on the test.
        bench->closeWriteChannel();
    }
    for (QProcess *bench : {&first, &second}) {
        QVERIFY(bench->waitForFinished(60000));
        // Every radio refuses, so each run ends with RadioFault rather than 0.
        QCOMPARE(bench->exitCode(), int(ExitStatus::RadioFault));
    }

    const QStringList lines = QString::fromUtf8(ReadBytes(path("shop.log"))).split(u'\n');
    // The log must end with a newline, which split turns into an empty last element.
    QCOMPARE(lines.last(), QString());
    const QRegularExpression radio(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d  radio (\\d+)  "
                                                  "plan\\.K48  failed: Received: 21$"));
    QList<int> numbers;
    int summaries = 0;
    // The final empty element is skipped; each other line must be a summary or a radio's failed
    // line.
    for (const QString &line : lines.mid(0, lines.size() - 1)) {
        // With Radios at 50, the expected summary reads "50 radios: 0 written, 50 failed".
        if (line == QStringLiteral("%1 radios: 0 written, %1 failed").arg(Radios)) {
            ++summaries;
            continue;
        }
        const QRegularExpressionMatch match = radio.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        numbers << match.captured(1).toInt();
    }
    QCOMPARE(summaries, 2);
    // Lines from the two benches interleave, so numbers are sorted before comparison; expected
    // then reads 1, 1, 2, 2 up to 50, 50, which is 100 radio lines with none lost or merged.
    std::sort(numbers.begin(), numbers.end());
    QList<int> expected;
    for (int number = 1; number <= Radios; ++number)
        expected << number << number;
    QCOMPARE(numbers, expected);
}

void TestCliOutput::closedPipeLosesNoFile_data()
{
    // As "| true" or "| head -1" leave it: standard output and error a pipe
    // whose reader has gone.
    QTest::addColumn<QStringList>("arguments");
    // Written to the program's standard input after it starts.
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    // Empty means the out file must be a whole data file, checked as 128 bytes.
    QTest::addColumn<QString>("written"); // the end of the log; empty: a whole data file

    // Only messages are lost.
    QTest::newRow("read -o") << QStringList{"read", "-o", "{out}", "--device", "{radio}"} << QByteArray() << 0
                             << QString();
    QTest::newRow("import-csv -o") << QStringList{"import-csv", "@/plan.csv", "--band", "1", "-o", "{out}"}
                                   << QByteArray() << 0 << QString();
    // The fleet's lines on standard output are lost: no success.
    QTest::newRow("write --repeat --log")
        << QStringList{"write", "--yes", "--repeat", "--log", "{out}", "@/plan.K48", "--device", "{radio}"}
        << QByteArray("q\n") << int(ExitStatus::WrongUse) << QString("1 radio: 1 written, 0 failed\n");
}

void TestCliOutput::closedPipeLosesNoFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, written);
    SimulatedRadio radio({});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    // Placeholders are replaced here rather than through run, because the test needs its own
    // QProcess with a child modifier.
    arguments.replaceInStrings(QStringLiteral("{out}"), path("out"));
    arguments.replaceInStrings(QStringLiteral("{radio}"), radio.device());
    arguments.replaceInStrings(QStringLiteral("@"), folder());
    int ends[2] = {-1, -1};
    // The read end is closed at once, so any write to the other end finds no reader.
    QCOMPARE(::pipe(ends), 0);
    ::close(ends[0]);
    const int pipeEnd = ends[1];

    QProcess process;
    // A shell starts a pipeline's programs with SIGPIPE as it comes.
    process.setChildProcessModifier([pipeEnd] {
        ::signal(SIGPIPE, SIG_DFL);
        ::dup2(pipeEnd, STDOUT_FILENO);
        ::dup2(pipeEnd, STDERR_FILENO);
    });
    // After start, the parent closes its copy of the write end, leaving the child as the only
    // holder of that pipe.
    CliProcess(configHome()).start(process, arguments);
    ::close(pipeEnd);
    process.write(input);
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(30000));

    // NormalExit shows the program survived the broken pipe instead of being killed by SIGPIPE.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QTEST(process.exitCode(), "status");
    const QByteArray file = ReadBytes(path("out"));
    // The written file must be complete even though every message was lost.
    if (written.isEmpty())
        QCOMPARE(file.size(), 128);
    else
        QVERIFY2(file.endsWith(written.toUtf8()), file.constData());
}

void TestCliOutput::lostStandardOutputIsAnError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // Expected for every command here except export-csv, which has a message of its own.
    const QString lost = QStringLiteral("Standard output could not be written: No space left on device\n");
    QTest::newRow("info") << QStringList{"info", "@/plan.K48"} << lost;
    QTest::newRow("dump") << QStringList{"dump", "@/plan.K48"} << lost;
    QTest::newRow("ports") << QStringList{"ports"} << lost;
    // Differences nobody saw are not a result.
    QTest::newRow("diff") << QStringList{"diff", "@/plan.K48", "@/other.K48"} << lost;
    QTest::newRow("--help") << QStringList{"--help"} << lost;
    QTest::newRow("export-csv") << QStringList{"export-csv", "@/plan.K48"}
                                << "The channel list could not be written to standard output.\n";
}

void TestCliOutput::lostStandardOutputIsAnError()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // other.K48 holds DataFileBytes(3), so the diff row has differences to print.
    QVERIFY(WriteBytes(path("other.K48"), DataFileBytes(3)));
    arguments.replaceInStrings(QStringLiteral("@"), folder());
    QProcess process;
    // /dev/full makes every write to standard output fail with no space left, while standard error
    // stays readable by the test.
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    CliProcess(configHome()).start(process, arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), int(ExitStatus::WrongUse));
    // Standard error must hold exactly the one message and nothing else.
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()), message);
}

QTEST_GUILESS_MAIN(TestCliOutput)
#include "tst_clioutput.moc"
