/*
 * Drives a fleet run against a simulated cradle and checks what the observer is told, what each
 * radio received and what was kept in history. Each test builds a Cradle, whose SimulatedRadio is
 * started with present and absent times and a save path, and whose QSerialPortLink opens the
 * device that simulator reports. The test then gives the link and a Recorder to FleetRun and calls
 * run with an image from FleetImage. The Recorder is both FleetObserver and TransferSink, so
 * observer callbacks and exchange messages land in one events list in the order they came. A
 * hands-free run is ended by calling stop from a Recorder hook, and a manual run by
 * nextRadioWanted answering no. The simulator is then stopped and its saved files and received
 * bytes are compared.
 */
#include "DefaultImage.h"
#include "FleetObserver.h"
#include "FleetRun.h"
#include "QSerialPortLink.h"
#include "RadioHistory.h"
#include "SimulatedRadio.h"
#include "TestSettings.h"
#include "TransferSink.h"
#include "modRegistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Each radio stays this long, after a gap of this long: room for a read, a
// write and a read-back at 9600 baud and two askings of the line.
constexpr int PresentMs = 2600;
constexpr int AbsentMs = 900;
// The byte that opens a write: writesTo counts it followed by the image's first 16 bytes, and the
// manual test counts it followed by the whole memory.
constexpr char SendRequest = 0x19;

// The band-1 default image with byte 20 changed, so what is written differs from
// BuildDefaultImage's output and a saved copy shows the write really happened.
ImageBytes FleetImage()
{
    modPublics pub;
    BuildDefaultImage(pub, 1);
    pub.RadioImage[20] = 0x5A;
    // Recomputed after the edit, so the stored checksum matches the changed bytes.
    pub.RadioImage[ImageOffset::Checksum] = ImageChecksum(pub.RadioImage);
    return pub.RadioImage;
}

QByteArray Memory(const ImageBytes &image)
{
    // Only the first RadioMemorySize bytes, the part a radio holds and saves; ImageBytes is
    // longer, as the history test's byte 200 shows.
    return QByteArray(reinterpret_cast<const char *>(image.data()), ImageOffset::RadioMemorySize);
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    // An empty array when the file can't be opened, so a missing save just compares unequal to the
    // expected memory.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Notes what the run shows; `onDone` and `onProgress` let a test act at
// those moments.
class Recorder : public FleetObserver, public TransferSink
{
public:
    void waitingForRadio(int number) override { events << QStringLiteral("waiting %1").arg(number); }
    // Answers yes for radios 1 to manualRadios; with the default of 0, every question is answered
    // no.
    bool nextRadioWanted(int number) override
    {
        events << QStringLiteral("next %1?").arg(number);
        return number <= manualRadios;
    }
    void radioStarted(int number) override { events << QStringLiteral("started %1").arg(number); }
    // The event and the result are stored before onDone runs, so a hook that stops the run still
    // leaves this radio fully recorded.
    void radioDone(const FleetRadioResult &result) override
    {
        events << QStringLiteral("done %1: %2").arg(result.number).arg(result.text());
        results << result;
        if (onDone)
            onDone(result);
    }
    void waitingForRemoval(int number) override { events << QStringLiteral("unplug %1").arg(number); }
    // Exchange messages and progress go to this same object, which is why "shown:" lines fall
    // between the observer's events.
    TransferSink &exchangeSink() override { return *this; }

    void portOpenFailed(const QString &, QSerialPort::SerialPortError) override { events << "port failed"; }
    // Declines every cable confirmation asked during a test.
    bool confirmCable(const QString &) override { return false; }
    void message(const TransferMessage &message) override { events << "shown: " + message.text; }
    void prepareProgress(const QString &) override {}
    // Titles are kept so onProgress can tell which exchange a bar value belongs to.
    void showProgress(const QString &title) override { progressTitles << title; }
    void setProgress(int bar) override
    {
        if (onProgress)
            onProgress(bar);
    }
    void closeProgress() override {}

    QStringList events;
    QStringList progressTitles;
    QList<FleetRadioResult> results;
    int manualRadios = 0;
    std::function<void(const FleetRadioResult &)> onDone;
    std::function<void(int bar)> onProgress;
};

struct Cradle
{
    // Starts a cradle of `radios` radios, each present PresentMs then absent AbsentMs, at 9600
    // baud, saving each radio's memory by the folder's radio.K48 base path; extra arguments such
    // as a fault are appended last.
    explicit Cradle(int radios, const QStringList &more = {})
        : radio(QStringList{"--cradle", QString::number(radios), "--present", QString::number(PresentMs), "--absent",
                            QString::number(AbsentMs), "--baud", "9600", "--save", folder.filePath("radio.K48")}
                    + more),
          link(radio.device())
    {
    }
    // Where the simulator saved radio k's memory, derived from the same base path given at start.
    QString saved(int k) const { return SimulatedRadio::cradleSavePath(folder.filePath("radio.K48"), k); }
    // Writes begun: the request followed by the image's first block.
    int writesTo(int k) const
    {
        // Matching only the request and the first block counts every write that began, even one a
        // fault cut short; a radio polled many times but written once gives 1.
        return int(radio.received(k).count(char(SendRequest) + Memory(FleetImage()).left(16)));
    }

    // Declared first because members are built in declaration order and radio's arguments already
    // use this folder's path.
    QTemporaryDir folder;
    SimulatedRadio radio;
    // Opens the device path radio reports, so it must be declared after radio.
    QSerialPortLink link;
};

} // namespace

