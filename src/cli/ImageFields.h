#pragma once

#include "BandPlan.h"
#include "RadioImage.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One field of the radio's memory as the editors show it.
struct ImageField
{
    QString name;    // "channel 3 frequency"
    QString text;    // "150.00000"
    QByteArray bits; // the bytes (and bits) of the image it is made of
};

// Every field of image bytes 0 to 126, each bit of them in exactly one
// field, read in the given band. The checksum byte is none of them.
QList<ImageField> ImageFields(const ImageBytes &image, const BandState &band);

// The band that byte 1 names exactly, as Open identifies it; none when it
// names no band.
std::optional<int> NamedBand(const ImageBytes &image);

// Texts of single fields, as the editors show them.
QString BandFieldText(const ImageBytes &image);
QString ChannelFreqText(const ImageBytes &image, const BandState &band, int channel);
QString SquelchTypeText(quint8 chanFlags);
QString CodeText(quint8 chanFlags, quint8 codeIndex);
QString RadioNameText(const ImageBytes &image);
