/*
 * Tests RemoteSupport, which asks for a password in an input dialog and, when the answer is
 * exactly right, starts a support program. It starts the program either through a launch callback
 * passed in or, when none is given, as a real process found from the program's folder.
 * ScriptedDialogs supplies the prepared answers in order and records every dialog shown, so each
 * test checks prompts, messages and what was started. RemoteSupportProgramPath and
 * InstalledRemoteSupportProgramPath give the two places the program may sit, and
 * FindRemoteSupportProgram chooses between them. The file-system tests build their own
 * installation in a temporary folder whose bin/ plays the program's folder.
 */
#include "RemoteSupport.h"
#include "ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestRemoteSupport : public QObject
{
    Q_OBJECT

private slots:
    void password_data();
    void password();
    void eachRightAnswerStartsAnotherCopy();
    void besideOrInstalled_data();
    void besideOrInstalled();
    void supportProgramReallyStarts_data();
    void supportProgramReallyStarts();
    void missingSupportProgramShowsNothing();
};

namespace {

// An installation of its own: the program's folder is its bin/.
struct Installation
{
    // root is a member, so it already exists when this body runs and bin/ can be made inside it.
    Installation() { QDir(root.path()).mkdir(QStringLiteral("bin")); }

    // The installed helper path is derived from this folder's parent (bin → libexec/klv480), so
    // both candidate locations stay inside root.
    QString programFolder() const { return root.filePath(QStringLiteral("bin")); }

    // A stand-in support program that notes each start in a file beside it.
    bool putSupportProgram(const QString &path) const
    {
        // The installed location's libexec/klv480 folders do not exist yet, so every missing
        // parent is created first.
        QDir().mkpath(QFileInfo(path).path());
        QFile program(path);
        if (!program.open(QIODevice::WriteOnly))
            return false;
        // Each run appends one line to a file named runs in the script's own folder, so counting
        // newlines in it counts starts.
        program.write("#!/bin/sh\necho started >> \"$(dirname \"$0\")/runs\"\n");
        program.close();
        // The owner execute bit lets the script be started directly; a false result from setting
        // it fails the caller's QVERIFY.
        return program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
    }

    // Removed together with everything written into it when the Installation goes out of scope.
    QTemporaryDir root;
};

} // namespace

// Only the exact lower-case answer starts the program: a change of case, added whitespace at
// either end or a wrong length all refuse. Cancel arrives as an empty answer and is refused the
// same way.
void TestRemoteSupport::password_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("starts");
    QTest::newRow("right") << "quog" << true;
    QTest::newRow("capital first letter") << "Quog" << false;
    QTest::newRow("all capitals") << "QUOG" << false;
    QTest::newRow("trailing space") << "quog " << false;
    QTest::newRow("leading space") << " quog" << false;
    QTest::newRow("too short") << "quo" << false;
    QTest::newRow("too long") << "quogg" << false;
    QTest::newRow("Cancel gives an empty answer") << "" << false;
}

void TestRemoteSupport::password()
{
    QFETCH(QString, answer);
    QFETCH(bool, starts);
    ScriptedDialogs dialogs;
    dialogs.inputAnswers = {answer};
    QStringList started;

    // The callback replaces starting a process; it records each path it is asked to start.
    RemoteSupport(dialogs, QStringLiteral("/opt/klv480"), [&](const QString &path) { started << path; });

    // The password dialog comes first whether or not the answer turns out to be right.
    QCOMPARE(dialogs.shown.first().kind, ScriptedDialogs::Kind::Input);
    QCOMPARE(dialogs.shown.first().prompt, QStringLiteral("Enter Password"));
    QCOMPARE(dialogs.shown.first().title, QStringLiteral("Password Required"));
    // A right answer shows nothing beyond the password dialog. A wrong one shows exactly one
    // message, with only an Ok button and an empty title.
    if (starts) {
        QCOMPARE(started, QStringList{RemoteSupportProgramPath(QStringLiteral("/opt/klv480"))});
        QCOMPARE(dialogs.shown.size(), 1);
    } else {
        QVERIFY(started.isEmpty());
        const QList<MessageBoxRequest> messages = dialogs.messages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).text, QStringLiteral("Wrong password. Please call technical support for assistance."));
        QCOMPARE(messages.at(0).buttons, MsgButtons::Ok);
        QVERIFY(messages.at(0).title.isEmpty());
    }
}

