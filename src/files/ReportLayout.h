#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>

struct PlacedPicture
{
    int page;      // 0 for the first page
    QRectF target; // on that page, in the page's own units
};

// Places pictures one below the other from the page's top-left corner, in
// order, with a gap between them. Each keeps its natural size unless that is
// wider or taller than the page, when it is shrunk to fit, keeping its shape.
// A picture that does not fit below the one before it starts a new page.
QList<PlacedPicture> PlacePictures(const QList<QSizeF> &naturalSizes, const QSizeF &page, qreal gap);
