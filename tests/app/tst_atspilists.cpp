/*
 * Checks that the program's pick lists read correctly through a real AT-SPI client, as a screen
 * reader would read them. main starts a session bus and an Xvfb display before QApplication exists
 * and turns accessibility on. If either is missing, it records the reason for initTestCase to skip
 * on. Each test gets a fresh main window whose radio image init seeds with known bytes, then opens
 * an editor window. read runs a Python client that prints JSON keyed by control name, and the
 * tests compare each control's "role" and "value" there.
 */
#include "ChannelRecord.h"
#include "EditorCommands.h"
#include "MainWindowFixture.h"
#include "SessionBus.h"
#include "TestSettings.h"
#include "XvfbDisplay.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

// Set once in main before any test runs, from the bus's reason when the bus is not running and
// from the display's otherwise. initTestCase skips the whole run whenever it is non-empty.
QString g_noBus;

// A Python that has Debian's pyatspi; empty when none has.
QString PythonWithPyatspi()
{
    // Tries the fixed system path first, then whatever python3 PATH yields. findExecutable gives
    // an empty string when there is none, which the next line passes over.
    for (const QString &python : {QStringLiteral("/usr/bin/python3"), QStandardPaths::findExecutable("python3")}) {
        if (python.isEmpty())
            continue;
        QProcess check;
        check.start(python, {QStringLiteral("-c"), QStringLiteral("import pyatspi")});
        // A candidate counts only if it ends normally with exit code 0 within 30 s. A hang, crash
        // or failed import moves on to the next one.
        if (check.waitForFinished(30000) && check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0)
            return python;
    }
    return QString();
}

} // namespace

// Pick lists, read over the real accessibility bus by an AT-SPI client as a
// screen reader reads them: each gives its name and the entry it shows.
class TestAtspiLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsSayWhatTheyShow_data();
    void listsSayWhatTheyShow();
    void valueFollowsAPick();

private:
    QWidget *open(const QString &window);
    // What the client reads of the named controls of this program.
    QJsonObject read(const QStringList &names);

    QString m_python;
    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestAtspiLists::initTestCase()
{
    if (!g_noBus.isEmpty())
        QSKIP(qPrintable(g_noBus));
    m_python = PythonWithPyatspi();
    if (m_python.isEmpty())
        QSKIP("No Python here imports pyatspi (Debian package python3-pyatspi; scripts/install-deps.sh)");
    // A mismatch fails the run rather than skipping it. Reading over the accessibility bus here
    // depends on the X11 platform that the Xvfb display serves.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    UseTemporarySettings();
}

void TestAtspiLists::init()
{
    // A new fixture for each test, so a pick made in valueFollowsAPick does not carry into the
    // next test's starting values.
    m_fixture = std::make_unique<MainWindowFixture>();
    m_fixture->main.showAndLoad();
    QVERIFY(QTest::qWaitForWindowExposed(&m_fixture->main));
    // Written after showAndLoad so these bytes replace what the load put there. The editor windows
    // opened later in each test then show them.
    ImageBytes &image = m_fixture->pub.RadioImage;
    // Record 1 is the one the data rows call "Channel 2", and the code list "cmbCode(1)" below.
    image[ChannelRecordOffset(1) + 2] = 0x03; // CTCSS
    image[ChannelRecordOffset(1) + 3] = 8;    // 88.5
    image[ImageOffset::ScanSpeed] = 7;        // 70mS
    image[ImageOffset::ChannelCount] = 4;
}

void TestAtspiLists::cleanup()
{
    m_fixture.reset();
}

QWidget *TestAtspiLists::open(const QString &window)
{
    AppContext &context = m_fixture->main.context();
    // Any name other than "ChanData" opens the system data window.
    return window == u"ChanData" ? ShowChanData(context) : ShowSysData(context);
}

QJsonObject TestAtspiLists::read(const QStringList &names)
{
    QProcess client;
    // The client's error output goes straight to this test's output, while standard output is kept
    // for the JSON.
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QSignalSpy finished(&client, &QProcess::finished);
    // Arguments are the client script, this application's display name, then each control name as
    // its own argument.
    client.start(m_python, QStringList{QStringLiteral(KLV480_ATSPI_CLIENT), QGuiApplication::applicationDisplayName()}
                               + names);
    // The event loop runs meanwhile: the client's questions are answered by
    // this process.
    if (!finished.wait(60000))
        client.kill();
    // On a timeout or unparsable output the object is empty, so the checks report "not found" or a
    // wrong value rather than crashing.
    return QJsonDocument::fromJson(client.readAllStandardOutput()).object();
}

void TestAtspiLists::listsSayWhatTheyShow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("values");
    // names[i] is expected to show values[i], so both lists must be the same length and in the
    // same order.
    QTest::newRow("channel editor") << "ChanData" << QStringList{"Channel 2 squelch type", "Channel 2 code"}
                                    << QStringList{"CTCSS", "88.5"};
    QTest::newRow("system data editor") << "SysData" << QStringList{"Number of channels", "Band", "Scan speed"}
                                        << QStringList{"4", "VHF 150-174", "70mS"};
}

void TestAtspiLists::listsSayWhatTheyShow()
{
    QFETCH(QString, window);
    QFETCH(QStringList, names);
    QFETCH(QStringList, values);
    open(window);

    const QJsonObject heard = read(names);

    for (qsizetype i = 0; i < names.size(); ++i) {
        // A name the client did not report gives an empty object, caught by the next check.
        const QJsonObject list = heard.value(names[i]).toObject();
        QVERIFY2(!list.isEmpty(), qPrintable(names[i] + QStringLiteral(" not found")));
        QCOMPARE(list.value(QStringLiteral("role")).toString(), QStringLiteral("combo box"));
        QCOMPARE(list.value(QStringLiteral("value")).toString(), values[i]);
    }
}

void TestAtspiLists::valueFollowsAPick()
{
    QWidget *form = open(QStringLiteral("ChanData"));
    auto *codes = form->findChild<QComboBox *>(QStringLiteral("cmbCode(1)"));
    const QString name = QStringLiteral("Channel 2 code");
    // Confirming the starting value first means the later read proves a change rather than a value
    // that was always there.
    QCOMPARE(read({name}).value(name).toObject().value(QStringLiteral("value")).toString(), QStringLiteral("88.5"));

    codes->setFocus();
    // Down moves the list one entry on, from 88.5 to 91.5. The widget's own text is checked before
    // the client is asked again.
    QTest::keyClick(codes, Qt::Key_Down);
    QCOMPARE(codes->currentText(), QStringLiteral("91.5"));

    // A fresh client process, so the value comes from the bus as it stands after the pick.
    QCOMPARE(read({name}).value(name).toObject().value(QStringLiteral("value")).toString(), QStringLiteral("91.5"));
}

int main(int argc, char *argv[])
{
    // Both are made before QApplication so the xcb platform and the accessibility bridge find them
    // when the application starts. They live until main returns.
    const SessionBus bus;
    const XvfbDisplay display;
    g_noBus = !bus.running() ? bus.whyNot() : display.whyNot();
    // As when a screen reader runs: the program offers its controls on the
    // accessibility bus from the start.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QApplication app(argc, argv);
    TestAtspiLists test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_atspilists.moc"
