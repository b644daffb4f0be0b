#pragma once

// The history's settings, in the settings store both programs share.

// Entries older than this many days are pruned when one is added; 0 keeps all.
int HistoryKeepDays();
void SetHistoryKeepDays(int days);

// Whether Send first reads the radio's own setup into the history.
bool KeepOldSetupBeforeSending();
void SetKeepOldSetupBeforeSending(bool keep);
