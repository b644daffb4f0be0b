/*
 * Helpers the file command tests share: reading and writing whole files, making a program folder
 * and a documents folder inside a temporary directory, and comparing band states.
 */
#include "FileCommandKit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    // An unreadable file and an empty one both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed check marks the test failed and returns from this helper only, so the caller
    // carries on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

DataFileFolders MakeFolders(const QTemporaryDir &dir)
{
    const DataFileFolders folders{dir.filePath(QStringLiteral("program")), dir.filePath(QStringLiteral("documents"))};
    QDir().mkpath(folders.program);
    QDir().mkpath(folders.documents);
    return folders;
}

bool operator==(const BandState &a, const BandState &b)
{
    // All four fields must match, and the floats are compared exactly.
    return a.FreqBand == b.FreqBand && a.IfOffsetMHz == b.IfOffsetMHz && a.BandLowMHz == b.BandLowMHz
           && a.BandHighMHz == b.BandHighMHz;
}
