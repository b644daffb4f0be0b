/*
 * Loads and saves a data file, the first DataFileSize bytes of a radio image, and reports each
 * failure as text.
 */
#include "DataFileIo.h"

#include "CheckedFileWrite.h"

#include <QFile>
#include <QFileInfo>

DataFileContents ReadDataFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    // At most the image's size is read, and a read error is reported before the length check.
    const QByteArray bytes = file.read(static_cast<qint64>(ImageBytes().size()));
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString()};
    // Only a file shorter than DataFileSize is refused; a longer one is kept, up to the image's
    // size.
    if (bytes.size() < DataFileSize) {
        return {{},
                QStringLiteral("The file holds %1 bytes; a KLV-480 data file holds %2.")
                    .arg(bytes.size())
                    .arg(DataFileSize)};
    }
    return {bytes, {}};
}

QByteArray ImageFileBytes(const ImageBytes &image)
{
    // Only the first DataFileSize bytes are copied; the rest of the image is not saved.
    return QByteArray(reinterpret_cast<const char *>(image.data()), DataFileSize);
}

QString WriteDataFile(const QString &path, const ImageBytes &image)
{
    // Replacing the file by renaming would get past a read-only mark that
    // writing into it respects, also for an administrator.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.permission(QFileDevice::WriteOwner))
        return QStringLiteral("The file is read-only.");

    return WriteFileChecked(path, ImageFileBytes(image));
}
