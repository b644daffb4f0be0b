/*
 * Tests the main window through MainWindowFixture: its title and MDI centre, the names, texts and
 * shortcuts of its menus and toolbar, and that each menu item, shortcut and toolbar key reaches
 * its handler in the MainCommands given to setCommands. The tests judge results by the command
 * names collected in f.ran and the dialogs collected in f.dialogs.shown. Further tests cover the
 * help, comm port and support commands, and Timer1's settings. The last test checks that while a
 * command waits in a nested event loop, nothing else runs and the window does not close.
 */
#include "ChildForm.h"
#include "ImageChange.h"
#include "MainWindowFixture.h"
#include "TestSettings.h"
#include "Twips.h"
#include "frmCom.h"
#include "frmDebug.h"
#include "frmHelp.h"

#include <QAction>
#include <QEventLoop>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {
// An empty child form that holds a child-window name next to help.
class Placeholder : public ChildForm
{
public:
    void load() override {}
};
} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the settings switch is in place before any fixture
    // builds a window.
    void initTestCase() { UseTemporarySettings(); }

    void caption();
    void menuBar();
    void menuItems_data();
    void menuItems();
    void menuItemsReachTheirCommands_data();
    void menuItemsReachTheirCommands();
    void shortcutsReachTheirCommands();
    void commandsLeftEmptyDoNothing();

    void toolbarButtons();
    void toolbarKeysReachTheirCommands_data();
    void toolbarKeysReachTheirCommands();
    void toolbarKeysCompareExactly_data();
    void toolbarKeysCompareExactly();

    void helpCommandOpensHelpBesideAnEditor();
    void commPortOpensThePortWindow();
    void supportAsksForThePassword();

    void timer1SetsTimedOut();
    void oneCommandAtATime();
};

void TestMainWindow::caption()
{
    MainWindowFixture f;
    QCOMPARE(f.main.windowTitle(), QStringLiteral("KLV480  Programmer"));
    QVERIFY(qobject_cast<QMdiArea *>(f.main.centralWidget()));
}

void TestMainWindow::menuBar()
{
    MainWindowFixture f;
    QStringList menus;
    for (QAction *action : f.main.menuBar()->actions())
        menus << action->menu()->objectName() + u' ' + action->text();
    QCOMPARE(menus, (QStringList{"mnuFile &File", "mnuEdit &Edit", "mnuData &Data", "mnuTransfer &Transfer",
                                 "mnuHelp &Help"}));
}

void TestMainWindow::menuItems_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("File") << "mnuFile"
                          << QStringList{"mnuOpen|&Open|Ctrl+O", "mnuSave|&Save|Ctrl+S",
                                         "mnuImportChannels|Import Channels...|",
                                         "mnuExportChannels|Export Channels...|",
                                         "mnuRadioHistory|Radio History...|", "mnuPrint|&Print|Ctrl+P",
                                         "mnuPrintPreview|Print Preview...|", "mnuExit|E&xit|Ctrl+X"};
    QTest::newRow("Edit, nothing to undo")
        << "mnuEdit"
        << QStringList{"mnuUndo|Undo|Ctrl+Z", "mnuRedo|Redo|Ctrl+Shift+Z", "mnuCopyChannels|Copy Channels|Ctrl+Shift+C",
                       "mnuPasteChannels|Paste Channels|Ctrl+Shift+V"};
    QTest::newRow("Data") << "mnuData" << QStringList{"mnuSysData|S&ystem Data|Ctrl+Y", "mnuChanData|&Channel Data|Ctrl+C"};
    QTest::newRow("Transfer") << "mnuTransfer"
                              << QStringList{"mnuDownload|Send &Upload|Ctrl+U", "mnuUpload|Receive &Download|Ctrl+D",
                                             "mnuCommport|&Comm Port|",
                                             "mnuProgramFleet|Program Several Radios...|",
                                             "mnuKeepOldSetup|Keep the Radio's Old Setup Before Sending|"};
    QTest::newRow("Help") << "mnuHelp" << QStringList{"mnuHelp2|Help|", "mnuSupport|Remote Technical Support|"};
}

void TestMainWindow::menuItems()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, items);
    MainWindowFixture f;
    auto *m = f.main.findChild<QMenu *>(menu);
    QVERIFY(m);
    QStringList shown;
    for (QAction *item : m->actions()) {
        QVERIFY2(!item->isSeparator(), "no separators");
        // Items with no shortcut end in an empty field, as in "mnuCommport|&Comm Port|".
        shown << item->objectName() + u'|' + item->text() + u'|' +
                     item->shortcut().toString(QKeySequence::PortableText);
    }
    QCOMPARE(shown, items);
}

