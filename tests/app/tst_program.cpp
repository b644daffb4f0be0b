/*
 * Runs the built program as separate processes, each with its own XDG config and runtime folders
 * and Qt's offscreen platform. runsPastTheSplash starts m_first and leaves it running.
 * secondInstanceEndsSilently reuses it, or starts it if it is not running, then checks that a
 * second copy ends at once with status 0 and no output while the lock file exists. cleanupTestCase
 * kills m_first. The unknown-option case is run both with a display and without one.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Starts the real program with settings and a runtime folder of its own.
class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void runsPastTheSplash();
    void secondInstanceEndsSilently();
    void unknownOptionGivesUsage_data();
    void unknownOptionGivesUsage();
    void cleanupTestCase();

private:
    QProcessEnvironment environment() const;
    void start(QProcess &program);

    QTemporaryDir m_config;
    QTemporaryDir m_runtime;
    QProcess m_first;
};

void TestProgram::initTestCase()
{
    QVERIFY(m_config.isValid() && m_runtime.isValid());
    // Limits the runtime folder to its owner (0700), the mode Qt expects of XDG_RUNTIME_DIR.
    QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QProcessEnvironment TestProgram::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Silences the platform plugin's logging, so the second instance's error output can be
    // required to be empty.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.*=false"));
    return environment;
}

void TestProgram::start(QProcess &program)
{
    program.setProcessEnvironment(environment());
    program.start(QStringLiteral(KLV480_PROGRAM), QStringList());
    QVERIFY(program.waitForStarted());
}

void TestProgram::runsPastTheSplash()
{
    start(m_first);
    // The splash lasts 2 s; the program then runs on in its main window.
    QVERIFY(!m_first.waitForFinished(2600));
    QCOMPARE(m_first.state(), QProcess::Running);
    QVERIFY(QFile::exists(m_runtime.filePath(QStringLiteral("KLV480.lock"))));
}

void TestProgram::secondInstanceEndsSilently()
{
    // Starts its own instance only when the previous test left none running.
    if (m_first.state() != QProcess::Running)
        start(m_first);
    // qWaitFor polls for up to 5 s until the first instance has created its lock.
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(m_runtime.filePath(QStringLiteral("KLV480.lock"))); }, 5000));

    QProcess second;
    start(second);
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardOutput(), QByteArray());
    QCOMPARE(second.readAllStandardError(), QByteArray());
    // The second start must leave the first instance running.
    QCOMPARE(m_first.state(), QProcess::Running);
}

void TestProgram::unknownOptionGivesUsage_data()
{
    QTest::addColumn<bool>("display");
    QTest::newRow("no display") << false;
    QTest::newRow("offscreen") << true;
}

// Refused before anything needs a display: without one Qt would abort, with
// one the program would open its window as if the option were not there.
void TestProgram::unknownOptionGivesUsage()
{
    QFETCH(bool, display);
    QProcessEnvironment without = environment();
    if (!display) {
        // With no platform or display variables Qt has nothing to connect to, so the refusal must
        // come before any display is needed.
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            without.remove(QString::fromLatin1(name));
    }
    QProcess program;
    program.setProcessEnvironment(without);
    program.start(QStringLiteral(KLV480_PROGRAM), {QStringLiteral("--bogus")});
    // Killed and waited for on a timeout, so the process does not outlive the failure.
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program ran on past the unknown option");
    }
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // The same status 2 that AnswerCommandLine gives for a refusal.
    QCOMPARE(program.exitCode(), 2);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    const QString refusal = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(refusal.startsWith(QStringLiteral("klv480: unknown option \"--bogus\"\nUsage: klv480 [OPTION]\n")),
             qPrintable(refusal));
}

void TestProgram::cleanupTestCase()
{
    // The wait after the kill lets the process end before the temporary folders are removed.
    m_first.kill();
    m_first.waitForFinished();
}

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
