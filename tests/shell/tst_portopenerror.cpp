/*
 * Checks the details shown under "Error Opening Com Port" when a serial port cannot be opened.
 * Each data row gives the port text, an optional device saved in settings for port 2, and the
 * expected details. The test fills the "@" placeholder with a temporary folder's path, shows the
 * error through scripted dialogs, and checks that exactly one message box was requested with that
 * heading and those details.
 */
#include "RadioPortTrial.h"
#include "ScriptedDialogs.h"
#include "TestSettings.h"
#include "modRegistry.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// "Error Opening Com Port" and its details, whose advice names the port
// window, where the window program chooses ports and their devices.
class TestPortOpenError : public QObject
{
    Q_OBJECT

private slots:
    // Settings go to a temporary store once for the whole run, so the test never writes into the
    // user's real settings.
    void initTestCase() { UseTemporarySettings(); }
    // Cleared before every row, so the device the "bound to a folder" row saves for port 2 cannot
    // leak into a later row.
    void init() { ClearSettings(); }
    void detailsNameThePortWindow_data();
    void detailsNameThePortWindow();
};

void TestPortOpenError::detailsNameThePortWindow_data()
{
    QTest::addColumn<QString>("portText");
    QTest::addColumn<QString>("device"); // bound to port 2; "@" stands for a folder
    QTest::addColumn<QString>("details");
    QTest::newRow("no number") << "x" << QString()
                               << "The port \"x\" is no number; the ports are numbered 1 to 8.\n"
                                  "Choose the port in Transfer > Comm Port.";
    QTest::newRow("none chosen") << "" << QString()
                                 << "No port is chosen; the ports are numbered 1 to 8.\n"
                                    "Choose the port in Transfer > Comm Port.";
    QTest::newRow("bound to a folder") << "2" << "@"
                                       << "Port 2 stands for @.\n@ is a folder, not a serial line.\n"
                                          "Choose the cable's device for port 2 in Transfer > Comm Port.";
}

void TestPortOpenError::detailsNameThePortWindow()
{
    QFETCH(QString, portText);
    QFETCH(QString, device);
    QFETCH(QString, details);
    QTemporaryDir folder;
    const QString shown = QDir::toNativeSeparators(folder.path());
    // The saved device gets the raw path, but the expected details get native separators, because
    // the message shows the path in the platform's own form. On Windows, for example, a path with
    // "/" shows with "\" in the details only.
    device.replace(u'@', folder.path());
    details.replace(u'@', shown);
    // Rows with no device save nothing, so port 2 stays unbound for them.
    if (!device.isEmpty())
        modRegistry::SaveSetting(QStringLiteral("ComPort"), QStringLiteral("Device2"), device);
    ScriptedDialogs dialogs;

    ShowPortOpenError(dialogs, portText, QSerialPort::OpenError);

    const QList<MessageBoxRequest> messages = dialogs.messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.front().text, QStringLiteral("Error Opening Com Port"));
    QCOMPARE(messages.front().details, details);
}

QTEST_MAIN(TestPortOpenError)
#include "tst_portopenerror.moc"
