// Any text as the help file, with any topic key: the input up to its first
// NUL byte is the key (UTF-8), the rest the file. The lines must be the
// file's text without its line ends, and the section the lines after the
// first topic line of the key up to the next "~" line, the same each time
// the window reads it.
#include "FuzzCheck.h"
#include "HelpSection.h"

#include <QBuffer>

#include <cstdint>

namespace {

void CheckLines(const QByteArray &contents, const QStringList &lines)
{
    QByteArray withoutEnds = contents;
    withoutEnds.replace('\r', QByteArray()).replace('\n', QByteArray());
    Require(lines.join(QString()) == QString::fromLatin1(withoutEnds));
    for (const QString &line : lines)
        Require(!line.contains(u'\r') && !line.contains(u'\n'));
    // A line ends at each CR LF, lone CR or lone LF; the last needs no end.
    const qsizetype ends = contents.count('\r') + contents.count('\n') - contents.count("\r\n");
    const bool lastEnded = contents.endsWith('\r') || contents.endsWith('\n');
    Require(lines.size() == ends + (contents.isEmpty() || lastEnded ? 0 : 1));
}

void CheckSection(const QStringList &lines, const QString &key, const QStringList &section)
{
    qsizetype topic = 0;
    while (topic < lines.size() && !lines[topic].startsWith(key))
        ++topic;
    if (topic == lines.size()) {
        Require(section.isEmpty());
        return;
    }
    const qsizetype first = topic + 1;
    Require(first + section.size() <= lines.size());
    for (qsizetype i = 0; i < section.size(); ++i) {
        Require(section[i] == lines[first + i]);
        Require(!section[i].startsWith(u'~'));
    }
    const qsizetype after = first + section.size();
    Require(after == lines.size() || lines[after].startsWith(u'~'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const qsizetype split = input.indexOf('\0');
    const QString key = QString::fromUtf8(split < 0 ? QByteArray() : input.left(split));
    QByteArray contents = split < 0 ? input : input.mid(split + 1);

    const QStringList lines = HelpFileLines(contents);
    CheckLines(contents, lines);

    QBuffer file(&contents);
    Require(file.open(QIODevice::ReadOnly));
    const QStringList section = HelpSection(file, key);
    CheckSection(lines, key, section);
    // The window reads the file again from its first line each time it opens.
    Require(HelpSection(file, key) == section);
    return 0;
}
