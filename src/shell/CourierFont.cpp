/*
 * Builds a fixed-pitch font of the given size, asking for Courier by name.
 */
#include "CourierFont.h"

QFont CourierFont(qreal pointSize)
{
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(pointSize);
    return font;
}
