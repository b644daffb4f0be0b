/*
 * Tests the simulator's cradle schedule, per-radio memories and faults, and save paths, without a
 * serial line. ParseSimOptions turns an argument list into SimOptions and throws
 * std::invalid_argument for bad combinations. RadioCradle is built from the options and a loaded
 * memory. It tells which radio is on the line at a given second (0 for none), lists the arrivals
 * and departures, and gives each radio's memory numbered by NumberedMemory. It also answers
 * requests with that radio's faults and names each radio's save file. The --present and --absent
 * options are in milliseconds, while radioAt and change times are in seconds.
 */
#include "RadioCradle.h"
#include "RadioNumbering.h"
#include "SimOptions.h"

#include <QTest>

#include <stdexcept>

namespace {

// The request byte that receive() answers with an acknowledgement, 0x06, followed by the radio's
// memory.
constexpr std::uint8_t ReadRequest = 0x18;
// Probing just before and after a change avoids depending on which side owns the exact instant.
constexpr double Moment = 0.001; // seconds either side of a change

// ParseSimOptions takes std::string arguments, so each QString is converted; bad arguments throw
// from here.
SimOptions Options(const QStringList &args)
{
    std::vector<std::string> list;
    for (const QString &arg : args)
        list.push_back(arg.toStdString());
    return ParseSimOptions(list);
}

RadioMemory Loaded()
{
    // Byte i holds i*37+5 truncated to 8 bits, e.g. byte 1 is 42 and byte 7 is 264-256 = 8, so
    // numbering or corruption is visible in comparisons.
    RadioMemory memory{};
    for (std::size_t i = 0; i < memory.size(); ++i)
        memory[i] = static_cast<std::uint8_t>(i * 37 + 5);
    return memory;
}

QByteArray Bytes(const RadioMemory &memory)
{
    // Copying into QByteArray lets QCOMPARE print differing bytes on failure.
    return QByteArray(reinterpret_cast<const char *>(memory.data()), static_cast<qsizetype>(memory.size()));
}

QByteArray Bytes(const std::vector<std::uint8_t> &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

} // namespace

// The cradle's schedule, the radios' own memories and faults, and where
// their memories are saved, without a line.
class TestSimRadioCradle : public QObject
{
    Q_OBJECT

private slots:
    void radioOnTheLine_data();
    void radioOnTheLine();
    void changesMatchTheSchedule_data();
    void changesMatchTheSchedule();
    void withoutCradleOneRadioStaysAsItWas();
    void radiosAreNamed_data();
    void radiosAreNamed();
    void faultStaysWithItsRadio_data();
    void faultStaysWithItsRadio();
    void savePathNamesTheRadio_data();
    void savePathNamesTheRadio();
    void badCradleOptionsAreRefused_data();
    void badCradleOptionsAreRefused();
};

void TestSimRadioCradle::radioOnTheLine_data()
{
    QTest::addColumn<QString>("absent");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("radio");

    // Three radios, each there for 1.5 s.
    QTest::newRow("empty at the start") << "1000" << 0.0 << 0;
    QTest::newRow("just before radio 1") << "1000" << 1.0 - Moment << 0;
    QTest::newRow("radio 1 has arrived") << "1000" << 1.0 + Moment << 1;
    QTest::newRow("radio 1 about to leave") << "1000" << 2.5 - Moment << 1;
    QTest::newRow("empty between radios") << "1000" << 2.5 + Moment << 0;
    QTest::newRow("radio 2") << "1000" << 3.5 + Moment << 2;
    QTest::newRow("radio 3 about to leave") << "1000" << 7.5 - Moment << 3;
    QTest::newRow("empty after the last") << "1000" << 7.5 + Moment << 0;
    QTest::newRow("empty for good") << "1000" << 1e6 << 0;
    QTest::newRow("no gap: radio 1 at once") << "0" << 0.0 << 1;
    QTest::newRow("no gap: radio 2 straight after") << "0" << 1.5 + Moment << 2;
}

void TestSimRadioCradle::radioOnTheLine()
{
    QFETCH(QString, absent);
    QFETCH(double, seconds);
    const RadioCradle cradle(Options({"--cradle", "3", "--present", "1500", "--absent", absent}), RadioMemory{});
    // takesTurns is true only when --cradle was given.
    QVERIFY(cradle.takesTurns());
    QTEST(cradle.radioAt(seconds), "radio");
}

void TestSimRadioCradle::changesMatchTheSchedule_data()
{
    QTest::addColumn<QString>("absent");
    QTest::newRow("gaps between radios") << "1000";
    QTest::newRow("no gaps") << "0";
}

// The trace announces arrivals and departures from the list of changes,
// while the radios answer by the schedule: the two must agree.
void TestSimRadioCradle::changesMatchTheSchedule()
{
    QFETCH(QString, absent);
    const RadioCradle cradle(Options({"--cradle", "3", "--present", "1500", "--absent", absent}), RadioMemory{});
    // An arrival and a departure for each of the 3 radios, even without gaps, where one radio's
    // departure and the next one's arrival share a time.
    QCOMPARE(cradle.changeCount(), 6);
    double previous = 0.0;
    for (int i = 0; i < cradle.changeCount(); ++i) {
        const RadioCradle::Change change = cradle.change(i);
        QCOMPARE(change.radio, i / 2 + 1);
        // Even indexes are arrivals and odd ones departures, of radio i/2+1, so changes 0 and 1
        // belong to radio 1.
        QCOMPARE(change.arrives, i % 2 == 0);
        QVERIFY(change.at >= previous);
        previous = change.at;
        const int before = cradle.radioAt(change.at - Moment);
        const int after = cradle.radioAt(change.at + Moment);
        QCOMPARE(change.arrives ? after : before, change.radio);
        // With no gap, the radio after a departure is the next one, which still differs from the
        // departing radio.
        QVERIFY((change.arrives ? before : after) != change.radio);
    }
}

void TestSimRadioCradle::withoutCradleOneRadioStaysAsItWas()
{
    // Without --cradle there is one radio, number 1, on the line at every moment; its save path is
    // used as given and its memory is the loaded one without numbering.
    RadioCradle cradle(Options({"--save", "radio.K48"}), Loaded());
    QVERIFY(!cradle.takesTurns());
    QCOMPARE(cradle.radioAt(0.0), 1);
    QCOMPARE(cradle.radioAt(1e6), 1);
    QCOMPARE(cradle.changeCount(), 0);
    QCOMPARE(cradle.savePath(1), "radio.K48");
    QCOMPARE(Bytes(cradle.radio(1).memory()), Bytes(Loaded()));
}

void TestSimRadioCradle::radiosAreNamed_data()
{
    QTest::addColumn<int>("radio");
    QTest::addColumn<QByteArray>("name");
    // The name is "RADIO " plus the number, at least two digits, padded with spaces to 15 bytes.
    QTest::newRow("radio 1") << 1 << QByteArray("RADIO 01       ");
    QTest::newRow("radio 12") << 12 << QByteArray("RADIO 12       ");
    QTest::newRow("the last there can be") << 9999 << QByteArray("RADIO 9999     ");
}

void TestSimRadioCradle::radiosAreNamed()
{
    QFETCH(int, radio);
    QFETCH(QByteArray, name);
    const QByteArray loaded = Bytes(Loaded());
    const QByteArray numbered = Bytes(NumberedMemory(Loaded(), radio));

    // Bytes 0–111 are kept, 112–126 hold the name, and byte 127 is the 8-bit sum of bytes 0–126.
    QCOMPARE(numbered.left(112), loaded.left(112));
    QCOMPARE(numbered.mid(112, 15), name);
    quint8 sum = 0;
    for (int i = 0; i < 127; ++i)
        sum = static_cast<quint8>(sum + static_cast<quint8>(numbered[i]));
    QCOMPARE(static_cast<quint8>(numbered[127]), sum);
}

void TestSimRadioCradle::faultStaysWithItsRadio_data()
{
    QTest::addColumn<int>("radio");
    QTest::addColumn<int>("imageBytes");
    // Every radio sends a checksum one off; radio 2 also stops after 40
    // bytes, radio 3 does not answer at all.
    QTest::newRow("radio 1: all of it") << 1 << 128;
    QTest::newRow("radio 2: stops") << 2 << 40;
    QTest::newRow("radio 3: silent") << 3 << -1;
    QTest::newRow("radio 4: all of it") << 4 << 128;
}

void TestSimRadioCradle::faultStaysWithItsRadio()
{
    QFETCH(int, radio);
    QFETCH(int, imageBytes);
    // Faults may come before the options they add to.
    RadioCradle cradle(Options({"--fault", "2:stop-after=40", "--cradle", "4", "--fault", "3:silent",
                                "--bad-checksum"}),
                       Loaded());

    const RadioAnswer answer = cradle.radio(radio).receive(ReadRequest, 0.0);

    if (imageBytes < 0) {
        QVERIFY(answer.bytes.empty());
        return;
    }
    RadioMemory sent = NumberedMemory(Loaded(), radio);
    // The checksum sent is one more than the right one, wrapping from 255 to 0 in the 8-bit byte.
    ++sent.back();
    // A radio that stops after 40 bytes still sends the acknowledgement, then the first 40 bytes
    // of its memory.
    QCOMPARE(Bytes(answer.bytes), QByteArray(1, 0x06) + Bytes(sent).left(imageBytes));
}

void TestSimRadioCradle::savePathNamesTheRadio_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("radio");
    QTest::addColumn<QString>("saved");
    // The two-digit, zero-padded number goes before the last extension, or at the end when there
    // is none. A dot in a folder name or a file's leading dot is not an extension.
    QTest::newRow("before the extension") << "radio.K48" << 1 << "radio-01.K48";
    QTest::newRow("in a folder") << "/tmp/fleet/radio.K48" << 2 << "/tmp/fleet/radio-02.K48";
    QTest::newRow("three digits") << "radio.K48" << 123 << "radio-123.K48";
    QTest::newRow("last extension only") << "radio.old.K48" << 3 << "radio.old-03.K48";
    QTest::newRow("no extension") << "radio" << 4 << "radio-04";
    QTest::newRow("a dot in the folder only") << "/tmp/a.b/radio" << 5 << "/tmp/a.b/radio-05";
    QTest::newRow("hidden file") << "/tmp/.radio" << 6 << "/tmp/.radio-06";
}

