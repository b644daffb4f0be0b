#pragma once

#include <QString>

#include <optional>

// The value of a plain decimal number as a spreadsheet writes it: an optional
// sign, digits with at most one ".", blanks around it; none for anything
// else (text, an exponent, a decimal comma, a value too large to hold).
std::optional<double> CsvDecimal(const QString &text);

// A whole number written in decimal digits, blanks around it; none otherwise.
std::optional<int> CsvWholeNumber(const QString &text);
