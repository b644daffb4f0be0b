#pragma once

#include "ImageState.h"

class ImageHistory;
struct modPublics;

// Around a command that may put another image into memory (Receive): when
// it did, the history of the old image is forgotten and a new one begins. A
// command that failed or was cancelled leaves the history as it was.
class NewHistoryOnReplace
{
public:
    NewHistoryOnReplace(ImageHistory &history, const modPublics &pub);
    ~NewHistoryOnReplace();

    NewHistoryOnReplace(const NewHistoryOnReplace &) = delete;
    NewHistoryOnReplace &operator=(const NewHistoryOnReplace &) = delete;

private:
    ImageHistory &m_history;
    const modPublics &m_pub;
    const ImageState m_before;
};
