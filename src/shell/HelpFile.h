#pragma once

#include <QFile>
#include <QString>

// The help file "KLV480.HLP", opened once at start-up and kept open for
// reading until the program ends. It is looked for beside the program first,
// so that a build folder or an unpacked copy keeps its own, then in the
// installed data folder.
class HelpFile
{
public:
    static QString PathIn(const QString &folder);

    // True when one of the places holds the file and it could be opened for
    // reading; the first such place wins.
    bool open(const QString &programFolder);
    bool isOpen() const { return m_file.isOpen(); }
    QIODevice &device() { return m_file; }

private:
    QFile m_file;
};