// Each call asks for the password again and starts the program again; nothing refuses a second
// copy.
void TestRemoteSupport::eachRightAnswerStartsAnotherCopy()
{
    ScriptedDialogs dialogs;
    // Answers are consumed one per call, so two calls need two answers.
    dialogs.inputAnswers = {QStringLiteral("quog"), QStringLiteral("quog")};
    int started = 0;
    const auto launch = [&](const QString &) { ++started; };
    RemoteSupport(dialogs, QStringLiteral("/opt/klv480"), launch);
    RemoteSupport(dialogs, QStringLiteral("/opt/klv480"), launch);
    QCOMPARE(started, 2);
#ifdef Q_OS_WIN
    // The support program sits in remhelp/ under the given folder; on Windows it carries the .exe
    // suffix.
    QCOMPARE(RemoteSupportProgramPath(QStringLiteral("C:/KLV480")), QStringLiteral("C:/KLV480/remhelp/remhelp.exe"));
#else
    QCOMPARE(RemoteSupportProgramPath(QStringLiteral("/opt/klv480")), QStringLiteral("/opt/klv480/remhelp/remhelp"));
#endif
}

// The copy beside the program is preferred whenever it exists. When neither copy exists, the
// beside path is still returned, and starting it then fails without a message.
void TestRemoteSupport::besideOrInstalled_data()
{
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("installedOneStarts");
    QTest::newRow("beside only") << true << false << false;
    QTest::newRow("installed only") << false << true << true;
    QTest::newRow("both: the one beside wins") << true << true << false;
    QTest::newRow("neither: the one beside, which fails unseen") << false << false << false;
}

void TestRemoteSupport::besideOrInstalled()
{
    QFETCH(bool, beside);
    QFETCH(bool, installed);
    QFETCH(bool, installedOneStarts);
    Installation installation;
    const QString folder = installation.programFolder();
    if (beside)
        QVERIFY(installation.putSupportProgram(RemoteSupportProgramPath(folder)));
    if (installed)
        QVERIFY(installation.putSupportProgram(InstalledRemoteSupportProgramPath(folder)));
    // Checks only which path is chosen; nothing is started here.
    QCOMPARE(FindRemoteSupportProgram(folder),
             installedOneStarts ? InstalledRemoteSupportProgramPath(folder) : RemoteSupportProgramPath(folder));
#ifdef Q_OS_WIN
    // The installed path steps from the program's bin folder up to its parent and into
    // libexec/klv480.
    QCOMPARE(InstalledRemoteSupportProgramPath(QStringLiteral("C:/KLV480/bin")),
             QStringLiteral("C:/KLV480/libexec/klv480/remhelp.exe"));
#else
    QCOMPARE(InstalledRemoteSupportProgramPath(QStringLiteral("/usr/bin")), QStringLiteral("/usr/libexec/klv480/remhelp"));
#endif
}

void TestRemoteSupport::supportProgramReallyStarts_data()
{
    QTest::addColumn<bool>("installed");
    QTest::newRow("beside the program") << false;
    QTest::newRow("in the installed folder for helper programs") << true;
}

void TestRemoteSupport::supportProgramReallyStarts()
{
#ifdef Q_OS_WIN
    // The script written by putSupportProgram cannot run on Windows.
    QSKIP("the stand-in support program is a shell script");
#endif
    QFETCH(bool, installed);
    Installation installation;
    const QString folder = installation.programFolder();
    const QString path = installed ? InstalledRemoteSupportProgramPath(folder) : RemoteSupportProgramPath(folder);
    QVERIFY(installation.putSupportProgram(path));
    ScriptedDialogs dialogs;
    dialogs.inputAnswers = {QStringLiteral("quog"), QStringLiteral("quog")};

    // With no launch callback the real program is started as a separate process.
    RemoteSupport(dialogs, folder);
    RemoteSupport(dialogs, folder);

    QFile runs(QFileInfo(path).dir().filePath(QStringLiteral("runs")));
    // The processes run on their own, so the runs file is polled for up to 5000 ms. A failed open
    // only means no run has written the file yet. Exactly two lines means both calls started a
    // copy.
    QVERIFY(QTest::qWaitFor(
        [&] {
            if (!runs.open(QIODevice::ReadOnly))
                return false;
            const int count = runs.readAll().count('\n');
            runs.close();
            return count == 2;
        },
        5000));
    // A successful real start shows no message.
    QVERIFY(dialogs.messages().isEmpty());
}

void TestRemoteSupport::missingSupportProgramShowsNothing()
{
    // Neither beside the program nor in the installed folder for helper programs.
    Installation installation;
    ScriptedDialogs dialogs;
    dialogs.inputAnswers = {QStringLiteral("quog")};
    // The password is accepted, but no program exists in either place; still, only the password
    // dialog appears.
    RemoteSupport(dialogs, installation.programFolder());
    QCOMPARE(dialogs.shown.size(), 1);
    QVERIFY(dialogs.messages().isEmpty());
}

QTEST_GUILESS_MAIN(TestRemoteSupport)
#include "tst_remotesupport.moc"
