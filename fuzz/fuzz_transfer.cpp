// Any bytes coming back from the radio during a receive or a send. The first
// byte of an input chooses the command and how the line ends once the rest,
// the radio's answers, has run out; the radio then stays silent (the time-out
// elapses at once) or the line breaks. Every outcome must be one of the
// command's own messages, the port must end closed and no window stay open,
// a failed receive must leave the image, band and stored band as they were,
// and a send must write nothing but the request and whole blocks of image
// bytes 0 to 127.
#include "DefaultImage.h"
#include "FuzzApplication.h"
#include "FuzzCheck.h"
#include "ReceiveFromRadio.h"
#include "SendToRadio.h"
#include "SerialLink.h"
#include "TestShell.h"
#include "TransferContext.h"
#include "modRegistry.h"

#include <QMdiSubWindow>
#include <QTimer>

#include <cstdint>

namespace {

constexpr char ReceiveRequest = 0x18;
constexpr char SendRequest = 0x19;
constexpr char Ack = 0x06;
constexpr int MemorySize = ImageOffset::RadioMemorySize;
const QString CablePrompt = QStringLiteral("Make Sure Programming Cable is Connected to Programming Port On DRV-390");

// How the line ends once the radio's answers have all been read.
enum class LineEnd {
    SilentTimeOutAtPoll,     // the time-out has elapsed whenever the program looks for data
    SilentTimeOutAfterPoll,  // it elapses just after the program found no data
    Broken,                  // the cable is pulled: the link reports a failure
};

// The radio's side of the cable: its answers are all on the line as soon
// as the program's request has gone out, and once they are read the radio is
// silent or the line broken, without any real waiting.
class ReplayLink : public SerialLink
{
public:
    explicit ReplayLink(modPublics &pub) : m_pub(pub) {}

    void reset(const QByteArray &answers, LineEnd end, bool opens)
    {
        m_answers = answers;
        m_end = end;
        m_opens = opens;
        m_pending.clear();
        m_open = false;
        m_requested = false;
        written.clear();
    }

    QByteArray written;

    bool setPortNumber(int port) override { return port >= 1; }
    bool setSettings(const QString &settings) override { return settings == QStringLiteral("9600,N,8,1"); }
    bool open() override
    {
        Require(!m_open);
        m_open = m_opens;
        return m_open;
    }
    bool isOpen() const override { return m_open; }
    void close() override { m_open = false; }
    void setReadLength(int bytes) override { Require(bytes == 1); }
    void discardInput() override { m_pending.clear(); }
    void write(const QByteArray &bytes) override
    {
        Require(m_open);
        written += bytes;
        if (!m_requested) {
            m_requested = true;
            m_pending = m_answers;
        }
    }
    int pendingCount() const override
    {
        Require(m_open);
        if (m_requested && m_end == LineEnd::SilentTimeOutAtPoll)
            m_pub.TimedOut = true;
        return static_cast<int>(m_pending.size());
    }
    QByteArray read() override
    {
        Require(m_open && !m_pending.isEmpty());
        const QByteArray taken = m_pending.left(1);
        m_pending.remove(0, 1);
        return taken;
    }
    bool hasFailed() const override
    {
        // Called on every pass of every wait, before the program yields:
        // the time-out never has to be waited for.
        if (m_requested && m_end == LineEnd::SilentTimeOutAfterPoll)
            m_pub.TimedOut = true;
        return m_requested && m_end == LineEnd::Broken;
    }

private:
    modPublics &m_pub;
    QByteArray m_answers;
    mutable QByteArray m_pending;
    LineEnd m_end = LineEnd::SilentTimeOutAtPoll;
    bool m_opens = true;
    bool m_open = false;
    bool m_requested = false;
};

// Made once: a QApplication, a main window with scripted dialogs, the
// time-out timer and the link.
struct Bench
{
    Bench()
    {
        Timer1.setTimerType(Qt::PreciseTimer);
        Timer1.setInterval(1);
        QObject::connect(&Timer1, &QTimer::timeout, &Timer1, [this] { shell.pub.TimedOut = true; });
    }

