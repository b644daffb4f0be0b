/*
 * Checks the trip from a radio image to a channel list and back. ExportChannelsCsv and
 * ExportChannelList write an image's channels as CSV. PlanChannelImport reads bytes or a
 * ChannelCsvTable against a target image and band and returns a ChannelImportPlan with one entry
 * and outcome per record line. ImportReportSummary and ImportReportLines describe the plan, and
 * ApplyChannelImport writes it into the image. Helpers build default or varied radios and compare
 * single records, whole images, or everything but the channel records and count. The tests check
 * that planning leaves the image as it was and only applying changes it.
 */
#include "ChannelCsvColumns.h"
#include "ChannelCsvExport.h"
#include "ChannelCsvReader.h"
#include "ChannelCsvWriter.h"
#include "ChannelImportPlan.h"
#include "ChannelImportReport.h"
#include "ChannelRecord.h"
#include "DefaultImage.h"
#include "SquelchCodes.h"

#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTest>

namespace {

using Outcome = PlannedChannel::Outcome;

// Export and import both need the image bytes and the band state, so each test carries them
// together.
struct Radio
{
    ImageBytes image{};
    BandState band;
};

// FreqBand is set after the image is built so the band state names the band asked for.
Radio DefaultRadio(int band)
{
    modPublics pub;
    BuildDefaultImage(pub, band);
    pub.Band.FreqBand = static_cast<qint16>(band);
    return {pub.RadioImage, pub.Band};
}

// Writes one record's four bytes at ChannelRecordOffset(channel), channel being 0-based: the two
// frequency word bytes, then flags, then code.
void SetChannel(ImageBytes &image, int channel, std::pair<quint8, quint8> word, quint8 flags, quint8 code)
{
    const int at = ChannelRecordOffset(channel);
    image[at] = word.first;
    image[at + 1] = word.second;
    image[at + 2] = flags;
    image[at + 3] = code;
}

// A radio of the band with `count` channels, each on another frequency of
// the band's grid and another squelch type and code; in band 1 every other
// channel on the 6.25 kHz step, off the 5 kHz grid.
Radio VariedRadio(int band, int count)
{
    // All ChannelTotal records get varied contents, but only the first count carry the Enabled
    // bit. Records past the count thus hold data that must not reach the export.
    Radio radio = DefaultRadio(band);
    for (int channel = 0; channel < ChannelTotal; ++channel) {
        const bool fine = band == 1 && channel % 2 == 1;
        ChannelRecord record;
        record.ChanFlags = fine ? ChanFlagBits::Offset : 0;
        // The step is dereferenced unchecked: it relies on a default image of any band giving a
        // channel step.
        const double step = *ChannelStepMHz(record, band, radio.image[ImageOffset::RefDividerHigh]);
        // First grid point at or above the band's low edge. The 1e-6 keeps a quotient such as
        // 30000.0000001, from rounding error on an exact grid value, from being raised a whole
        // step by ceil.
        const double low = std::ceil(radio.band.BandLowMHz / step - 1e-6) * step;
        // Fine channels sit at odd multiples of 6.25 kHz, for example channel 1 at 150 + 5 *
        // 0.00625 = 150.03125 MHz, which is off the 5 kHz grid. The others are 37 steps apart
        // starting 3 steps above the edge, so no two channels share a frequency.
        const double mhz = fine ? 150.0 + (4 * channel + 1) * 0.00625 : low + (37 * channel + 3) * step;
        const int type = channel % 4;
        // The carrier type gets code 0; for the other types the code changes from channel to
        // channel.
        const int code = type == SquelchPosition::Carrier ? 0 : (channel * 11) % (type == 1 ? 39 : 83);
        // WithSquelchType sets the type while keeping the step flag already in ChanFlags.
        quint8 flags = WithSquelchType(record.ChanFlags, type);
        if (channel < count)
            flags |= ChanFlagBits::Enabled;
        SetChannel(radio.image, channel, EncodeRxMHz(mhz, step, radio.band.IfOffsetMHz), flags,
                   static_cast<quint8>(code));
    }
    radio.image[ImageOffset::ChannelCount] = static_cast<quint8>(count);
    return radio;
}

// Writes a header and rows through ChannelCsvWriter, so inputs get its quoting and CR LF line
// ends.
QByteArray Csv(const QStringList &header, const QList<QStringList> &rows)
{
    ChannelCsvWriter writer;
    writer.addRecord(header);
    for (const QStringList &row : rows)
        writer.addRecord(row);
    return writer.bytes();
}

// The four bytes of one record, 0-based channel.
QByteArray RecordBytes(const ImageBytes &image, int channel)
{
    return QByteArray(reinterpret_cast<const char *>(image.data() + ChannelRecordOffset(channel)), 4);
}

QByteArray Bytes(const ImageBytes &image)
{
    return QByteArray(reinterpret_cast<const char *>(image.data()), static_cast<qsizetype>(image.size()));
}

// Every byte but those of the channel records and the channel count.
QByteArray SystemBytes(const ImageBytes &image)
{
    QByteArray bytes = Bytes(image);
    bytes.remove(ImageOffset::FirstChannelRecord, 4 * ChannelTotal);
    bytes.remove(ImageOffset::ChannelCount, 1);
    return bytes;
}

// An expected record in the order SetChannel writes it: frequency word high byte, low byte, flags,
// code.
QByteArray Rec(int high, int low, int flags, int code)
{
    const char bytes[] = {char(high), char(low), char(flags), char(code)};
    return QByteArray(bytes, 4);
}

// Summary and line texts in one string, for substring checks across the whole report.
QString Report(const ChannelImportPlan &plan)
{
    return ImportReportSummary(plan) + u'\n' + ImportReportLines(plan).join(u'\n');
}

QByteArray Utf16(const QString &text, QStringConverter::Encoding byteOrder)
{
    QStringEncoder encoder(byteOrder, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

// One list as spreadsheets save it: quoted separators, quotes and a line
// break, a refused mode, and lines out of Location order.
const char kCommaList[] =
    "Location,Name,Frequency,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,CrossMode,Mode,Comment\r\n"
    "3,\"Gate; north, \"\"B\"\"\",151.0031,DTCS,88.5,88.5,754,NR,Tone->Tone,FM,\r\n"
    "1,Depot,150.00625,TSQL,88.5,100.0,023,NN,Tone->Tone,NFM,\"two\r\nlines\"\r\n"
    "2,Relay,150.005,Cross,88.5,123.0,023,NN,DTCS->Tone,Auto,x\r\n"
    "5,Air,118.1,,88.5,88.5,023,NN,Tone->Tone,AM,\r\n";
// The same channels with semicolons, and below with tabs. Each must import byte for byte as the
// comma list does.
const char kSemicolonList[] =
    "Location;Name;Frequency;Tone;rToneFreq;cToneFreq;DtcsCode;DtcsPolarity;CrossMode;Mode;Comment\r\n"
    "3;\"Gate; north, \"\"B\"\"\";151.0031;DTCS;88.5;88.5;754;NR;Tone->Tone;FM;\r\n"
    "1;Depot;150.00625;TSQL;88.5;100.0;023;NN;Tone->Tone;NFM;\"two\r\nlines\"\r\n"
    "2;Relay;150.005;Cross;88.5;123.0;023;NN;DTCS->Tone;Auto;x\r\n"
    "5;Air;118.1;;88.5;88.5;023;NN;Tone->Tone;AM;\r\n";
const char kTabList[] =
    "Location\tName\tFrequency\tTone\trToneFreq\tcToneFreq\tDtcsCode\tDtcsPolarity\tCrossMode\tMode\tComment\r\n"
    "3\t\"Gate; north, \"\"B\"\"\"\t151.0031\tDTCS\t88.5\t88.5\t754\tNR\tTone->Tone\tFM\t\r\n"
    "1\tDepot\t150.00625\tTSQL\t88.5\t100.0\t023\tNN\tTone->Tone\tNFM\t\"two\r\nlines\"\r\n"
    "2\tRelay\t150.005\tCross\t88.5\t123.0\t023\tNN\tDTCS->Tone\tAuto\tx\r\n"
    "5\tAir\t118.1\t\t88.5\t88.5\t023\tNN\tTone->Tone\tAM\t\r\n";

} // namespace

// Slots run in declaration order; each *_data slot feeds the slot of the same name without the
// suffix.
class TestChannelImport : public QObject
{
    Q_OBJECT

private slots:
    void exportWritesTheFormatsColumnsAndValues();
    void exportNamesChannelsWithoutAFrequency_data();
    void exportNamesChannelsWithoutAFrequency();
    void exportThenImportGivesBackTheChannels_data();
    void exportThenImportGivesBackTheChannels();
    void otherColumnOrderAndNewerColumnsImportTheSame();
    void everySeparatorAndEncodingImportsTheSame_data();
    void everySeparatorAndEncodingImportsTheSame();
    void rowsWithoutAHeaderLineImportTheSame();
    void fitsEachRecordAsTheEditorWould_data();
    void fitsEachRecordAsTheEditorWould();
    void fitsModesAndRowsOfListsWithFewerColumns_data();
    void fitsModesAndRowsOfListsWithFewerColumns();
    void channelsFollowLocationAndStopAtSixteen();
    void refusedRecordsLeaveNoGap();
    void applyKeepsSystemDataAndFollowsTheCountRule();
    void applySetsTheInUseBitsWhereTheCountStays();
    void nothingToImportChangesNothing_data();
    void nothingToImportChangesNothing();
    void thousandsOfLines();
    void anyBytesGiveAPlanOrAMessage();
};

// Channels 0 to 3 are set by hand and the count is 4, so exactly four rows follow the header.
// Location is 1-based, and Name, Duplex, Skip and Comment stay empty. Frequency is written with
// six decimals and TStep follows each channel's step. A carrier row leaves Tone empty, while the
// unused tone and code columns still hold 88.5 and 023. The inverted code is written as polarity
// NR.
void TestChannelImport::exportWritesTheFormatsColumnsAndValues()
{
    Radio radio = DefaultRadio(1);
    SetChannel(radio.image, 0, {0x98, 0x59}, 0x01, 0);                        // 150.005, Carrier
    SetChannel(radio.image, 1, {0x79, 0xE1}, 0x13, 8);                        // 150.00625, CTCSS 88.5
    SetChannel(radio.image, 2, {0x98, 0x59}, WithSquelchType(0x01, 2), 0);    // DCS 023
    SetChannel(radio.image, 3, {0x98, 0x59}, WithSquelchType(0x01, 3), 82);   // INV DCS 754
    radio.image[ImageOffset::ChannelCount] = 4;

    const QByteArray csv = ExportChannelsCsv(radio.image, radio.band);
    QCOMPARE(csv, QByteArray("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                             "DtcsPolarity,Mode,TStep,Skip,Comment\r\n"
                             "1,,150.005000,,0.000000,,88.5,88.5,023,NN,FM,5.00,,\r\n"
                             "2,,150.006250,,0.000000,TSQL,88.5,88.5,023,NN,FM,6.25,,\r\n"
                             "3,,150.005000,,0.000000,DTCS,88.5,88.5,023,NN,FM,5.00,,\r\n"
                             "4,,150.005000,,0.000000,DTCS,88.5,88.5,754,NR,FM,5.00,,\r\n"));

    // With count 1, a band 2 default image exports one channel on the 12.5 kHz step.
    Radio uhf = DefaultRadio(2);
    uhf.image[ImageOffset::ChannelCount] = 1;
    QVERIFY(ExportChannelsCsv(uhf.image, uhf.band).endsWith("\r\n1,,415.612500,,0.000000,,88.5,88.5,023,NN,FM,12.50,,\r\n"));
}

// changes is a flat list of offset and byte pairs applied to a default image. unshown holds the
// expected text of each channel that is written without a frequency. anyExportable is false when
// no channel of the count has one.
void TestChannelImport::exportNamesChannelsWithoutAFrequency_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QList<int>>("changes"); // offset, byte, offset, byte, ...
    QTest::addColumn<QStringList>("unshown");
    QTest::addColumn<bool>("anyExportable");

    QTest::newRow("all shown") << 2 << QList<int>{ImageOffset::ChannelCount, 3} << QStringList() << true;
    // In bands 3 and 4 the step comes from the divider byte; bytes 0 and 200 give none, so every
    // channel of the count is named.
    QTest::newRow("divider byte 0")
        << 3 << QList<int>{ImageOffset::RefDividerHigh, 0, ImageOffset::ChannelCount, 2}
        << QStringList{"Channel 1 has no frequency in the list: the divider byte 0 gives no "
                       "channel step.",
                       "Channel 2 has no frequency in the list: the divider byte 0 gives no "
                       "channel step."}
        << false;
    QTest::newRow("divider byte 200")
        << 4 << QList<int>{ImageOffset::RefDividerHigh, 200, ImageOffset::ChannelCount, 1}
        << QStringList{"Channel 1 has no frequency in the list: the divider byte 200 gives "
                       "no channel step."}
        << false;
    // Band 1 keeps its step with the divider byte at 0, so nothing is named.
    QTest::newRow("band 1 steps without the divider byte")
        << 1 << QList<int>{ImageOffset::RefDividerHigh, 0, ImageOffset::ChannelCount, 2} << QStringList() << true;
    // Channel 2 at N = 1: 0.005 - 70 MHz.
    QTest::newRow("below 0 MHz") << 0 << QList<int>{ChannelRecordOffset(1), 0, ChannelRecordOffset(1) + 1, 1}
                                 << QStringList{"Channel 2 has no frequency in the list: its stored frequency -69.995 "
                                                "MHz does not fit 000.00000."}
                                 << true;
    // Channel 16 at N = 163839: 1023.99375 + 45 MHz.
    QTest::newRow("1000 MHz and more") << 5
                                       << QList<int>{ChannelRecordOffset(15), 0x7F, ChannelRecordOffset(15) + 1, 0xFF}
                                       << QStringList{"Channel 16 has no frequency in the list: its stored frequency "
                                                      "1068.99375 MHz does not fit 000.00000."}
                                       << true;
    // Channel 16's record is out of range but lies past a count of 15, so it is neither exported
    // nor named.
    QTest::newRow("past the channel count")
        << 5 << QList<int>{ChannelRecordOffset(15), 0x7F, ImageOffset::ChannelCount, 15} << QStringList() << true;
    QTest::newRow("channel count 0") << 1 << QList<int>{ImageOffset::ChannelCount, 0} << QStringList() << false;
}

// The i + 1 < size guard stops before a trailing offset that has no byte.
void TestChannelImport::exportNamesChannelsWithoutAFrequency()
{
    QFETCH(int, band);
    QFETCH(QList<int>, changes);
    QFETCH(QStringList, unshown);
    QFETCH(bool, anyExportable);

    Radio radio = DefaultRadio(band);
    for (qsizetype i = 0; i + 1 < changes.size(); i += 2)
        radio.image[changes.at(i)] = static_cast<quint8>(changes.at(i + 1));
    // The test expects the result to hold the CSV bytes, the unshown channels and anyExportable,
    // with bytes equal to what ExportChannelsCsv returns.
    const ChannelCsvExport exported = ExportChannelList(radio.image, radio.band);

    QStringList named;
    QList<int> unshownChannels;
    // channel.channel is compared with the 1-based Location value below, so it uses the same
    // numbering as the text's "Channel 1".
    for (const UnshownChannel &channel : exported.unshown) {
        named << channel.text();
        unshownChannels << channel.channel;
    }
    QCOMPARE(named, unshown);
    QCOMPARE(exported.anyExportable, anyExportable);
    QCOMPARE(ExportChannelsCsv(radio.image, radio.band), exported.bytes);

    // Every channel of the count has its record; only the unshown ones lack
    // a frequency.
    ChannelCsvReader reader;
    const ChannelCsvTable table = reader.read(exported.bytes);
    // A channel without a frequency still gets a row with its Location, so the row count equals
    // the channel count; only its Frequency field is empty.
    QCOMPARE(table.rows.size(), int(radio.image[ImageOffset::ChannelCount]));
    for (const ChannelCsvRow &row : table.rows) {
        const int channel = table.value(row, CsvColumn::Location).toInt();
        QCOMPARE(table.value(row, CsvColumn::Frequency).isEmpty(), unshownChannels.contains(channel));
    }
}

// For each band, a full list of 16 and a partial one of 5, so records past the count are tested
// too.
void TestChannelImport::exportThenImportGivesBackTheChannels_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("count");
    for (int band = 0; band < BandCount; ++band) {
        QTest::addRow("band %d, 16 channels", band) << band << 16;
        QTest::addRow("band %d, 5 channels", band) << band << 5;
    }
}

