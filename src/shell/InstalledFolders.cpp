/*
 * Builds the data and helper folders from the program folder plus relative paths fixed when
 * compiled, then normalises separators and dot segments.
 */
#include "InstalledFolders.h"

#include <QDir>

QString InstalledDataFolder(const QString &programFolder)
{
    return QDir::cleanPath(programFolder + u'/' + QStringLiteral(KLV480_DATA_FROM_PROGRAM));
}

QString InstalledHelperFolder(const QString &programFolder)
{
    return QDir::cleanPath(programFolder + u'/' + QStringLiteral(KLV480_HELPERS_FROM_PROGRAM));
}
