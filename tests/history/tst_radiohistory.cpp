/*
 * Tests the history folder functions. HistoryEntryFileName builds a name from a time, a kind, a
 * band, the image's radio name and an attempt number, and ParseHistoryEntryFileName reads the time
 * and kind back. AddToHistory writes one entry and prunes by a keep-days limit, and ListHistory
 * returns entries with their parsed details. Images come from BandImage, and files are aged with
 * SetAge so pruning and ordering can be tested on fixed times.
 */
#include "BandPlan.h"
#include "DefaultImage.h"
#include "FullFileSystem.h"
#include "HistoryEntryName.h"
#include "HistorySettings.h"
#include "RadioHistory.h"
#include "TestSettings.h"
#include "modPublics.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A fixed time for names and entries, so expected file names can be written out in full.
const QDateTime Noon(QDate(2026, 12, 13), QTime(10, 15, 2));

ImageBytes BandImage(int band, const QByteArray &name = QByteArray())
{
    modPublics pub;
    BuildDefaultImage(pub, band);
    // Only name.size() bytes of the default name are overwritten; a shorter name keeps the rest of
    // the default's bytes.
    for (qsizetype i = 0; i < name.size(); ++i)
        pub.RadioImage[ImageOffset::RadioFileName + i] = static_cast<quint8>(name[i]);
    return pub.RadioImage;
}

QByteArray Memory(const ImageBytes &image)
{
    return QByteArray(reinterpret_cast<const char *>(image.data()), ImageOffset::RadioMemorySize);
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets a file's modification time, which the listing order below goes by.
void SetAge(const QString &path, const QDateTime &time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

} // namespace

// The history folder: names that sort and say what they hold, exactly the
// radio's bytes, nothing lost when two programs keep a setup in one second,
// pruning by age only, and faults that are reported, never half-written.
class TestRadioHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseTemporarySettings(); }
    void init() { ClearSettings(); }

    void entryName_data();
    void entryName();
    void nameParsedBack();
    void keepsTheRadiosBytes();
    void sameSecondTakesNextNumber();
    void prunedByAge_data();
    void prunedByAge();
    void listedNewestFirstWithUnreadable();
    void oneSecondListedInTheOrderWritten();
    void faultsReportedAndNothingLeft();
    void fullFileSystem();
    void settings();
};

void TestRadioHistory::entryName_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("band");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("attempt");
    QTest::addColumn<QString>("expected");

    const int received = static_cast<int>(HistoryKind::Received);
    QTest::newRow("received") << received << 3 << QByteArray() << 1
                              << "2026-12-13T101502-received-UHF_450-470-TORVALE_COMMS.K48";
    QTest::newRow("sent, two spaces in band") << static_cast<int>(HistoryKind::Sent) << 5 << QByteArray() << 1
                                              << "2026-12-13T101502-sent-800_850-870-TORVALE_COMMS.K48";
    // An attempt above 1 is appended as "-N" before the extension; attempt 1 adds nothing.
    QTest::newRow("before-write, numbered") << static_cast<int>(HistoryKind::BeforeWrite) << 1 << QByteArray() << 3
                                            << "2026-12-13T101502-before-write-VHF_150-174-TORVALE_COMMS-3.K48";
    QTest::newRow("unsafe name bytes") << received << 1 << QByteArray("../ETC/*?:\x01\xff  X") << 1
                                       << "2026-12-13T101502-received-VHF_150-174-.._ETC_X.K48";
    // An all-blank name leaves no name part, and an invalid band is written as unknown_band.
    QTest::newRow("blank name, unknown band") << received << -1 << QByteArray(15, ' ') << 1
                                              << "2026-12-13T101502-received-unknown_band.K48";
}

void TestRadioHistory::entryName()
{
    QFETCH(int, kind);
    QFETCH(int, band);
    QFETCH(QByteArray, name);
    QFETCH(int, attempt);
    QFETCH(QString, expected);
    // An invalid band still needs a real image, so band 1's is built while the name function gets
    // the invalid band itself.
    const ImageBytes image = BandImage(IsValidBand(band) ? band : 1, name);
    QCOMPARE(HistoryEntryFileName(Noon, static_cast<HistoryKind>(kind), band, image, attempt), expected);
}

