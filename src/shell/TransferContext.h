#pragma once

#include "AppContext.h"

class QTimer;
class SerialLink;

// What the two transfer commands work with: the running program's context,
// the serial link to the cable and the main window's time-out timer Timer1.
struct TransferContext
{
    AppContext &app;
    SerialLink &link;
    QTimer &Timer1;
};
