/*
 * Tests the data-file helpers without a GUI: the file extension check, the label made from an
 * image's name bytes, the preset paths for the open and save dialogs, reading and writing data
 * files, and the choice of dialog folder. All tests share one QTemporaryDir that lives as long as
 * the test object, so each test uses its own file names. ImageNamed and the label test copy
 * RadioFileNameLength name bytes into an otherwise zeroed image.
 */
#include "DataFileFolders.h"
#include "DataFileIo.h"
#include "DataFileName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

namespace {

// The array size takes a literal of 15 characters plus its terminator; only RadioFileNameLength
// bytes are copied.
ImageBytes ImageNamed(const char (&name)[16])
{
    ImageBytes image{};
    std::memcpy(image.data() + ImageOffset::RadioFileName, name, ImageOffset::RadioFileNameLength);
    return image;
}

// QVERIFY and QCOMPARE inside this helper return only from the helper; the failure is still
// recorded for the calling test.
void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// An empty array when the file cannot be opened.
QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestDataFile : public QObject
{
    Q_OBJECT

private slots:
    void extension_data();
    void extension();
    void label_data();
    void label();
    void presets();

    void readLength_data();
    void readLength();
    void readFailureGivesReason();
    void writeReplacesLongerFileWhole();
    void writeRefusesReadOnlyFile();
    void writeFailureLeavesOldFile();

    void dialogFolder();

private:
    QTemporaryDir m_dir;
};

// The extension is taken after the last dot of the file name only, never a folder's; "K48" matches
// in either case, and "K480" does not.
void TestDataFile::extension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("dataFile");
    QTest::newRow("upper case") << "/data/RADIO.K48" << "K48" << true;
    QTest::newRow("lower case") << "/data/radio.k48" << "k48" << true;
    QTest::newRow("other extension") << "/data/radio.txt" << "txt" << false;
    QTest::newRow("after the last dot") << "/data/radio.K48.bak" << "bak" << false;
    QTest::newRow("last dot only") << "/data/radio.old.K48" << "K48" << true;
    QTest::newRow("no dot") << "/data/K48" << "" << false;
    QTest::newRow("dot in a folder only") << "/data/old.K48/radio" << "" << false;
    QTest::newRow("name is the extension") << "/data/.K48" << "K48" << true;
    QTest::newRow("longer extension") << "/data/radio.K480" << "K480" << false;
}

void TestDataFile::extension()
{
    QFETCH(QString, path);
    QFETCH(QString, extension);
    QFETCH(bool, dataFile);
    QCOMPARE(FileExtension(path), extension);
    QCOMPARE(HasDataFileExtension(path), dataFile);
}

// Spaces are trimmed from both ends but kept inside; path separators, control codes, reserved
// characters and zero bytes each become "_", so 15 zero bytes give 15 underscores instead of an
// empty label.
void TestDataFile::label_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("label");
    QTest::newRow("default name") << QByteArray("TORVALE COMMS  ") << "TORVALE COMMS";
    QTest::newRow("all spaces") << QByteArray(15, ' ') << "";
    QTest::newRow("spaces on both sides") << QByteArray("  AB  CD       ") << "AB  CD";
    QTest::newRow("full length") << QByteArray("ABCDEFGHIJKLMNO") << "ABCDEFGHIJKLMNO";
    QTest::newRow("path separators") << QByteArray("../ETC\\X       ") << ".._ETC_X";
    QTest::newRow("control codes") << QByteArray("A\tB\x01" "C\x7F          ") << "A_B_C_";
    QTest::newRow("reserved characters") << QByteArray("A:B*C?D\"E<F>G|H") << "A_B_C_D_E_F_G_H";
    QTest::newRow("zero bytes") << QByteArray(15, '\0') << "_______________";
}

void TestDataFile::label()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, label);
    ImageBytes image{};
    std::memcpy(image.data() + ImageOffset::RadioFileName, name.constData(), ImageOffset::RadioFileNameLength);
    QCOMPARE(RadioLabel(image), label);
}