void TestSimRadioCradle::savePathNamesTheRadio()
{
    QFETCH(QString, path);
    QFETCH(int, radio);
    // --cradle 200 makes radio 123 valid, so a three-digit number is used unpadded.
    const RadioCradle cradle(Options({"--cradle", "200", "--save", path}), RadioMemory{});
    QTEST(QString::fromStdString(cradle.savePath(radio)), "saved");
}

void TestSimRadioCradle::badCradleOptionsAreRefused_data()
{
    QTest::addColumn<QStringList>("args");
    // A fault needs the form N:name, with N from 1 up to the cradle size and a known misbehaviour
    // name. A value is required where the name takes one (stop-after), must parse (ack=GG does
    // not) and is refused where it takes none. --fault, --present and --absent each need --cradle,
    // radios present for 0 ms are refused, and 10000 radios exceed the highest number a name can
    // carry.
    QTest::newRow("fault for a radio not there") << QStringList{"--cradle", "3", "--fault", "4:silent"};
    QTest::newRow("fault for radio 0") << QStringList{"--cradle", "3", "--fault", "0:silent"};
    QTest::newRow("fault without a radio") << QStringList{"--cradle", "3", "--fault", "silent"};
    QTest::newRow("fault without misbehaviour") << QStringList{"--cradle", "3", "--fault", "2:"};
    QTest::newRow("no such misbehaviour") << QStringList{"--cradle", "3", "--fault", "2:loud"};
    QTest::newRow("an option that is no misbehaviour") << QStringList{"--cradle", "3", "--fault", "2:save=x"};
    QTest::newRow("misbehaviour without its value") << QStringList{"--cradle", "3", "--fault", "2:stop-after"};
    QTest::newRow("misbehaviour with a bad value") << QStringList{"--cradle", "3", "--fault", "2:ack=GG"};
    QTest::newRow("value for a plain misbehaviour") << QStringList{"--cradle", "3", "--fault", "2:silent=1"};
    QTest::newRow("fault without a cradle") << QStringList{"--fault", "1:silent"};
    QTest::newRow("present without a cradle") << QStringList{"--present", "1000"};
    QTest::newRow("absent without a cradle") << QStringList{"--absent", "1000"};
    QTest::newRow("radios never there") << QStringList{"--cradle", "3", "--present", "0"};
    QTest::newRow("too many radios") << QStringList{"--cradle", "10000"};
}

void TestSimRadioCradle::badCradleOptionsAreRefused()
{
    QFETCH(QStringList, args);
    // Parsing alone throws, before any RadioCradle is built.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Options(args));
}

QTEST_GUILESS_MAIN(TestSimRadioCradle)
#include "tst_simradiocradle.moc"
