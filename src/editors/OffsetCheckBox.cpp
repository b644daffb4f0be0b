/*
 * Paints the offset check box itself: a button-coloured background, a plain outlined field with
 * the focus or a sunken panel without it, and a tick when checked.
 */
#include "OffsetCheckBox.h"

#include <QPainter>
#include <QPolygonF>
#include <qdrawutil.h>

void OffsetCheckBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &colours = palette();
    painter.fillRect(rect(), colours.button());

    const QBrush field = colours.base();
    if (hasFocus()) {
        painter.setPen(colours.color(QPalette::WindowText));
        painter.setBrush(field);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    } else {
        qDrawWinPanel(&painter, rect(), colours, true, &field);
    }

    if (!isChecked())
        return;
    // The tick is inset 4 pixels and runs from the left edge's middle down to the bottom, 40%
    // across, then up to the top right.
    const QRectF inner = QRectF(rect()).adjusted(4, 4, -4, -4);
    const QPolygonF tick{QPointF(inner.left(), inner.center().y()),
                         QPointF(inner.left() + inner.width() * 0.4, inner.bottom()),
                         QPointF(inner.right(), inner.top())};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colours.color(QPalette::Text), 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(tick);
}

// With no caption, a press anywhere in the widget's rectangle counts as hitting the box.
bool OffsetCheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}
