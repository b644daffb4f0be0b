#pragma once

#include <QtGlobal>

class QWidget;

// Window sizes and positions of the design are in twips: 1440 to the inch at
// the screen's logical resolution.
constexpr double TwipsPerInch = 1440.0;

double TwipsPerPixel(const QWidget *widget);
int TwipsToPixels(double twips, const QWidget *widget);
double PixelsToTwips(int pixels, const QWidget *widget);
