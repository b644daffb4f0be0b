/*
 * Tests the splash window frmSplash and the SingleInstance lock used at start-up. The splash tests
 * cover the version line's format, the labels and their fonts, and the ways the splash ends: its
 * two-second timer, a double-click, or a key that produces text. Each of these ends it with
 * exactly one done signal. The lock tests pass a lock file path to SingleInstance. They check that
 * claim() succeeds for the first holder and again for that same holder, is refused to a second
 * one, and is free once the holder is destroyed. They also check that an unwritable disk does not
 * refuse, that a lock from an ended process is free, and that a live holder's old lock still
 * holds.
 */
#include "FullFileSystem.h"
#include "SingleInstance.h"
#include "frmSplash.h"

#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestSplash : public QObject
{
    Q_OBJECT

private slots:
    void versionText_data();
    void versionText();
    void labelsAndFonts();
    void timerEndsTheSplash();
    void doubleClickEndsItAtOnce();
    void singleClickDoesNothing();
    void keys_data();
    void keys();

    void secondInstanceIsRefused();
    void lockThatCannotBeWrittenDoesNotRefuse();
    void lockOfACrashedInstanceIsFree();
    void oldLockOfARunningInstanceHolds();
};

void TestSplash::versionText_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("text");
    // Only the major number has a slot for a sign: 3 gives "Version  3.0.2", with a space where a
    // minus would go, and -1 gives "Version -1.0.0". Ten takes no extra width, so it is "Version
    // 10.12.0".
    QTest::newRow("this program") << 3 << 0 << 2 << "Version  3.0.2";
    QTest::newRow("two digits") << 10 << 12 << 0 << "Version  10.12.0";
    QTest::newRow("a sign takes the space") << -1 << 0 << 0 << "Version -1.0.0";
}

void TestSplash::versionText()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    QFETCH(QString, text);
    QCOMPARE(SplashVersionText(major, minor, revision), text);
}

void TestSplash::labelsAndFonts()
{
    frmSplash splash;
    // The labels are found by object name, so renaming them in the form breaks these lookups.
    auto *name = splash.findChild<QLabel *>(QStringLiteral("lblProductName"));
    auto *version = splash.findChild<QLabel *>(QStringLiteral("lblVersion"));
    QVERIFY(name && version);
    QCOMPARE(name->text(), QStringLiteral("KLV480"));
    QCOMPARE(version->text(), QStringLiteral("Version  3.0.2"));
    QCOMPARE(name->font().styleHint(), QFont::Serif);
    QVERIFY(name->font().pointSize() >= 24);
    QCOMPARE(version->font().styleHint(), QFont::SansSerif);
    QCOMPARE(version->font().pointSize(), 12);
    auto *picture = splash.findChild<QLabel *>(QStringLiteral("imgLogo"));
    QVERIFY(picture && !picture->pixmap().isNull());

    // The timer is already running after construction, before the window is shown.
    QCOMPARE(splash.Timer1().interval(), 2000);
    QVERIFY(splash.Timer1().isActive());
}

void TestSplash::timerEndsTheSplash()
{
    frmSplash splash;
    splash.show();
    QSignalSpy done(&splash, &frmSplash::done);
    bool hiddenAtDone = false;
    // Runs at the moment done is emitted, proving the window is hidden before the signal goes out.
    connect(&splash, &frmSplash::done, this, [&] { hiddenAtDone = !splash.isVisible(); });
    // Restarts the splash's own timer at 10 ms so the test need not wait the full 2000 ms.
    splash.Timer1().start(10); // the same timer, made quick

    QVERIFY(done.wait(2000));
    QVERIFY(hiddenAtDone);
    QVERIFY(!splash.Timer1().isActive());
    // Gives the quick timer time to fire several more times; the count staying at 1 shows it was
    // stopped.
    QTest::qWait(30);
    QCOMPARE(done.count(), 1);
}

