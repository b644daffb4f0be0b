/*
 * Checks loading and saving of the program's settings through modRegistry and LoadSettings,
 * against a temporary store emptied before each case. Stored band and port text are read back with
 * their fallbacks, writes are checked against their keys in the KLV480 settings file, and port
 * numbers are mapped to device paths. The file-level cases check three things: a failed write on a
 * full disk leaves the old file, a rewrite gets a newer time than the file it replaces, and saving
 * an unchanged value leaves the file untouched.
 */
#include "PortDevice.h"
#include "FullFileSystem.h"
#include "TestSettings.h"
#include "modPublics.h"
#include "modRegistry.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

class TestRegistry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void emptyStoreGivesPort1AndBand1();
    void storedBand_data();
    void storedBand();
    void storedPortKeptAsText_data();
    void storedPortKeptAsText();
    void writesUseTheDesignKeys();
    void portDevice_data();
    void portDevice();
    void storeOnFullDiskKeepsOldFile();
    void rewriteLooksNewerThanTheFileItReplaces();
    void storingStoredValueLeavesFile_data();
    void storingStoredValueLeavesFile();
};

void TestRegistry::initTestCase()
{
    UseTemporarySettings();
}

void TestRegistry::init()
{
    ClearSettings();
}

void TestRegistry::emptyStoreGivesPort1AndBand1()
{
    // A fresh modPublics is filled only from the empty store, so the values seen are LoadSettings'
    // fallbacks.
    modPublics pub;
    LoadSettings(pub);
    QCOMPARE(pub.ComPortText, "1");
    QCOMPARE(pub.Band.FreqBand, 1);
}

void TestRegistry::storedBand_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("band");
    // Bands 0 to 5 are accepted after trimming blanks. Anything else, including a fraction or a
    // number too large for int, falls back to band 1.
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("5") << "5" << 5;
    QTest::newRow("3 with blanks") << " 3 " << 3;
    QTest::newRow("6 is no band") << "6" << 1;
    QTest::newRow("negative") << "-1" << 1;
    QTest::newRow("not a number") << "x" << 1;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("too large") << "99999999999" << 1;
    QTest::newRow("fraction") << "2.5" << 1;
}

void TestRegistry::storedBand()
{
    QFETCH(QString, stored);
    QFETCH(int, band);
    modRegistry::SaveSetting("FreqBand", "Band", stored);
    modPublics pub;
    LoadSettings(pub);
    QCOMPARE(pub.Band.FreqBand, band);
}

void TestRegistry::storedPortKeptAsText_data()
{
    QTest::addColumn<QString>("stored");
    // The port is loaded as stored text without checks, so 0, 9 and COM1 come back unchanged.
    // SerialDeviceForPort later maps such text to no device.
    QTest::newRow("3") << "3";
    QTest::newRow("empty") << "";
    QTest::newRow("0") << "0";
    QTest::newRow("9") << "9";
    QTest::newRow("text") << "COM1";
}

void TestRegistry::storedPortKeptAsText()
{
    QFETCH(QString, stored);
    modRegistry::SaveSetting("ComPort", "Port", stored);
    modPublics pub;
    LoadSettings(pub);
    QCOMPARE(pub.ComPortText, stored);
}

void TestRegistry::writesUseTheDesignKeys()
{
    modRegistry::SaveBand(4);
    modRegistry::SavePort("7");
    // Opening with the same organization and application names reads the file modRegistry writes,
    // with the FreqBand and ComPort groups.
    QSettings store("KLV480", "KLV480");
    QCOMPARE(store.value("FreqBand/Band").toString(), "4");
    QCOMPARE(store.value("ComPort/Port").toString(), "7");
    QVERIFY(store.fileName().endsWith("KLV480/KLV480.conf"));
}

void TestRegistry::portDevice_data()
{
    QTest::addColumn<QString>("portText");
    QTest::addColumn<QString>("override"); // stored at ComPort/Device3
    QTest::addColumn<QString>("device");
#ifdef Q_OS_WIN
    QTest::newRow("1") << "1" << "" << "COM1";
#else
    // Without an override, port n maps to /dev/ttyUSB followed by n - 1: port 1 gives ttyUSB0 and
    // port 8 gives ttyUSB7.
    QTest::newRow("1") << "1" << "" << "/dev/ttyUSB0";
    QTest::newRow("8") << "8" << "" << "/dev/ttyUSB7";
    // The override is stored for port 3 only, so port 2 keeps its default.
    QTest::newRow("override of another port") << "2" << "/dev/pts/9" << "/dev/ttyUSB1";
#endif
    QTest::newRow("override wins") << "3" << "/dev/pts/9" << "/dev/pts/9";
    QTest::newRow("blanks around") << " 3 " << "/dev/pts/9" << "/dev/pts/9";
    // Port text outside 1 to 8, empty or not a number maps to no device.
    QTest::newRow("0") << "0" << "" << "";
    QTest::newRow("9") << "9" << "" << "";
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("not a number") << "x" << "" << "";
}

