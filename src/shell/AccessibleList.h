#pragma once

// Lets a pick list carry its own accessible name on every platform. Qt's
// own interface for a list names it by the entry it shows on Linux and
// leaves the name to a label beside it; the channel editor's rows have no
// such label, and sixteen lists that all read "Carrier" tell a screen reader
// user nothing. A list without a name of its own is still named by its entry.
// Every list also gives the entry it shows as read-only text, which a screen
// reader reads as its value. Installing more than once does nothing more.
void InstallAccessibleLists();
