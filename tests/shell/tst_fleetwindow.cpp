/*
 * Drives the Program Several Radios window against a SimulatedRadio device, either one radio or a
 * cradle that presents several in turn, over a QSerialPortLink. init gives each test fresh
 * settings, a temporary folder used as XDG_DATA_HOME, a default image with a marker byte, and a
 * saved data file name. show builds the window with a runner that counts runs and calls each run
 * directly, and the tests read results right after clicking Start. whileRunning hooks a 50 ms
 * timer whose callbacks inspect status and press buttons while a run is under way. cleanup stops
 * and disconnects that timer before the shell and link go.
 */
#include "DefaultImage.h"
#include "RadioHistory.h"
#include "QSerialPortLink.h"
#include "SimulatedRadio.h"
#include "TestSettings.h"
#include "TestShell.h"
#include "frmFleet.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The first message every run shows here, compared verbatim.
const QString CablePrompt =
    QStringLiteral("Make Sure Programming Cable is Connected to Programming Port On DRV-390");

// Keeps only the first RadioMemorySize bytes of the image.
QByteArray Memory(const ImageBytes &image)
{
    return QByteArray(reinterpret_cast<const char *>(image.data()), ImageOffset::RadioMemorySize);
}

// A missing or unreadable file yields empty bytes, so comparisons fail instead of aborting.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The Program Several Radios window over the simulated cradle: what it shows
// and logs of each radio, and how a run ends.
class TestFleetWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseTemporarySettings(); }
    void init();
    void cleanup();

    void threeRadiosNothingPressed();
    void radioByRadioOnNextRadio();
    void cancelAtTheCableQuestion();
    void portThatDoesNotOpenEndsTheRun();
    void closingDuringARunAsksFirst();

private:
    frmFleet *show(const QString &device);
    QTableWidget *table() const { return m_window->findChild<QTableWidget *>("tblRadios"); }
    QString status() const { return m_window->findChild<QLabel *>("lblStatus")->text(); }
    QStringList rows() const;
    // Calls `act` every 50 ms while the run goes on.
    void whileRunning(const std::function<void()> &act);

    // These are rebuilt for each test in init and show. m_window is a QPointer, so it turns null
    // once the window is deleted.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<TestShell> m_shell;
    std::unique_ptr<QSerialPortLink> m_link;
    QPointer<frmFleet> m_window;
    QTimer m_poll;
    // Counts calls of the runner handed to frmFleet.
    int m_runs = 0;
};

void TestFleetWindow::init()
{
    ClearSettings();
    m_folder = std::make_unique<QTemporaryDir>();
    // Points the standard data location into the temporary folder, so history written by the runs
    // stays there for ListHistory to read.
    qputenv("XDG_DATA_HOME", m_folder->filePath("data").toLocal8Bit());
    m_shell = std::make_unique<TestShell>();
    modPublics &pub = m_shell->pub;
    BuildDefaultImage(pub, 1);
    // A marker byte that the first test checks afterwards.
    pub.RadioImage[20] = 0x5A;
    pub.ComPortText = QStringLiteral("1");
    // A saved data file name, which the window shows in lblWhat and writes into each log line.
    pub.DataSaved = true;
    pub.DataFilePath = m_folder->filePath("fleet.K48");
    m_runs = 0;
}

void TestFleetWindow::cleanup()
{
    // The poll's lambdas capture the finished test's locals by reference, so the timer must stop
    // and drop its connections first.
    m_poll.stop();
    m_poll.disconnect();
    // The shell, which holds the window, goes before the link the window was given.
    m_shell.reset();
    m_link.reset();
}

frmFleet *TestFleetWindow::show(const QString &device)
{
    m_link = std::make_unique<QSerialPortLink>(device);
    // The factory runs only when no fleet window is open. It hands the window the shell's context,
    // the link, a runner that counts and runs at once, and the shop-log path.
    m_shell->children.show(frmFleet::Name, [this] {
        return new frmFleet(
            m_shell->context, *m_link,
            [this](const std::function<void()> &run) {
                ++m_runs;
                run();
                return true;
            },
            m_folder->filePath("logs/shop.log"));
    });
    m_window = qobject_cast<frmFleet *>(m_shell->children.window(frmFleet::Name));
    return m_window;
}

