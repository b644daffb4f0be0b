/*
 * Scoped recorder: the outermost change takes a snapshot of the image and band, and on destruction
 * pushes one ImageStep if the state differs.
 */
#include "ImageChange.h"

#include "ImageHistory.h"
#include "ImageStep.h"
#include "modPublics.h"

#include <utility>

ImageChange::ImageChange(ImageHistory &history, QString name) : m_history(history), m_name(std::move(name))
{
    // Post-increment: only a change that finds the counter at 0 takes a snapshot.
    if (m_history.m_openChanges++ == 0)
        m_before = ImageState::of(m_history.m_pub);
}

ImageChange::~ImageChange()
{
    --m_history.m_openChanges;
    if (!m_before)
        return;
    const ImageState after = ImageState::of(m_history.m_pub);
    if (!(after == *m_before))
        m_history.m_stack.push(new ImageStep(m_history, m_name, *m_before, after));
}
