/*
 * Renders the image bytes as text for the diagnostic view. ByteToHex gives each byte's two digits,
 * and HexDumpText lays out one row per 16 bytes: the hex groups first, then the same bytes as
 * characters.
 */
#include "HexDump.h"

namespace {
constexpr int BytesPerRow = 16;
constexpr int Rows = ImageOffset::RadioMemorySize / BytesPerRow;

QChar Printable(quint8 value)
{
    // Bytes outside 0x21 to 0x7F, the space included, show as ".", so each row's character part
    // stays 16 wide.
    return value >= 0x21 && value <= 0x7F ? QChar(value) : QChar(u'.');
}
} // namespace

QString ByteToHex(quint8 value)
{
    static const char digits[] = "0123456789ABCDEF";
    // (value & 0xF0) / 16 is the high nibble; for example, 0xA1 gives "A" and "1".
    const QChar pair[] = {QChar(digits[(value & 0xF0) / 16]), QChar(digits[value & 0x0F])};
    return QString(pair, 2);
}

QString HexDumpText(const ImageBytes &image)
{
    QString text;
    for (int row = 0; row < Rows; ++row) {
        const int first = row * BytesPerRow;
        for (int i = first; i < first + BytesPerRow; ++i)
            text += ByteToHex(image[i]) + u' ';
        for (int i = first; i < first + BytesPerRow; ++i)
            text += Printable(image[i]);
        text += u' ';
    }
    return text;
}
