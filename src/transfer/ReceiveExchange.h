#pragma once

#include "TransferOutcome.h"

struct RadioExchange;

// Receive: opens the port, asks the cable question, and reads the radio's
// 128 bytes into image bytes 0 to 127 once their checksum has proved right,
// then identifies the band and, unless the exchange says otherwise, stores
// it in the settings. A receive that fails leaves the image, band and
// settings as they were. The port is closed on every way out.
TransferOutcome ReceiveExchange(RadioExchange &exchange);
