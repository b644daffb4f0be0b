#include "DataFileFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// Found by making a file there: a folder's permission bits do not tell it
// reliably on every system, nor for an administrator.
bool FolderIsWritable(const QString &folder)
{
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("klv480-write-test-XXXXXX")));
    return probe.open();
}

} // namespace

DataFileFolders DataFileFolders::OfThisProgram()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QDir(documents).exists())
        documents = QDir::homePath();
    return {QCoreApplication::applicationDirPath(), documents};
}

QString DialogFolder(const DataFileFolders &folders)
{
    return FolderIsWritable(folders.program) ? folders.program : folders.documents;
}
