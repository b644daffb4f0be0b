/*
 * Takes a snapshot on construction; the destructor clears the history only when the image or band
 * no longer matches it.
 */
#include "NewHistoryOnReplace.h"

#include "ImageHistory.h"

NewHistoryOnReplace::NewHistoryOnReplace(ImageHistory &history, const modPublics &pub)
    : m_history(history), m_pub(pub), m_before(ImageState::of(pub))
{
}

NewHistoryOnReplace::~NewHistoryOnReplace()
{
    if (!(ImageState::of(m_pub) == m_before))
        m_history.clear();
}
