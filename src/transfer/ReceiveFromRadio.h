#pragma once

struct TransferContext;

// The Receive command (menu item mnuUpload, toolbar button "Upload"): reads
// the radio's 128 bytes into image bytes 0 to 127 once their checksum has
// proved right, then identifies the band and stores it in the settings. A
// receive that fails leaves the image, band and settings as they were.
// Closes every child window first and the port on every way out. The caller
// keeps every other command and the closing of the main window off while it
// runs.
void ReceiveFromRadio(TransferContext &transfer);