// Open presets "*.K48" in the folder; Save uses the label plus ".K48", so a blank label gives just
// ".K48".
void TestDataFile::presets()
{
    QCOMPARE(OpenPreset(QStringLiteral("/opt/klv480")), QStringLiteral("/opt/klv480/*.K48"));
    QCOMPARE(SavePreset(QStringLiteral("/opt/klv480"), ImageNamed("TORVALE COMMS  ")),
             QStringLiteral("/opt/klv480/TORVALE COMMS.K48"));
    QCOMPARE(SavePreset(QStringLiteral("/opt/klv480"), ImageNamed("               ")),
             QStringLiteral("/opt/klv480/.K48"));
}

void TestDataFile::readLength_data()
{
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<int>("bytesRead");
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("one byte short") << 127 << 0;
    QTest::newRow("exact") << 128 << 128;
    QTest::newRow("longer") << 200 << 200;
    // Files under 128 bytes give no bytes and an error with their size; 128 to 256 are read whole,
    // and longer files stop at 256, so 1000 gives the first 256.
    QTest::newRow("longer than the image") << 1000 << 256;
}

void TestDataFile::readLength()
{
    QFETCH(int, fileSize);
    QFETCH(int, bytesRead);
    QByteArray bytes(fileSize, '\0');
    // i × 7 gives bytes that differ along the file, so a cut at the wrong place would show.
    for (int i = 0; i < fileSize; ++i)
        bytes[i] = static_cast<char>(i * 7);
    const QString path = m_dir.filePath(QStringLiteral("length.K48"));
    WriteBytes(path, bytes);

    const DataFileContents contents = ReadDataFile(path);
    QCOMPARE(contents.bytes, bytes.left(bytesRead));
    if (bytesRead == 0)
        QCOMPARE(contents.error,
                 QStringLiteral("The file holds %1 bytes; a KLV-480 data file holds 128.").arg(fileSize));
    else
        QVERIFY(contents.error.isEmpty());
}

void TestDataFile::readFailureGivesReason()
{
    const DataFileContents contents = ReadDataFile(m_dir.filePath(QStringLiteral("gone.K48")));
    QVERIFY(contents.bytes.isEmpty());
    QCOMPARE(contents.error, QStringLiteral("No such file or directory"));
}

void TestDataFile::writeReplacesLongerFileWhole()
{
    const QString path = m_dir.filePath(QStringLiteral("longer.K48"));
    // A 300-byte file is replaced by exactly the first 128 image bytes, with no tail left from the
    // old file.
    WriteBytes(path, QByteArray(300, '\xEE'));
    ImageBytes image{};
    for (int i = 0; i < 256; ++i)
        image[i] = static_cast<quint8>(255 - i);

    QCOMPARE(WriteDataFile(path, image), QString());
    QCOMPARE(ReadBytes(path), QByteArray(reinterpret_cast<const char *>(image.data()), 128));
}

void TestDataFile::writeRefusesReadOnlyFile()
{
    const QString path = m_dir.filePath(QStringLiteral("readonly.K48"));
    WriteBytes(path, QByteArray("kept"));
    // All write permission removed: the refusal message comes back and the contents stay.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    QCOMPARE(WriteDataFile(path, ImageBytes{}), QStringLiteral("The file is read-only."));
    QCOMPARE(ReadBytes(path), QByteArray("kept"));
}

void TestDataFile::writeFailureLeavesOldFile()
{
    // A folder in the way of the file: the write cannot take its place.
    const QString path = m_dir.filePath(QStringLiteral("folder.K48"));
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder.K48")));
    // The error is not empty, and the folder is still there afterwards.
    QVERIFY(!WriteDataFile(path, ImageBytes{}).isEmpty());
    QVERIFY(QFileInfo(path).isDir());

    const QString missing = m_dir.filePath(QStringLiteral("no such folder/radio.K48"));
    // A missing parent folder gives the system's reason, and no file is made.
    QCOMPARE(WriteDataFile(missing, ImageBytes{}), QStringLiteral("No such file or directory"));
    QVERIFY(!QFileInfo::exists(missing));
}

void TestDataFile::dialogFolder()
{
    const QString documents = m_dir.filePath(QStringLiteral("documents"));
    // The existing folder comes first and is returned; when the first is missing the second is
    // returned, even though it is never created here.
    QCOMPARE(DialogFolder({m_dir.path(), documents}), m_dir.path());
    QCOMPARE(DialogFolder({m_dir.filePath(QStringLiteral("missing")), documents}), documents);
    // The probe leaves nothing behind in the program's folder.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("klv480")), QStringList());
}

QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
