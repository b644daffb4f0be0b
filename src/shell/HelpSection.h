#pragma once

#include <QByteArray>
#include <QStringList>

class QIODevice;

// The lines of a help file. CR LF ends a line, and so does a CR or an LF
// alone (a file edited on another system still reads line by line); the end
// of a line is not part of it, and a last line needs none.
QStringList HelpFileLines(const QByteArray &contents);

// The section of a topic key ("~" and the topic name): the lines after the
// first line that begins with the key, exactly and case included, up to the
// next line that begins with "~" or the end of the file. Empty when no line
// begins with the key. Reads the file again from its first byte.
QStringList HelpSection(QIODevice &helpFile, const QString &topicKey);
