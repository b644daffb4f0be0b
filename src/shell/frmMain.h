#pragma once

#include "AppContext.h"
#include "ChildWindows.h"
#include "CommandGuard.h"
#include "HelpFile.h"
#include "ImageHistory.h"
#include "MainCommands.h"

#include <QHash>
#include <QMainWindow>
#include <QTimer>

#include <functional>

class Dialogs;
class QMdiArea;
class QMenu;
class QToolBar;
struct modPublics;

// The main window "KLV480  Programmer": menus, toolbar, child windows, the
// start-up sequence and the questions before quitting. Every command runs
// through one guard, so that only one runs at a time.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    frmMain(modPublics &pub, Dialogs &dialogs, const QString &programFolder, QWidget *parent = nullptr);

    AppContext &context() { return m_context; }
    ChildWindows &childWindows() { return m_children; }

    // The transfer time-out timer: interval 1 ms, precise, not started;
    // each time-out sets TimedOut. The transfer commands arm it.
    QTimer &Timer1() { return m_timer1; }

    void setCommands(const MainCommands &commands) { m_commands = commands; }

    // Shows the window; the first time, then runs the load steps in their
    // order: settings, default image, help file check, port test.
    void showAndLoad();

    // A toolbar button's click: runs the menu command of the button whose
    // key equals this key exactly; any other key does nothing.
    void Toolbar1_ButtonClick(const QString &key);

    bool commandRunning() const { return m_guard.busy(); }
    // Runs a command of a child window as a menu command runs, one at a
    // time; false when another runs.
    bool runGuarded(const std::function<void()> &command);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // frmMainMenus.cpp
    void createMenus();
    void addMenuItem(QMenu *menu, const QString &name, const QString &caption, const QKeySequence &shortcut,
                     const std::function<void()> &handler);
    // A command of another library, by its place among the main commands.
    std::function<void()> handedIn(std::function<void()> MainCommands::*command);
    void runMenuItem(const QString &name);
    void setCommandsEnabled(bool enabled);
    void mnuHelp2_Click();
    void mnuCommport_Click();
    void mnuSupport_Click();

    // frmMainEdit.cpp
    void createEditMenu();
    void showChildEditItems(QMenu &edit, const QList<QAction *> &ownItems);
    void updateUndoItems();

    // frmMainToolbar.cpp
    void createToolbar();
    bool Toolbar1_MouseDown(QWidget *source, const QMouseEvent &event);
    void showDiagnosticView();

    // frmMainStartup.cpp
    void Form_Load();
    void checkHelpFile();

    // frmMainQuit.cpp
    void mnuExit_Click();
    bool quitConfirmed();

    modPublics &m_pub;
    Dialogs &m_dialogs;
    const QString m_programFolder;
    QMdiArea *m_area;
    ChildWindows m_children;
    ImageHistory m_edits;
    AppContext m_context;
    QTimer m_timer1;
    HelpFile m_helpFile;
    MainCommands m_commands;
    CommandGuard m_guard;
    QToolBar *m_toolbar = nullptr;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    QHash<QString, std::function<void()>> m_menuHandlers;
    QList<QAction *> m_commandActions;
    bool m_loaded = false;
    bool m_exitConfirmed = false;
    bool m_closingFromExit = false;
};
