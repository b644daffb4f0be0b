/*
 * Undo restores the before state every time. Redo skips the restore once, on the push, because the
 * change is already in memory.
 */
#include "ImageStep.h"

#include "ImageHistory.h"

ImageStep::ImageStep(ImageHistory &history, const QString &name, const ImageState &before, const ImageState &after)
    : QUndoCommand(name), m_history(history), m_before(before), m_after(after)
{
}

void ImageStep::undo()
{
    m_history.restore(m_before, m_after);
    m_done = false;
}

void ImageStep::redo()
{
    if (!m_done)
        m_history.restore(m_after, m_before);
    m_done = true;
}