void TestChannelImport::exportThenImportGivesBackTheChannels()
{
    QFETCH(int, band);
    QFETCH(int, count);

    const Radio source = VariedRadio(band, count);
    const QByteArray csv = ExportChannelsCsv(source.image, source.band);
    Radio target = DefaultRadio(band);
    // ScanSpeed is changed so the SystemBytes check would catch an import that copied system bytes
    // from elsewhere or reset them.
    target.image[ImageOffset::ScanSpeed] = 9;
    const QByteArray systemBefore = SystemBytes(target.image);

    const ChannelImportPlan plan = PlanChannelImport(csv, target.image, target.band);
    QVERIFY2(plan.error.isEmpty(), qPrintable(plan.error));
    // Every exported line must be taken as written, none snapped or refused. That includes band
    // 1's channels on the 6.25 kHz step.
    QCOMPARE(plan.count(Outcome::Taken), count);
    QCOMPARE(plan.entries.size(), count);
    ApplyChannelImport(plan, target.image);

    // Records past the count are not compared: the import writes only the imported channels'
    // records.
    for (int channel = 0; channel < count; ++channel)
        QCOMPARE(RecordBytes(target.image, channel), RecordBytes(source.image, channel));
    QCOMPARE(target.image[ImageOffset::ChannelCount], count);
    QCOMPARE(SystemBytes(target.image), systemBefore);
    // Exporting the result writes the same file again.
    QCOMPARE(ExportChannelsCsv(target.image, target.band), csv);
}

