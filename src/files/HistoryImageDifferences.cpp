#include "HistoryImageDifferences.h"

#include "ImageDiff.h"
#include "LoadedImage.h"

QStringList HistoryImageDifferences(const HistoryEntry &entry, const ImageBytes &current, const BandState &band)
{
    // As Open takes the entry in: the band in use stays where byte 1 names none.
    BandState entryBand = band;
    BandFromOpenedImage(entry.image, entryBand);
    return ImageDifferences(LoadedImage{entry.image, entryBand}, LoadedImage{current, band});
}
