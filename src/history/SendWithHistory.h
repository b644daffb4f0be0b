#pragma once

#include "TransferOutcome.h"

#include <QString>

struct RadioExchange;

struct HistorySend
{
    TransferOutcome outcome;
    QString historyError; // why the bytes sent could not be kept; empty when they were
};

// Send, with the bytes about to go out kept in the radio history (`band`
// names the entry). With keepOldSetup the radio's own setup is read first
// and kept as "before-write": one cable question, Send's, then a Receive
// whose image goes only into the history, then the Send. A read that fails,
// or an old setup that cannot be kept, sends nothing and says so. The image
// in memory, the band and the stored settings are left as they were.
HistorySend SendWithHistory(RadioExchange &exchange, int band, bool keepOldSetup);
