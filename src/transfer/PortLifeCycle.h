#pragma once

#include "TransferOutcome.h"

struct RadioExchange;

// What both exchanges do around their steps with the radio: open the port
// of the port text (on failure the sink hears of it, and that is the end),
// run the steps, and close the port however they ended.
TransferOutcome RunWithRadioPort(RadioExchange &exchange, TransferOutcome (*steps)(RadioExchange &));
