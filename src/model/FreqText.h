#pragma once

#include <QString>

// The numeric value of a typed text: blanks are skipped anywhere, an optional
// sign, then digits with at most one "."; reading stops at any other
// character, and a text without digits is 0.
double NumericValue(const QString &text);

// The value in plain decimal: at most 15 significant digits, never an
// exponent, no trailing zeros of the fraction, no leading "0" before the
// point of a value below 1 (as ".5").
QString PlainDecimalText(double value);

// Gives a frequency text its "000.00000" shape for width 9. Changes the text
// in place and returns it. Values below 0 or of 1000 and more keep a shape of
// their own (-45 gives "0000000-45").
QString FormatFreq(QString &text, int width);

// The text a decoded frequency shows in a frequency box.
QString DecodedFreqText(double freqMHz);
