#pragma once

#include "ImageState.h"

#include <QUndoCommand>

class ImageHistory;

// One change of the image, made before the step is pushed: the first redo,
// which the push runs, finds it done already.
class ImageStep : public QUndoCommand
{
public:
    ImageStep(ImageHistory &history, const QString &name, const ImageState &before, const ImageState &after);

    void undo() override;
    void redo() override;

private:
    ImageHistory &m_history;
    const ImageState m_before;
    const ImageState m_after;
    bool m_done = true;
};
