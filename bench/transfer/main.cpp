// Runs Send and Receive against the simulated radio, which takes the wire
// time of 9600 baud in both directions, and prints for each the wall time,
// the wire-time limit of the same exchange, their ratio and the processor
// time this program spent. Aims: a ratio of at most 1.05, and processor time
// under 3 % of the wall time. The same exchanges without a progress window,
// as the command-line program runs them, show what the window costs.

#include "DefaultImage.h"
#include "RadioExchange.h"
#include "ReceiveExchange.h"
#include "ReceiveFromRadio.h"
#include "SendExchange.h"
#include "SendToRadio.h"
#include "SimulatedRadio.h"
#include "TestSettings.h"
#include "TitleBarIconCache.h"
#include "TransferOutcome.h"
#include "TransferSink.h"
#include "TransferFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int Runs = 20;
constexpr int Baud = 9600;
constexpr double BitsPerByte = 10.0;
// Request, acknowledgement, 8 blocks of 16 each acknowledged, 2-byte reply.
constexpr int SendWireBytes = 1 + 1 + 128 + 8 + 2;
// Request, acknowledgement, 128 bytes.
constexpr int ReceiveWireBytes = 1 + 1 + 128;

// Says yes to the cable question, shows no progress and keeps the last
// message, as the command-line program does without its terminal output.
class QuietSink : public TransferSink
{
public:
    void portOpenFailed(const QString &, QSerialPort::SerialPortError) override { last = QStringLiteral("no port"); }
    bool confirmCable(const QString &) override { return true; }
    void message(const TransferMessage &message) override { last = message.text; }
    void prepareProgress(const QString &) override {}
    void showProgress(const QString &) override {}
    void setProgress(int) override {}
    void closeProgress() override {}

    QString last;
};

// Runs a command once and gives the last message it showed.
using Command = std::function<QString()>;

struct Figures
{
    double wallMs;
    double cpuMs;
};

double ProcessCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct Spread
{
    double best;
    double median;
    double worst;
};

Spread SpreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back()};
}

void PrintRow(const char *what, const char *format, const Spread &spread)
{
    std::printf("  %-16s", what);
    for (double value : {spread.best, spread.median, spread.worst})
        std::printf(format, value);
    std::printf("\n");
}

// Runs the command and measures it; false, with what it said, when it did
// not succeed.
bool Measure(const Command &command, const QString &success, Figures &figures, QString &said)
{
    QElapsedTimer wall;
    const double cpuBefore = ProcessCpuMs();
    wall.start();
    said = command();
    figures = {wall.nsecsElapsed() / 1e6, ProcessCpuMs() - cpuBefore};
    return said == success;
}

bool Report(const char *name, const Command &command, const QString &success, int wireBytes)
{
    Figures warmUp{};
    QString said;
    if (!Measure(command, success, warmUp, said)) {
        std::printf("%s failed: %s\n", name, qPrintable(said));
        return false;
    }
    std::vector<double> wall;
    std::vector<double> cpu;
    std::vector<double> cpuShare;
    for (int run = 0; run < Runs; ++run) {
        Figures figures{};
        if (!Measure(command, success, figures, said)) {
            std::printf("%s failed: %s\n", name, qPrintable(said));
            return false;
        }
        wall.push_back(figures.wallMs);
        cpu.push_back(figures.cpuMs);
        cpuShare.push_back(100.0 * figures.cpuMs / figures.wallMs);
    }
    const double limitMs = wireBytes * BitsPerByte * 1000.0 / Baud;
    std::vector<double> ratio;
    for (double ms : wall)
        ratio.push_back(ms / limitMs);
    std::printf("%s: %d bytes on the line, wire-time limit %.1f ms\n", name, wireBytes, limitMs);
    std::printf("  %-16s%10s%10s%10s\n", "", "best", "median", "worst");
    PrintRow("wall ms", "%10.1f", SpreadOf(wall));
    PrintRow("wall / wire", "%10.3f", SpreadOf(ratio));
    PrintRow("CPU ms", "%10.2f", SpreadOf(cpu));
    PrintRow("CPU % of wall", "%10.1f", SpreadOf(cpuShare));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    UseTemporarySettings();
    UseTitleBarIconCache(); // as the program does at start-up

    QTemporaryDir folder;
    const QString memoryFile = folder.filePath(QStringLiteral("radio.K48"));
    TransferFixture fixture;
    BuildDefaultImage(fixture.shell.pub, 2);
    {
        QFile file(memoryFile);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char *>(fixture.shell.pub.RadioImage.data()), 128) != 128) {
            std::printf("cannot write %s\n", qPrintable(memoryFile));
            return 1;
        }
    }

    SimulatedRadio radio({"--baud", QString::number(Baud), "--load", memoryFile}, false);
    if (radio.device().isEmpty()) {
        std::printf("the simulated radio did not start: %s\n", qPrintable(radio.errorText()));
        return 1;
    }
    fixture.usePortDevice(radio.device());

    std::printf("Send and Receive against the simulated radio at %d baud, 10 bits a byte; %d runs each after\n"
                "one warm-up. Aims: wall / wire at most 1.05, CPU under 3 %% of wall time.\n\n",
                Baud, Runs);
    auto inWindow = [&](void (*command)(TransferContext &)) -> Command {
        return [&fixture, command] {
            fixture.shell.dialogs.clear();
            command(fixture.transfer);
            const QStringList shown = fixture.shell.dialogs.messageTexts();
            return shown.isEmpty() ? QString() : shown.back();
        };
    };
    auto withoutWindow = [&](TransferOutcome (*exchange)(RadioExchange &)) -> Command {
        return [&fixture, exchange] {
            QuietSink sink;
            RadioExchange radio{fixture.shell.pub, fixture.link, fixture.Timer1, sink};
            exchange(radio);
            return sink.last;
        };
    };
    const QString sent = QStringLiteral("Send Data Successful");
    const QString received = QStringLiteral("Receive Data Successful");
    bool succeeded = Report("Send", inWindow(SendToRadio), sent, SendWireBytes);
    succeeded = Report("Receive", inWindow(ReceiveFromRadio), received, ReceiveWireBytes) && succeeded;
    std::printf("\nWithout a progress window:\n");
    succeeded = Report("Send", withoutWindow(SendExchange), sent, SendWireBytes) && succeeded;
    succeeded = Report("Receive", withoutWindow(ReceiveExchange), received, ReceiveWireBytes) && succeeded;
    return succeeded ? 0 : 1;
}
