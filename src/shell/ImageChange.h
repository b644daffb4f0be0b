#pragma once

#include "ImageState.h"

#include <QString>

#include <optional>

class ImageHistory;

// Records what changes in the image and the band while it lives as one step
// of the history, named after the user's action. Nothing changed, nothing
// recorded. A change made inside another one is part of the outer step.
class ImageChange
{
public:
    ImageChange(ImageHistory &history, QString name);
    ~ImageChange();

    ImageChange(const ImageChange &) = delete;
    ImageChange &operator=(const ImageChange &) = delete;

private:
    ImageHistory &m_history;
    QString m_name;
    std::optional<ImageState> m_before; // none inside another change
};
