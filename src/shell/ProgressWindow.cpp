#include "ProgressWindow.h"

#include "ChildWindows.h"
#include "frmProgressBar.h"

#include <QMdiSubWindow>
#include <QProgressBar>

#include <algorithm>

namespace {

// A screen shows something new about every 17 ms; a bar that changes about
// as often in a transfer is repainted at half that pace, which looks the
// same and costs half as much.
constexpr int RepaintSpacingMs = 33;

// Room on each side of the end of the filled part for the style's frame,
// rounded corners and edge shading.
constexpr int EdgeMargin = 8;

// The part of a horizontal bar that differs between the two values.
QRect ChangedStretch(const QProgressBar &bar, int from, int to)
{
    const int span = std::max(1, bar.maximum() - bar.minimum());
    auto edge = [&](int value) {
        const int x = bar.width() * (value - bar.minimum()) / span;
        const bool reversed = (bar.layoutDirection() == Qt::RightToLeft) != bar.invertedAppearance();
        return reversed ? bar.width() - x : x;
    };
    const int left = std::min(edge(from), edge(to)) - EdgeMargin;
    const int right = std::max(edge(from), edge(to)) + EdgeMargin;
    return QRect(left, 0, right - left, bar.height());
}

} // namespace

ProgressWindow::ProgressWindow(ChildWindows &children, const QString &title) : m_children(children)
{
    m_repaintLater.setSingleShot(true);
    QObject::connect(&m_repaintLater, &QTimer::timeout, [this] { repaintChanged(); });
    build(title);
}

ProgressWindow::~ProgressWindow()
{
    close();
}

void ProgressWindow::build(const QString &title)
{
    m_form = new frmProgressBar;
    // Titled before it joins the main window: each new title there is
    // measured and elided again.
    m_form->setWindowTitle(title);
    m_window = m_children.addUnnamed(m_form);
    m_window->adjustSize();
    m_children.CenterChild(*m_form);
}

void ProgressWindow::show(const QString &title)
{
    if (!m_window)
        build(title);
    m_form->setWindowTitle(title);
    m_window->setWindowTitle(title);
    m_form->ProgressBar1->setValue(0);
    m_window->show();
    m_sinceRepaint.start();
}

void ProgressWindow::setBar(int value)
{
    if (!m_form || m_form->ProgressBar1->value() == value)
        return;
    // QProgressBar paints each new value at once, which would hold up the
    // bytes of the transfer; painted by the event loop instead, it happens
    // in the wait that follows, while the bytes cross the line. Only the
    // stretch that changed is painted: the whole bar costs several times as
    // much.
    QProgressBar *bar = m_form->ProgressBar1;
    // An empty or a full bar may be drawn otherwise as a whole, as some
    // styles do.
    const bool atEnd = value == bar->minimum() || value == bar->maximum();
    m_unpainted |= atEnd ? bar->rect() : ChangedStretch(*bar, bar->value(), value);
    bar->setAttribute(Qt::WA_UpdatesDisabled, true);
    bar->setValue(value);
    bar->setAttribute(Qt::WA_UpdatesDisabled, false);

    const qint64 sinceRepaint = m_sinceRepaint.isValid() ? m_sinceRepaint.elapsed() : RepaintSpacingMs;
    if (sinceRepaint >= RepaintSpacingMs)
        repaintChanged();
    else if (!m_repaintLater.isActive())
        m_repaintLater.start(RepaintSpacingMs - sinceRepaint);
}

void ProgressWindow::repaintChanged()
{
    if (m_form)
        m_form->ProgressBar1->update(m_unpainted);
    m_unpainted = QRect();
    m_sinceRepaint.start();
}

void ProgressWindow::close()
{
    if (m_window)
        m_window->close();
    m_window = nullptr;
    m_form = nullptr;
}
