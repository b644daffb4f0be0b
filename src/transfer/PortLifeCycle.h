#pragma once

struct TransferContext;

// What both transfer commands do around their exchange with the radio: close
// every child window, open the port (on failure "Error Opening Com Port" and
// the end), run the exchange, and close the port however the exchange ended.
void RunWithRadioPort(TransferContext &transfer, void (*exchange)(TransferContext &));
