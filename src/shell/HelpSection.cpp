/*
 * Splits a whole help file into lines and picks out one topic's section. Every lookup reads and
 * splits the file again, so nothing is kept between calls.
 */
#include "HelpSection.h"

#include <QIODevice>

QStringList HelpFileLines(const QByteArray &contents)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < contents.size(); ++i) {
        const char c = contents.at(i);
        if (c != '\r' && c != '\n')
            continue;
        // The file is in an 8-bit code page; Latin-1 keeps every byte as one character.
        lines << QString::fromLatin1(contents.mid(start, i - start));
        // A CR directly followed by LF ends one line only: the bytes a CR LF b give the lines a
        // and b, not a, an empty line and b.
        if (c == '\r' && i + 1 < contents.size() && contents.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < contents.size())
        lines << QString::fromLatin1(contents.mid(start));
    return lines;
}

QStringList HelpSection(QIODevice &helpFile, const QString &topicKey)
{
    helpFile.seek(0);
    const QStringList lines = HelpFileLines(helpFile.readAll());

    QStringList section;
    qsizetype i = 0;
    while (i < lines.size() && !lines.at(i).startsWith(topicKey))
        ++i;
    // Starts after the key line; when no line has the key, i is already past the end and nothing
    // is added.
    for (++i; i < lines.size() && !lines.at(i).startsWith(u'~'); ++i)
        section << lines.at(i);
    return section;
}
