#pragma once

#include "TransferOutcome.h"

struct RadioExchange;

// Send: opens the port, asks the cable question, and writes image bytes 0 to
// 127 into the radio, with the checksum as byte 127; the port is closed on
// every way out. Every end but success and a declined question has its
// message.
TransferOutcome SendExchange(RadioExchange &exchange);