// The classic export is rewritten as another tool might write it: columns reversed, columns the
// import ignores added, a byte-order mark put in front, and some DTCS rows given as Cross. The
// import of both must give identical images.
void TestChannelImport::otherColumnOrderAndNewerColumnsImportTheSame()
{
    const Radio source = VariedRadio(1, 16);
    const QByteArray classic = ExportChannelsCsv(source.image, source.band);

    // The same channels as a newer tool writes them: other order, more
    // columns, cross modes where they say the same, a byte-order mark.
    ChannelCsvReader reader;
    const ChannelCsvTable table = reader.read(classic);
    const QStringList header{"Comment", "URCALL", "Power", "CrossMode", "RxDtcsCode", "DtcsPolarity", "DtcsCode",
                             "cToneFreq", "rToneFreq", "Tone", "Mode", "TStep", "Skip", "Offset", "Duplex",
                             "Frequency", "Name", "Location"};
    ChannelCsvWriter writer;
    writer.addRecord(header);
    for (const ChannelCsvRow &row : table.rows) {
        QString tone = table.value(row, CsvColumn::Tone);
        QString cross = QStringLiteral("Tone->Tone");
        QString rxCode = table.value(row, CsvColumn::DtcsCode);
        QString code = rxCode;
        if (row.line % 3 == 0 && tone == QStringLiteral("DTCS")) {
            tone = QStringLiteral("Cross");
            cross = QStringLiteral("DTCS->DTCS");
            code = QStringLiteral("023");
        }
        QStringList fields;
        for (const QString &column : header) {
            if (column == QStringLiteral("Power"))
                fields << QStringLiteral("5.0W");
            else if (column == QStringLiteral("CrossMode"))
                fields << cross;
            else if (column == QStringLiteral("RxDtcsCode"))
                fields << rxCode;
            else if (column == QStringLiteral("DtcsCode"))
                fields << code;
            else if (column == QStringLiteral("Tone"))
                fields << tone;
            else
                fields << table.value(row, column);
        }
        writer.addRecord(fields);
    }
    const QByteArray newer = QByteArray("\xEF\xBB\xBF") + writer.bytes();
    QVERIFY(newer.contains("Cross"));

    Radio fromClassic = DefaultRadio(1);
    Radio fromNewer = DefaultRadio(1);
    const ChannelImportPlan classicPlan = PlanChannelImport(classic, fromClassic.image, fromClassic.band);
    const ChannelImportPlan newerPlan = PlanChannelImport(newer, fromNewer.image, fromNewer.band);
    QCOMPARE(newerPlan.count(Outcome::Taken), 16);
    ApplyChannelImport(classicPlan, fromClassic.image);
    ApplyChannelImport(newerPlan, fromNewer.image);
    QCOMPARE(Bytes(fromNewer.image), Bytes(fromClassic.image));
    // One report line per entry, 16 here.
    QCOMPARE(ImportReportLines(newerPlan).size(), 16);
}

