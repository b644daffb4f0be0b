#pragma once

// Points the settings store of this test process at a temporary folder of its
// own, so that the user's settings are never touched. Call before anything
// reads a setting (the store's location is fixed on first use).
void UseTemporarySettings();

// Empties the temporary store between test cases.
void ClearSettings();