void TestSplash::doubleClickEndsItAtOnce()
{
    frmSplash splash;
    splash.show();
    QSignalSpy done(&splash, &frmSplash::done);
    QTest::mouseDClick(&splash, Qt::LeftButton);
    // Checked without waiting, so the double-click ends the splash synchronously.
    QCOMPARE(done.count(), 1);
    QVERIFY(!splash.isVisible());
    QVERIFY(!splash.Timer1().isActive());
    // Nothing more happens afterwards, neither by the timer nor by a key.
    splash.finish();
    QTest::keyClick(&splash, Qt::Key_A);
    QCOMPARE(done.count(), 1);
}

void TestSplash::singleClickDoesNothing()
{
    frmSplash splash;
    splash.show();
    QSignalSpy done(&splash, &frmSplash::done);
    QTest::mouseClick(&splash, Qt::LeftButton);
    // Neither a click on the window nor one on a label ends the splash.
    QTest::mouseClick(splash.findChild<QLabel *>(QStringLiteral("lblProductName")), Qt::LeftButton);
    QCOMPARE(done.count(), 0);
    QVERIFY(splash.isVisible());
}

void TestSplash::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ends");
    QTest::newRow("letter") << int(Qt::Key_A) << "a" << true;
    QTest::newRow("digit") << int(Qt::Key_7) << "7" << true;
    QTest::newRow("space") << int(Qt::Key_Space) << " " << true;
    // Keys that produce text end the splash, including Enter and Escape; Shift, arrows and F1
    // carry no text and leave it up.
    QTest::newRow("Enter") << int(Qt::Key_Return) << "\r" << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << "\x1b" << true;
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << "" << false;
    QTest::newRow("arrow") << int(Qt::Key_Left) << "" << false;
    QTest::newRow("F1") << int(Qt::Key_F1) << "" << false;
}

void TestSplash::keys()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, ends);
    frmSplash splash;
    splash.show();
    QSignalSpy done(&splash, &frmSplash::done);
    // Built by hand so the event carries exactly the row's text.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&splash, &press);
    QCOMPARE(done.count(), ends ? 1 : 0);
}

void TestSplash::secondInstanceIsRefused()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("KLV480.lock"));
    {
        SingleInstance first(path);
        QVERIFY(first.claim());
        // Claiming again through the same object still succeeds.
        QVERIFY(first.claim());
        SingleInstance second(path);
        QVERIFY(!second.claim());
    }
    SingleInstance afterwards(path);
    QVERIFY(afterwards.claim());
}

void TestSplash::lockThatCannotBeWrittenDoesNotRefuse()
{
    MOUNT_FULL_FILE_SYSTEM(disk);
    disk.fill();
    SingleInstance instance(disk.filePath(QStringLiteral("KLV480.lock")));
    // When the lock cannot be written, start-up goes on rather than being refused.
    QVERIFY(instance.claim());
}

void TestSplash::lockOfACrashedInstanceIsFree()
{
#ifdef Q_OS_WIN
    QSKIP("process ids are taken from a POSIX shell");
#endif
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("KLV480.lock"));
    // A lock left by a process that has ended.
    QProcess gone;
    // The shell prints its own process id and exits, so the id belongs to a process that has
    // ended.
    gone.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
    QVERIFY(gone.waitForFinished());
    const QByteArray pid = gone.readAllStandardOutput().trimmed();
    QFile lock(path);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // Written as process id, program name and host name on separate lines, like a lock left behind
    // by a crash on this machine.
    lock.write(pid + "\nklv480\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();

    SingleInstance instance(path);
    QVERIFY(instance.claim());
}

void TestSplash::oldLockOfARunningInstanceHolds()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("KLV480.lock"));
    SingleInstance running(path);
    QVERIFY(running.claim());
    // A run of hours: the lock file is old, its holder alive.
    QFile lock(path);
    QVERIFY(lock.open(QIODevice::ReadWrite));
    // The file's time is set three hours back, yet the second claim is still refused, so age alone
    // never frees a live holder's lock.
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3 * 3600), QFileDevice::FileModificationTime));
    lock.close();

    SingleInstance second(path);
    QVERIFY(!second.claim());
}

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
