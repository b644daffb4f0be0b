/*
 * Converts between twips and pixels by the widget's horizontal logical DPI; for example, at 96 dpi
 * one pixel is 1440 / 96 = 15 twips.
 */
#include "Twips.h"

#include <QWidget>

#include <cmath>

double TwipsPerPixel(const QWidget *widget)
{
    return TwipsPerInch / widget->logicalDpiX();
}

int TwipsToPixels(double twips, const QWidget *widget)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel(widget)));
}

double PixelsToTwips(int pixels, const QWidget *widget)
{
    return pixels * TwipsPerPixel(widget);
}
