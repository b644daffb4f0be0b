#pragma once

#include "RadioImage.h"

#include <QString>

// The extension that marks a data file, compared without regard to case.
inline const QString DataFileExtension = QStringLiteral("K48");

// The text after the last "." of the path's last component; empty when that
// component has no ".".
QString FileExtension(const QString &path);

bool HasDataFileExtension(const QString &path);

// The radio's name (image bytes 112 to 126) with its leading and trailing
// spaces removed, as the save dialog proposes it. A byte that no file name
// can hold (a path separator, a control code, one of : * ? " < > |) becomes
// "_", so that a name read from a radio cannot steer the dialog elsewhere.
QString RadioLabel(const ImageBytes &image);

// The open dialog's preset: every data file in the folder.
QString OpenPreset(const QString &folder);

// The save dialog's preset: the radio's label as file name in the folder.
QString SavePreset(const QString &folder, const ImageBytes &image);
