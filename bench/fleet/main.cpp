// Programs ten radios hands-free through the simulated cradle at 9600 baud,
// each one's old setup read and kept, the image written and read back, and
// prints for each radio the wall time from its arrival in the cradle to its
// result against the wire time of its three exchanges, the time until it was
// asked, and the processor time of the whole run and of its waits. Aims: at
// most 1.5 s a radio beyond the wire time, the asking included, and processor
// time under 3 % of the wall time. For comparison the same radios are
// programmed as the command-line program does with Enter between them, the
// Enter pressed at once, with and without each radio's old setup read first.

#include "DefaultImage.h"
#include "FleetOptions.h"
#include "FleetRun.h"
#include "QSerialPortLink.h"
#include "RequestTimingLink.h"
#include "ScheduleClock.h"
#include "SimulatedRadio.h"
#include "TestSettings.h"
#include "TimingObserver.h"
#include "modPublics.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Radios = 10;
constexpr int Baud = 9600;
// Room for the asking (about a second), a read, a write and a read-back,
// and for the run to see the radio gone before the next one comes.
constexpr int PresentMs = 3000;
constexpr int AbsentMs = 1000;
constexpr double BitsPerByte = 10.0;
// Request, acknowledgement, 8 blocks of 16 each acknowledged, 2-byte reply.
constexpr int SendWireBytes = 1 + 1 + 128 + 8 + 2;
// Request, acknowledgement, 128 bytes.
constexpr int ReceiveWireBytes = 1 + 1 + 128;
constexpr double OverheadAimMs = 1500.0;
constexpr double CpuAimPercent = 3.0;
// A run that missed a radio would wait for ever once the cradle stays empty.
constexpr int DeadlineMarginMs = 5000;

double WireMs(int bytes)
{
    return bytes * BitsPerByte * 1000.0 / Baud;
}

// When radio `radio` arrives in the cradle, on the cradle's schedule.
double ArrivalMs(int radio)
{
    return (radio - 1) * (AbsentMs + PresentMs) + AbsentMs;
}

double Percent(double part, double whole)
{
    return whole > 0 ? 100.0 * part / whole : 0.0;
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

struct RunFigures
{
    std::vector<RadioTiming> radios;
    Moment start;
    Moment end;
    QString trouble; // why the run ended early or a setup was not kept
};

// One fleet run of the default image on the link, ended after the last
// radio or at the deadline.
RunFigures Program(SerialLink &link, const ScheduleClock &clock, const FleetOptions &options, int deadlineMs)
{
    RequestTimingLink timing(link, clock);
    TimingObserver observer(clock, timing, Radios);
    FleetRun run(timing, QStringLiteral("1"), observer);
    observer.setRun(run);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &deadline, [&run] { run.stop(); });
    deadline.start(deadlineMs);
    modPublics image;
    BuildDefaultImage(image, 1);

    RunFigures figures;
    figures.start = clock.now();
    run.run(image.RadioImage, image.Band, options);
    figures.end = clock.now();
    figures.radios = observer.radios();
    figures.trouble = run.endReason().isEmpty() ? run.historyError() : run.endReason();
    return figures;
}

// Prints the spread of a column under a table whose columns are `width`
// wide, leaving `skipped` columns empty first.
void PrintSpreads(const std::vector<std::vector<double>> &columns, int skipped, int width)
{
    const char *names[] = {"best", "median", "worst"};
    for (int row = 0; row < 3; ++row) {
        std::printf("  %-7s%*s", names[row], skipped * width, "");
        for (const std::vector<double> &column : columns) {
            const Spread spread = SpreadOf(column);
            std::printf("%*.1f", width, row == 0 ? spread.best : row == 1 ? spread.median : spread.worst);
        }
        std::printf("\n");
    }
}

bool AllVerified(const RunFigures &run)
{
    if (!run.trouble.isEmpty())
        std::printf("  The run reported: %s\n", qPrintable(run.trouble));
    if (int(run.radios.size()) != Radios) {
        std::printf("  Only %d of %d radios were programmed.\n", int(run.radios.size()), Radios);
        return false;
    }
    return std::all_of(run.radios.begin(), run.radios.end(), [](const RadioTiming &radio) { return radio.verified; });
}