void TestChannelImport::everySeparatorAndEncodingImportsTheSame_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // The comma list's AM row is refused, so three of its four rows are imported; each variant
    // must match that plan and image.
    QTest::newRow("semicolons") << QByteArray(kSemicolonList);
    // The replace also turns the CR LF inside the quoted comment into LF.
    QTest::newRow("semicolons, LF") << QByteArray(kSemicolonList).replace("\r\n", "\n");
    QTest::newRow("tabs") << QByteArray(kTabList);
    QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBF") + kCommaList;
    QTest::newRow("UTF-16LE with byte-order mark, tabs")
        << Utf16(QString::fromUtf8(kTabList), QStringConverter::Utf16LE);
    QTest::newRow("UTF-16BE with byte-order mark, tabs")
        << Utf16(QString::fromUtf8(kTabList), QStringConverter::Utf16BE);
    QTest::newRow("UTF-16LE with byte-order mark, semicolons")
        << Utf16(QString::fromUtf8(kSemicolonList), QStringConverter::Utf16LE);
}

void TestChannelImport::everySeparatorAndEncodingImportsTheSame()
{
    QFETCH(QByteArray, bytes);

    Radio fromComma = DefaultRadio(1);
    const ChannelImportPlan commaPlan = PlanChannelImport(kCommaList, fromComma.image, fromComma.band);
    QCOMPARE(commaPlan.importedCount(), 3);
    ApplyChannelImport(commaPlan, fromComma.image);

    Radio radio = DefaultRadio(1);
    const ChannelImportPlan plan = PlanChannelImport(bytes, radio.image, radio.band);
    QVERIFY2(plan.error.isEmpty(), qPrintable(plan.error));
    // Equal report lines mean equal line numbers too. The comment's quoted line break shifts the
    // numbering of later rows the same way in every encoding.
    QCOMPARE(ImportReportLines(plan), ImportReportLines(commaPlan));
    ApplyChannelImport(plan, radio.image);
    QCOMPARE(Bytes(radio.image), Bytes(fromComma.image));
}

void TestChannelImport::rowsWithoutAHeaderLineImportTheSame()
{
    // Rows as a spreadsheet copies them: tabs, the exchange's column order,
    // no header line.
    const Radio source = VariedRadio(1, 16);
    const QByteArray csv = ExportChannelsCsv(source.image, source.band);
    // Drops the header line and swaps commas for tabs, leaving rows that match the column order of
    // CsvColumn::Exported.
    const QString block = QString::fromUtf8(csv.mid(csv.indexOf('\n') + 1)).replace(u',', u'\t');

    ChannelCsvReader reader;
    const ChannelCsvTable table = reader.readText(block, CsvColumn::Exported);
    QVERIFY2(table.error.isEmpty(), qPrintable(table.error));
    Radio target = DefaultRadio(1);
    const ChannelImportPlan plan = PlanChannelImport(table, target.image, target.band);
    QCOMPARE(plan.count(Outcome::Taken), 16);
    QVERIFY2(ImportReportLines(plan).constFirst().startsWith(QStringLiteral("Line 1, location 1: channel 1")),
             qPrintable(ImportReportLines(plan).constFirst()));
    ApplyChannelImport(plan, target.image);
    for (int channel = 0; channel < ChannelTotal; ++channel)
        QCOMPARE(RecordBytes(target.image, channel), RecordBytes(source.image, channel));
}

