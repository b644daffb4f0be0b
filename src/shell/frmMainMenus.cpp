// The menu bar of the main window and the commands the shell carries out itself.
#include "frmMain.h"

#include "HistorySettings.h"
#include "RemoteSupport.h"
#include "frmCom.h"
#include "frmHelp.h"
#include "modPublics.h"

#include <QAction>
#include <QMenuBar>

// Each addMenuItem registers the handler under the item's object name and appends the action to
// m_commandActions. Every item built here therefore runs through the guard, and all of them are
// enabled and disabled together by setCommandsEnabled.
void frmMain::createMenus()
{
    const auto menu = [this](const QString &name, const QString &caption) {
        QMenu *m = menuBar()->addMenu(caption);
        m->setObjectName(name);
        return m;
    };

    QMenu *file = menu(QStringLiteral("mnuFile"), QStringLiteral("&File"));
    addMenuItem(file, QStringLiteral("mnuOpen"), QStringLiteral("&Open"), Qt::CTRL | Qt::Key_O,
                handedIn(&MainCommands::open));
    addMenuItem(file, QStringLiteral("mnuSave"), QStringLiteral("&Save"), Qt::CTRL | Qt::Key_S,
                handedIn(&MainCommands::save));
    addMenuItem(file, QStringLiteral("mnuImportChannels"), QStringLiteral("Import Channels..."), QKeySequence(),
                handedIn(&MainCommands::importChannels));
    addMenuItem(file, QStringLiteral("mnuExportChannels"), QStringLiteral("Export Channels..."), QKeySequence(),
                handedIn(&MainCommands::exportChannels));
    addMenuItem(file, QStringLiteral("mnuRadioHistory"), QStringLiteral("Radio History..."), QKeySequence(),
                handedIn(&MainCommands::radioHistory));
    addMenuItem(file, QStringLiteral("mnuPrint"), QStringLiteral("&Print"), Qt::CTRL | Qt::Key_P,
                handedIn(&MainCommands::print));
    addMenuItem(file, QStringLiteral("mnuPrintPreview"), QStringLiteral("Print Preview..."), QKeySequence(),
                handedIn(&MainCommands::printPreview));
    addMenuItem(file, QStringLiteral("mnuExit"), QStringLiteral("E&xit"), Qt::CTRL | Qt::Key_X,
                [this] { mnuExit_Click(); });

    // Built at this point so that Edit sits between File and Data on the menu bar.
    createEditMenu();

    QMenu *data = menu(QStringLiteral("mnuData"), QStringLiteral("&Data"));
    addMenuItem(data, QStringLiteral("mnuSysData"), QStringLiteral("S&ystem Data"), Qt::CTRL | Qt::Key_Y,
                handedIn(&MainCommands::showSysData));
    addMenuItem(data, QStringLiteral("mnuChanData"), QStringLiteral("&Channel Data"), Qt::CTRL | Qt::Key_C,
                handedIn(&MainCommands::showChanData));

    // The item named "Download" sends to the radio and "Upload" receives:
    // the names look from the radio's side, the captions from the PC's.
    QMenu *transfer = menu(QStringLiteral("mnuTransfer"), QStringLiteral("&Transfer"));
    addMenuItem(transfer, QStringLiteral("mnuDownload"), QStringLiteral("Send &Upload"), Qt::CTRL | Qt::Key_U,
                handedIn(&MainCommands::send));
    addMenuItem(transfer, QStringLiteral("mnuUpload"), QStringLiteral("Receive &Download"), Qt::CTRL | Qt::Key_D,
                handedIn(&MainCommands::receive));
    addMenuItem(transfer, QStringLiteral("mnuCommport"), QStringLiteral("&Comm Port"), QKeySequence(),
                [this] { mnuCommport_Click(); });
    addMenuItem(transfer, QStringLiteral("mnuProgramFleet"), QStringLiteral("Program Several Radios..."),
                QKeySequence(), handedIn(&MainCommands::programFleet));
    // The handler does nothing. The item's effect is its checked state, which is saved through
    // SetKeepOldSetupBeforeSending on each toggle.
    addMenuItem(transfer, QStringLiteral("mnuKeepOldSetup"), QStringLiteral("Keep the Radio's Old Setup Before Sending"),
                QKeySequence(), [] {});
    // back() is this item, because addMenuItem has just appended it.
    QAction *keepOldSetup = m_commandActions.back();
    keepOldSetup->setCheckable(true);
    // The saved setting is applied before the toggled connection exists, so loading it does not
    // write it back.
    keepOldSetup->setChecked(KeepOldSetupBeforeSending());
    connect(keepOldSetup, &QAction::toggled, this, [](bool keep) { SetKeepOldSetupBeforeSending(keep); });

    QMenu *help = menu(QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    addMenuItem(help, QStringLiteral("mnuHelp2"), QStringLiteral("Help"), QKeySequence(), [this] { mnuHelp2_Click(); });
    addMenuItem(help, QStringLiteral("mnuSupport"), QStringLiteral("Remote Technical Support"), QKeySequence(),
                [this] { mnuSupport_Click(); });
}

// The returned wrapper dereferences the member pointer into m_commands each time it runs. If that
// member is empty, for example before setCommands is called, the item does nothing.
std::function<void()> frmMain::handedIn(std::function<void()> MainCommands::*command)
{
    // Looked up when it runs: the program's start hands the commands over
    // after the window is built.
    return [this, command] {
        if (const std::function<void()> &run = m_commands.*command)
            run();
    };
}

void frmMain::addMenuItem(QMenu *menu, const QString &name, const QString &caption, const QKeySequence &shortcut,
                          const std::function<void()> &handler)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    // Keyed by object name: a second item with the same name would replace the earlier handler,
    // and both items would then run the later one.
    m_menuHandlers.insert(name, handler);
    m_commandActions << item;
    connect(item, &QAction::triggered, this, [this, name] { runMenuItem(name); });
}

// An unknown name makes value() return a default-constructed, empty std::function.
void frmMain::runMenuItem(const QString &name)
{
    m_guard.run(m_menuHandlers.value(name));
}

bool frmMain::runGuarded(const std::function<void()> &command)
{
    return m_guard.run(command);
}

// Covers every item added through addMenuItem, including the Keep Old Setup checkbox, but not Undo
// and Redo; updateUndoItems sets those two.
void frmMain::setCommandsEnabled(bool enabled)
{
    for (QAction *action : std::as_const(m_commandActions))
        action->setEnabled(enabled);
}

void frmMain::mnuHelp2_Click()
{
    // If the help file was not found at start-up, Help silently does nothing; checkHelpFile has
    // already reported the missing file.
    if (!m_pub.HelpFilePresent)
        return;
    m_children.show(frmHelp::Name, [this] { return new frmHelp(m_context, m_helpFile.device()); });
}

void frmMain::mnuCommport_Click()
{
    m_children.show(frmCom::Name, [this] { return new frmCom(m_context, m_commands.testRadioPort); });
}

void frmMain::mnuSupport_Click()
{
    RemoteSupport(m_dialogs, m_programFolder);
}
