#pragma once

#include <QFont>

// The fixed-pitch font of the dump, the help text and the code lists:
// Courier, or the system's fixed-pitch face where Courier is missing.
QFont CourierFont(qreal pointSize);
