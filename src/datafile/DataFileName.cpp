#include "DataFileName.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool FitsInFileName(QChar c)
{
    static const QString kForbidden = QStringLiteral("/\\:*?\"<>|");
    return c.unicode() >= 0x20 && c.unicode() != 0x7F && !kForbidden.contains(c);
}

} // namespace

QString FileExtension(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1);
}

bool HasDataFileExtension(const QString &path)
{
    return FileExtension(path).compare(DataFileExtension, Qt::CaseInsensitive) == 0;
}

QString RadioLabel(const ImageBytes &image)
{
    // The name is stored one byte per character; letters and digits, which
    // the editor allows, read the same in every 8-bit code page.
    QString label = QString::fromLatin1(
        reinterpret_cast<const char *>(image.data() + ImageOffset::RadioFileName), ImageOffset::RadioFileNameLength);
    // Only spaces are trimmed: they are what the editor pads the name with.
    qsizetype first = 0;
    qsizetype end = label.size();
    while (first < end && label.at(first) == u' ')
        ++first;
    while (end > first && label.at(end - 1) == u' ')
        --end;
    label = label.mid(first, end - first);
    for (QChar &c : label) {
        if (!FitsInFileName(c))
            c = u'_';
    }
    return label;
}

QString OpenPreset(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("*.") + DataFileExtension);
}

QString SavePreset(const QString &folder, const ImageBytes &image)
{
    return QDir(folder).filePath(RadioLabel(image) + u'.' + DataFileExtension);
}
