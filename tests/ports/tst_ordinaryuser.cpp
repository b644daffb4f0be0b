#include "PseudoTerminal.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString User = QStringLiteral("klv480probe");

// Runs the probe on the device as the ordinary user; its output.
QString ProbeAsUser(const QString &device)
{
    QProcess probe;
    probe.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=") + User, QStringLiteral("--regid=") + User,
                                            QStringLiteral("--init-groups"), QStringLiteral("--"),
                                            QStringLiteral(KLV480_PORT_PROBE), device});
    if (!probe.waitForFinished(30000))
        return QStringLiteral("(probe did not end)");
    return QString::fromLocal8Bit(probe.readAllStandardOutput() + probe.readAllStandardError());
}
} // namespace

// What a user outside the group that owns a serial device is told: the
// sessions and CI run as root, which opens anything, so the check runs a
// child process as a user of its own on a pseudo-terminal owned as udev
// leaves a USB serial adapter (root:dialout, 660).
class TestOrdinaryUser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void userOutsideTheGroupIsToldTheFix();
};

void TestOrdinaryUser::initTestCase()
{
#ifdef KLV480_SANITIZED
    QSKIP("a sanitized program does not start as another user here");
#endif
    if (geteuid() != 0)
        QSKIP("making a user of its own needs root");
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty() || !getgrnam("dialout"))
        QSKIP("needs setpriv and the group dialout");
    if (QProcess::execute(QStringLiteral("id"), {User}) != 0)
        QCOMPARE(QProcess::execute(QStringLiteral("useradd"),
                                   {QStringLiteral("--no-create-home"), QStringLiteral("--shell"),
                                    QStringLiteral("/usr/sbin/nologin"), User}),
                 0);
}

void TestOrdinaryUser::userOutsideTheGroupIsToldTheFix()
{
    PseudoTerminal line;
    const std::string &device = line.devicePath();
    QCOMPARE(chown(device.c_str(), 0, getgrnam("dialout")->gr_gid), 0);
    QCOMPARE(chmod(device.c_str(), 0660), 0);

    const QString said = ProbeAsUser(QString::fromStdString(device));

    QVERIFY2(said.startsWith(QStringLiteral("Error Opening Com Port\nPort 1 stands for %1.\n")
                                 .arg(QString::fromStdString(device))),
             qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("You (%1) may not open %2: it belongs to the group \"dialout\", and "
                                          "you are not in that group.")
                               .arg(User, QString::fromStdString(device))),
             qPrintable(said));
    QVERIFY(said.contains(QStringLiteral("sudo usermod -aG dialout $USER")));
    QVERIFY(said.contains(QStringLiteral("60-klv480-cables.rules")));
}

QTEST_GUILESS_MAIN(TestOrdinaryUser)
#include "tst_ordinaryuser.moc"
