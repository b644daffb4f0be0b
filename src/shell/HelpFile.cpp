#include "HelpFile.h"

QString HelpFile::PathIn(const QString &programFolder)
{
    return programFolder + QStringLiteral("/KLV480.HLP");
}

bool HelpFile::open(const QString &programFolder)
{
    m_file.close();
    m_file.setFileName(PathIn(programFolder));
    return m_file.exists() && m_file.open(QIODevice::ReadOnly);
}