QStringList TestFleetWindow::rows() const
{
    QStringList texts;
    // Each row reads as column 0 and column 2 joined by a space, for example "1 written,
    // verified".
    for (int row = 0; row < table()->rowCount(); ++row)
        texts << table()->item(row, 0)->text() + u' ' + table()->item(row, 2)->text();
    return texts;
}

void TestFleetWindow::whileRunning(const std::function<void()> &act)
{
    m_poll.setInterval(50);
    // Each call adds another connection and only cleanup removes them, so each test calls this
    // once.
    connect(&m_poll, &QTimer::timeout, this, act);
    m_poll.start();
}

void TestFleetWindow::threeRadiosNothingPressed()
{
    // Three radios with the given present and absent timings and baud rate. Each saves what it
    // receives to a numbered file derived from radio.K48.
    SimulatedRadio cradle({"--cradle", "3", "--present", "2600", "--absent", "900", "--baud", "9600", "--save",
                           m_folder->filePath("radio.K48")});
    QVERIFY2(!cradle.device().isEmpty(), qPrintable(cradle.errorText()));
    QVERIFY(show(cradle.device()));
    QVERIFY(m_window->findChild<QLabel *>("lblWhat")->text().contains("fleet.K48"));
    QStringList statuses;
    // Records each change of status text once and presses Stop as soon as the third row appears.
    whileRunning([&] {
        if (statuses.isEmpty() || statuses.last() != status())
            statuses << status();
        if (table()->rowCount() == 3)
            m_window->findChild<QPushButton *>("cmdStop")->click();
    });

    m_window->findChild<QPushButton *>("cmdStart")->click();
    cradle.stop();

    QCOMPARE(m_shell->dialogs.messageTexts(), QStringList{CablePrompt});
    QCOMPARE(rows(), (QStringList{"1 written, verified", "2 written, verified", "3 written, verified"}));
    for (int k = 1; k <= 3; ++k) {
        // The first 127 bytes each radio saved match the in-memory image.
        QCOMPARE(FileBytes(SimulatedRadio::cradleSavePath(m_folder->filePath("radio.K48"), k)).left(127),
                 Memory(m_shell->pub.RadioImage).left(127));
        // Column 3 of each row names a before-write history entry.
        QVERIFY(table()->item(k - 1, 3)->text().contains("-before-write-"));
    }
    const QString summary = "3 radios: 3 written and verified, 0 written but different, 0 failed";
    QCOMPARE(m_window->findChild<QLabel *>("lblSummary")->text(), summary);
    QCOMPARE(status(), "The run ended: " + summary);
    QVERIFY(statuses.contains("Radio 2 done: unplug it"));
    QVERIFY(statuses.contains("Waiting for radio 3: connect it and put it in programming mode."));
    const QStringList log = QString::fromUtf8(FileBytes(m_folder->filePath("logs/shop.log"))).split(u'\n', Qt::SkipEmptyParts);
    // Three radio lines followed by the summary line.
    QCOMPARE(log.size(), 4);
    QVERIFY(log[1].endsWith("  radio 2  fleet.K48  written, verified"));
    QCOMPARE(log[3], summary);
    int oldSetups = 0;
    // One before-write history entry per radio.
    for (const HistoryEntry &entry : ListHistory(HistoryFolder()))
        oldSetups += entry.kind == HistoryKind::BeforeWrite ? 1 : 0;
    QCOMPARE(oldSetups, 3);
    // The image in memory is what it was.
    QCOMPARE(m_shell->pub.RadioImage[20], quint8(0x5A));
    QVERIFY(m_window->findChild<QPushButton *>("cmdStart")->isEnabled());
}