void TestRadioHistory::nameParsedBack()
{
    for (HistoryKind kind : {HistoryKind::Received, HistoryKind::Sent, HistoryKind::BeforeWrite}) {
        const std::optional<HistoryNameParts> parts =
            ParseHistoryEntryFileName(HistoryEntryFileName(Noon, kind, 2, BandImage(2), 2));
        QVERIFY(parts);
        QCOMPARE(parts->time, Noon);
        QCOMPARE(parts->kind, kind);
    }
    // Rejected: no time prefix, an unknown kind word, a wrong extension, and month 13.
    for (const char *foreign : {"radio.K48", "2026-12-13T101502-copied-x.K48", "2026-12-13T101502-sent.txt",
                                "2026-13-13T101502-sent.K48"})
        QVERIFY2(!ParseHistoryEntryFileName(QString::fromLatin1(foreign)), foreign);
}

void TestRadioHistory::keepsTheRadiosBytes()
{
    QTemporaryDir home;
    const QString folder = home.filePath("klv480/history");
    ImageBytes image = BandImage(3);
    image[200] = 0x55; // past the radio's memory: never kept
    const HistoryAddition added = AddToHistory(folder, HistoryKind::Received, image, 3, Noon, 365);
    QCOMPARE(added.error, QString());
    QCOMPARE(FileBytes(added.path), Memory(image));

    const QList<HistoryEntry> entries = ListHistory(folder);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].kind, HistoryKind::Received);
    QCOMPARE(entries[0].time, Noon);
    QCOMPARE(entries[0].band, 3);
    QCOMPARE(entries[0].radioName, QStringLiteral("TORVALE COMMS"));
    QCOMPARE(entries[0].channelCount, int(image[ImageOffset::ChannelCount]));
}

void TestRadioHistory::sameSecondTakesNextNumber()
{
    QTemporaryDir home;
    QStringList paths;
    // Three entries of one kind in one second: the second and third get -2 and -3, and each file
    // holds its own byte 20, so none overwrote another.
    for (quint8 value : {1, 2, 3}) {
        ImageBytes image = BandImage(1);
        image[20] = value;
        const HistoryAddition added = AddToHistory(home.path(), HistoryKind::Sent, image, 1, Noon, 365);
        QCOMPARE(added.error, QString());
        QCOMPARE(quint8(FileBytes(added.path).at(20)), value);
        paths << QFileInfo(added.path).fileName();
    }
    QCOMPARE(paths, (QStringList{"2026-12-13T101502-sent-VHF_150-174-TORVALE_COMMS.K48",
                                 "2026-12-13T101502-sent-VHF_150-174-TORVALE_COMMS-2.K48",
                                 "2026-12-13T101502-sent-VHF_150-174-TORVALE_COMMS-3.K48"}));
}

void TestRadioHistory::prunedByAge_data()
{
    // Keep days of 0 turns pruning off; 365 removes an entry 400 days old and 500 keeps it.
    QTest::addColumn<int>("keepDays");
    QTest::addColumn<bool>("oldKept");
    QTest::newRow("365 days") << 365 << false;
    QTest::newRow("0 keeps all") << 0 << true;
    QTest::newRow("500 days") << 500 << true;
}

void TestRadioHistory::prunedByAge()
{
    QFETCH(int, keepDays);
    QFETCH(bool, oldKept);
    QTemporaryDir home;
    const QDateTime now = QDateTime::currentDateTime();
    // Added with keep 0 so this call prunes nothing; its file time is then set 400 days back.
    const QString old = AddToHistory(home.path(), HistoryKind::Received, BandImage(1), 1, now.addDays(-400), 0).path;
    SetAge(old, now.addDays(-400));
    // A damaged file is pruned only for its age, never for what it holds.
    const QString damaged = home.filePath("damaged.K48");
    QVERIFY(QFile(damaged).open(QIODevice::WriteOnly));
    const QString notes = home.filePath("notes.txt");
    QVERIFY(QFile(notes).open(QIODevice::WriteOnly));
    // Old but not a history file, so it must survive pruning.
    SetAge(notes, now.addDays(-400));

    // This addition is the one that prunes, with the row's keep days.
    const HistoryAddition added = AddToHistory(home.path(), HistoryKind::Sent, BandImage(1), 1, now, keepDays);
    QVERIFY(QFile::exists(added.path));
    QCOMPARE(QFile::exists(old), oldKept);
    QVERIFY(QFile::exists(damaged));
    QVERIFY(QFile::exists(notes));
}