void TestMainWindow::menuItemsReachTheirCommands_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("command");
    QTest::newRow("mnuOpen") << "mnuOpen" << "open";
    QTest::newRow("mnuSave") << "mnuSave" << "save";
    QTest::newRow("mnuImportChannels") << "mnuImportChannels" << "importChannels";
    QTest::newRow("mnuExportChannels") << "mnuExportChannels" << "exportChannels";
    QTest::newRow("mnuRadioHistory") << "mnuRadioHistory" << "radioHistory";
    QTest::newRow("mnuProgramFleet") << "mnuProgramFleet" << "programFleet";
    QTest::newRow("mnuCopyChannels") << "mnuCopyChannels" << "copyChannels";
    QTest::newRow("mnuPasteChannels") << "mnuPasteChannels" << "pasteChannels";
    QTest::newRow("mnuPrint") << "mnuPrint" << "print";
    QTest::newRow("mnuPrintPreview") << "mnuPrintPreview" << "printPreview";
    QTest::newRow("mnuSysData") << "mnuSysData" << "showSysData";
    QTest::newRow("mnuChanData") << "mnuChanData" << "showChanData";
    // mnuDownload runs send and mnuUpload runs receive, matching their texts rather than their
    // names.
    QTest::newRow("mnuDownload sends") << "mnuDownload" << "send";
    QTest::newRow("mnuUpload receives") << "mnuUpload" << "receive";
}

void TestMainWindow::menuItemsReachTheirCommands()
{
    QFETCH(QString, item);
    QFETCH(QString, command);
    MainWindowFixture f;
    f.menuItem(item)->trigger();
    QCOMPARE(f.ran, QStringList{command});
}

