/*
 * Turns typed text into numbers and numbers into the fixed frequency box text. NumericValue parses
 * leniently. PlainDecimalText writes a double without an exponent by going through its 15-digit
 * scientific form. FormatFreq pads or cuts text to the box width, and DecodedFreqText chains the
 * last two.
 */
#include "FreqText.h"

#include <cstdlib>
#include <string>

double NumericValue(const QString &text)
{
    std::string accepted;
    bool signAllowed = true;
    bool pointSeen = false;
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        // A sign counts only as the first non-blank character; a later sign ends the reading.
        if (signAllowed && (c == u'-' || c == u'+')) {
            accepted += static_cast<char>(c.unicode());
            signAllowed = false;
            continue;
        }
        signAllowed = false;
        if (c >= u'0' && c <= u'9') {
            accepted += static_cast<char>(c.unicode());
        } else if (c == u'.' && !pointSeen) {
            accepted += '.';
            pointSeen = true;
        } else {
            // A second point also ends the reading, so "1.2.3" reads as 1.2.
            break;
        }
    }
    // strtod reads the longest number it can from what was accepted, and
    // gives 0 for a text with no digits.
    return std::strtod(accepted.c_str(), nullptr);
}

QString PlainDecimalText(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");

    // Scientific form gives exactly 15 significant digits and the exponent.
    const QString scientific = QString::number(value, 'e', 14);
    const bool negative = scientific.startsWith(u'-');
    const qsizetype ePos = scientific.indexOf(u'e');
    QString digits = scientific.left(ePos);
    digits.remove(u'-');
    digits.remove(u'.');
    const int exponent = scientific.mid(ePos + 1).toInt();

    // For example, 0.0125 gives digits "125000000000000" and exponent -2, so pointAt is -1. The
    // fraction becomes "0125..." and is trimmed to ".0125".
    const int pointAt = exponent + 1; // digits before the decimal point
    QString whole;
    QString fraction;
    if (pointAt <= 0) {
        fraction = QString(-pointAt, u'0') + digits;
    } else if (pointAt >= digits.size()) {
        // A value whose point lies past all 15 digits gets zeros appended; 1e20 gets six.
        whole = digits + QString(pointAt - digits.size(), u'0');
    } else {
        whole = digits.left(pointAt);
        fraction = digits.mid(pointAt);
    }
    while (fraction.endsWith(u'0'))
        fraction.chop(1);

    QString text = negative ? QStringLiteral("-") : QString();
    text += whole;
    if (!fraction.isEmpty())
        text += u'.' + fraction;
    return text;
}

QString FormatFreq(QString &text, int width)
{
    // Any text that reads as zero, including one with no digits, becomes the all-zero box text.
    if (NumericValue(text) == 0.0)
        text = QStringLiteral("000.00000");

    if (width > text.size()) {
        // Values below 1, negatives included, get three zeros in front. For example, ".0125"
        // becomes "000.0125" and is then padded to "000.01250".
        if (NumericValue(text) < 1.0)
            text.prepend(QStringLiteral("000"));
        else if (!text.contains(u'.'))
            text.append(u'.');

        const qsizetype point = text.indexOf(u'.') + 1; // 1-based, 0 when none
        // Leading zeros put the point at the fourth character. For example, "5." has its point at
        // position 2, so it gets two zeros and becomes "005.".
        if (point < 4)
            text.prepend(QString(4 - point, u'0'));
        if (width - text.size() > 0)
            text.append(QString(width - text.size(), u'0'));
    } else {
        // Text already at the width or longer is cut to nine characters, whatever the width.
        text = text.left(9);
    }
    return text;
}

QString DecodedFreqText(double freqMHz)
{
    QString text = PlainDecimalText(freqMHz);
    return FormatFreq(text, 9);
}