void TestRadioHistory::listedNewestFirstWithUnreadable()
{
    QTemporaryDir home;
    // Entries a minute apart on different bands; the 3-byte file's time falls between them, and
    // the listing, newest first, places it by that time.
    const QString early = AddToHistory(home.path(), HistoryKind::Received, BandImage(0), 0, Noon.addSecs(-60), 0).path;
    const QString late = AddToHistory(home.path(), HistoryKind::Sent, BandImage(4), 4, Noon, 0).path;
    const QString shortFile = home.filePath("short.K48");
    QFile file(shortFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("KLV");
    file.close();
    SetAge(shortFile, Noon.addSecs(-30));

    const QList<HistoryEntry> entries = ListHistory(home.path());
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[0].path, late);
    QCOMPARE(entries[0].band, 4);
    QCOMPARE(entries[1].path, shortFile);
    // A file too short to be an image is still listed, but unreadable, with no kind and a reason
    // naming its size.
    QVERIFY(!entries[1].readable());
    QVERIFY(!entries[1].kind);
    QVERIFY(entries[1].unreadable.contains("3 bytes"));
    QCOMPARE(entries[2].path, early);
}

void TestRadioHistory::oneSecondListedInTheOrderWritten()
{
    // A read before a write, the write and its read-back, in one second:
    // their names sort otherwise than they were written.
    QTemporaryDir home;
    QStringList written;
    for (HistoryKind kind : {HistoryKind::BeforeWrite, HistoryKind::Sent, HistoryKind::Received})
        written << AddToHistory(home.path(), kind, BandImage(1), 1, Noon, 0).path;
    // Modification times 100 ms apart in write order; the listing follows them, newest first, not
    // the names.
    for (int i = 0; i < written.size(); ++i)
        SetAge(written[i], Noon.addMSecs(100 * i));

    QStringList listed;
    for (const HistoryEntry &entry : ListHistory(home.path()))
        listed << entry.path;
    QCOMPARE(listed, (QStringList{written[2], written[1], written[0]}));
}

void TestRadioHistory::faultsReportedAndNothingLeft()
{
    QTemporaryDir home;
    // A file where the folder should be.
    const QString blocked = home.filePath("klv480");
    // With a file named klv480 in the way, the history folder can't be created, so the addition
    // fails with no path.
    QVERIFY(QFile(blocked).open(QIODevice::WriteOnly));
    const HistoryAddition added =
        AddToHistory(home.filePath("klv480/history"), HistoryKind::Received, BandImage(1), 1, Noon, 365);
    QVERIFY(added.path.isEmpty());
    QVERIFY(added.error.contains("cannot be made"));
}

void TestRadioHistory::fullFileSystem()
{
    // stick is set up by MOUNT_FULL_FILE_SYSTEM and left with no space by fill(), so the write
    // must fail with the system's out-of-space text.
    MOUNT_FULL_FILE_SYSTEM(stick);
    QVERIFY(QDir().mkpath(stick.filePath("history")));
    stick.fill();
    const HistoryAddition added =
        AddToHistory(stick.filePath("history"), HistoryKind::Received, BandImage(1), 1, Noon, 365);
    QVERIFY(added.path.isEmpty());
    QVERIFY2(added.error.contains("No space left on device"), qPrintable(added.error));
    // Hidden files are included, so a leftover temporary file would also fail the test.
    QCOMPARE(QDir(stick.filePath("history")).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestRadioHistory::settings()
{
    // The defaults after ClearSettings: keep 365 days, and don't keep the old setup before
    // sending.
    QCOMPARE(HistoryKeepDays(), 365);
    QVERIFY(!KeepOldSetupBeforeSending());
    SetHistoryKeepDays(0);
    SetKeepOldSetupBeforeSending(true);
    QCOMPARE(HistoryKeepDays(), 0);
    QVERIFY(KeepOldSetupBeforeSending());
}

QTEST_GUILESS_MAIN(TestRadioHistory)
#include "tst_radiohistory.moc"
