// Any byte string opened as a data file: the read, the band identification,
// every channel record with its squelch fields, the text of every frequency,
// the system fields, the hex dump and the save name; then the image is saved
// and opened again, which must give back image bytes 0 to 127 exactly.
#include "BandPlan.h"
#include "ChannelRecord.h"
#include "DataFileIo.h"
#include "DataFileName.h"
#include "DefaultImage.h"
#include "FreqTakeOver.h"
#include "FreqText.h"
#include "FuzzCheck.h"
#include "HexDump.h"
#include "SquelchCodes.h"
#include "SysDataFields.h"
#include "modPublics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

bool WriteRaw(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool SameRadioMemory(const QByteArray &bytes, const ImageBytes &image)
{
    return bytes.size() == DataFileSize
           && std::equal(image.begin(), image.begin() + DataFileSize, reinterpret_cast<const quint8 *>(bytes.data()));
}

bool IsKnownIfOffset(qint16 mhz)
{
    return mhz == 45 || mhz == -45 || mhz == 48 || mhz == -48 || mhz == 70 || mhz == -70;
}

void CheckFrequency(const ImageBytes &image, const BandState &band, int channel)
{
    static const QRegularExpression boxShape(QStringLiteral("^[0-9]{3}\\.[0-9]{5}$"));
    const ChannelRecord record = ChannelRecord::read(image, channel);
    const std::optional<double> step = ChannelStepMHz(record, band.FreqBand, image[ImageOffset::RefDividerHigh]);
    const StoredFreq stored = StoredFrequency(image, band, channel);
    Require(step.has_value() == (stored.kind != StoredFreq::Kind::NoStep));
    if (stored.kind == StoredFreq::Kind::NoStep)
        return;
    Require(std::isfinite(stored.mhz));
    // Whatever the value, its text is built without fault.
    Require(!DecodedFreqText(stored.mhz).isEmpty());
    if (stored.kind == StoredFreq::Kind::Shown) {
        Require(boxShape.match(stored.boxText).hasMatch());
        // The box shows the value cut, never rounded, to five decimals.
        const double shown = NumericValue(stored.boxText);
        Require(shown <= stored.mhz + 1e-9 && stored.mhz - shown < 1e-5 + 1e-9);
    }
}

void CheckSquelch(const ImageBytes &image, int channel)
{
    const ChannelRecord record = ChannelRecord::read(image, channel);
    const std::optional<int> type = SquelchTypePosition(record.ChanFlags);
    const int storedType = (record.ChanFlags & ChanFlagBits::SquelchType) / 2;
    Require(type.has_value() == (storedType <= 3 || storedType == 7));
    static const std::array<qsizetype, 4> listLengths{
        CodeListEntries(SquelchPosition::Carrier).size(), CodeListEntries(SquelchPosition::Ctcss).size(),
        CodeListEntries(SquelchPosition::Dcs).size(), CodeListEntries(SquelchPosition::InvDcs).size()};
    for (int picked = SquelchPosition::Carrier; picked <= SquelchPosition::InvDcs; ++picked) {
        const int kept = CodePositionAfterTypeChange(record.CodeIndex, picked);
        Require(kept >= 0 && kept < listLengths[picked]);
        // Picking a type rewrites bits 1 to 3 only, into a pattern that reads back as that type.
        const quint8 flags = WithSquelchType(record.ChanFlags, picked);
        Require((flags & 0xF1) == (record.ChanFlags & 0xF1));
        Require(SquelchTypePosition(flags) == picked);
    }
}

void CheckSystemFields(const ImageBytes &image)
{
    for (const ByteList *list : {&ChannelCountList, &ScanSpeedList, &CtcssDwellList, &DcsDwellList}) {
        const quint8 stored = image[list->imageOffset];
        const std::optional<int> position = ListPosition(*list, stored);
        if (position) {
            Require(*position >= 0 && *position < list->entryCount);
            Require(ListByte(*list, *position) == stored);
        }
        Require(!list->text(stored).isEmpty());
    }
    Require(NameFieldText(image).size() == ImageOffset::RadioFileNameLength);
}

void CheckHexDump(const ImageBytes &image)
{
    constexpr int RowLength = 16 * 3 + 16 + 1;
    const QString text = HexDumpText(image);
    Require(text.size() == 8 * RowLength);
    for (int i = 0; i < ImageOffset::RadioMemorySize; ++i) {
        const int rowStart = (i / 16) * RowLength;
        Require(text.mid(rowStart + (i % 16) * 3, 2) == ByteToHex(image[i]));
    }
}

// The save dialog's preset stays in the folder it is given and names a data file.
void CheckSaveName(const ImageBytes &image, const QString &folder)
{
    const QString label = RadioLabel(image);
    Require(!label.contains(u'/') && !label.contains(u'\\'));
    const QFileInfo preset(SavePreset(folder, image));
    Require(preset.fileName() == label + QStringLiteral(".K48"));
    Require(QDir(preset.path()) == QDir(folder));
}

bool SameBand(const BandState &a, const BandState &b)
{
    return a.FreqBand == b.FreqBand && a.IfOffsetMHz == b.IfOffsetMHz && a.BandLowMHz == b.BandLowMHz
           && a.BandHighMHz == b.BandHighMHz;
}

void CheckOpenedImage(const ImageBytes &image)
{
    // The band the image is read in: identified as after an Open and as
    // after a receive, from each band the program may have been in before.
    QList<BandState> bands;
    for (int startBand = 0; startBand < BandCount; ++startBand) {
        BandState before;
        before.FreqBand = static_cast<qint16>(startBand);
        SetBandVariables(before, startBand);
        for (const bool received : {false, true}) {
            BandState band = before;
            if (received)
                BandFromReceivedImage(image, band);
            else
                BandFromOpenedImage(image, band);
            Require(IsValidBand(band.FreqBand));
            Require(IsKnownIfOffset(band.IfOffsetMHz));
            Require(band.BandLowMHz < band.BandHighMHz);
            if (std::none_of(bands.begin(), bands.end(), [&](const BandState &b) { return SameBand(b, band); }))
                bands << band;
        }
    }
    for (const BandState &band : bands) {
        for (int channel = 0; channel < ChannelTotal; ++channel)
            CheckFrequency(image, band, channel);
    }
    for (int channel = 0; channel < ChannelTotal; ++channel)
        CheckSquelch(image, channel);
    CheckSystemFields(image);
    CheckHexDump(image);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    static const QString opened = folder.filePath(QStringLiteral("opened.K48"));
    static const QString saved = folder.filePath(QStringLiteral("saved.K48"));
    const QByteArray file(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    Require(folder.isValid() && WriteRaw(opened, file));

    const DataFileContents contents = ReadDataFile(opened);
    if (file.size() < DataFileSize) {
        // Refused with a reason, never loaded in part.
        Require(!contents.error.isEmpty() && contents.bytes.isEmpty());
        return 0;
    }
    Require(contents.error.isEmpty());
    Require(contents.bytes == file.left(static_cast<qsizetype>(ImageBytes().size())));

    // As Open loads it: over an image whose bytes past the file's end stay.
    modPublics pub;
    BuildDefaultImage(pub, DefaultBand);
    std::fill(pub.RadioImage.begin() + DataFileSize, pub.RadioImage.end(), quint8(0xA5));
    const ImageBytes before = pub.RadioImage;
    std::copy(contents.bytes.cbegin(), contents.bytes.cend(), pub.RadioImage.begin());
    for (qsizetype i = contents.bytes.size(); i < qsizetype(before.size()); ++i)
        Require(pub.RadioImage[i] == before[i]);

    CheckOpenedImage(pub.RadioImage);
    CheckSaveName(pub.RadioImage, folder.path());

    Require(WriteDataFile(saved, pub.RadioImage).isEmpty());
    Require(QFileInfo(saved).size() == DataFileSize);
    const DataFileContents again = ReadDataFile(saved);
    Require(again.error.isEmpty() && SameRadioMemory(again.bytes, pub.RadioImage));
    return 0;
}