void TestRegistry::portDevice()
{
    QFETCH(QString, portText);
    QFETCH(QString, override);
    QFETCH(QString, device);
    if (!override.isEmpty())
        modRegistry::SaveSetting("ComPort", "Device3", override);
    QCOMPARE(SerialDeviceForPort(portText), device);
}

void TestRegistry::storeOnFullDiskKeepsOldFile()
{
    modRegistry::SaveBand(3);
    modRegistry::SavePort("2");
    const QString path = QSettings("KLV480", "KLV480").fileName();
    QFile stored(path);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    // The file's bytes are kept to compare after the failed saves.
    const QByteArray old = stored.readAll();
    stored.close();

    // The settings folder itself becomes the full disk, holding the old file.
    const QString folder = QFileInfo(path).absolutePath();
    MOUNT_FULL_FILE_SYSTEM(disk, folder);
    {
        // The old bytes are written again inside the mounted folder, so the settings file is there
        // when the saves are tried.
        QFile copy(path);
        QVERIFY(copy.open(QIODevice::WriteOnly));
        QCOMPARE(copy.write(old), old.size());
    }
    disk.fill();

    // Each failed save must warn with its key and the system error text. If the expected warning
    // does not come, the test fails.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("FreqBand/Band could not be stored: No space left on device"));
    modRegistry::SaveBand(5);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ComPort/Port could not be stored: No space left on device"));
    modRegistry::SavePort("4");

    QVERIFY(stored.open(QIODevice::ReadOnly));
    // The file must hold exactly the old bytes, so no part of the failed writes reached it.
    QCOMPARE(stored.readAll(), old);
    modPublics pub;
    LoadSettings(pub);
    // Loading still gives the band and port stored before the disk filled.
    QCOMPARE(pub.Band.FreqBand, 3);
    QCOMPARE(pub.ComPortText, "2");
}

// QSettings takes a file of the size and modification time it has read for
// the file it has read. A rewrite of the same size must therefore never
// carry the old file's time: not when written within the same millisecond,
// nor when the old file's time lies ahead of the clock, as here.
void TestRegistry::rewriteLooksNewerThanTheFileItReplaces()
{
    modRegistry::SaveBand(3);
    const QString path = QSettings("KLV480", "KLV480").fileName();
    // The current time is truncated to whole milliseconds, and one day ahead puts it past any
    // write time of this run.
    const QDateTime ahead = QDateTime::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch()).addDays(1);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(ahead, QFileDevice::FileModificationTime));
    }
    // The reader loads the file while it carries the future time, before the rewrite.
    const QSettings reader("KLV480", "KLV480");
    QCOMPARE(reader.value("FreqBand/Band").toString(), "3");
    const qint64 size = QFileInfo(path).size();

    modRegistry::SaveBand(4);

    // Going from band 3 to band 4 keeps the size, so only the time can tell the two files apart.
    QCOMPARE(QFileInfo(path).size(), size);
    const QDateTime rewritten = QFileInfo(path).lastModified();
    QVERIFY2(rewritten > ahead, qPrintable(rewritten.toString(Qt::ISODateWithMs)));
    modPublics pub;
    // A new load must see band 4, not the value read from the old file.
    LoadSettings(pub);
    QCOMPARE(pub.Band.FreqBand, 4);
}

void TestRegistry::storingStoredValueLeavesFile_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("rewritten");
    QTest::newRow("same value") << "3" << "3" << false;
    QTest::newRow("other value") << "3" << "4" << true;
    // Values are compared as text, so replacing " 3 " with "3" rewrites the file even though both
    // load as band 3.
    QTest::newRow("same number, other text") << " 3 " << "3" << true;
}

void TestRegistry::storingStoredValueLeavesFile()
{
    QFETCH(QString, stored);
    QFETCH(QString, saved);
    QFETCH(bool, rewritten);

    modRegistry::SaveSetting("FreqBand", "Band", stored);
    const QString path = QSettings("KLV480", "KLV480").fileName();
    // A time one day back makes any rewrite show up as a changed modification time.
    const QDateTime past = QDateTime::currentDateTime().addDays(-1);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(past, QFileDevice::FileModificationTime));
    }

    modRegistry::SaveSetting("FreqBand", "Band", saved);

    // An unchanged time means the file was not written at all.
    QCOMPARE(QFileInfo(path).lastModified() != past, rewritten);
    QCOMPARE(QSettings("KLV480", "KLV480").value("FreqBand/Band").toString(), saved);
}

QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_registry.moc"
