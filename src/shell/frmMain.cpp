/*
 * Builds the main window: an MDI area for the child windows, the edit history, and the shared
 * context given to children. The guard's idle callback enables or disables the commands and the
 * undo items. The context is built from m_children and m_edits, so those members must stay
 * declared before it.
 */
#include "frmMain.h"

#include "AccessibleList.h"
#include "Dialogs.h"
#include "MenuShortcutsFirst.h"
#include "modPublics.h"

#include <QApplication>
#include <QMdiArea>

frmMain::frmMain(modPublics &pub, Dialogs &dialogs, const QString &programFolder, QWidget *parent)
    : QMainWindow(parent), m_pub(pub), m_dialogs(dialogs), m_programFolder(programFolder), m_area(new QMdiArea),
      m_children(*m_area, *this), m_edits(pub), m_context{pub, dialogs, m_children, m_edits},
      m_guard([this](bool idle) {
          setCommandsEnabled(idle);
          updateUndoItems();
      })
{
    setObjectName(QStringLiteral("frmMain"));
    InstallAccessibleLists();
    setWindowTitle(QStringLiteral("KLV480  Programmer"));
    m_area->setObjectName(QStringLiteral("MDIClient"));
    setCentralWidget(m_area);
    resize(800, 600);

    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setTimerType(Qt::PreciseTimer);
    m_timer1.setInterval(1);
    // Each tick only raises TimedOut; the transfer code reads the flag.
    connect(&m_timer1, &QTimer::timeout, this, [this] { m_pub.TimedOut = true; });

    createMenus();
    QApplication::instance()->installEventFilter(new MenuShortcutsFirst(*this, m_commandActions, this));
    createToolbar();
}
