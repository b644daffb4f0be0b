/*
 * Opens the help file from the first of two folders that has it: the program's own folder first,
 * then the installed data folder.
 */
#include "HelpFile.h"

#include "InstalledFolders.h"

QString HelpFile::PathIn(const QString &folder)
{
    return folder + QStringLiteral("/KLV480.HLP");
}

bool HelpFile::open(const QString &programFolder)
{
    // Closing first lets a later call open the file again.
    m_file.close();
    for (const QString &folder : {programFolder, InstalledDataFolder(programFolder)}) {
        m_file.setFileName(PathIn(folder));
        if (m_file.exists() && m_file.open(QIODevice::ReadOnly))
            return true;
    }
    return false;
}