// fields fill the columns in the order of the comment above, after a Location of 1. An empty
// record means a refusal, after which the whole image must be unchanged.
void TestChannelImport::fitsEachRecordAsTheEditorWould_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QStringList>("fields"); // Frequency, Tone, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode, CrossMode
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("reportHas");
    QTest::addColumn<QByteArray>("record"); // expected bytes of channel 1 after the import

    const auto rec = Rec;
    // A frequency with an empty Tone, which is carrier, and placeholder tone and code values.
    const auto freq = [](const QString &f) { return QStringList{f, "", "88.5", "023", "NN", "", ""}; };
    // A fixed 150.005 MHz with the squelch columns given.
    const auto squelch = [](const QString &tone, const QString &ctone, const QString &code, const QString &pol,
                            const QString &rxCode = QString(), const QString &cross = QString()) {
        return QStringList{"150.005", tone, ctone, code, pol, rxCode, cross};
    };
    const QByteArray none;

    // Frequencies as a spreadsheet may write them.
    QTest::newRow("150.005") << 1 << freq("150.005") << Outcome::Taken << "150.00500 MHz (5 kHz step), Carrier: taken"
                             << rec(0x98, 0x59, 0x01, 0);
    QTest::newRow("150.005000") << 1 << freq("150.005000") << Outcome::Taken << "taken" << rec(0x98, 0x59, 0x01, 0);
    QTest::newRow("blanks around") << 1 << freq(" 150.005 ") << Outcome::Taken << "taken" << rec(0x98, 0x59, 0x01, 0);
    QTest::newRow("174 upper edge") << 1 << freq("174") << Outcome::Taken << "taken" << rec(0xAB, 0x18, 0x01, 0);
    QTest::newRow("29.7 lower edge") << 0 << freq("29.700000") << Outcome::Taken << "taken"
                                     << rec(0x4D, 0xE4, 0x01, 0);

    // Snapped down onto the step, never up.
    QTest::newRow("150.007 on 5 kHz") << 1 << freq("150.007") << Outcome::Snapped
                                      << "150.007000 MHz snapped to 150.00500 MHz (5 kHz step)"
                                      << rec(0x98, 0x59, 0x01, 0);
    QTest::newRow("150.0037 on 5 kHz") << 1 << freq("150.0037") << Outcome::Snapped << "snapped to 150.00000 MHz"
                                       << rec(0x98, 0x58, 0x01, 0);
    QTest::newRow("415.61 on 12.5 kHz") << 2 << freq("415.61") << Outcome::Snapped
                                        << "snapped to 415.60000 MHz (12.5 kHz step)" << rec(0x8F, 0xF0, 0x01, 0);
    QTest::newRow("851.003 on 6.25 kHz") << 5 << freq("851.003") << Outcome::Snapped << "snapped to 851.00000 MHz"
                                         << rec(0xF7, 0xC0, 0x01, 0);
    // Past the band as written, inside it once snapped: the band is judged
    // on the snapped value.
    QTest::newRow("470.005 onto the edge of 450-470")
        << 3 << freq("470.005") << Outcome::Snapped << "470.005000 MHz snapped to 470.00000 MHz (12.5 kHz step)"
        << rec(0x84, 0xD0, 0x01, 0);

    // Band 1: the 6.25 kHz step where only its grid holds the frequency.
    QTest::newRow("150.00625 takes 6.25 kHz") << 1 << freq("150.00625") << Outcome::Taken << "(6.25 kHz step)"
                                              << rec(0x79, 0xE1, 0x11, 0);
    QTest::newRow("150.025 on both grids takes 5 kHz") << 1 << freq("150.025") << Outcome::Taken << "(5 kHz step)"
                                                       << rec(0x98, 0x5D, 0x01, 0);

    // Refused frequencies, with the band and where they would fit.
    QTest::newRow("outside, no band holds it") << 1 << freq("180") << Outcome::Refused
                                               << "180 MHz is outside the band, 150-174 MHz" << none;
    QTest::newRow("outside, another band holds it")
        << 1 << freq("415.6125") << Outcome::Refused
        << "415.6125 MHz is outside the band, 150-174 MHz; it lies in band \"UHF 405-425\"" << none;
    // 29.699 would snap down below 29.7, outside band 0.
    QTest::newRow("below band 0 after snapping") << 0 << freq("29.699") << Outcome::Refused << "29.7-50 MHz" << none;
    QTest::newRow("800 MHz in the other 800 band") << 4 << freq("860") << Outcome::Refused
                                                   << "it lies in band \"800  850-870\"" << none;
    // Only plain decimal numbers with a point are read: a decimal comma, an exponent or trailing
    // units are refused. An empty field has its own reason. "-150" does parse, but it falls
    // outside the band.
    QTest::newRow("text") << 1 << freq("abc") << Outcome::Refused << "the frequency \"abc\" is not a number" << none;
    QTest::newRow("decimal comma") << 1 << freq("150,005") << Outcome::Refused << "is not a number" << none;
    QTest::newRow("exponent") << 1 << freq("1.5e2") << Outcome::Refused << "is not a number" << none;
    QTest::newRow("digits then text") << 1 << freq("150.005MHz") << Outcome::Refused << "is not a number" << none;
    QTest::newRow("empty") << 1 << freq("") << Outcome::Refused << "no frequency" << none;
    QTest::newRow("negative") << 1 << freq("-150") << Outcome::Refused << "outside the band" << none;

    // Tones and codes: the radio's own or refused, never rounded.
    QTest::newRow("TSQL 88.5") << 1 << squelch("TSQL", "88.5", "023", "NN") << Outcome::Taken << "CTCSS 88.5 Hz"
                               << rec(0x98, 0x59, 0x03, 8);
    QTest::newRow("TSQL 250.30") << 1 << squelch("TSQL", "250.30", "023", "NN") << Outcome::Taken << "CTCSS 250.3 Hz"
                                 << rec(0x98, 0x59, 0x03, 38);
    QTest::newRow("TSQL 88.4 not rounded") << 1 << squelch("TSQL", "88.4", "023", "NN") << Outcome::Refused
                                           << "this radio has no CTCSS tone 88.4 Hz" << none;
    QTest::newRow("TSQL 254.1") << 1 << squelch("TSQL", "254.1", "023", "NN") << Outcome::Refused
                                << "no CTCSS tone 254.1 Hz" << none;
    QTest::newRow("TSQL text") << 1 << squelch("TSQL", "high", "023", "NN") << Outcome::Refused
                               << "the tone \"high\" is not a number" << none;
    QTest::newRow("DTCS 023 NN") << 1 << squelch("DTCS", "88.5", "023", "NN") << Outcome::Taken << "DCS 023"
                                 << rec(0x98, 0x59, 0x07, 0);
    // The second polarity letter decides inversion: NR and RR give INV DCS, RN gives plain DCS.
    QTest::newRow("DTCS 23 RR") << 1 << squelch("DTCS", "88.5", "23", "RR") << Outcome::Taken << "INV DCS 023"
                                << rec(0x98, 0x59, 0x0F, 0);
    QTest::newRow("DTCS 754 NR") << 1 << squelch("DTCS", "88.5", "754", "NR") << Outcome::Taken << "INV DCS 754"
                                 << rec(0x98, 0x59, 0x0F, 82);
    QTest::newRow("DTCS 754 RN decodes N") << 1 << squelch("DTCS", "88.5", "754", "RN") << Outcome::Taken
                                           << "DCS 754" << rec(0x98, 0x59, 0x07, 82);
    QTest::newRow("DTCS 024 not rounded") << 1 << squelch("DTCS", "88.5", "024", "NN") << Outcome::Refused
                                          << "this radio has no DCS code 024" << none;
    QTest::newRow("DTCS 089") << 1 << squelch("DTCS", "88.5", "089", "NN") << Outcome::Refused
                              << "the DCS code \"089\" is not a code" << none;
    // A polarity must be two letters, each N or R.
    QTest::newRow("DTCS bad polarity") << 1 << squelch("DTCS", "88.5", "023", "NX") << Outcome::Refused
                                       << "the DCS polarity \"NX\" is not two of N and R" << none;
    // Tone only sends a tone, so a receiver-side mode is required.
    QTest::newRow("Tone sends only") << 1 << squelch("Tone", "88.5", "023", "NN") << Outcome::Refused
                                     << "the tone mode \"Tone\" is not one this radio can decode" << none;

    // Cross modes by their receive part.
    QTest::newRow("Cross Tone->Tone") << 1 << squelch("Cross", "100.0", "023", "NN", "023", "Tone->Tone")
                                      << Outcome::Taken << "CTCSS 100.0 Hz" << rec(0x98, 0x59, 0x03, 12);
    QTest::newRow("Cross DTCS->DTCS takes RxDtcsCode")
        << 1 << squelch("Cross", "88.5", "023", "NR", "754", "DTCS->DTCS") << Outcome::Taken << "INV DCS 754"
        << rec(0x98, 0x59, 0x0F, 82);
    QTest::newRow("Cross Tone->DTCS") << 1 << squelch("Cross", "88.5", "023", "NN", "025", "Tone->DTCS")
                                      << Outcome::Taken << "DCS 025" << rec(0x98, 0x59, 0x07, 1);
    QTest::newRow("Cross ->Tone") << 1 << squelch("Cross", "67.0", "023", "NN", "023", "->Tone") << Outcome::Taken
                                  << "CTCSS 67.0 Hz" << rec(0x98, 0x59, 0x03, 0);
    QTest::newRow("Cross DTCS-> receives carrier") << 1 << squelch("Cross", "88.5", "023", "NN", "023", "DTCS->")
                                                   << Outcome::Taken << "Carrier" << rec(0x98, 0x59, 0x01, 0);
    QTest::newRow("Cross Tone->DTCS code off the list")
        << 1 << squelch("Cross", "88.5", "023", "NN", "017", "Tone->DTCS") << Outcome::Refused
        << "this radio has no DCS code 017" << none;
    QTest::newRow("Cross to an unknown part") << 1 << squelch("Cross", "88.5", "023", "NN", "023", "Tone->Beacon")
                                              << Outcome::Refused
                                              << "the cross mode \"Tone->Beacon\" has a receive part" << none;
    QTest::newRow("Cross without a mode") << 1 << squelch("Cross", "88.5", "023", "NN", "023", "") << Outcome::Refused
                                          << "the cross mode \"\" is not one" << none;

    // Every reason at once.
    QTest::newRow("frequency and tone both wrong") << 1 << QStringList{"12", "TSQL", "1", "023", "NN", "", ""}
                                                   << Outcome::Refused
                                                   << "12 MHz is outside the band, 150-174 MHz; this radio has no "
                                                      "CTCSS tone 1 Hz"
                                                   << none;
}

