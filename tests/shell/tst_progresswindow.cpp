#include "ProgressWindow.h"
#include "TestShell.h"
#include "frmProgressBar.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QTest>

namespace {

QList<QMdiSubWindow *> ShownProgressWindows(const TestShell &shell)
{
    QList<QMdiSubWindow *> shown;
    for (QMdiSubWindow *window : shell.area->subWindowList()) {
        if (qobject_cast<frmProgressBar *>(window->widget()) && window->isVisible())
            shown << window;
    }
    return shown;
}

} // namespace

class TestProgressWindow : public QObject
{
    Q_OBJECT

private slots:
    void designedControls();
    void showsCentredWithTitleAndBar();
    void closeIsHarmlessTwiceAndAfterTheUser();
    void otherWindowsClosingLeaveItOpen();
    void goingOutOfScopeClosesIt();
    void builtButNeverShownLeavesNothing();
};

void TestProgressWindow::designedControls()
{
    frmProgressBar form;
    QCOMPARE(form.objectName(), QStringLiteral("frmProgressBar"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Tranfer Progress"));
    QCOMPARE(form.findChild<QProgressBar *>(QStringLiteral("ProgressBar1")), form.ProgressBar1);
    QCOMPARE(form.ProgressBar1->minimum(), 0);
    QCOMPARE(form.ProgressBar1->maximum(), 8);
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("0%"));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("100%"));
}

void TestProgressWindow::showsCentredWithTitleAndBar()
{
    TestShell shell;
    ProgressWindow progress(shell.children);
    progress.show(QStringLiteral("Sending Data to KLV-480"));

    const QList<QMdiSubWindow *> shown = ShownProgressWindows(shell);
    QCOMPARE(shown.size(), 1);
    QMdiSubWindow *window = shown.front();
    QCOMPARE(window->windowTitle(), QStringLiteral("Sending Data to KLV-480"));
    auto *form = qobject_cast<frmProgressBar *>(window->widget());
    QCOMPARE(form->ProgressBar1->value(), 0);

    // Placed where CenterChild puts it: placing it again moves nothing.
    const QPoint placed = window->pos();
    QVERIFY(placed != QPoint(0, 0));
    shell.children.CenterChild(*form);
    QCOMPARE(window->pos(), placed);

    progress.setBar(5);
    QCOMPARE(form->ProgressBar1->value(), 5);
}

void TestProgressWindow::closeIsHarmlessTwiceAndAfterTheUser()
{
    TestShell shell;
    ProgressWindow progress(shell.children);
    progress.close(); // never shown

    progress.show(QStringLiteral("Receiving Data from KLV-480"));
    progress.close();
    progress.close();
    QVERIFY(ShownProgressWindows(shell).isEmpty());

    progress.show(QStringLiteral("Receiving Data from KLV-480"));
    ShownProgressWindows(shell).front()->close(); // the user closes it
    QTRY_VERIFY(shell.area->subWindowList().isEmpty());
    progress.setBar(3);
    progress.close();
}

void TestProgressWindow::otherWindowsClosingLeaveItOpen()
{
    TestShell shell;
    ProgressWindow progress(shell.children);
    progress.show(QStringLiteral("Sending Data to KLV-480"));
    shell.children.CloseOtherForms(QString());
    QCOMPARE(ShownProgressWindows(shell).size(), 1);
}

void TestProgressWindow::goingOutOfScopeClosesIt()
{
    TestShell shell;
    {
        ProgressWindow progress(shell.children);
        progress.show(QStringLiteral("Sending Data to KLV-480"));
    }
    QVERIFY(ShownProgressWindows(shell).isEmpty());
    QTRY_VERIFY(shell.area->subWindowList().isEmpty());
}

void TestProgressWindow::builtButNeverShownLeavesNothing()
{
    TestShell shell;
    {
        ProgressWindow progress(shell.children);
        QVERIFY(ShownProgressWindows(shell).isEmpty());
    }
    QTRY_VERIFY(shell.area->subWindowList().isEmpty());
}

QTEST_MAIN(TestProgressWindow)
#include "tst_progresswindow.moc"
