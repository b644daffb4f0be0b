#pragma once

#include "RadioImage.h"

#include <QString>

// The column heading above the dump: each digit stands above the second
// digit of its byte column.
inline const QString HexDumpHeading = QStringLiteral(" 0  1  2  3  4  5  6  7  8  9  A  B  C  D  E  F");

// The row numbers beside the dump, one a row.
inline const QString HexDumpRowNumbers = QStringLiteral("00 01 02 03 04 05 06 07");

// Two upper-case hexadecimal digits, leading zero kept: 0x05 gives "05".
QString ByteToHex(quint8 value);

// The diagnostic view's text of image bytes 0 to 127: 8 rows of 65
// characters and no line breaks. A row is 16 groups of two hex digits and a
// space, 16 characters (the byte itself from 0x21 to 0x7F, "." otherwise)
// and a closing space, so that a box one row wide wraps after each row.
QString HexDumpText(const ImageBytes &image);
