/*
 * Opens each window of the program inside a fixture main window, so that tests can check every
 * window the same way. The constructor loads the main window and clears what loading recorded.
 * Each open closes what the previous one left and then opens the named window the way the program
 * does: through its menu item, its command function or a direct child-window call. Child windows
 * are returned as their sub-window frames; the main window and the splash are returned as
 * themselves.
 */
#include "EveryWindow.h"

#include "EditorCommands.h"
#include "frmCom.h"
#include "frmDebug.h"
#include "frmHelp.h"
#include "frmProgressBar.h"
#include "frmSplash.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QTest>

EveryWindow::EveryWindow()
{
    // A help file with two topics gives the Help window something to show.
    fixture.writeHelpFile("~ABOUT\r\nabout the program\r\n~CHANNEL DATA\r\nchannel data\r\n");
    fixture.main.showAndLoad();
    if (!QTest::qWaitForWindowActive(&fixture.main))
        qWarning("The main window did not become active");
    // Dialogs and commands recorded while loading are dropped, so each test sees only its own.
    fixture.dialogs.clear();
    fixture.ran.clear();
}

EveryWindow::~EveryWindow() = default;

QStringList EveryWindow::names()
{
    return {"Main", "Splash", "SysData", "ChanData", "Help", "Com", "Debug", "Progress"};
}

QWidget *EveryWindow::open(const QString &name)
{
    ChildWindows &children = fixture.main.childWindows();
    AppContext &context = fixture.main.context();
    // The progress window is added unnamed, so it is closed through its own frame next to the
    // other child windows.
    children.CloseOtherForms(QString());
    if (m_progress)
        children.subWindowOf(*m_progress)->close();
    m_progress = nullptr;
    // Destroying the previous splash closes it.
    m_splash.reset();

    QWidget *contents = nullptr;
    if (name == u"Main") {
        return &fixture.main;
    } else if (name == u"Splash") {
        m_splash = std::make_unique<frmSplash>();
        // The splash's own timer is stopped so it stays up while the checks run.
        m_splash->Timer1().stop();
        m_splash->show();
        if (!QTest::qWaitForWindowExposed(m_splash.get()))
            return nullptr;
        return m_splash.get();
    } else if (name == u"SysData") {
        contents = ShowSysData(context);
    } else if (name == u"ChanData") {
        contents = ShowChanData(context);
    } else if (name == u"Help") {
        fixture.menuItem(QStringLiteral("mnuHelp2"))->trigger();
        contents = children.window(frmHelp::Name);
    } else if (name == u"Com") {
        fixture.menuItem(QStringLiteral("mnuCommport"))->trigger();
        contents = children.window(frmCom::Name);
    } else if (name == u"Debug") {
        contents = children.show(frmDebug::Name, [&context] { return new frmDebug(context); });
    } else if (name == u"Progress") {
        auto *form = new frmProgressBar;
        children.addUnnamed(form)->show();
        // A known value lets the progress test read it back through accessibility.
        form->ProgressBar1->setValue(3);
        m_progress = contents = form;
    }
    // An unknown name gives nullptr, as does a window that did not appear.
    return contents ? children.subWindowOf(*contents) : nullptr;
}