void TestChannelImport::fitsEachRecordAsTheEditorWould()
{
    QFETCH(int, band);
    QFETCH(QStringList, fields);
    QFETCH(Outcome, outcome);
    QFETCH(QString, reportHas);
    QFETCH(QByteArray, record);

    const QStringList header{"Location", "Frequency", "Tone", "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode",
                             "CrossMode"};
    const QByteArray csv = Csv(header, {QStringList{"1"} + fields});
    Radio radio = DefaultRadio(band);
    const ChannelImportPlan plan = PlanChannelImport(csv, radio.image, radio.band);
    QVERIFY2(plan.error.isEmpty(), qPrintable(plan.error));
    QCOMPARE(plan.entries.size(), 1);
    QCOMPARE(plan.entries.constFirst().outcome, outcome);
    const QString line = ImportReportLines(plan).constFirst();
    QVERIFY2(line.startsWith(QStringLiteral("Line 2, location 1: ")), qPrintable(line));
    QVERIFY2(line.contains(reportHas), qPrintable(line));

    const ImageBytes before = radio.image;
    ApplyChannelImport(plan, radio.image);
    if (record.isEmpty()) {
        QCOMPARE(Bytes(radio.image), Bytes(before));
    } else {
        QCOMPARE(RecordBytes(radio.image, 0), record);
        // After a one-record import the channel count becomes 1.
        QCOMPARE(radio.image[ImageOffset::ChannelCount], 1);
    }
}

// Band 1 throughout. A header may lack squelch columns, and the report must say what stood in for
// them.
void TestChannelImport::fitsModesAndRowsOfListsWithFewerColumns_data()
{
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("reportHas");
    QTest::addColumn<QByteArray>("record"); // expected bytes of channel 1 after the import

    const QStringList mode{"Frequency", "Mode"};
    const QByteArray carrier = Rec(0x98, 0x59, 0x01, 0);
    const QByteArray none;
    // Appending "\n" to expected texts pins the end of the report line (see the check below), so
    // nothing may follow "taken as it is".
    const QString taken = QStringLiteral("150.00500 MHz (5 kHz step), Carrier: taken as it is");

    // The radio receives FM only.
    QTest::newRow("FM") << mode << QStringList{"150.005", "FM"} << Outcome::Taken << taken + "\n" << carrier;
    QTest::newRow("fm") << mode << QStringList{"150.005", "fm"} << Outcome::Taken << taken + "\n" << carrier;
    QTest::newRow("empty mode") << mode << QStringList{"150.005", ""} << Outcome::Taken << taken + "\n" << carrier;
    QTest::newRow("Auto") << mode << QStringList{"150.005", "Auto"} << Outcome::Taken << taken + "\n" << carrier;
    QTest::newRow("NFM, with a note") << mode << QStringList{"150.005", "NFM"} << Outcome::Taken
                                      << taken + "; mode NFM taken as FM, since the radio has no bandwidth setting\n"
                                      << carrier;
    for (const char *other : {"AM", "NAM", "WFM", "USB", "LSB", "CW", "RTTY", "DIG", "DV", "DMR", "P25"}) {
        QTest::addRow("%s refused", other) << mode << QStringList{"150.005", other} << Outcome::Refused
                                           << QStringLiteral("refused: the mode \"%1\" is not FM, the only mode this "
                                                             "radio has\n")
                                                  .arg(QLatin1String(other))
                                           << none;
    }
    QTest::newRow("mode and tone both wrong")
        << QStringList{"Frequency", "Tone", "cToneFreq", "Mode"} << QStringList{"150.005", "TSQL", "88.4", "USB"}
        << Outcome::Refused << "refused: this radio has no CTCSS tone 88.4 Hz; the mode \"USB\" is not FM" << none;

    // Columns a list may lack, and what stands in for them.
    QTest::newRow("TSQL without cToneFreq takes rToneFreq")
        << QStringList{"Frequency", "Tone", "rToneFreq"} << QStringList{"150.005", "TSQL", "100.0"} << Outcome::Taken
        << "CTCSS 100.0 Hz: taken as it is\n"
        << Rec(0x98, 0x59, 0x03, 12);
    QTest::newRow("TSQL with cToneFreq leaves rToneFreq")
        << QStringList{"Frequency", "Tone", "rToneFreq", "cToneFreq"} << QStringList{"150.005", "TSQL", "100.0", "88.5"}
        << Outcome::Taken << "CTCSS 88.5 Hz: taken as it is\n"
        << Rec(0x98, 0x59, 0x03, 8);
    QTest::newRow("TSQL without either tone column")
        << QStringList{"Frequency", "Tone"} << QStringList{"150.005", "TSQL"} << Outcome::Refused
        << "refused: the cToneFreq and rToneFreq columns are missing\n"
        << none;
    // A missing DtcsCode column refuses a DTCS row, while a missing DtcsPolarity counts as NN.
    QTest::newRow("DTCS without DtcsCode")
        << QStringList{"Frequency", "Tone", "DtcsPolarity"} << QStringList{"150.005", "DTCS", "NN"} << Outcome::Refused
        << "refused: the DtcsCode column is missing\n"
        << none;
    QTest::newRow("DTCS without DtcsPolarity is NN")
        << QStringList{"Frequency", "Tone", "DtcsCode"} << QStringList{"150.005", "DTCS", "754"} << Outcome::Taken
        << "DCS 754: taken as it is\n"
        << Rec(0x98, 0x59, 0x07, 82);
    // Without a CrossMode column, Cross is read as Tone->Tone, and the report says so even when
    // the row is then refused for its tone.
    QTest::newRow("Cross without CrossMode is Tone->Tone")
        << QStringList{"Frequency", "Tone", "cToneFreq", "DtcsCode"} << QStringList{"150.005", "Cross", "123.0", "754"}
        << Outcome::Taken
        << "CTCSS 123.0 Hz: taken as it is; the CrossMode column is missing, so Tone->Tone was taken\n"
        << Rec(0x98, 0x59, 0x03, 18);
    QTest::newRow("Cross without CrossMode and cToneFreq")
        << QStringList{"Frequency", "Tone", "rToneFreq"} << QStringList{"150.005", "Cross", "67.0"} << Outcome::Taken
        << "CTCSS 67.0 Hz: taken as it is; the CrossMode column is missing, so Tone->Tone was taken\n"
        << Rec(0x98, 0x59, 0x03, 0);
    QTest::newRow("Cross without CrossMode, a tone off the list")
        << QStringList{"Frequency", "Tone", "cToneFreq"} << QStringList{"150.005", "Cross", "88.4"} << Outcome::Refused
        << "refused: this radio has no CTCSS tone 88.4 Hz; the CrossMode column is missing, so Tone->Tone was taken\n"
        << none;
    // Cross to DTCS needs a code column, but RxDtcsCode alone is enough.
    QTest::newRow("Cross to DTCS without a code column")
        << QStringList{"Frequency", "Tone", "CrossMode"} << QStringList{"150.005", "Cross", "Tone->DTCS"}
        << Outcome::Refused << "refused: the DtcsCode column is missing\n"
        << none;
    QTest::newRow("Cross to DTCS with RxDtcsCode only")
        << QStringList{"Frequency", "Tone", "CrossMode", "RxDtcsCode"}
        << QStringList{"150.005", "Cross", "Tone->DTCS", "025"} << Outcome::Taken << "DCS 025: taken as it is\n"
        << Rec(0x98, 0x59, 0x07, 1);
}

