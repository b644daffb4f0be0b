#pragma once

struct TransferContext;

// The Send command (menu item mnuDownload, toolbar button "Download"):
// closes every child window, then writes image bytes 0 to 127 into the
// radio, with the checksum as byte 127, under message boxes and the progress
// window. The caller keeps every other command and the closing of the main
// window off while it runs.
void SendToRadio(TransferContext &transfer);
