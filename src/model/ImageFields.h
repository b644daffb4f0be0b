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

// Every field of image bytes 0 to 126 in image order, each bit of them in
// exactly one field, read in the given band. The checksum byte is none of
// them.
QList<ImageField> ImageFields(const ImageBytes &image, const BandState &band);

// Texts of single fields, as the editors show them.
QString BandFieldText(const ImageBytes &image);
QString ChannelFreqText(const ImageBytes &image, const BandState &band, int channel);
QString RadioNameText(const ImageBytes &image);
