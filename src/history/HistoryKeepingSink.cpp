/*
 * Keeps a Send's image in the history before passing it on. The last kept image is remembered and
 * compared over its first RadioMemorySize bytes, so an image sent again unchanged is not kept
 * twice.
 */
#include "HistoryKeepingSink.h"

#include "RadioHistory.h"

#include <algorithm>

namespace {

bool SameMemory(const ImageBytes &a, const ImageBytes &b)
{
    return std::equal(a.begin(), a.begin() + ImageOffset::RadioMemorySize, b.begin());
}

} // namespace

void HistoryKeepingSink::aboutToSend(const ImageBytes &image)
{
    if (!m_kept || !SameMemory(*m_kept, image)) {
        // Each new keep replaces the error, so error() tells of the latest attempt only.
        m_error = KeepInHistory(HistoryKind::Sent, image, m_band).error;
        m_kept = image;
    }
    ForwardingSink::aboutToSend(image);
}