// A fleet through the simulated cradle: radios come and go with nothing
// pressed, each is written once, read back and its old setup kept.
class TestFleetRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseTemporarySettings(); }
    // Settings are cleared and a fresh data folder is set for each test, so the exact history
    // count checked below isn't swollen by an earlier test's entries.
    void init()
    {
        ClearSettings();
        m_data = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", m_data->path().toLocal8Bit());
    }

    void threeRadiosHandsFree();
    void failedRadioReportedNextOneProgrammed();
    void stopBetweenRadios();
    void stopDuringAnExchange();
    void radioByRadioOnTheUsersWord();

private:
    // Replaced in each init; reassigning the pointer deletes the previous temporary folder.
    std::unique_ptr<QTemporaryDir> m_data;
};

// Three radios with no fault: each passes through waiting, started, a send, a receive, done and
// unplug in that order, and each gets its old setup kept.
void TestFleetRun::threeRadiosHandsFree()
{
    Cradle cradle(3);
    // An empty device means the simulator didn't start; its error text tells why.
    QVERIFY2(!cradle.radio.device().isEmpty(), qPrintable(cradle.radio.errorText()));
    Recorder recorder;
    FleetRun run(cradle.link, QStringLiteral("1"), recorder);
    recorder.onDone = [&](const FleetRadioResult &result) {
        // Stopping after the third result ends the run with exactly three radios.
        if (result.number == 3)
            run.stop();
    };
    modPublics defaults;
    BuildDefaultImage(defaults, 1);
    const ImageBytes image = FleetImage();

    // With FleetOptions{} the expected events show a hands-free run that verifies, since there are
    // waiting and unplug lines and a receive after each send.
    const FleetTally tally = run.run(image, defaults.Band, FleetOptions{});
    cradle.radio.stop();

    QCOMPARE(tally.summary(), QStringLiteral("3 radios: 3 written and verified, 0 written but different, 0 failed"));
    // The exchanges' own words pass on; the askings' stay quiet.
    QStringList expected;
    for (int k = 1; k <= 3; ++k) {
        expected << QStringLiteral("waiting %1").arg(k) << QStringLiteral("started %1").arg(k)
                 << "shown: Send Data Successful" << "shown: Receive Data Successful"
                 << QStringLiteral("done %1: written, verified").arg(k) << QStringLiteral("unplug %1").arg(k);
    }
    QCOMPARE(recorder.events, expected);
    for (int k = 1; k <= 3; ++k) {
        // Asked again and again while in the cradle, written once.
        QCOMPARE(cradle.writesTo(k), 1);
        QCOMPARE(FileBytes(cradle.saved(k)), Memory(image));
    }
    // Each radio's own setup, named after it, and the image sent once.
    const QList<HistoryEntry> entries = ListHistory(HistoryFolder());
    QStringList names;
    for (const HistoryEntry &entry : entries) {
        if (entry.kind == HistoryKind::BeforeWrite)
            names << entry.radioName;
    }
    names.sort();
    QCOMPARE(names, (QStringList{"RADIO 01", "RADIO 02", "RADIO 03"}));
    // Three before-write entries plus the one image sent once gives 4.
    QCOMPARE(entries.size(), 4);
    for (int k = 0; k < 3; ++k)
        QVERIFY(FileBytes(recorder.results[k].oldSetupPath).size() == ImageOffset::RadioMemorySize);
    // A check leaves the stored band alone.
    QCOMPARE(modRegistry::GetSetting("FreqBand", "Band", "none"), QStringLiteral("none"));
}

