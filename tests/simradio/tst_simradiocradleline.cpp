#include "SimulatedRadio.h"

#include <QFile>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each radio is there for 1.5 s after a gap of 1.5 s. The test acts in the
// middle of each, so the child process may lag by up to 0.75 s.
constexpr int PresentMs = 1500;
constexpr int AbsentMs = 1500;
// How long an answer may take to come; with no wire time it comes at once.
constexpr int AnswerMs = 500;
const QStringList Schedule{"--present", QString::number(PresentMs), "--absent", QString::number(AbsentMs)};

const QByteArray Ack(1, 0x06);
const QByteArray ReadRequest(1, 0x18);
const QByteArray WriteRequest(1, 0x19);

// Milliseconds on the radio's clock.
int GapBefore(int radio)
{
    return (radio - 1) * (AbsentMs + PresentMs) + AbsentMs / 2;
}

int MiddleOf(int radio)
{
    return (radio - 1) * (AbsentMs + PresentMs) + AbsentMs + PresentMs / 2;
}

void WaitUntil(const SimulatedRadio &radio, int scheduleMs)
{
    const qint64 left = scheduleMs - radio.scheduleMs();
    if (left > 0)
        QTest::qWait(static_cast<int>(left));
}

QByteArray WithChecksum(QByteArray memory)
{
    quint8 sum = 0;
    for (int i = 0; i < 127; ++i)
        sum = static_cast<quint8>(sum + static_cast<quint8>(memory[i]));
    memory[127] = static_cast<char>(sum);
    return memory;
}

QByteArray Pattern(int factor, int offset)
{
    QByteArray memory(128, '\0');
    for (int i = 0; i < memory.size(); ++i)
        memory[i] = static_cast<char>(i * factor + offset);
    return memory;
}

// Radio k's memory: the loaded one with its name and checksum.
QByteArray MemoryOf(const QByteArray &loaded, const QByteArray &name)
{
    return WithChecksum(loaded.left(112) + name + '\0');
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program's end of the line: a serial port on the radio's device.
class ProgramEnd
{
public:
    explicit ProgramEnd(const QString &device) { m_port.setPortName(device); }
    bool open() { return m_port.open(QIODevice::ReadWrite); }
    QString errorString() const { return m_port.errorString(); }

    // Writes the bytes and takes what comes back: `count` bytes, or fewer
    // when no more come in time.
    QByteArray answerTo(const QByteArray &bytes, int count)
    {
        m_port.write(bytes);
        // Fewer bytes are the caller's to judge.
        static_cast<void>(QTest::qWaitFor([this, count] { return m_port.bytesAvailable() >= count; }, AnswerMs));
        return m_port.readAll();
    }
    QByteArray takeArrived() { return m_port.readAll(); }

private:
    QSerialPort m_port;
};

} // namespace

// Radios of a cradle taking turns on a pseudo-terminal, as a program sees
// them through its serial port.
class TestSimRadioCradleLine : public QObject
{
    Q_OBJECT

private slots:
    void radiosTakeTurns();
    void radioThatLeavesMidAnswerFallsSilent();
};

void TestSimRadioCradleLine::radiosTakeTurns()
{
    QTemporaryDir folder;
    const QByteArray loaded = Pattern(37, 5);
    QVERIFY(WriteFile(folder.filePath("loaded.K48"), loaded));
    const QString save = folder.filePath("radio.K48");
    // Radio 1 alone sends a wrong checksum.
    SimulatedRadio radio(Schedule + QStringList{"--cradle", "2", "--load", folder.filePath("loaded.K48"), "--save",
                                                save, "--fault", "1:bad-checksum"});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    ProgramEnd program(radio.device());
    QVERIFY2(program.open(), qPrintable(program.errorString()));

    WaitUntil(radio, GapBefore(1));
    QCOMPARE(program.answerTo(ReadRequest, 1), QByteArray());

    WaitUntil(radio, MiddleOf(1));
    QByteArray first = MemoryOf(loaded, "RADIO 01       ");
    first[127] = static_cast<char>(first[127] + 1);
    QCOMPARE(program.answerTo(ReadRequest, 129), Ack + first);

    WaitUntil(radio, GapBefore(2));
    QCOMPARE(program.answerTo(ReadRequest, 1), QByteArray());

    WaitUntil(radio, MiddleOf(2));
    QCOMPARE(program.answerTo(ReadRequest, 129), Ack + MemoryOf(loaded, "RADIO 02       "));
    const QByteArray image = WithChecksum(Pattern(11, 3));
    QCOMPARE(program.answerTo(WriteRequest, 1), Ack);
    for (int block = 0; block < 7; ++block)
        QCOMPARE(program.answerTo(image.mid(16 * block, 16), 1), Ack);
    QCOMPARE(program.answerTo(image.mid(112), 3), Ack + Ack + image.right(1));
    QCOMPARE(program.answerTo(ReadRequest, 129), Ack + image);
    radio.stop();

    QCOMPARE(ReadFile(folder.filePath("radio-02.K48")), image);
    QCOMPARE(SimulatedRadio::cradleSavePath(save, 2), folder.filePath("radio-02.K48"));
    QVERIFY(!QFile::exists(folder.filePath("radio-01.K48")));
    QVERIFY(!QFile::exists(save));
    QCOMPARE(radio.received(1), ReadRequest);
    QCOMPARE(radio.received(2), ReadRequest + WriteRequest + image + ReadRequest);
    QCOMPARE(radio.received(), ReadRequest + ReadRequest + ReadRequest + ReadRequest + WriteRequest + image +
                                   ReadRequest);
}

void TestSimRadioCradleLine::radioThatLeavesMidAnswerFallsSilent()
{
    QTemporaryDir folder;
    const QByteArray loaded = Pattern(37, 5);
    QVERIFY(WriteFile(folder.filePath("loaded.K48"), loaded));
    // At 300 baud the memory takes 4.3 s to send, far longer than the radio
    // stays.
    SimulatedRadio radio(Schedule + QStringList{"--cradle", "1", "--baud", "300", "--load",
                                                folder.filePath("loaded.K48")});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    ProgramEnd program(radio.device());
    QVERIFY2(program.open(), qPrintable(program.errorString()));

    WaitUntil(radio, MiddleOf(1));
    QByteArray answer = program.answerTo(ReadRequest, 1);
    WaitUntil(radio, MiddleOf(1) + PresentMs);
    answer += program.takeArrived();

    // Everything the radio sent before it left, and nothing after.
    QVERIFY2(answer.size() > 1 && answer.size() < 129, qPrintable(QString::number(answer.size())));
    QCOMPARE(answer, (Ack + MemoryOf(loaded, "RADIO 01       ")).left(answer.size()));
    QCOMPARE(program.answerTo(ReadRequest, 1), QByteArray());
    radio.stop();
    QCOMPARE(radio.received(1), ReadRequest);
}

QTEST_GUILESS_MAIN(TestSimRadioCradleLine)
#include "tst_simradiocradleline.moc"
