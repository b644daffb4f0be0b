#include "PrintWindows.h"

#include "ChildWindows.h"
#include "ReportLayout.h"

#include <QLayout>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QWidget>

namespace {

// Gap between two pictures on one page.
constexpr qreal GapInches = 0.25;

struct WindowPicture
{
    QPicture picture;
    QSizeF printedSize; // in printer pixels, at the window's size on the screen
};

// Drawn into a picture rather than a pixmap, the window keeps its text as
// text: sharp on paper, and readable in a PDF.
WindowPicture PictureOf(QWidget &contents, const QPrinter &printer)
{
    if (QLayout *layout = contents.layout())
        layout->activate();
    WindowPicture shot;
    contents.render(&shot.picture);
    // drawPicture brings a picture to this size: it scales by printer
    // resolution over picture resolution.
    shot.printedSize = QSizeF(contents.size()) * printer.logicalDpiX() / shot.picture.logicalDpiX();
    return shot;
}

void DrawPicture(QPainter &painter, const WindowPicture &shot, const QRectF &target)
{
    painter.save();
    painter.translate(target.topLeft());
    const qreal shrink = target.width() / shot.printedSize.width();
    painter.scale(shrink, shrink);
    painter.drawPicture(QPointF(0, 0), shot.picture);
    painter.restore();
}

} // namespace

bool PrintWindows(ChildWindows &children, QPrinter &printer, const QList<ReportWindow> &windows)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;

    QList<WindowPicture> shots;
    QList<QSizeF> printedSizes;
    for (const ReportWindow &window : windows) {
        QWidget *contents = window.open();
        shots.append(PictureOf(*contents, printer));
        printedSizes.append(shots.constLast().printedSize);
        children.close(window.name);
    }

    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    const QList<PlacedPicture> placed = PlacePictures(printedSizes, page, GapInches * printer.logicalDpiY());
    int currentPage = 0;
    for (qsizetype i = 0; i < placed.size(); ++i) {
        if (placed.at(i).page != currentPage) {
            if (!printer.newPage())
                return false;
            currentPage = placed.at(i).page;
        }
        DrawPicture(painter, shots.at(i), placed.at(i).target);
    }
    return painter.end();
}