void TestChannelImport::fitsModesAndRowsOfListsWithFewerColumns()
{
    QFETCH(QStringList, header);
    QFETCH(QStringList, fields);
    QFETCH(Outcome, outcome);
    QFETCH(QString, reportHas);
    QFETCH(QByteArray, record);

    Radio radio = DefaultRadio(1);
    const ChannelImportPlan plan = PlanChannelImport(Csv(header, {fields}), radio.image, radio.band);
    QVERIFY2(plan.error.isEmpty(), qPrintable(plan.error));
    QCOMPARE(plan.entries.constFirst().outcome, outcome);
    // A line's end marks where the report line must end.
    const QString line = ImportReportLines(plan).constFirst() + u'\n';
    QVERIFY2(line.contains(reportHas), qPrintable(line));

    const ImageBytes before = radio.image;
    ApplyChannelImport(plan, radio.image);
    if (record.isEmpty())
        QCOMPARE(Bytes(radio.image), Bytes(before));
    else
        QCOMPARE(RecordBytes(radio.image, 0), record);
}

void TestChannelImport::channelsFollowLocationAndStopAtSixteen()
{
    // Twenty channels in falling Location order, one line written twice.
    QList<QStringList> rows;
    for (int location = 20; location >= 1; --location)
        rows << QStringList{QString::number(location), QString::number(150.0 + location * 0.01, 'f', 6)};
    rows << QStringList{"3", "151.000000"};
    const QByteArray csv = Csv({"Location", "Frequency"}, rows);

    Radio radio = DefaultRadio(1);
    const ChannelImportPlan plan = PlanChannelImport(csv, radio.image, radio.band);
    QCOMPARE(plan.importedCount(), 16);
    QCOMPARE(plan.count(Outcome::PastLast), 5);
    ApplyChannelImport(plan, radio.image);
    // Locations 1, 2, 3, 3 (the later line), 4, ... 15 become channels 1 to 16.
    QCOMPARE(*DecodeRxMHz(ChannelRecord::read(radio.image, 0), radio.band, 10), 150.01);
    QCOMPARE(*DecodeRxMHz(ChannelRecord::read(radio.image, 2), radio.band, 10), 150.03);
    QCOMPARE(*DecodeRxMHz(ChannelRecord::read(radio.image, 3), radio.band, 10), 151.0);
    QCOMPARE(*DecodeRxMHz(ChannelRecord::read(radio.image, 15), radio.band, 10), 150.15);

    const QStringList lines = ImportReportLines(plan);
    QCOMPARE(lines.at(3), QStringLiteral("Line 22, location 3: channel 4, 151.00000 MHz (5 kHz step), Carrier: taken as it is"));
    QCOMPARE(lines.last(), QStringLiteral("Line 2, location 20: not imported: past the sixteenth channel"));
    QVERIFY(ImportReportSummary(plan).contains(QStringLiteral("16 taken as they are, 0 snapped down onto the channel "
                                                              "step, 0 refused, 5 past the sixteenth channel")));
}

// Refused lines take no channel number: location 5 follows location 1 as channel 2. The refused
// lines are one whose quotes do not pair up, one whose location is not a whole number and one
// whose tone the radio lacks.
void TestChannelImport::refusedRecordsLeaveNoGap()
{
    const QByteArray csv = "Location,Frequency,Tone,cToneFreq\r\n"
                           "1,150.005,,\r\n"
                           "2,\"150.0\"1,,\r\n"
                           "x,150.010,,\r\n"
                           "4,150.015,TSQL,88.4\r\n"
                           "5,150.020,TSQL,88.5\r\n";
    Radio radio = DefaultRadio(1);
    const ChannelImportPlan plan = PlanChannelImport(csv, radio.image, radio.band);
    QCOMPARE(plan.importedCount(), 2);
    const QString report = Report(plan);
    QVERIFY2(report.contains(QStringLiteral("Line 3: refused: the line cannot be read: its quotes do not pair up")),
             qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("Line 4, location x: refused: the location \"x\" is not a whole number")),
             qPrintable(report));
    QVERIFY(report.contains(QStringLiteral("Line 5, location 4: refused: this radio has no CTCSS tone 88.4 Hz")));
    QVERIFY(report.contains(QStringLiteral("Line 6, location 5: channel 2, 150.02000 MHz")));
    QVERIFY(report.contains(QStringLiteral("Import puts 2 channels into channels 1 to 2")));

    ApplyChannelImport(plan, radio.image);
    QCOMPARE(RecordBytes(radio.image, 1), Rec(0x98, 0x5C, 0x03, 8));
}

