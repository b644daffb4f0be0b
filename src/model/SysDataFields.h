#pragma once

#include "RadioImage.h"

#include <QString>
#include <QStringList>

#include <optional>

// A list of the system data editor whose position p stands for the image
// byte value p + base.
struct ByteList
{
    int imageOffset;
    int base;
    int entryCount;
    QString (*text)(int byteValue); // an entry's text, also for a stored value off the list
};

extern const ByteList ChannelCountList; // " 1" to "16", byte 7
extern const ByteList ScanSpeedList;    // "50mS" to "200mS", byte 4
extern const ByteList CtcssDwellList;   // "250mS" to "350mS", byte 5
extern const ByteList DcsDwellList;     // "300mS" to "450mS", byte 6

QStringList ListEntries(const ByteList &list);

// The list position of a stored byte; none when the byte lies off the list.
std::optional<int> ListPosition(const ByteList &list, quint8 byteValue);

quint8 ListByte(const ByteList &list, int position);

// The channel count chosen in the system data editor: channels 1 to count
// enabled, the others disabled (bit 0 of their flags only), byte 7 = count.
// A count equal to byte 7 changes nothing.
void ApplyChannelCount(ImageBytes &image, int count);
// The same, also where the count equals byte 7.
void WriteChannelCount(ImageBytes &image, int count);

// What the 15-position name field shows of the stored name: letters as
// capitals, digits and spaces as they are, any other byte as an empty
// position.
QString NameFieldText(const ImageBytes &image);

// Whether the name field shows every stored name byte exactly as it is.
bool NameFieldShowsStoredName(const ImageBytes &image);

// The name field's 15 characters into bytes 112 to 126.
void StoreNameField(ImageBytes &image, const QString &fieldText);
