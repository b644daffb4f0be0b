#pragma once

#include <QString>

// The field separator of a list: of comma, semicolon and tab, the one that
// splits the first line holding anything but blanks, quotes and separators
// into a field named Frequency (the header), or else into the most fields;
// on a tie the earlier of comma, semicolon, tab. Quoted separators do not
// split.
char CsvSeparator(const QString &text);