    TestShell shell;
    QTimer Timer1;
    ReplayLink link{shell.pub};
    TransferContext transfer{shell.context, link, Timer1};
};

Bench *bench = nullptr;

// Where the acknowledgement of the request stands in the answers, the echo
// skipped once; -1 when the handshake fails.
int AckPosition(const QByteArray &answers, char echo)
{
    if (!answers.isEmpty() && answers[0] == Ack)
        return 0;
    if (answers.size() >= 2 && answers[0] == echo && answers[1] == Ack)
        return 1;
    return -1;
}

quint8 SumOf(const QByteArray &bytes)
{
    quint8 sum = 0;
    for (char b : bytes)
        sum = static_cast<quint8>(sum + static_cast<quint8>(b));
    return sum;
}

QByteArray Memory(const ImageBytes &image)
{
    return QByteArray(reinterpret_cast<const char *>(image.data()), MemorySize);
}

// The state a command starts from: band 4's image with unsaved edits and
// bytes past the radio's memory that no command may send or change.
void PrepareProgram(modPublics &pub)
{
    BuildDefaultImage(pub, 4);
    pub.Band.FreqBand = 4;
    pub.RadioImage[40] = 0x33;
    pub.RadioImage[ImageOffset::Checksum] = 0xEE;
    for (int i = MemorySize; i < int(pub.RadioImage.size()); ++i)
        pub.RadioImage[i] = static_cast<quint8>(0xC3 ^ i);
    pub.DataSaved = false;
    pub.ComPortText = QStringLiteral("1");
}

QString StoredBand()
{
    return modRegistry::GetSetting(QStringLiteral("FreqBand"), QStringLiteral("Band"), QStringLiteral("none"));
}

void CheckPromptFirst(const QList<MessageBoxRequest> &shown, const QString &title)
{
    Require(!shown.isEmpty());
    Require(shown[0].text == CablePrompt && shown[0].title == title && shown[0].buttons == MsgButtons::OkCancel);
    for (qsizetype i = 1; i < shown.size(); ++i)
        Require(shown[i].buttons == MsgButtons::Ok);
}

void CheckReceive(const QByteArray &answers, const modPublics &before, const QString &storedBefore)
{
    const modPublics &pub = bench->shell.pub;
    const QList<MessageBoxRequest> shown = bench->shell.dialogs.messages();
    CheckPromptFirst(shown, QStringLiteral("Receive Data"));
    // The program sends the request and nothing else.
    Require(bench->link.written == QByteArray(1, ReceiveRequest));
    Require(shown.size() == 2);
    const MessageBoxRequest &outcome = shown[1];

    const int ack = AckPosition(answers, ReceiveRequest);
    const QByteArray memory = ack < 0 ? QByteArray() : answers.mid(ack + 1, MemorySize);
    const bool whole = memory.size() == MemorySize
                       && SumOf(memory.left(ImageOffset::Checksum)) == static_cast<quint8>(memory[ImageOffset::Checksum]);
    if (outcome.text == QStringLiteral("Receive Data Successful")) {
        Require(whole && outcome.title == QStringLiteral("Receive Data"));
        Require(Memory(pub.RadioImage) == memory);
        Require(std::equal(pub.RadioImage.begin() + MemorySize, pub.RadioImage.end(),
                           before.RadioImage.begin() + MemorySize));
        Require(IsValidBand(pub.Band.FreqBand));
        Require(StoredBand() == QString::number(pub.Band.FreqBand));
        Require(pub.DataSaved == before.DataSaved);
        return;
    }
    static const QStringList failures{
        QStringLiteral("KLV-480 Not Responding!"), QStringLiteral("KLV-480 Time Out!"),
        QStringLiteral("KLV-480 Timed Out!"),      QStringLiteral("KLV-480 Time Out Error!"),
        QStringLiteral("Check Sum Error!"),
    };
    Require(failures.contains(outcome.text));
    Require((outcome.text == QStringLiteral("Check Sum Error!")) == (outcome.icon == MsgIcon::Critical));
    Require(!whole);
    Require(pub.RadioImage == before.RadioImage);
    Require(pub.Band.FreqBand == before.Band.FreqBand && pub.Band.IfOffsetMHz == before.Band.IfOffsetMHz
            && pub.Band.BandLowMHz == before.Band.BandLowMHz && pub.Band.BandHighMHz == before.Band.BandHighMHz);
    Require(StoredBand() == storedBefore);
    Require(pub.DataSaved == before.DataSaved);
}

void CheckSend(const QByteArray &answers, const modPublics &before)
{
    const modPublics &pub = bench->shell.pub;
    const QList<MessageBoxRequest> shown = bench->shell.dialogs.messages();
    CheckPromptFirst(shown, QStringLiteral("Send Data To KLV-480"));

    // Only byte 127 changes: it receives the checksum of bytes 0 to 126.
    ImageBytes expected = before.RadioImage;
    expected[ImageOffset::Checksum] = ImageChecksum(expected);
    Require(pub.RadioImage == expected);
    Require(pub.DataSaved == before.DataSaved);

    // The request, then whole blocks of image bytes 0 to 127 in order.
    const QByteArray &written = bench->link.written;
    Require(!written.isEmpty() && written[0] == SendRequest);
    const QByteArray data = written.mid(1);
    Require(data.size() % 16 == 0 && data.size() <= MemorySize);
    Require(data == Memory(expected).left(data.size()));

    const int ack = AckPosition(answers, SendRequest);
    const bool accepted = ack >= 0 && answers.mid(ack + 1, 8) == QByteArray(8, Ack) && answers.size() >= ack + 11
                          && static_cast<quint8>(answers[ack + 10]) == expected[ImageOffset::Checksum];
    const MessageBoxRequest &outcome = shown.last();
    if (outcome.text == QStringLiteral("Send Data Successful")) {
        Require(accepted && shown.size() == 2 && outcome.title == QStringLiteral("Send Data"));
        Require(data.size() == MemorySize);
        return;
    }
    Require(!accepted);
    if (shown.size() == 3) {
        // The wrong answer to the request, in decimal.
        Require(shown[1].text == QStringLiteral("KLV-480 Not Responding!"));
        Require(outcome.text.startsWith(QStringLiteral("Received: ")));
        bool isNumber = false;
        const int value = outcome.text.mid(10).toInt(&isNumber);
        Require(isNumber && value >= 0 && value <= 255 && value != Ack
                && outcome.text == QStringLiteral("Received: ") + QString::number(value));
        Require(data.isEmpty());
        return;
    }
    static const QStringList failures{
        QStringLiteral("KLV-480 Time Out!"),
        QStringLiteral("KLV-480 Timed Out!"),
        QStringLiteral("Error Sending Data To KLV-480!"),
        QStringLiteral("Check Sum Error!"),
    };
    Require(shown.size() == 2 && failures.contains(outcome.text));
    Require((outcome.text == QStringLiteral("Check Sum Error!")) == (outcome.icon == MsgIcon::Critical));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    StartFuzzApplication();
    bench = new Bench;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const quint8 control = data[0];
    const bool send = control & 0x01;
    const LineEnd end = (control & 0x06) == 0x02 ? LineEnd::SilentTimeOutAfterPoll
                        : (control & 0x06) == 0x04 ? LineEnd::Broken
                                                   : LineEnd::SilentTimeOutAtPoll;
    const int start = control >> 3; // 31: the port does not open; 30: the user cancels
    const QByteArray answers(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));

    modPublics &pub = bench->shell.pub;
    PrepareProgram(pub);
    const modPublics before = pub;
    const QString storedBefore = StoredBand();
    bench->shell.dialogs.clear();
    if (start == 30)
        bench->shell.dialogs.messageAnswers << MsgAnswer::Cancel;
    bench->link.reset(answers, end, start != 31);

    if (send)
        SendToRadio(bench->transfer);
    else
        ReceiveFromRadio(bench->transfer);
    bench->Timer1.stop();
    LetEventsRun();

    Require(!bench->link.isOpen());
    Require(bench->shell.area->subWindowList().isEmpty());
    if (start == 31) {
        Require(bench->shell.dialogs.messageTexts() == QStringList{QStringLiteral("Error Opening Com Port")});
        Require(bench->link.written.isEmpty() && pub.RadioImage == before.RadioImage);
        return 0;
    }
    if (start == 30) {
        Require(bench->shell.dialogs.messageTexts() == QStringList{CablePrompt});
        Require(bench->link.written.isEmpty() && pub.RadioImage == before.RadioImage);
        return 0;
    }
    if (send)
        CheckSend(answers, before);
    else
        CheckReceive(answers, before, storedBefore);
    return 0;
}
