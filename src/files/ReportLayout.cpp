/*
 * Lays pictures out down the page, shrinking each so that it fits the page and starting a new page
 * when one would run past the bottom.
 */
#include "ReportLayout.h"

#include <algorithm>

QList<PlacedPicture> PlacePictures(const QList<QSizeF> &naturalSizes, const QSizeF &page, qreal gap)
{
    QList<PlacedPicture> placed;
    int pageIndex = 0;
    qreal top = 0;
    for (const QSizeF &natural : naturalSizes) {
        // For example, a picture 2000 wide on a page 1000 wide gets a factor of 0.5, while a
        // picture smaller than the page keeps 1.
        const qreal shrink = std::min({1.0, page.width() / natural.width(), page.height() / natural.height()});
        const QSizeF size = natural * shrink;
        // The gap comes only between pictures; a picture moved to a new page starts at 0 without
        // it.
        if (!placed.isEmpty()) {
            top += gap;
            if (top + size.height() > page.height()) {
                ++pageIndex;
                top = 0;
            }
        }
        placed.append({pageIndex, QRectF(QPointF(0, top), size)});
        top += size.height();
    }
    return placed;
}
