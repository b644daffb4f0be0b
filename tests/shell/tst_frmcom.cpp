#include "ChildForm.h"
#include "TestSettings.h"
#include "TestShell.h"
#include "frmCom.h"
#include "modRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTest>

namespace {

class Placeholder : public ChildForm
{
public:
    void load() override {}
};

QString StoredPort()
{
    return modRegistry::GetSetting(QStringLiteral("ComPort"), QStringLiteral("Port"), QStringLiteral("(none)"));
}

// Stands in for the serial link's trial: records the port text and what the
// store held at that moment, and fails as the real one does.
struct Trial
{
    bool opens = true;
    QStringList calls;
    ScriptedDialogs *dialogs = nullptr;

    PortTrial function()
    {
        return [this](const QString &portText) {
            calls << portText + QStringLiteral(" stored ") + StoredPort();
            if (!opens)
                dialogs->message(QStringLiteral("Error Opening Com Port"));
            return opens;
        };
    }
};

} // namespace

class TestFrmCom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseTemporarySettings(); }
    void init() { ClearSettings(); }

    void controls();
    void selectsTheStoredPort_data();
    void selectsTheStoredPort();
    void okWithAWorkingPort();
    void failedOkKeepsTheWindowAndTheNewChoice();
    void cancelStoresNothing();
    void opensBesideAnEditor();
    void showsTheDeviceOfTheSelectedNumber();

private:
    static frmCom *open(TestShell &shell, Trial &trial)
    {
        trial.dialogs = &shell.dialogs;
        return static_cast<frmCom *>(
            shell.children.show(frmCom::Name, [&] { return new frmCom(shell.context, trial.function()); }));
    }
    static QComboBox *ports(frmCom *window) { return window->findChild<QComboBox *>(QStringLiteral("cmbPort")); }
    static void click(frmCom *window, const QString &button)
    {
        QTest::mouseClick(window->findChild<QPushButton *>(button), Qt::LeftButton);
    }
};

void TestFrmCom::controls()
{
    TestShell shell;
    shell.pub.ComPortText = QStringLiteral("1");
    Trial trial;
    frmCom *window = open(shell, trial);

    QCOMPARE(shell.children.subWindowOf(*window)->windowTitle(), QStringLiteral("Com Port"));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Select Com Port"));
    QCOMPARE(window->findChild<QPushButton *>(QStringLiteral("btnOK"))->text(), QStringLiteral("Ok"));
    QCOMPARE(window->findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(), QStringLiteral("Cancel"));
    QComboBox *list = ports(window);
    QVERIFY(!list->isEditable());
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    QCOMPARE(entries, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    QVERIFY(trial.calls.isEmpty());
}

void TestFrmCom::selectsTheStoredPort_data()
{
    QTest::addColumn<QString>("portText");
    QTest::addColumn<QString>("selected");
    QTest::newRow("default") << "1" << "1";
    QTest::newRow("last") << "8" << "8";
    QTest::newRow("spaces around") << " 3 " << "3";
    QTest::newRow("not a number") << "x" << "1";
    QTest::newRow("empty") << "" << "1";
    QTest::newRow("beyond the list") << "9" << "1";
}

void TestFrmCom::selectsTheStoredPort()
{
    QFETCH(QString, portText);
    QFETCH(QString, selected);
    TestShell shell;
    shell.pub.ComPortText = portText;
    Trial trial;
    QCOMPARE(ports(open(shell, trial))->currentText(), selected);
    QCOMPARE(shell.pub.ComPortText, portText);
}

void TestFrmCom::okWithAWorkingPort()
{
    TestShell shell;
    shell.pub.ComPortText = QStringLiteral("1");
    Trial trial;
    frmCom *window = open(shell, trial);
    ports(window)->setCurrentText(QStringLiteral("5"));

    click(window, QStringLiteral("btnOK"));

    QCOMPARE(trial.calls, QStringList{"5 stored 5"});
    QCOMPARE(shell.pub.ComPortText, QStringLiteral("5"));
    QCOMPARE(StoredPort(), QStringLiteral("5"));
    QCOMPARE(shell.children.window(frmCom::Name), nullptr);
    QVERIFY(shell.dialogs.shown.isEmpty());
}

void TestFrmCom::failedOkKeepsTheWindowAndTheNewChoice()
{
    TestShell shell;
    shell.pub.ComPortText = QStringLiteral("1");
    Trial trial;
    trial.opens = false;
    frmCom *window = open(shell, trial);
    ports(window)->setCurrentText(QStringLiteral("3"));

    click(window, QStringLiteral("btnOK"));

    QCOMPARE(trial.calls, QStringList{"3 stored 3"});
    QCOMPARE(shell.dialogs.messageTexts(), QStringList{"Error Opening Com Port"});
    QCOMPARE(shell.children.window(frmCom::Name), window);
    QCOMPARE(StoredPort(), QStringLiteral("3"));

    // Cancel now does not bring the earlier port back.
    click(window, QStringLiteral("btnCancel"));
    QCOMPARE(shell.children.window(frmCom::Name), nullptr);
    QCOMPARE(StoredPort(), QStringLiteral("3"));
    QCOMPARE(shell.pub.ComPortText, QStringLiteral("3"));

    // The next opening selects the stored choice.
    QCOMPARE(ports(open(shell, trial))->currentText(), QStringLiteral("3"));
}

void TestFrmCom::cancelStoresNothing()
{
    TestShell shell;
    shell.pub.ComPortText = QStringLiteral("2");
    Trial trial;
    frmCom *window = open(shell, trial);
    ports(window)->setCurrentText(QStringLiteral("4"));

    click(window, QStringLiteral("btnCancel"));

    QCOMPARE(shell.children.window(frmCom::Name), nullptr);
    QVERIFY(trial.calls.isEmpty());
    QCOMPARE(StoredPort(), QStringLiteral("(none)"));
    QCOMPARE(shell.pub.ComPortText, QStringLiteral("2"));
}

void TestFrmCom::opensBesideAnEditor()
{
    TestShell shell;
    shell.children.show(QStringLiteral("SysData"), [] { return new Placeholder; });
    Trial trial;
    open(shell, trial);
    QVERIFY(shell.children.window(QStringLiteral("SysData")));
    QVERIFY(shell.children.window(frmCom::Name));
}

void TestFrmCom::showsTheDeviceOfTheSelectedNumber()
{
    QTemporaryFile present;
    QVERIFY(present.open());
    const QString absent = present.fileName() + QStringLiteral(".gone");
    modRegistry::SaveSetting(QStringLiteral("ComPort"), QStringLiteral("Device2"), present.fileName());
    modRegistry::SaveSetting(QStringLiteral("ComPort"), QStringLiteral("Device6"), absent);
    TestShell shell;
    shell.pub.ComPortText = QStringLiteral("2");
    Trial trial;
    frmCom *window = open(shell, trial);
    auto *device = window->findChild<QLabel *>(QStringLiteral("lblDevice"));
    QVERIFY(device);

    QCOMPARE(device->text(), QStringLiteral("Device: ") + QDir::toNativeSeparators(present.fileName()));
    ports(window)->setCurrentText(QStringLiteral("6"));
    QCOMPARE(device->text(),
             QStringLiteral("Device: ") + QDir::toNativeSeparators(absent) + QStringLiteral(" (not connected)"));
}

QTEST_MAIN(TestFrmCom)
#include "tst_frmcom.moc"
