#pragma once

#include <QFile>
#include <QString>

// The help file "KLV480.HLP" in the program's folder, opened once at
// start-up and kept open for reading until the program ends.
class HelpFile
{
public:
    static QString PathIn(const QString &programFolder);

    // True when the file exists and could be opened for reading.
    bool open(const QString &programFolder);
    bool isOpen() const { return m_file.isOpen(); }
    QIODevice &device() { return m_file; }

private:
    QFile m_file;
};
