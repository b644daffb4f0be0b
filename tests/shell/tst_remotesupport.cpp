#include "RemoteSupport.h"
#include "ScriptedDialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestRemoteSupport : public QObject
{
    Q_OBJECT

private slots:
    void password_data();
    void password();
    void eachRightAnswerStartsAnotherCopy();
    void supportProgramReallyStarts();
    void missingSupportProgramShowsNothing();
};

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

    RemoteSupport(dialogs, QStringLiteral("/opt/klv480"), [&](const QString &path) { started << path; });

    QCOMPARE(dialogs.shown.first().kind, ScriptedDialogs::Kind::Input);
    QCOMPARE(dialogs.shown.first().prompt, QStringLiteral("Enter Password"));
    QCOMPARE(dialogs.shown.first().title, QStringLiteral("Password Required"));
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

void TestRemoteSupport::eachRightAnswerStartsAnotherCopy()
{
    ScriptedDialogs dialogs;
    dialogs.inputAnswers = {QStringLiteral("quog"), QStringLiteral("quog")};
    int started = 0;
    const auto launch = [&](const QString &) { ++started; };
    RemoteSupport(dialogs, QStringLiteral("/opt/klv480"), launch);
    RemoteSupport(dialogs, QStringLiteral("/opt/klv480"), launch);
    QCOMPARE(started, 2);
#ifdef Q_OS_WIN
    QCOMPARE(RemoteSupportProgramPath(QStringLiteral("C:/KLV480")), QStringLiteral("C:/KLV480/remhelp/remhelp.exe"));
#else
    QCOMPARE(RemoteSupportProgramPath(QStringLiteral("/opt/klv480")), QStringLiteral("/opt/klv480/remhelp/remhelp"));
#endif
}

void TestRemoteSupport::supportProgramReallyStarts()
{
#ifdef Q_OS_WIN
    QSKIP("the stand-in support program is a shell script");
#endif
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("remhelp")));
    QFile program(RemoteSupportProgramPath(folder.path()));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\necho started >> \"$(dirname \"$0\")/runs\"\n");
    program.close();
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
    ScriptedDialogs dialogs;
    dialogs.inputAnswers = {QStringLiteral("quog"), QStringLiteral("quog")};

    RemoteSupport(dialogs, folder.path());
    RemoteSupport(dialogs, folder.path());

    QFile runs(folder.filePath(QStringLiteral("remhelp/runs")));
    QVERIFY(QTest::qWaitFor(
        [&] {
            if (!runs.open(QIODevice::ReadOnly))
                return false;
            const int count = runs.readAll().count('\n');
            runs.close();
            return count == 2;
        },
        5000));
    QVERIFY(dialogs.messages().isEmpty());
}

void TestRemoteSupport::missingSupportProgramShowsNothing()
{
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    dialogs.inputAnswers = {QStringLiteral("quog")};
    RemoteSupport(dialogs, folder.path());
    QCOMPARE(dialogs.shown.size(), 1);
    QVERIFY(dialogs.messages().isEmpty());
}

QTEST_GUILESS_MAIN(TestRemoteSupport)
#include "tst_remotesupport.moc"