void TestMainWindow::shortcutsReachTheirCommands()
{
    MainWindowFixture f;
    f.main.show();
    // Shortcuts need an active window; Ctrl+C reaches showChanData while Ctrl+Shift+C reaches
    // copyChannels.
    QVERIFY(QTest::qWaitForWindowActive(&f.main));
    QTest::keyClick(&f.main, Qt::Key_U, Qt::ControlModifier);
    QTest::keyClick(&f.main, Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(&f.main, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(&f.main, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&f.main, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&f.main, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(f.ran, (QStringList{"send", "receive", "showSysData", "copyChannels", "pasteChannels", "showChanData"}));
}

void TestMainWindow::commandsLeftEmptyDoNothing()
{
    MainWindowFixture f;
    // An empty MainCommands sets no handlers; triggering every item and the Download key must run
    // nothing, show no dialog and leave no command marked running.
    f.main.setCommands(MainCommands());
    for (const QString &item :
         QStringList{"mnuOpen", "mnuSave", "mnuImportChannels", "mnuExportChannels", "mnuCopyChannels",
                     "mnuPasteChannels", "mnuPrint", "mnuPrintPreview", "mnuSysData", "mnuChanData", "mnuDownload",
                     "mnuUpload"})
        f.menuItem(item)->trigger();
    f.main.Toolbar1_ButtonClick(QStringLiteral("Download"));
    QVERIFY(f.dialogs.shown.isEmpty());
    QVERIFY(!f.main.commandRunning());
}

void TestMainWindow::toolbarButtons()
{
    MainWindowFixture f;
    f.main.show();
    QToolBar *toolbar = f.toolbar();
    QVERIFY(toolbar);

    // Left to right: each button's key and tooltip, and the two spaces.
    QStringList seen;
    QList<QWidget *> widgets;
    for (QAction *action : toolbar->actions())
        widgets << toolbar->widgetForAction(action);
    // Sorting by x gives on-screen order; widgets that are not tool buttons are the two spaces.
    std::sort(widgets.begin(), widgets.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
    for (QWidget *widget : widgets) {
        if (auto *button = qobject_cast<QToolButton *>(widget)) {
            seen << button->objectName() + u'|' + button->defaultAction()->toolTip();
            QVERIFY2(!button->defaultAction()->icon().pixmap(16).isNull(), "every button shows a picture");
            // Each action's data must equal its button's object name, the key listed below.
            QCOMPARE(button->defaultAction()->data().toString(), button->objectName());
        } else {
            // Each space is 345 twips, converted to pixels for this widget.
            QCOMPARE(widget->width(), TwipsToPixels(345, widget));
            seen << QStringLiteral("space");
        }
    }
    QCOMPARE(seen, (QStringList{"Open|Open File", "Save|Save File", "Print|Print", "space",
                                "EditSysData|Edit Common Data", "EditChanData|Edit Channel Data",
                                "Upload|Read From KLV-480", "Download|Send Data to KLV-480", "space", "Help|Help"}));
}

void TestMainWindow::toolbarKeysReachTheirCommands_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("command");
    QTest::newRow("Open") << "Open" << "open";
    QTest::newRow("Save") << "Save" << "save";
    QTest::newRow("Print") << "Print" << "print";
    QTest::newRow("EditSysData") << "EditSysData" << "showSysData";
    QTest::newRow("EditChanData") << "EditChanData" << "showChanData";
    QTest::newRow("Upload receives") << "Upload" << "receive";
    QTest::newRow("Download sends") << "Download" << "send";
}

void TestMainWindow::toolbarKeysReachTheirCommands()
{
    QFETCH(QString, key);
    QFETCH(QString, command);
    MainWindowFixture f;
    f.main.show();
    QWidget *button = f.toolbarButton(key);
    QVERIFY(button);
    // A real click checks the whole path from button to command.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(f.ran, QStringList{command});
}

void TestMainWindow::toolbarKeysCompareExactly_data()
{
    QTest::addColumn<QString>("key");
    // Keys must match exactly; a near miss in case or spacing, a menu item name, an empty key or
    // an unknown key must run no command, show no dialog and open no child window.
    QTest::newRow("lower case") << "download";
    QTest::newRow("trailing space") << "Open ";
    QTest::newRow("menu item name") << "mnuOpen";
    QTest::newRow("empty") << "";
    QTest::newRow("unknown") << "Debug";
}

void TestMainWindow::toolbarKeysCompareExactly()
{
    QFETCH(QString, key);
    MainWindowFixture f;
    f.main.Toolbar1_ButtonClick(key);
    QVERIFY(f.ran.isEmpty());
    QVERIFY(f.dialogs.shown.isEmpty());
    QVERIFY(f.main.childWindows().area().subWindowList().isEmpty());
}

void TestMainWindow::helpCommandOpensHelpBesideAnEditor()
{
    MainWindowFixture f;
    f.writeHelpFile("~ABOUT\r\nabout text\r\n~BAND\r\nband text\r\n");
    f.main.showAndLoad();
    // ChanData is open first, so the test can check that help opens beside it and does not close
    // it.
    f.main.childWindows().show(QStringLiteral("ChanData"), [] { return new Placeholder; });

    f.menuItem(QStringLiteral("mnuHelp2"))->trigger();
    auto *help = f.main.childWindows().window(frmHelp::Name);
    QVERIFY(help);
    QVERIFY(f.main.childWindows().window(QStringLiteral("ChanData")));

    // The toolbar's Help brings the open window forward without reading again.
    f.pub.HelpTopic = QStringLiteral("~BAND");
    // HelpTopic now names ~BAND, yet Help returns the open window whose first row is still the
    // ~ABOUT text.
    QTest::mouseClick(f.toolbarButton(QStringLiteral("Help")), Qt::LeftButton);
    QCOMPARE(f.main.childWindows().window(frmHelp::Name), help);
    QCOMPARE(help->findChild<QListWidget *>(QStringLiteral("List1"))->item(0)->text(), QStringLiteral("about text"));
}

void TestMainWindow::commPortOpensThePortWindow()
{
    MainWindowFixture f;
    f.main.show();
    f.menuItem(QStringLiteral("mnuCommport"))->trigger();
    QVERIFY(qobject_cast<frmCom *>(f.main.childWindows().window(frmCom::Name)));
}

void TestMainWindow::supportAsksForThePassword()
{
    MainWindowFixture f;
    f.menuItem(QStringLiteral("mnuSupport"))->trigger();
    // Support shows two dialogs; only the first, an input asking for the password, is checked.
    QCOMPARE(f.dialogs.shown.size(), 2);
    QCOMPARE(f.dialogs.shown.at(0).kind, ScriptedDialogs::Kind::Input);
    QCOMPARE(f.dialogs.shown.at(0).prompt, QStringLiteral("Enter Password"));
}

void TestMainWindow::timer1SetsTimedOut()
{
    MainWindowFixture f;
    QTimer &timer = f.main.Timer1();
    // Timer1 ticks every millisecond as a precise timer, is off until started and repeats; the
    // test waits for TimedOut, clears it and waits again.
    QCOMPARE(timer.interval(), 1);
    QCOMPARE(timer.timerType(), Qt::PreciseTimer);
    QVERIFY(!timer.isActive());
    QVERIFY(!timer.isSingleShot());

    timer.start();
    QVERIFY(QTest::qWaitFor([&] { return f.pub.TimedOut; }, 1000));
    f.pub.TimedOut = false;
    // It goes on firing until it is armed again.
    QVERIFY(QTest::qWaitFor([&] { return f.pub.TimedOut; }, 1000));
}

// A transfer yields to the event loop for seconds. While it waits, no other
// command may start and the main window may not close.
void TestMainWindow::oneCommandAtATime()
{
    MainWindowFixture f;
    f.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.main));
    QStringList duringWait;
    MainCommands commands;
    commands.save = [&] { f.ran << QStringLiteral("save"); };
    // send records a start, runs a nested QEventLoop and records an end only after the loop quits,
    // so any command let through during the wait would appear in f.ran between the two entries.
    commands.send = [&] {
        f.ran << QStringLiteral("send started");
        QEventLoop wait;
        // This zero-delay shot runs inside the nested loop after send has started waiting, and
        // tries each way in: menu, toolbar click, direct key call, shortcuts, undo, comm port, an
        // Alt-press on the toolbar, then closing.
        QTimer::singleShot(0, &f.main, [&] {
            for (QAction *item : f.main.findChildren<QAction *>()) {
                // The expected result lists no enabled actions, so every named action that is not
                // a menu or separator must be disabled during the wait.
                if (!item->menu() && !item->isSeparator() && item->isEnabled() && !item->objectName().isEmpty())
                    duringWait << QStringLiteral("enabled ") + item->objectName();
            }
            f.menuItem(QStringLiteral("mnuSave"))->trigger();
            QTest::mouseClick(f.toolbarButton(QStringLiteral("Save")), Qt::LeftButton);
            f.main.Toolbar1_ButtonClick(QStringLiteral("Save"));
            QTest::keyClick(&f.main, Qt::Key_S, Qt::ControlModifier);
            QTest::keyClick(&f.main, Qt::Key_Z, Qt::ControlModifier);
            f.menuItem(QStringLiteral("mnuUndo"))->trigger();
            f.menuItem(QStringLiteral("mnuCommport"))->trigger();
            // A press with Alt held at a fixed toolbar spot; afterwards no frmDebug window may be
            // open.
            const QPoint spot(TwipsToPixels(2630, f.toolbar()), TwipsToPixels(180, f.toolbar()));
            QWidget *underSpot = f.toolbar()->childAt(spot);
            QTest::mousePress(underSpot, Qt::LeftButton, Qt::AltModifier, underSpot->mapFrom(f.toolbar(), spot));
            // A refused close is the only entry duringWait may hold.
            if (!f.main.close())
                duringWait << QStringLiteral("close refused");
            // Ending the nested loop lets send record its end and return.
            wait.quit();
        });
        wait.exec();
        f.ran << QStringLiteral("send ended");
    };
    f.main.setCommands(commands);
    // A change to undo, which no undo may touch while the image is sent.
    {
        // The edit recorded in this scope gives undo a change to revert; the value still being 9
        // afterwards shows the blocked undo did nothing.
        const ImageChange change(f.main.context().edits, QStringLiteral("Scan Speed"));
        f.pub.RadioImage[ImageOffset::ScanSpeed] = 9;
    }

    f.menuItem(QStringLiteral("mnuDownload"))->trigger();

    QCOMPARE(f.ran, (QStringList{"send started", "send ended"}));
    // The undo attempts made during the wait left the value at 9.
    QCOMPARE(f.pub.RadioImage[ImageOffset::ScanSpeed], 9);
    QCOMPARE(duringWait, QStringList{"close refused"});
    QVERIFY(f.dialogs.shown.isEmpty());
    QVERIFY(f.main.isVisible());
    // The comm port item and the Alt-press opened nothing during the wait.
    QCOMPARE(f.main.childWindows().window(frmCom::Name), nullptr);
    QCOMPARE(f.main.childWindows().window(frmDebug::Name), nullptr);

    // Afterwards everything runs again.
    QVERIFY(!f.main.commandRunning());
    // Once send returns, Save and Undo are enabled again and the toolbar Save reaches save.
    QVERIFY(f.menuItem(QStringLiteral("mnuSave"))->isEnabled());
    QVERIFY(f.menuItem(QStringLiteral("mnuUndo"))->isEnabled());
    QTest::mouseClick(f.toolbarButton(QStringLiteral("Save")), Qt::LeftButton);
    QCOMPARE(f.ran.last(), QStringLiteral("save"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