// `wall` says what the run's wall time compares with.
void PrintWholeRun(const RunFigures &run, const QString &wall)
{
    const double wallMs = run.end.ms - run.start.ms;
    const double cpuMs = run.end.cpuMs - run.start.cpuMs;
    std::printf("  Whole run: wall %.2f s (%s); CPU %.3f s, %.2f %% of wall.\n", wallMs / 1e3, qPrintable(wall),
                cpuMs / 1e3, Percent(cpuMs, wallMs));
}

bool ReportHandsFree(const RunFigures &run)
{
    const double wireMs = 2 * WireMs(ReceiveWireBytes) + WireMs(SendWireBytes);
    std::printf("Hands-free through the cradle, verify and keep-old-setup on (times in ms):\n"
                "  arrives: on the cradle's schedule; asked: from arrival to the Receive request its\n"
                "  old setup answered (at most about 1000 by design); programmed: from that request to\n"
                "  the result; wall: arrival to result; wire: its three exchanges on the line;\n"
                "  overhead: wall - wire, the asking included.\n\n");
    const int width = 12;
    std::printf("  %-7s%*s%*s%*s%*s%*s%*s  %s\n", "radio", width, "arrives", width, "wire", width, "asked", width,
                "programmed", width, "wall", width, "overhead", "result");
    std::vector<double> asked;
    std::vector<double> programmed;
    std::vector<double> wall;
    std::vector<double> overhead;
    bool inWindow = true;
    for (const RadioTiming &radio : run.radios) {
        const double arrivalMs = ArrivalMs(radio.number);
        const double askedMs = radio.asked ? radio.asked->ms : radio.started.ms;
        asked.push_back(askedMs - arrivalMs);
        programmed.push_back(radio.done.ms - askedMs);
        wall.push_back(radio.done.ms - arrivalMs);
        overhead.push_back(wall.back() - wireMs);
        std::printf("  %-7d%*.1f%*.1f%*.1f%*.1f%*.1f%*.1f  %s\n", radio.number, width, arrivalMs, width, wireMs,
                    width, asked.back(), width, programmed.back(), width, wall.back(), width, overhead.back(),
                    qPrintable(radio.result));
        // Asked before it came or after it left: the run is a radio behind
        // or ahead of the cradle, and the figures mean nothing.
        if (asked.back() < -1.0 || asked.back() > PresentMs)
            inWindow = false;
    }
    if (!run.radios.empty())
        PrintSpreads({asked, programmed, wall, overhead}, 2, width);
    if (!inWindow)
        std::printf("  A radio was asked outside its time in the cradle: the radios are out of step.\n");
    const bool verified = AllVerified(run);

    std::printf("\n");
    PrintWholeRun(run, QStringLiteral("the last radio arrives at %1 s").arg(ArrivalMs(Radios) / 1e3, 0, 'f', 2));
    // Waiting: before the first radio, and from each result to the request
    // the next radio's old setup answered (the removal's askings included).
    double waitWallMs = 0;
    double waitCpuMs = 0;
    Moment from = run.start;
    for (const RadioTiming &radio : run.radios) {
        const Moment to = radio.asked.value_or(radio.started);
        waitWallMs += to.ms - from.ms;
        waitCpuMs += to.cpuMs - from.cpuMs;
        from = radio.done;
    }
    std::printf("  While waiting for a radio (before the first, and from each result to the next radio's\n"
                "  old-setup read): wall %.2f s, CPU %.3f s, %.2f %% of wall.\n",
                waitWallMs / 1e3, waitCpuMs / 1e3, Percent(waitCpuMs, waitWallMs));
    if (!overhead.empty()) {
        const double worstOverhead = SpreadOf(overhead).worst;
        const double cpuPercent = Percent(run.end.cpuMs - run.start.cpuMs, run.end.ms - run.start.ms);
        std::printf("  Aims: overhead at most %.0f ms a radio: %s (worst %.1f ms); CPU under %.0f %% of wall: %s.\n",
                    OverheadAimMs, worstOverhead <= OverheadAimMs ? "met" : "NOT MET", worstOverhead,
                    CpuAimPercent, cpuPercent < CpuAimPercent ? "met" : "NOT MET");
    }
    return verified && inWindow;
}

