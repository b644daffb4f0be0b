/*
 * Owns the undo stack, capped at StepLimit steps. It writes a step's image and band back into the
 * public state, marks the data as not saved and signals listeners.
 */
#include "ImageHistory.h"

#include "ImageState.h"
#include "modPublics.h"
#include "modRegistry.h"

ImageHistory::ImageHistory(modPublics &pub, QObject *parent) : QObject(parent), m_pub(pub)
{
    m_stack.setUndoLimit(StepLimit);
}

void ImageHistory::clear()
{
    m_stack.clear();
}

void ImageHistory::restore(const ImageState &to, const ImageState &from)
{
    for (std::size_t i = 0; i < to.image.size(); ++i) {
        if (to.image[i] != from.image[i])
            m_pub.RadioImage[i] = to.image[i];
    }
    // The band is stored again only when it really changes.
    if (!SameBand(to.band, from.band)) {
        m_pub.Band = to.band;
        // As a band change does: the next start uses the band in memory.
        modRegistry::SaveBand(to.band.FreqBand);
    }
    m_pub.DataSaved = false;
    emit restored();
}
