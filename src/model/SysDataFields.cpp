/*
 * Converts between image bytes and what the system data editor shows: the byte lists, the channel
 * count and the radio name field. Each ByteList maps list position p to byte p + base, and
 * ListEntries, ListPosition and ListByte apply that one rule in both directions. The channel count
 * writes byte 7 and each channel's enable bit together. The name helpers read and write bytes 112
 * to 126.
 */
#include "SysDataFields.h"

#include "ChannelRecord.h"

namespace {

QString CountText(int count)
{
    // The count is right-aligned in two places, so 5 shows as " 5" and lines up with "16".
    return QStringLiteral("%1").arg(count, 2);
}

// The timing bytes count units of 10 ms.
QString MillisecondsText(int tens)
{
    return QString::number(tens * 10) + QStringLiteral("mS");
}

bool IsNameLetter(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool IsNameDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// Base and count set the stored range; for example, the scan speed list covers bytes 5 to 20,
// which is 50mS to 200mS.
const ByteList ChannelCountList{ImageOffset::ChannelCount, 1, 16, CountText};
const ByteList ScanSpeedList{ImageOffset::ScanSpeed, 5, 16, MillisecondsText};
const ByteList CtcssDwellList{ImageOffset::CtcssDwell, 25, 11, MillisecondsText};
const ByteList DcsDwellList{ImageOffset::DcsDwell, 30, 16, MillisecondsText};

QStringList ListEntries(const ByteList &list)
{
    QStringList entries;
    for (int p = 0; p < list.entryCount; ++p)
        entries << list.text(list.base + p);
    return entries;
}

std::optional<int> ListPosition(const ByteList &list, quint8 byteValue)
{
    // For example, scan speed byte 4 gives -1, which is off the list, so the editor has no
    // position for it.
    const int position = byteValue - list.base;
    if (position < 0 || position >= list.entryCount)
        return std::nullopt;
    return position;
}

quint8 ListByte(const ByteList &list, int position)
{
    return static_cast<quint8>(position + list.base);
}

void ApplyChannelCount(ImageBytes &image, int count)
{
    if (count != image[ImageOffset::ChannelCount])
        WriteChannelCount(image, count);
}

void WriteChannelCount(ImageBytes &image, int count)
{
    // Every channel up to ChannelTotal is rewritten, not only those between the old and the new
    // count. With count 3, channels 0 to 2 are enabled and all the others are disabled.
    for (int channel = 0; channel < ChannelTotal; ++channel) {
        quint8 &flags = image[ChannelRecordOffset(channel) + 2];
        if (channel < count)
            flags |= ChanFlagBits::Enabled;
        else
            flags &= static_cast<quint8>(~ChanFlagBits::Enabled);
    }
    image[ImageOffset::ChannelCount] = static_cast<quint8>(count);
}

QString NameFieldText(const ImageBytes &image)
{
    QString text;
    for (int k = 0; k < ImageOffset::RadioFileNameLength; ++k) {
        char c = static_cast<char>(image[ImageOffset::RadioFileName + k]);
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        text += (IsNameLetter(c) || IsNameDigit(c)) ? QChar::fromLatin1(c) : QChar(u' ');
    }
    return text;
}

bool NameFieldShowsStoredName(const ImageBytes &image)
{
    for (int k = 0; k < ImageOffset::RadioFileNameLength; ++k) {
        const char c = static_cast<char>(image[ImageOffset::RadioFileName + k]);
        // Lower-case letters also fail this test, because the field would show them as capitals.
        if (!IsNameLetter(c) && !IsNameDigit(c) && c != ' ')
            return false;
    }
    return true;
}

void StoreNameField(ImageBytes &image, const QString &fieldText)
{
    // The field holds capitals, digits and spaces only, the same bytes in
    // every ANSI code page.
    const QByteArray bytes = fieldText.leftJustified(ImageOffset::RadioFileNameLength, u' ', true).toLatin1();
    // The text was padded with spaces or cut to exactly 15 characters, so "ABC" stores as ABC
    // followed by 12 spaces.
    for (int k = 0; k < ImageOffset::RadioFileNameLength; ++k)
        image[ImageOffset::RadioFileName + k] = static_cast<quint8>(bytes[k]);
}
