/*
 * Builds the text of the info command: lines of system data, an empty line, then a table of every
 * channel. Row pads each cell except the last to its column's width so that columns line up, and
 * the widths come from the headings alone. The VHF Offset column is there only when the loaded
 * band is band 1, both in the headings and in each row.
 */
#include "ImageInfo.h"

#include "ChannelRecord.h"
#include "DataFileInput.h"
#include "HexDump.h"
#include "ImageFields.h"
#include "SquelchCodes.h"
#include "SysDataFields.h"

namespace {

QString Row(const QStringList &cells, const QList<int> &widths)
{
    QString row;
    for (qsizetype i = 0; i < cells.size(); ++i)
        row += i + 1 < cells.size() ? cells[i].leftJustified(widths[i]) + QStringLiteral("  ") : cells[i];
    return row;
}

// A byte 1 that names no band leaves the band in use, the stored one.
QString BandLine(const LoadedImage &loaded)
{
    // NamedBand gives a value only when byte 1 names a band exactly; otherwise the line shows the
    // band the loaded state holds, with the raw byte in hex.
    if (NamedBand(loaded.image))
        return BandFieldText(loaded.image);
    return QStringLiteral("%1 (the stored band: byte 1 = %2 names none)")
        .arg(QString::fromLatin1(BandTable()[loaded.band.FreqBand].listText),
             ByteToHex(loaded.image[ImageOffset::BandCode]));
}

} // namespace

QStringList ImageInfo(const LoadedImage &loaded)
{
    const ImageBytes &image = loaded.image;
    const bool band1 = loaded.band.FreqBand == 1;
    QStringList lines{
        QStringLiteral("Band:             %1").arg(BandLine(loaded)),
        QStringLiteral("Radio name:       %1").arg(RadioNameText(image)),
        QStringLiteral("Channel count:    %1").arg(image[ImageOffset::ChannelCount]),
        QStringLiteral("Scan speed:       %1").arg(ScanSpeedList.text(image[ImageOffset::ScanSpeed])),
        QStringLiteral("CTCSS dwell time: %1").arg(CtcssDwellList.text(image[ImageOffset::CtcssDwell])),
        QStringLiteral("DCS dwell time:   %1").arg(DcsDwellList.text(image[ImageOffset::DcsDwell])),
        QString(),
    };

    // The channel editor's headings; the offset column belongs to band 1.
    QStringList headings{QStringLiteral("Ch"), QStringLiteral("In Use"), QStringLiteral("RX Frequency")};
    if (band1)
        headings << QStringLiteral("VHF Offset");
    headings << QStringLiteral("Squelch Type") << QStringLiteral("Code");
    // Column widths are taken from the headings only, never from the cells.
    QList<int> widths;
    for (const QString &heading : headings)
        widths << heading.size();
    lines << Row(headings, widths);
    for (int channel = 0; channel < ChannelTotal; ++channel) {
        const ChannelRecord record = ChannelRecord::read(image, channel);
        // Channel numbers are one-based and right-justified to two places under "Ch".
        QStringList cells{QString::number(channel + 1).rightJustified(2),
                          record.enabled() ? QStringLiteral("yes") : QStringLiteral("no"),
                          ChannelFreqText(image, loaded.band, channel)};
        if (band1)
            cells << (record.ChanFlags & ChanFlagBits::Offset ? QStringLiteral("on") : QStringLiteral("off"));
        cells << SquelchTypeText(record.ChanFlags) << CodeText(record.ChanFlags, record.CodeIndex);
        lines << Row(cells, widths);
    }
    return lines;
}