bool ReportOnEnter(const char *command, const RunFigures &run, double wireMs)
{
    std::printf("\nAs `%s` does it, Enter pressed at once (times in ms):\n"
                "  wall: from the radio's start to its result; wire: its exchanges on the line.\n\n",
                command);
    const int width = 12;
    std::printf("  %-7s%*s%*s%*s  %s\n", "radio", width, "wire", width, "wall", width, "overhead", "result");
    std::vector<double> wall;
    std::vector<double> overhead;
    for (const RadioTiming &radio : run.radios) {
        wall.push_back(radio.done.ms - radio.started.ms);
        overhead.push_back(wall.back() - wireMs);
        std::printf("  %-7d%*.1f%*.1f%*.1f  %s\n", radio.number, width, wireMs, width, wall.back(), width,
                    overhead.back(), qPrintable(radio.result));
    }
    if (!run.radios.empty())
        PrintSpreads({wall, overhead}, 1, width);
    const bool verified = AllVerified(run);
    PrintWholeRun(run, QStringLiteral("%1 s on the line").arg(wireMs * int(run.radios.size()) / 1e3, 0, 'f', 2));
    return verified;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    UseTemporarySettings();
    // The old setups go into a history of this run's own.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());

    std::printf("%d radios at %d baud, 10 bits a byte, the default image written and verified.\n"
                "Wire time: read %d bytes %.1f ms, write %d bytes %.1f ms.\n"
                "Aims: at most %.0f ms a radio beyond the wire time, the asking included; CPU under %.0f %% of wall.\n"
                "The simulated radio runs in a process of its own; its CPU time is not counted.\n\n",
                Radios, Baud, ReceiveWireBytes, WireMs(ReceiveWireBytes), SendWireBytes, WireMs(SendWireBytes),
                OverheadAimMs, CpuAimPercent);

    bool succeeded = true;
    {
        SimulatedRadio cradle({"--cradle", QString::number(Radios), "--present", QString::number(PresentMs),
                               "--absent", QString::number(AbsentMs), "--baud", QString::number(Baud)},
                              false);
        if (cradle.device().isEmpty()) {
            std::printf("the simulated cradle did not start: %s\n", qPrintable(cradle.errorText()));
            return 1;
        }
        const ScheduleClock clock(cradle);
        QSerialPortLink port(cradle.device());
        std::printf("Cradle: each radio stays %d ms after %d ms of an empty cradle; the times count from\n"
                    "the device being named, just after the schedule's start, so they run a little short.\n\n",
                    PresentMs, AbsentMs);
        const RunFigures run =
            Program(port, clock, FleetOptions{}, Radios * (AbsentMs + PresentMs) + DeadlineMarginMs);
        succeeded = ReportHandsFree(run);
    }

    SimulatedRadio radio({"--baud", QString::number(Baud)}, false);
    if (radio.device().isEmpty()) {
        std::printf("the simulated radio did not start: %s\n", qPrintable(radio.errorText()));
        return 1;
    }
    const ScheduleClock clock(radio);
    QSerialPortLink port(radio.device());
    std::printf("\nFor comparison, radio by radio against one simulated radio that stays on the line.\n");
    struct OnEnter
    {
        const char *command;
        bool keepOldSetup;
        double wireMs;
    };
    const OnEnter runs[] = {
        {"klv480-cli write --yes --verify --repeat", false, WireMs(SendWireBytes) + WireMs(ReceiveWireBytes)},
        {"klv480-cli write --yes --verify --repeat --backup", true,
         WireMs(SendWireBytes) + 2 * WireMs(ReceiveWireBytes)},
    };
    for (const OnEnter &onEnter : runs) {
        FleetOptions options;
        options.handsFree = false;
        options.keepOldSetup = onEnter.keepOldSetup;
        const RunFigures run = Program(port, clock, options, Radios * 2000 + DeadlineMarginMs);
        succeeded = ReportOnEnter(onEnter.command, run, onEnter.wireMs) && succeeded;
    }
    return succeeded ? 0 : 1;
}
