/*
 * Installs the build with cmake --install under DESTDIR into a temporary root and tests the
 * result. Validators check the desktop entry and the AppStream metadata, and the window program is
 * started offscreen with the startup-watch plugin to see which help text it finds. Both programs
 * must also answer --version or --help with no display set. initTestCase must run first, since
 * every other test reads files under m_root; it also copies the watch plugin to where the started
 * program loads it through QT_PLUGIN_PATH. When running as root, the program is started as an
 * ordinary user through setpriv, and the folders it writes to are handed to that user.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

namespace {

// The base name of the installed desktop entry and metainfo files.
const QString AppId = QStringLiteral("io.github.klv480.Programmer");

// Tests run as root; the installed program is run as an ordinary user, as
// whoever starts it from the menu.
const char OrdinaryUser[] = "nobody";

// A sanitized program reads its own entry in /proc as it starts, which these
// machines refuse to a process whose user setpriv has changed: it runs as
// the test's user.
#ifdef KLV480_SANITIZED
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif

// True only as root in a build that isn't sanitized: then the program runs through setpriv and its
// folders are chowned.
bool SwitchesUser()
{
    return geteuid() == 0 && !Sanitized;
}

// What the help window shows first for the topic at start.
QString FirstAboutLine(const QString &helpFile)
{
    QFile file(helpFile);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The help file has CRLF line ends, and splitting on '\n' leaves '\r' on each line, so the
    // marker is matched with it.
    const qsizetype about = lines.indexOf("~ABOUT\r");
    // chopped(1) drops the next line's '\r'; the result is empty when the file can't be read, has
    // no marker, or ends at the marker.
    return about >= 0 && about + 1 < lines.size() ? QString::fromLatin1(lines.at(about + 1).chopped(1)) : QString();
}

} // namespace

// Installs the build as a package does, into a folder of its own under the
// prefix /usr, and runs what was installed there.
class TestInstalled : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void validatorsAcceptTheInstalledFiles_data();
    void validatorsAcceptTheInstalledFiles();
    void installedProgramFindsItsHelpFile_data();
    void installedProgramFindsItsHelpFile();
    void programsAnswerWithoutADisplay_data();
    void programsAnswerWithoutADisplay();

private:
    // Maps an install-relative path into the staging root under usr/.
    QString installed(const QString &path) const { return m_root.filePath(QStringLiteral("usr/") + path); }
    QString dataFolder() const { return installed(QStringLiteral(KLV480_DATADIR "/klv480")); }
    QString program(const QString &name) const { return installed(QStringLiteral(KLV480_BINDIR "/") + name); }
    // A folder of the ordinary user's own, made afresh.
    QString userFolder(const QString &name) const;

    // The staging root, removed with the test object.
    QTemporaryDir m_root;
};

void TestInstalled::initTestCase()
{
    QVERIFY(m_root.isValid());
    // The ordinary user must reach the installed files.
    QVERIFY(QFile::setPermissions(m_root.path(), QFile::permissions(m_root.path()) | QFileDevice::ReadOther |
                                                     QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                                     QFileDevice::ExeGroup));
    QProcess install;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // DESTDIR puts the /usr prefix under the temporary root instead of the real /usr.
    environment.insert(QStringLiteral("DESTDIR"), m_root.path());
    install.setProcessEnvironment(environment);
    install.start(QStringLiteral(KLV480_CMAKE), {"--install", KLV480_BUILD_DIR, "--config", KLV480_CONFIG, "--prefix", "/usr"});
    QVERIFY(install.waitForFinished(60000));
    QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());

    // The watch plugin, where the ordinary user can load it.
    QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("plugins/generic")));
    // Copied under plugins/generic with the library name that the QT_QPA_GENERIC_PLUGINS value set
    // below looks for.
    QVERIFY(QFile::copy(QStringLiteral(KLV480_STARTUPWATCH),
                        m_root.filePath(QStringLiteral("plugins/generic/libklv480startupwatch.so"))));
}

// Removes any earlier folder, creates it again readable only by its owner, and when switching user
// hands it to the ordinary user; an empty string means creation or hand-over failed, which the
// caller checks.
QString TestInstalled::userFolder(const QString &name) const
{
    const QString path = m_root.filePath(name);
    QDir(path).removeRecursively();
    if (!QDir().mkpath(path))
        return QString();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (SwitchesUser()) {
        const passwd *user = getpwnam(OrdinaryUser);
        if (!user || chown(QFile::encodeName(path).constData(), user->pw_uid, user->pw_gid) != 0)
            return QString();
    }
    return path;
}

void TestInstalled::validatorsAcceptTheInstalledFiles_data()
{
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    // desktop-file-validate takes the file alone; appstreamcli needs "validate" and "--no-net"
    // before it.
    QTest::newRow("desktop entry") << "desktop-file-validate" << QStringList()
                                   << "share/applications/" + AppId + ".desktop";
    QTest::newRow("AppStream metadata") << "appstreamcli" << QStringList{"validate", "--no-net"}
                                        << "share/metainfo/" + AppId + ".metainfo.xml";
}

void TestInstalled::validatorsAcceptTheInstalledFiles()
{
    QFETCH(QString, validator);
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    const QString found = QStandardPaths::findExecutable(validator);
    QVERIFY2(!found.isEmpty(), qPrintable(validator + QStringLiteral(" is missing; scripts/install-deps.sh installs it")));
    QVERIFY(QFile::exists(installed(file)));

    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    // The file is appended to the row's arguments; merged channels let a failure show the
    // validator's whole output.
    run.start(found, arguments << installed(file));
    QVERIFY(run.waitForFinished(60000));
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, run.readAll().constData());
}

void TestInstalled::installedProgramFindsItsHelpFile_data()
{
    QTest::addColumn<bool>("dataFolderReadable");
    QTest::newRow("in the installed data folder") << true;
    QTest::newRow("installed data folder that cannot be read") << false;
}

void TestInstalled::installedProgramFindsItsHelpFile()
{
    QFETCH(bool, dataFolderReadable);
    if (!dataFolderReadable && geteuid() == 0 && !SwitchesUser())
        QSKIP("root reads any folder");
    const QString helpFile = dataFolder() + QStringLiteral("/KLV480.HLP");
    QVERIFY(QFile::exists(helpFile));
    QVERIFY(!QFile::exists(program(QStringLiteral("KLV480.HLP"))));
    const QFileDevice::Permissions readable = QFile::permissions(dataFolder());
    if (!dataFolderReadable)
        QVERIFY(QFile::setPermissions(dataFolder(), QFileDevice::Permissions()));
    // Restores the folder's permissions even if a check below fails, so later rows and the
    // temporary folder's removal can still reach it.
    const auto restore = qScopeGuard([&] { QFile::setPermissions(dataFolder(), readable); });

    const QString home = userFolder(QStringLiteral("home"));
    const QString runtime = userFolder(QStringLiteral("runtime"));
    QVERIFY(!home.isEmpty() && !runtime.isEmpty());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Home, config and runtime folders owned by the user the program runs as; offscreen needs no
    // display, and the two Qt plugin variables load the watch, which closes boxes and ends the
    // program.
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), m_root.filePath(QStringLiteral("plugins")));
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("klv480startupwatch"));
    QProcess run;
    run.setProcessEnvironment(environment);
    if (SwitchesUser()) {
        const passwd *user = getpwnam(OrdinaryUser);
        QVERIFY(user);
        // Drops to the ordinary user's uid and gid and clears supplementary groups before running
        // the program.
        run.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=%1").arg(user->pw_uid),
                                              QStringLiteral("--regid=%1").arg(user->pw_gid),
                                              QStringLiteral("--clear-groups"), QStringLiteral("--"),
                                              program(QStringLiteral("klv480"))});
    } else {
        run.start(program(QStringLiteral("klv480")), QStringList());
    }
    QVERIFY(run.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(run.readAllStandardOutput());
    QVERIFY2(run.exitCode() == 0, qPrintable(output + QString::fromLocal8Bit(run.readAllStandardError())));

    const QStringList lines = output.split(u'\n', Qt::SkipEmptyParts);
    // The line after ~ABOUT when the folder is readable; otherwise "none", which the watch prints
    // when the main window has no help list.
    const QString shown = dataFolderReadable ? FirstAboutLine(helpFile) : QStringLiteral("none");
    QVERIFY(!shown.isEmpty());
    QVERIFY2(lines.contains(QStringLiteral("help window: ") + shown), qPrintable(output));
    // Exactly one not-found message when the folder is unreadable, none otherwise.
    QCOMPARE(lines.count(QStringLiteral("message: File: KLV480.hlp not found!")), dataFolderReadable ? 0 : 1);
}

void TestInstalled::programsAnswerWithoutADisplay_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("answer");
    // A first word, a space, then anything ending in the build's version.
    const QString version = QStringLiteral("^\\S+ .*" KLV480_VERSION "$");
    QTest::newRow("window program --version") << "klv480" << "--version" << version;
    QTest::newRow("window program --help") << "klv480" << "--help" << "^Usage: klv480 ";
    // The command-line program's row is added only when its name was configured.
    if (!QStringLiteral(KLV480_CLI).isEmpty())
        QTest::newRow("command-line program --version") << KLV480_CLI << "--version" << version;
}

void TestInstalled::programsAnswerWithoutADisplay()
{
    QFETCH(QString, name);
    QFETCH(QString, option);
    QFETCH(QString, answer);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All three are removed so the program can't reach a display or be told a platform, showing
    // these options work without one.
    for (const char *display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(display));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.start(program(name), {option});
    QVERIFY(run.waitForFinished(30000));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
    // Only the first line of standard output is matched.
    const QString firstLine = QString::fromLocal8Bit(run.readAllStandardOutput()).section(u'\n', 0, 0);
    QVERIFY2(QRegularExpression(answer).match(firstLine).hasMatch(), qPrintable(firstLine));
    // Standard error must stay empty.
    QCOMPARE(run.readAllStandardError(), QByteArray());
}

QTEST_GUILESS_MAIN(TestInstalled)
#include "tst_installed.moc"