void TestFleetWindow::radioByRadioOnNextRadio()
{
    SimulatedRadio radio({"--save", m_folder->filePath("radio.K48")});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    QVERIFY(show(radio.device()));
    // With hands-free and verify off, each radio waits for Next, and rows and summary drop the
    // verification counts.
    m_window->findChild<QCheckBox *>("chkHandsFree")->setChecked(false);
    m_window->findChild<QCheckBox *>("chkVerify")->setChecked(false);
    auto *next = m_window->findChild<QPushButton *>("cmdNext");
    whileRunning([&] {
        // Acts only while Next is offered, and presses Stop instead once two rows exist.
        if (!next->isEnabled())
            return;
        if (table()->rowCount() < 2)
            next->click();
        else
            m_window->findChild<QPushButton *>("cmdStop")->click();
    });

    m_window->findChild<QPushButton *>("cmdStart")->click();
    radio.stop();

    QCOMPARE(rows(), (QStringList{"1 written", "2 written"}));
    QCOMPARE(m_window->findChild<QLabel *>("lblSummary")->text(), "2 radios: 2 written, 0 failed");
    // Next is disabled once the run has ended.
    QVERIFY(!next->isEnabled());
}

void TestFleetWindow::cancelAtTheCableQuestion()
{
    SimulatedRadio radio({});
    QVERIFY2(!radio.device().isEmpty(), qPrintable(radio.errorText()));
    QVERIFY(show(radio.device()));
    // The only scripted answer cancels the cable prompt, so nothing is sent and no log file is
    // created.
    m_shell->dialogs.messageAnswers = {MsgAnswer::Cancel};

    m_window->findChild<QPushButton *>("cmdStart")->click();
    radio.stop();

    QCOMPARE(m_shell->dialogs.messageTexts(), QStringList{CablePrompt});
    QCOMPARE(table()->rowCount(), 0);
    QVERIFY(radio.received().isEmpty());
    QVERIFY(!QFile::exists(m_folder->filePath("logs/shop.log")));
}

void TestFleetWindow::portThatDoesNotOpenEndsTheRun()
{
    // A path with no device behind it, so opening the port fails after the cable prompt.
    QVERIFY(show(m_folder->filePath("no-cable")));

    m_window->findChild<QPushButton *>("cmdStart")->click();

    const QStringList shown = m_shell->dialogs.messageTexts();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[1], QStringLiteral("Error Opening Com Port"));
    // The error message carries details besides its text.
    QVERIFY(!m_shell->dialogs.messages()[1].details.isEmpty());
    QCOMPARE(status(), QStringLiteral("The run ended: Error Opening Com Port"));
    QCOMPARE(table()->rowCount(), 0);
}

void TestFleetWindow::closingDuringARunAsksFirst()
{
    SimulatedRadio cradle({"--cradle", "2", "--present", "2600", "--absent", "900", "--baud", "9600"});
    QVERIFY2(!cradle.device().isEmpty(), qPrintable(cradle.errorText()));
    QVERIFY(show(cradle.device()));
    // No, then Yes: the run goes on, then ends after its radio and closes.
    m_shell->dialogs.messageAnswers = {MsgAnswer::Ok, MsgAnswer::No, MsgAnswer::Yes};
    int asked = 0;
    whileRunning([&] {
        // Tries closing at most twice, and only while radio 1 is being programmed. The QPointer
        // check covers a window that is already deleted.
        if (m_window && m_window->running() && status().startsWith("Programming radio 1") && asked < 2) {
            ++asked;
            m_shell->children.subWindowOf(*m_window)->close();
        }
    });

    m_window->findChild<QPushButton *>("cmdStart")->click();
    cradle.stop();

    QCOMPARE(asked, 2);
    const QStringList shown = m_shell->dialogs.messageTexts();
    QCOMPARE(shown.size(), 3);
    QVERIFY(shown[1].startsWith("Radios are being programmed."));
    // The window goes only after the run ends, so QTRY waits for its deferred removal.
    QTRY_VERIFY(!m_shell->children.window(frmFleet::Name));
    const QStringList log = QString::fromUtf8(FileBytes(m_folder->filePath("logs/shop.log"))).split(u'\n', Qt::SkipEmptyParts);
    // One radio line and the summary: the run stopped after radio 1 even though the cradle holds
    // two.
    QCOMPARE(log.size(), 2);
    QVERIFY(log[0].endsWith("radio 1  fleet.K48  written, verified"));
}

QTEST_MAIN(TestFleetWindow)
#include "tst_fleetwindow.moc"
