#pragma once

#include <QString>

#include <optional>

class QComboBox;

// Shows a value read from the image in a pick list: the entry at its
// position, or, for a value that has no entry (an image from a data file or
// the radio), no entry selected and the stored value written in grey where
// the entry would stand. Nothing is written back until the user picks.
void ShowStoredValue(QComboBox &list, std::optional<int> position, const QString &storedText);