// Gives each record's flags byte values the import does not set and fills bytes 80 to 255 with
// distinct values. The file has no Location column, so its three rows become channels 1 to 3 in
// file order.
void TestChannelImport::applyKeepsSystemDataAndFollowsTheCountRule()
{
    // A UHF image whose records carry bits the import does not own.
    Radio radio = DefaultRadio(2);
    for (int channel = 0; channel < ChannelTotal; ++channel)
        radio.image[ChannelRecordOffset(channel) + 2] = channel < 8 ? 0xF0 : 0xE1;
    for (int i = 80; i < 256; ++i)
        radio.image[i] = static_cast<quint8>(i);
    const ImageBytes before = radio.image;

    const QByteArray csv = "Frequency,Tone,DtcsCode,DtcsPolarity\n415.6125,DTCS,754,NR\n420,,,\n405,,,\n";
    const ChannelImportPlan plan = PlanChannelImport(csv, radio.image, radio.band);
    QCOMPARE(plan.importedCount(), 3);
    ApplyChannelImport(plan, radio.image);

    // Apart from the records and the count, the image is unchanged, and the count becomes the
    // number imported.
    QCOMPARE(SystemBytes(radio.image), SystemBytes(before));
    QCOMPARE(radio.image[ImageOffset::ChannelCount], 3);
    // The offset bit and bits 5 to 7 stay; the squelch bits follow the file.
    QCOMPARE(RecordBytes(radio.image, 0), Rec(0x8F, 0xF1, 0xFF, 82));
    QCOMPARE(radio.image[ChannelRecordOffset(1) + 2], 0xF1);
    // Records past the new count keep their bytes and lose only the Enabled bit.
    for (int channel = 3; channel < ChannelTotal; ++channel) {
        QByteArray expected = RecordBytes(before, channel);
        expected[2] = static_cast<char>(expected[2] & ~ChanFlagBits::Enabled);
        QCOMPARE(RecordBytes(radio.image, channel), expected);
    }
}

void TestChannelImport::applySetsTheInUseBitsWhereTheCountStays()
{
    // A count of 3 over in-use bits that say otherwise: channels 1 to 3 off,
    // the others on.
    Radio radio = VariedRadio(1, 3);
    for (int channel = 0; channel < ChannelTotal; ++channel)
        radio.image[ChannelRecordOffset(channel) + 2] ^= ChanFlagBits::Enabled;

    const ChannelImportPlan plan = PlanChannelImport("Frequency\n150.005\n150.010\n150.015\n", radio.image, radio.band);
    QCOMPARE(plan.importedCount(), 3);
    ApplyChannelImport(plan, radio.image);

    QCOMPARE(radio.image[ImageOffset::ChannelCount], 3);
    for (int channel = 0; channel < ChannelTotal; ++channel)
        QCOMPARE(ChannelRecord::read(radio.image, channel).enabled(), channel < 3);
}

// An empty error means no file-level error, but a summary saying nothing fits the band. Here 460
// MHz is outside the band and abc is not a number.
void TestChannelImport::nothingToImportChangesNothing_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("error");

    QTest::newRow("empty file") << QByteArray() << "The file is empty.";
    QTest::newRow("header without Frequency") << QByteArray("Location,Name\r\n1,A\r\n") << "no Frequency column";
    QTest::newRow("header only") << QByteArray("Location,Frequency\r\n") << "no channels below its first line";
    QTest::newRow("binary") << QByteArray("\x00\x82\x0A\x04", 4) << "not a text file";
    QTest::newRow("nothing fits") << QByteArray("Frequency\n460\nabc\n") << QString();
}

void TestChannelImport::nothingToImportChangesNothing()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, error);

    Radio radio = VariedRadio(1, 7);
    const ImageBytes before = radio.image;
    // In every case nothing is imported and applying the plan leaves the image byte for byte as it
    // was.
    const ChannelImportPlan plan = PlanChannelImport(csv, radio.image, radio.band);
    if (error.isEmpty())
        QVERIFY(ImportReportSummary(plan).startsWith(QStringLiteral("Nothing can be imported into band \"VHF 150-174\".")));
    else
        QVERIFY2(plan.error.contains(error), qPrintable(plan.error));
    QCOMPARE(plan.importedCount(), 0);
    ApplyChannelImport(plan, radio.image);
    QCOMPARE(Bytes(radio.image), Bytes(before));
}

// 5000 lines, each with its own entry and report line, and still only 16 imported. i % 4000 keeps
// every frequency in the band: the highest is 150 + 3999 * 0.006 = 173.994 MHz. The 6 kHz spacing
// puts most values off the 5 kHz grid.
void TestChannelImport::thousandsOfLines()
{
    QByteArray csv = "Location,Frequency,Tone,cToneFreq\n";
    for (int i = 1; i <= 5000; ++i)
        csv += QByteArray::number(i) + ',' + QByteArray::number(150.0 + (i % 4000) * 0.006, 'f', 6) + ",TSQL,88.5\n";
    Radio radio = DefaultRadio(1);
    const ChannelImportPlan plan = PlanChannelImport(csv, radio.image, radio.band);
    QCOMPARE(plan.entries.size(), 5000);
    QCOMPARE(plan.importedCount(), 16);
    QCOMPARE(ImportReportLines(plan).size(), 5000);
}

void TestChannelImport::anyBytesGiveAPlanOrAMessage()
{
    // Fixed seeds, so that a failure can be seen again.
    for (quint32 seed = 1; seed <= 200; ++seed) {
        QRandomGenerator random(seed);
        QByteArray bytes = "Frequency,Tone,cToneFreq,DtcsCode\n";
        // bounded(400) gives 0 to 399 bytes after the header.
        const int length = static_cast<int>(random.bounded(400));
        // Mostly the format's own characters, so that records form.
        static const char alphabet[] = "0123456789.,\"\r\n TSQLDCR-> \xFF\xEF\xBB\xBF";
        for (int i = 0; i < length; ++i)
            bytes += alphabet[random.bounded(static_cast<int>(sizeof alphabet - 1))];
        // seed % BandCount spreads the runs over all bands.
        Radio radio = DefaultRadio(static_cast<int>(seed % BandCount));
        const ImageBytes before = radio.image;
        // Whatever the bytes, planning must leave the image unchanged. It must give either an
        // error or a summary, and one report line per entry. Applying the plan must keep the
        // system bytes and set the count to the number imported whenever anything was imported.
        const ChannelImportPlan plan = PlanChannelImport(bytes, radio.image, radio.band);
        QCOMPARE(Bytes(radio.image), Bytes(before));
        QVERIFY(!plan.error.isEmpty() || !ImportReportSummary(plan).isEmpty());
        QCOMPARE(ImportReportLines(plan).size(), plan.entries.size());
        ApplyChannelImport(plan, radio.image);
        QCOMPARE(SystemBytes(radio.image), SystemBytes(before));
        QVERIFY(plan.importedCount() == 0 || radio.image[ImageOffset::ChannelCount] == plan.importedCount());
    }
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestChannelImport)
#include "tst_channelimport.moc"
