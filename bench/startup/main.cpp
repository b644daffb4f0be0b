// The start-up benchmark. Without arguments it starts itself several times as
// the program (with "--run") in a fresh process, each with settings and a
// runtime folder of its own, and prints the median and worst figures.
#include "MonotonicClock.h"
#include "RunProgram.h"
#include "StartupProbe.h"
#include "modRegistry.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Odd, so each median is one actual run.
constexpr int Runs = 9;

// Port 1 leads to a pseudo-terminal that stays open for the run, so that the
// start-up's port trial finds a working port, as on a bench with its cable.
int RunProgramWithPort(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    // The port is saved only when the pseudo-terminal is fully set up; otherwise no Device1
    // setting is written into this run's fresh settings.
    if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0)
        modRegistry::SaveSetting(QStringLiteral("ComPort"), QStringLiteral("Device1"), QString::fromLocal8Bit(ptsname(master)));
    StartupProbe probe;
    // Installed before RunProgram so the probe can see the splash's first paint.
    app.installEventFilter(&probe);
    return RunProgram(app);
}

struct Figures
{
    double splashSeconds;
    double mainMilliseconds;
    double peakMegabytes;
};

bool MeasureOnce(const QString &self, Figures &figures)
{
    // Each run gets empty config and runtime folders, so settings left by earlier runs cannot
    // shape its start; the runtime folder is made owner-only, as that directory is expected to be.
    QTemporaryDir config;
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // With neither a platform chosen nor a display, the child draws offscreen instead of failing
    // to connect.
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")) && !environment.contains(QStringLiteral("DISPLAY")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!environment.contains(QStringLiteral("QT_LOGGING_RULES")))
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.*=false"));

    QProcess run;
    run.setProcessEnvironment(environment);
    // Taken just before start, so the splash figure includes creating the process and loading the
    // program.
    const long long started = MonotonicNanoseconds();
    run.start(self, {QStringLiteral("--run")});
    // A child that runs past 30 s or exits non-zero counts as a failed run; its stderr, where the
    // probe reports closed dialogs, is passed on.
    if (!run.waitForFinished(30000) || run.exitCode() != 0) {
        std::fputs(run.readAllStandardError().constData(), stderr);
        return false;
    }

    long long splashPainted = 0, splashEnded = 0, mainIdle = 0, peakKilobytes = 0;
    // Reads the probe's "name value" lines; any line that does not split into exactly two words is
    // skipped.
    for (const QByteArray &line : run.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 2)
            continue;
        const long long value = parts.at(1).toLongLong();
        if (parts.at(0) == "splash_painted")
            splashPainted = value;
        else if (parts.at(0) == "splash_ended")
            splashEnded = value;
        else if (parts.at(0) == "main_idle")
            mainIdle = value;
        else if (parts.at(0) == "peak_rss_kb")
            peakKilobytes = value;
    }
    // A zero stamp means the probe never reached that step.
    if (!splashPainted || !splashEnded || !mainIdle)
        return false;
    // Example: a splash painted 80,000,000 ns after the start gives 0.080 s, and a 46,080 kB peak
    // gives 45.0 MB.
    figures = {(splashPainted - started) / 1e9, (mainIdle - splashEnded) / 1e6, peakKilobytes / 1024.0};
    return true;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // Index size/2: with 9 values this is index 4, the fifth smallest; with an even count it is
    // the upper middle.
    return values[values.size() / 2];
}

double Worst(const std::vector<double> &values)
{
    return *std::max_element(values.begin(), values.end());
}

} // namespace

int main(int argc, char *argv[])
{
    // The same executable serves as the measured program when called with --run, as MeasureOnce
    // calls it.
    if (argc > 1 && QByteArray(argv[1]) == "--run")
        return RunProgramWithPort(argc, argv);

    QCoreApplication app(argc, argv);
    std::vector<double> splash, main, memory;
    for (int i = 0; i < Runs; ++i) {
        Figures figures{};
        // Stops at the first failed run, so the figures printed cover all Runs.
        if (!MeasureOnce(QCoreApplication::applicationFilePath(), figures)) {
            std::fprintf(stderr, "run %d did not finish its start-up\n", i + 1);
            return 1;
        }
        splash.push_back(figures.splashSeconds);
        main.push_back(figures.mainMilliseconds);
        memory.push_back(figures.peakMegabytes);
    }

    // Names the platform the children used: offscreen when neither variable was set, as
    // MeasureOnce arranged; labelled xcb when only DISPLAY was set.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM").isEmpty() && qgetenv("DISPLAY").isEmpty()
                                    ? QByteArray("offscreen")
                                    : (qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("xcb") : qgetenv("QT_QPA_PLATFORM"));
    std::printf("KLV480 start-up, %d runs on platform %s: median / worst\n", Runs, platform.constData());
    std::printf("  process start to splash on screen        %6.3f s  / %6.3f s   (aim 0.10 s)\n", Median(splash),
                Worst(splash));
    std::printf("  splash end to main window shown and idle %6.1f ms / %6.1f ms  (aim 50 ms)\n", Median(main),
                Worst(main));
    std::printf("  peak resident memory                     %6.1f MB / %6.1f MB  (aim 45 MB)\n", Median(memory),
                Worst(memory));
    return 0;
}
