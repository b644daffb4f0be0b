#pragma once

struct AppContext;

// Copy Channels: channels 1 to the channel count onto the clipboard, as
// tab-separated text for spreadsheets and as a channel list (text/csv). The
// image and whether it counts as saved stay as they are.
void CopyChannels(AppContext &app);

// Paste Channels: a block of channels from the clipboard onto the channels
// from the one whose row holds the focus in the channel editor (channel 1
// without it), fitted and reported as Import Channels does, and changed only
// when the user accepts; one step to undo.
void PasteChannels(AppContext &app);
