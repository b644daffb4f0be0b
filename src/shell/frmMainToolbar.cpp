// The toolbar of the main window, its dispatch by key and the hidden access
// to the diagnostic view.
#include "frmMain.h"

#include "DiagnosticSpot.h"
#include "Twips.h"
#include "frmDebug.h"

#include <QAction>
#include <QIcon>
#include <QLayout>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>

namespace {

struct ToolbarButton
{
    const char *key;
    const char *tooltip;
    const char *menuItem;
    const char *picture;
};

// Left to right; an empty key is a space of 345 twips.
constexpr ToolbarButton ToolbarButtons[] = {
    {"Open", "Open File", "mnuOpen", "open"},
    {"Save", "Save File", "mnuSave", "save"},
    {"Print", "Print", "mnuPrint", "print"},
    {"", "", "", ""},
    {"EditSysData", "Edit Common Data", "mnuSysData", "sysdata"},
    {"EditChanData", "Edit Channel Data", "mnuChanData", "chandata"},
    {"Upload", "Read From KLV-480", "mnuUpload", "receive"},
    {"Download", "Send Data to KLV-480", "mnuDownload", "send"},
    {"", "", "", ""},
    {"Help", "Help", "mnuHelp2", "help"},
};

// The sizes the buttons and spaces were laid out in, so that the hidden spot
// falls where it always has: on the right part of the "Download" button.
constexpr double ButtonWidthTwips = 345;
constexpr double ButtonHeightTwips = 330;
constexpr double PictureTwips = 240;

} // namespace

void frmMain::createToolbar()
{
    m_toolbar = addToolBar(QStringLiteral("Toolbar1"));
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    m_toolbar->layout()->setSpacing(0);
    const int picture = TwipsToPixels(PictureTwips, m_toolbar);
    m_toolbar->setIconSize(QSize(picture, picture));

    for (const ToolbarButton &button : ToolbarButtons) {
        const QString key = QLatin1String(button.key);
        if (key.isEmpty()) {
            auto *space = new QWidget;
            space->setFixedSize(TwipsToPixels(ButtonWidthTwips, m_toolbar), 1);
            m_toolbar->addWidget(space);
            continue;
        }
        QAction *action = m_toolbar->addAction(
            QIcon(QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(button.picture))),
            QLatin1String(button.tooltip));
        action->setToolTip(QLatin1String(button.tooltip));
        action->setData(key);
        m_commandActions << action;
        connect(action, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });

        QWidget *widget = m_toolbar->widgetForAction(action);
        widget->setObjectName(key);
        widget->setFixedSize(TwipsToPixels(ButtonWidthTwips, m_toolbar), TwipsToPixels(ButtonHeightTwips, m_toolbar));
    }

    // The buttons take their own mouse presses; the spot is looked for in
    // every one of them, in toolbar coordinates.
    m_toolbar->installEventFilter(this);
    for (QWidget *child : m_toolbar->findChildren<QWidget *>())
        child->installEventFilter(this);
}

void frmMain::Toolbar1_ButtonClick(const QString &key)
{
    for (const ToolbarButton &button : ToolbarButtons) {
        if (*button.key != '\0' && key == QLatin1String(button.key)) {
            runMenuItem(QLatin1String(button.menuItem));
            return;
        }
    }
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (event->type() == QEvent::MouseButtonPress && widget &&
        (widget == m_toolbar || m_toolbar->isAncestorOf(widget)))
        return Toolbar1_MouseDown(widget, static_cast<const QMouseEvent &>(*event));
    return QMainWindow::eventFilter(watched, event);
}

// The press, not the release, carries the access: taking it away from the
// button under it keeps that button from running its command.
bool frmMain::Toolbar1_MouseDown(QWidget *source, const QMouseEvent &event)
{
    const QPoint at = source->mapTo(m_toolbar, event.position().toPoint());
    if (!IsDiagnosticSpot(MouseButtonCode(event.buttons()), ShiftKeyCode(event.modifiers()),
                          PixelsToTwips(at.x(), m_toolbar), PixelsToTwips(at.y(), m_toolbar)))
        return false;
    m_guard.run([this] { showDiagnosticView(); });
    return true;
}

void frmMain::showDiagnosticView()
{
    m_children.show(frmDebug::Name, [this] { return new frmDebug(m_context); });
}
