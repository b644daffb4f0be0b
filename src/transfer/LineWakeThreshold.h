#pragma once

#include <QByteArray>
#include <QtGlobal>

// What a POSIX serial line offers so that a waiting program is woken once
// for a burst of bytes rather than once for each. Elsewhere the line keeps
// waking for every byte and these report nothing.

// Received bytes the system holds for the line and the program has not taken.
int BytesHeldBySystem(qintptr handle);
// Takes them, without waiting.
QByteArray TakeBytesHeldBySystem(qintptr handle);
// How many bytes must be held before the line reports input (VMIN); 1 is
// every byte. False when the line cannot do it.
bool SetInputWakeThreshold(qintptr handle, int bytes);
