/*
 * Keeps the main window's named child windows, each open at most once, in a name-to-subwindow
 * table that drops a window when it closes. show() brings one forward or builds and loads it,
 * close() and CloseOtherForms() close by command while flagging the name, and CenterChild() places
 * a window by twips.
 */
#include "ChildWindows.h"

#include "ChildForm.h"
#include "NamedSubWindow.h"
#include "Twips.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <cmath>

namespace {

// Rounds as an assignment to a 16-bit integer does: half to even, clamped.
int RoundTo16Bit(double value)
{
    // Rounding half to even in the default mode, 2.5 gives 2 and 3.5 gives 4; anything past 16
    // bits is clamped, so 40000.4 gives 32767.
    const double rounded = std::nearbyint(value);
    return static_cast<int>(std::clamp(rounded, -32768.0, 32767.0));
}

const QString kClosingOrder[] = {
    QStringLiteral("ChanData"), QStringLiteral("Help"), QStringLiteral("SysData"),
    QStringLiteral("Debug"),    QStringLiteral("Com"),  QStringLiteral("History"),
    QStringLiteral("Fleet"),
};

} // namespace

QPoint CenteredPositionTwips(QSize mainTwips, QSize childTwips)
{
    const int left = RoundTo16Bit(mainTwips.width() / 2.0 - childTwips.width() / 2.0);
    // With main 9000 by 6000 twips and child 4000 by 5000: left = 4500 - 2000 = 2500, top = 2000 -
    // 2500 = -500, so top becomes 500.
    int top = RoundTo16Bit(mainTwips.height() / 3.0 - childTwips.height() / 2.0);
    if (top < 0)
        top = 500;
    return {left, top};
}

ChildWindows::ChildWindows(QMdiArea &area, QWidget &mainWindow) : m_area(area), m_mainWindow(mainWindow) {}

QWidget *ChildWindows::window(const QString &name) const
{
    // QPointer reads null once the sub window is deleted, so a deleted window counts as not open.
    const QPointer<QMdiSubWindow> sub = m_open.value(name);
    return sub ? sub->widget() : nullptr;
}

QWidget *ChildWindows::show(const QString &name, const std::function<ChildForm *()> &factory)
{
    if (QMdiSubWindow *open = m_open.value(name)) {
        m_area.setActiveSubWindow(open);
        open->raise();
        return open->widget();
    }
    ChildForm *contents = factory();
    auto *sub = new NamedSubWindow;
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setObjectName(name);
    sub->setWidget(contents);
    m_area.addSubWindow(sub);
    sub->adjustSize();
    // Registered before load() runs, so a load() that calls window() or CloseOtherForms already
    // finds this window under its name.
    m_open.insert(name, sub);
    // The sub window is the context: the connection ends with it.
    QObject::connect(sub, &NamedSubWindow::closed, sub, [this, name, sub] {
        // The entry is removed only while it still points to this window.
        if (m_open.value(name) == sub)
            m_open.remove(name);
    });
    contents->load();
    sub->setWindowTitle(contents->windowTitle());
    sub->show();
    return contents;
}

QMdiSubWindow *ChildWindows::addUnnamed(QWidget *contents)
{
    QMdiSubWindow *sub = m_area.addSubWindow(contents);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    return sub;
}

void ChildWindows::close(const QString &name)
{
    // A window that refuses to close keeps its name; one that closes frees it.
    if (const QPointer<QMdiSubWindow> sub = m_open.value(name)) {
        // Set only while the close call runs, so closingByCommand() is true only inside the
        // window's own close handling.
        m_closingByCommand = name;
        sub->close();
        m_closingByCommand.clear();
    }
}

void ChildWindows::CloseOtherForms(const QString &keepName)
{
    for (const QString &name : kClosingOrder) {
        if (name != keepName)
            close(name);
    }
}

QMdiSubWindow *ChildWindows::subWindowOf(QWidget &contents) const
{
    for (QWidget *w = contents.parentWidget(); w; w = w->parentWidget()) {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w))
            return sub->mdiArea() == &m_area ? sub : nullptr;
    }
    return nullptr;
}

void ChildWindows::CenterChild(QWidget &contents)
{
    QMdiSubWindow *sub = subWindowOf(contents);
    if (!sub)
        return;
    const QSize mainTwips(PixelsToTwips(m_mainWindow.width(), &m_mainWindow),
                          PixelsToTwips(m_mainWindow.height(), &m_mainWindow));
    const QSize childTwips(PixelsToTwips(sub->frameGeometry().width(), sub),
                           PixelsToTwips(sub->frameGeometry().height(), sub));
    const QPoint at = CenteredPositionTwips(mainTwips, childTwips);
    sub->move(TwipsToPixels(at.x(), sub), TwipsToPixels(at.y(), sub));
}
