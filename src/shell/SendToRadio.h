#pragma once

#include "RadioImage.h"

struct TransferContext;

// The Send command (menu item mnuDownload, toolbar button "Download"):
// closes every child window, then writes image bytes 0 to 127 into the
// radio, with the checksum as byte 127, under message boxes and the progress
// window. The bytes about to go out are kept in the radio history, and,
// where the user chose so, the radio's own setup is read into it first. The
// caller keeps every other command and the closing of the main window off
// while it runs.
void SendToRadio(TransferContext &transfer);

// Send of other bytes than the image in memory (a setup restored from the
// radio history), named in the history by `band`; the image in memory stays
// exactly as it was.
void SendImageToRadio(TransferContext &transfer, const ImageBytes &image, int band);
