/*
 * Splits an image into named fields, each with its display text and the raw bytes behind it,
 * masked to the bits the field owns. ImageFields walks from byte 0 to the radio name in offset
 * order, filling gaps with one field per reserved byte. ImageDifferences compares two such lists.
 * Channel fields decode through StoredFrequency and the squelch and code helpers. Band 1's divider
 * text is bare, since that band's step comes from each channel's offset bit.
 */
#include "ImageFields.h"

#include "ChannelRecord.h"
#include "FreqTakeOver.h"
#include "FreqText.h"
#include "HexDump.h"
#include "SquelchCodes.h"
#include "SysDataFields.h"

namespace {

// The band whose channel step is chosen channel by channel.
constexpr int OffsetBitBand = 1;

// Masked bytes let several fields share one image byte; for example, the in-use field of flags
// 0x13 keeps only 0x01.
QByteArray Bytes(const ImageBytes &image, int offset, int count, quint8 mask = 0xFF)
{
    QByteArray bytes;
    for (int i = offset; i < offset + count; ++i)
        bytes.append(static_cast<char>(image[i] & mask));
    return bytes;
}

// Byte 2 times 256 divides 12.8 MHz into the channel step of every band but
// band 1, whose channels take theirs from their own offset bit.
QString DividerHighText(const ImageBytes &image, const BandState &band)
{
    const quint8 high = image[ImageOffset::RefDividerHigh];
    if (band.FreqBand == OffsetBitBand)
        return QString::number(high);
    // A default record has the offset bit clear, which would matter only for band 1, handled
    // above. For example, high byte 4 gives 12.8 / 1024 = 0.0125 MHz, shown as "12.5 kHz".
    const std::optional<double> step = ChannelStepMHz(ChannelRecord{}, band.FreqBand, high);
    if (!step)
        return QStringLiteral("%1 (no channel step)").arg(high);
    return QStringLiteral("%1 (channel step %2 kHz)").arg(high).arg(PlainDecimalText(*step * 1000.0));
}

void AddReserved(QList<ImageField> &fields, const ImageBytes &image, int first, int last)
{
    // The range is inclusive; when first is greater than last, nothing is added.
    for (int i = first; i <= last; ++i)
        fields.append({QStringLiteral("byte %1").arg(i), ByteToHex(image[i]), Bytes(image, i, 1)});
}

void AddChannel(QList<ImageField> &fields, const ImageBytes &image, const BandState &band, int channel)
{
    const int at = ChannelRecordOffset(channel);
    const ChannelRecord record = ChannelRecord::read(image, channel);
    const QString name = QStringLiteral("channel %1 ").arg(channel + 1);
    const quint8 flags = record.ChanFlags;
    fields.append({name + QStringLiteral("in use"), record.enabled() ? QStringLiteral("yes") : QStringLiteral("no"),
                   Bytes(image, at + 2, 1, ChanFlagBits::Enabled)});
    fields.append({name + QStringLiteral("frequency"), ChannelFreqText(image, band, channel), Bytes(image, at, 2)});
    fields.append({name + QStringLiteral("VHF offset"),
                   flags & ChanFlagBits::Offset ? QStringLiteral("on") : QStringLiteral("off"),
                   Bytes(image, at + 2, 1, ChanFlagBits::Offset)});
    fields.append({name + QStringLiteral("squelch type"), SquelchTypeText(flags),
                   Bytes(image, at + 2, 1, ChanFlagBits::SquelchType)});
    fields.append({name + QStringLiteral("code"), CodeText(flags, record.CodeIndex), Bytes(image, at + 3, 1)});
    // These are the flag bits that Enabled (0x01), SquelchType (0x0E) and Offset (0x10) leave
    // uncovered.
    constexpr quint8 unused = 0xE0;
    fields.append({name + QStringLiteral("unused flag bits"), ByteToHex(flags & unused),
                   Bytes(image, at + 2, 1, unused)});
}

} // namespace

QString BandFieldText(const ImageBytes &image)
{
    const quint8 code = image[ImageOffset::BandCode];
    // The "+" is added here because QString::number gives no sign for positive values, while
    // negative ones carry their own "-".
    const QString offset = QStringLiteral("IF %1%2 MHz")
                               .arg(SignedIfOffsetMHz(code) > 0 ? QStringLiteral("+") : QString())
                               .arg(SignedIfOffsetMHz(code));
    const std::optional<int> band = NamedBand(image);
    if (!band)
        return QStringLiteral("none (byte 1 = %1), %2").arg(ByteToHex(code), offset);
    return QStringLiteral("%1, %2").arg(QString::fromLatin1(BandTable()[*band].listText), offset);
}

QString ChannelFreqText(const ImageBytes &image, const BandState &band, int channel)
{
    const StoredFreq stored = StoredFrequency(image, band, channel);
    switch (stored.kind) {
    case StoredFreq::Kind::Shown:
        return stored.boxText;
    case StoredFreq::Kind::OutOfShape:
        // Values outside the box shape show in plain decimal; a FreqWord of 0 with offset +45
        // shows "-45 MHz" rather than "0000000-45".
        return QStringLiteral("%1 MHz").arg(PlainDecimalText(stored.mhz));
    case StoredFreq::Kind::NoStep:
        break;
    }
    return QStringLiteral("no channel step");
}

QString RadioNameText(const ImageBytes &image)
{
    return QStringLiteral("\"%1\"").arg(NameFieldText(image));
}

QList<ImageField> ImageFields(const ImageBytes &image, const BandState &band)
{
    QList<ImageField> fields;
    AddReserved(fields, image, 0, 0);
    fields.append({QStringLiteral("band"), BandFieldText(image), Bytes(image, ImageOffset::BandCode, 1)});
    fields.append({QStringLiteral("reference divider high byte"), DividerHighText(image, band),
                   Bytes(image, ImageOffset::RefDividerHigh, 1)});
    // Only the band identification after a receive reads the low byte.
    fields.append({QStringLiteral("reference divider low byte"),
                   QString::number(image[ImageOffset::RefDividerLow]), Bytes(image, ImageOffset::RefDividerLow, 1)});
    fields.append({QStringLiteral("scan speed"), ScanSpeedList.text(image[ImageOffset::ScanSpeed]),
                   Bytes(image, ImageOffset::ScanSpeed, 1)});
    fields.append({QStringLiteral("CTCSS dwell time"), CtcssDwellList.text(image[ImageOffset::CtcssDwell]),
                   Bytes(image, ImageOffset::CtcssDwell, 1)});
    fields.append({QStringLiteral("DCS dwell time"), DcsDwellList.text(image[ImageOffset::DcsDwell]),
                   Bytes(image, ImageOffset::DcsDwell, 1)});
    fields.append({QStringLiteral("channel count"), QString::number(image[ImageOffset::ChannelCount]),
                   Bytes(image, ImageOffset::ChannelCount, 1)});
    // Each byte from 8 up to the first channel record becomes its own field.
    AddReserved(fields, image, 8, ImageOffset::FirstChannelRecord - 1);
    for (int channel = 0; channel < ChannelTotal; ++channel)
        AddChannel(fields, image, band, channel);
    // The bytes between the last channel record and the radio name.
    AddReserved(fields, image, ChannelRecordOffset(ChannelTotal), ImageOffset::RadioFileName - 1);
    fields.append({QStringLiteral("radio name"), RadioNameText(image),
                   Bytes(image, ImageOffset::RadioFileName, ImageOffset::RadioFileNameLength)});
    return fields;
}
