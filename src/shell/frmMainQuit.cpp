// Quitting: the Exit command and the questions of the main window's close request.
#include "frmMain.h"

#include "Dialogs.h"
#include "modPublics.h"

#include <QCloseEvent>

namespace {

bool QuitUnsavedAnyway(Dialogs &dialogs)
{
    return dialogs.message(QStringLiteral("Current data not saved!\r\nQuit program anyway?"), MsgButtons::YesNo,
                           MsgIcon::Exclamation, QStringLiteral("Data Not Saved")) == MsgAnswer::Yes;
}

bool QuitSure(Dialogs &dialogs)
{
    return dialogs.message(QStringLiteral("  Are you sure you want to Quit?  "), MsgButtons::YesNo, MsgIcon::None,
                           ApplicationTitle) == MsgAnswer::Yes;
}

} // namespace

void frmMain::mnuExit_Click()
{
    m_children.CloseOtherForms(QString());
    if (!m_pub.DataSaved) {
        if (!QuitUnsavedAnyway(m_dialogs))
            return;
        m_exitConfirmed = true;
    }
    // Exit itself is the running command; its own close request must pass.
    m_closingFromExit = true;
    close();
    m_closingFromExit = false;
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // Closing under a running transfer would pull the windows and the port
    // away from a command that is still waiting in the event loop.
    if (m_guard.busy() && !m_closingFromExit) {
        event->ignore();
        return;
    }
    if (!quitConfirmed()) {
        event->ignore();
        return;
    }
    event->accept();
}

bool frmMain::quitConfirmed()
{
    if (m_exitConfirmed)
        return true;
    if (m_pub.DataSaved)
        return QuitSure(m_dialogs);
    return QuitUnsavedAnyway(m_dialogs);
}
