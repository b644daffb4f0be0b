#include "ChannelCsvExport.h"

#include "ChannelCsvColumns.h"
#include "ChannelCsvWriter.h"
#include "ChannelRecord.h"
#include "SquelchCodes.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace {

// What the format's tools write where a channel has no tone or code.
const QString kNoTone = QStringLiteral("88.5");
const QString kNoCode = QStringLiteral("023");

QStringList ChannelFields(const ImageBytes &image, const BandState &band, int channel)
{
    const ChannelRecord record = ChannelRecord::read(image, channel);
    const quint8 divider = image[ImageOffset::RefDividerHigh];
    const std::optional<double> rx = DecodeRxMHz(record, band, divider);
    const std::optional<double> step = ChannelStepMHz(record, band.FreqBand, divider);

    QHash<QString, QString> f;
    f[CsvColumn::Location] = QString::number(channel + 1);
    f[CsvColumn::Frequency] = rx ? QString::number(*rx, 'f', 6) : QString();
    f[CsvColumn::Offset] = QStringLiteral("0.000000");
    f[CsvColumn::RToneFreq] = kNoTone;
    f[CsvColumn::CToneFreq] = kNoTone;
    f[CsvColumn::DtcsCode] = kNoCode;
    f[CsvColumn::DtcsPolarity] = QStringLiteral("NN");
    f[CsvColumn::Mode] = QStringLiteral("FM");
    f[CsvColumn::TStep] = step ? QString::number(*step * 1000.0, 'f', 2) : QString();

    const int type = SquelchTypePosition(record.ChanFlags).value_or(SquelchPosition::Carrier);
    const QString code = CodeListEntries(type).value(record.CodeIndex);
    if (type == SquelchPosition::Ctcss && !code.isEmpty()) {
        f[CsvColumn::Tone] = QStringLiteral("TSQL");
        f[CsvColumn::RToneFreq] = code;
        f[CsvColumn::CToneFreq] = code;
    } else if ((type == SquelchPosition::Dcs || type == SquelchPosition::InvDcs) && !code.isEmpty()) {
        f[CsvColumn::Tone] = QStringLiteral("DTCS");
        f[CsvColumn::DtcsCode] = code;
        f[CsvColumn::DtcsPolarity] = type == SquelchPosition::InvDcs ? QStringLiteral("NR") : QStringLiteral("NN");
    }

    QStringList fields;
    for (const QString &column : CsvColumn::Exported)
        fields << f.value(column);
    return fields;
}

} // namespace

QByteArray ExportChannelsCsv(const ImageBytes &image, const BandState &band)
{
    ChannelCsvWriter writer;
    writer.addRecord(CsvColumn::Exported);
    const int count = std::clamp<int>(image[ImageOffset::ChannelCount], 0, ChannelTotal);
    for (int channel = 0; channel < count; ++channel)
        writer.addRecord(ChannelFields(image, band, channel));
    return writer.bytes();
}
