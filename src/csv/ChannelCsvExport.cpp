/*
 * Turns a radio image into a channel list. ExportChannelList writes the header from
 * CsvColumn::Exported, then walks the channels up to the image's channel count. For each one it
 * gets the stored frequency from StoredFrequency, notes a reason when that frequency cannot be
 * shown, and writes the fields that ChannelFields builds. ChannelFields fills a column-name map
 * with fixed defaults (no offset, FM, 88.5 tones, code 023), then replaces the tone columns from
 * the record's squelch type and code index. Field order therefore comes only from
 * CsvColumn::Exported. ExportChannelsCsv keeps just the bytes.
 */
#include "ChannelCsvExport.h"

#include "ChannelCsvColumns.h"
#include "ChannelCsvWriter.h"
#include "ChannelRecord.h"
#include "FreqTakeOver.h"
#include "FreqText.h"
#include "SquelchCodes.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace {

// What the format's tools write where a channel has no tone or code.
const QString kNoTone = QStringLiteral("88.5");
const QString kNoCode = QStringLiteral("023");

// Why the list shows no frequency for the channel; empty when it shows one.
QString Unshown(const ImageBytes &image, const StoredFreq &stored)
{
    // Shown leaves the reason empty, which ExportChannelList reads as an exportable channel.
    switch (stored.kind) {
    case StoredFreq::Kind::Shown:
        break;
    case StoredFreq::Kind::NoStep:
        return QStringLiteral("the divider byte %1 gives no channel step").arg(image[ImageOffset::RefDividerHigh]);
    case StoredFreq::Kind::OutOfShape:
        return QStringLiteral("its stored frequency %1 MHz does not fit 000.00000").arg(PlainDecimalText(stored.mhz));
    }
    return QString();
}

QStringList ChannelFields(const ImageBytes &image, const BandState &band, int channel, const StoredFreq &stored)
{
    const ChannelRecord record = ChannelRecord::read(image, channel);
    const std::optional<double> step = ChannelStepMHz(record, band.FreqBand, image[ImageOffset::RefDividerHigh]);

    QHash<QString, QString> f;
    // Locations count from 1, so channel index 0 is written as "1".
    f[CsvColumn::Location] = QString::number(channel + 1);
    // An unshown frequency leaves this field empty, but the record is still written, so the
    // Location numbering has no gaps.
    f[CsvColumn::Frequency] = stored.kind == StoredFreq::Kind::Shown ? QString::number(stored.mhz, 'f', 6) : QString();
    f[CsvColumn::Offset] = QStringLiteral("0.000000");
    f[CsvColumn::RToneFreq] = kNoTone;
    f[CsvColumn::CToneFreq] = kNoTone;
    f[CsvColumn::DtcsCode] = kNoCode;
    f[CsvColumn::DtcsPolarity] = QStringLiteral("NN");
    f[CsvColumn::Mode] = QStringLiteral("FM");
    // The step is held in MHz and written in kHz with two decimals: 0.0125 MHz gives "12.50". The
    // field is empty when the record has no known step.
    f[CsvColumn::TStep] = step ? QString::number(*step * 1000.0, 'f', 2) : QString();

    // A flag pattern with no known squelch position counts as carrier squelch, which keeps the
    // defaults set above.
    const int type = SquelchTypePosition(record.ChanFlags).value_or(SquelchPosition::Carrier);
    const QString code = CodeListEntries(type).value(record.CodeIndex);
    // Both tone branches also need a non-empty code. Without one, the record keeps the 88.5/023
    // defaults and an empty Tone field.
    if (type == SquelchPosition::Ctcss && !code.isEmpty()) {
        f[CsvColumn::Tone] = QStringLiteral("TSQL");
        f[CsvColumn::RToneFreq] = code;
        f[CsvColumn::CToneFreq] = code;
    } else if ((type == SquelchPosition::Dcs || type == SquelchPosition::InvDcs) && !code.isEmpty()) {
        f[CsvColumn::Tone] = QStringLiteral("DTCS");
        f[CsvColumn::DtcsCode] = code;
        // Inverted DCS writes polarity "NR"; plain DCS keeps "NN".
        f[CsvColumn::DtcsPolarity] = type == SquelchPosition::InvDcs ? QStringLiteral("NR") : QStringLiteral("NN");
    }

    QStringList fields;
    // Columns the map never set (Tone on a carrier channel, for one) come out empty through
    // QHash::value.
    for (const QString &column : CsvColumn::Exported)
        fields << f.value(column);
    return fields;
}

} // namespace

QString UnshownChannel::text() const
{
    return QStringLiteral("Channel %1 has no frequency in the list: %2.").arg(channel).arg(reason);
}

ChannelCsvExport ExportChannelList(const ImageBytes &image, const BandState &band)
{
    ChannelCsvExport exported;
    ChannelCsvWriter writer;
    writer.addRecord(CsvColumn::Exported);
    // The count byte is clamped so that a bad byte cannot walk past the channel records. A count
    // of 0 writes only the header and leaves anyExportable false.
    const int count = std::clamp<int>(image[ImageOffset::ChannelCount], 0, ChannelTotal);
    for (int channel = 0; channel < count; ++channel) {
        const StoredFreq stored = StoredFrequency(image, band, channel);
        const QString reason = Unshown(image, stored);
        if (reason.isEmpty())
            exported.anyExportable = true;
        else
            exported.unshown << UnshownChannel{channel + 1, reason};
        writer.addRecord(ChannelFields(image, band, channel, stored));
    }
    exported.bytes = writer.bytes();
    return exported;
}

QByteArray ExportChannelsCsv(const ImageBytes &image, const BandState &band)
{
    return ExportChannelList(image, band).bytes;
}
