#pragma once

#include "RadioImage.h"

#include <QString>

#include <array>
#include <optional>

// The current band as every part of the program sees it.
struct BandState
{
    qint16 FreqBand = 0;
    qint16 IfOffsetMHz = 0;
    float BandLowMHz = 0.0F;
    float BandHighMHz = 0.0F;
};

struct BandInfo
{
    const char *listText;
    float lowMHz;
    float highMHz;
    qint16 ifOffsetMHz;
    const char *stepLabel;
    const char *ifLabel;
    quint8 bandCode;        // image byte 1 of the default image
    quint8 refDividerHigh;  // image byte 2 of the default image
    quint8 defaultFreqHigh; // the default channel record's FreqWord
    quint8 defaultFreqLow;
};

constexpr int BandCount = 6;
constexpr int DefaultBand = 1;

const std::array<BandInfo, BandCount> &BandTable();
bool IsValidBand(int band);

// The band's variables from the table; FreqBand is left to the caller.
void SetBandVariables(BandState &state, int band);

int IfMagnitudeMHz(quint8 bandCode);
qint16 SignedIfOffsetMHz(quint8 bandCode);

// Identification after a successful receive: limits of bands 1 and 3 are the
// radio's wider ones, and bytes 2, 3, 16 and 17 decide within a family.
void BandFromReceivedImage(const ImageBytes &image, BandState &state);

// Identification after opening a data file: exact bit patterns of byte 1 only.
void BandFromOpenedImage(const ImageBytes &image, BandState &state);

// The band whose exact bit pattern byte 1 holds, as Open identifies it; none
// when it holds none.
std::optional<int> NamedBand(const ImageBytes &image);

// A band limit as the range message shows it: shortest decimal form of the
// single-precision value, at most 7 significant digits.
QString BandLimitText(float limitMHz);

// Whether a snapped frequency lies within the current band, both edges taken
// as the decimal values the range message shows.
bool FreqInBand(double freqMHz, const BandState &state);

// "Data must be in the range of  29.7- 50" and its siblings.
QString RangeMessage(const BandState &state);