// The fault argument affects radio 1 only; the test expects it reported failed with a sending
// error while radio 2 is still written and verified.
void TestFleetRun::failedRadioReportedNextOneProgrammed()
{
    Cradle cradle(2, {"--fault", "1:block-ack=15"});
    QVERIFY2(!cradle.radio.device().isEmpty(), qPrintable(cradle.radio.errorText()));
    Recorder recorder;
    FleetRun run(cradle.link, QStringLiteral("1"), recorder);
    recorder.onDone = [&](const FleetRadioResult &result) {
        if (result.number == 2)
            run.stop();
    };
    modPublics defaults;
    BuildDefaultImage(defaults, 1);

    const FleetTally tally = run.run(FleetImage(), defaults.Band, FleetOptions{});
    cradle.radio.stop();

    QCOMPARE(recorder.results.size(), 2);
    // The failure text comes from the exchange, prefixed "failed: " by text() because nothing was
    // written.
    QCOMPARE(recorder.results[0].text(), QStringLiteral("failed: Error Sending Data To KLV-480!"));
    QCOMPARE(recorder.results[1].text(), QStringLiteral("written, verified"));
    QCOMPARE(tally.summary(), QStringLiteral("2 radios: 1 written and verified, 0 written but different, 1 failed"));
    // Not retried by itself while it stayed in the cradle.
    QCOMPARE(cradle.writesTo(1), 1);
    // Its failure is told; the askings of an empty cradle are not.
    QVERIFY(recorder.events.contains("shown: Error Sending Data To KLV-480!"));
    QVERIFY(!recorder.events.contains("shown: KLV-480 Timed Out!"));
}

void TestFleetRun::stopBetweenRadios()
{
    Cradle cradle(2);
    QVERIFY2(!cradle.radio.device().isEmpty(), qPrintable(cradle.radio.errorText()));
    Recorder recorder;
    FleetRun run(cradle.link, QStringLiteral("1"), recorder);
    // Stops at the first result: the run still waits for radio 1 to leave ("unplug 1" is the last
    // event), never writes radio 2, and leaves endReason empty.
    recorder.onDone = [&](const FleetRadioResult &) { run.stop(); };
    modPublics defaults;
    BuildDefaultImage(defaults, 1);

    const FleetTally tally = run.run(FleetImage(), defaults.Band, FleetOptions{});
    cradle.radio.stop();

    QCOMPARE(tally.radios(), 1);
    QCOMPARE(recorder.events.last(), QStringLiteral("unplug 1"));
    QCOMPARE(cradle.writesTo(2), 0);
    QVERIFY(run.endReason().isEmpty());
}

void TestFleetRun::stopDuringAnExchange()
{
    Cradle cradle(2);
    QVERIFY2(!cradle.radio.device().isEmpty(), qPrintable(cradle.radio.errorText()));
    Recorder recorder;
    FleetRun run(cradle.link, QStringLiteral("1"), recorder);
    // Stop in the middle of the first write: it and its read-back finish.
    recorder.onProgress = [&](int bar) {
        // A progress tick part way through the send, identified by the last shown title, stops the
        // run in the middle of the first write.
        if (bar == 4 && recorder.progressTitles.last() == "Sending Data to KLV-480")
            run.stop();
    };
    modPublics defaults;
    BuildDefaultImage(defaults, 1);

    const FleetTally tally = run.run(FleetImage(), defaults.Band, FleetOptions{});
    cradle.radio.stop();

    // The stop waits for the exchange: radio 1 is still written, read back as verified and saved
    // in full, and radio 2 gets nothing.
    QCOMPARE(recorder.results.size(), 1);
    QCOMPARE(recorder.results[0].text(), QStringLiteral("written, verified"));
    QCOMPARE(tally.radios(), 1);
    QCOMPARE(FileBytes(cradle.saved(1)), Memory(FleetImage()));
    QCOMPARE(cradle.writesTo(2), 0);
}

// With handsFree off there are no waiting or unplug events: after each radio the run asks
// nextRadioWanted. With verify off the outcome is plain "written" and the summary drops the
// verified and different counts.
void TestFleetRun::radioByRadioOnTheUsersWord()
{
    // One radio that stays: each Yes programs it again, as the user said.
    SimulatedRadio radio({"--baud", "9600"});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    QSerialPortLink link(radio.device());
    Recorder recorder;
    // Yes for radios 1 and 2, no when asked about 3, which ends the run.
    recorder.manualRadios = 2;
    FleetRun run(link, QStringLiteral("1"), recorder);
    modPublics defaults;
    BuildDefaultImage(defaults, 1);
    FleetOptions options;
    options.handsFree = false;
    options.verify = false;

    const FleetTally tally = run.run(FleetImage(), defaults.Band, options);
    radio.stop();

    QCOMPARE(recorder.events,
             (QStringList{"started 1", "shown: Receive Data Successful", "shown: Send Data Successful",
                          "done 1: written", "next 2?", "started 2", "shown: Receive Data Successful",
                          "shown: Send Data Successful", "done 2: written", "next 3?"}));
    QCOMPARE(tally.summary(), QStringLiteral("2 radios: 2 written, 0 failed"));
    // The request followed by the whole memory, twice: the one radio was written again for each
    // yes.
    QCOMPARE(int(radio.received().count(char(SendRequest) + Memory(FleetImage()))), 2);
}

QTEST_GUILESS_MAIN(TestFleetRun)
#include "tst_fleetrun.moc"
