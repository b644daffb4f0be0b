#pragma once

struct TransferContext;

// The Receive command (menu item mnuUpload, toolbar button "Upload"): closes
// every child window, then reads the radio's memory into the image under
// message boxes and the progress window. The caller keeps every other
// command and the closing of the main window off while it runs.
void ReceiveFromRadio(TransferContext &transfer);
