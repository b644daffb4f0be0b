#pragma once

struct AppContext;

// Print Preview (mnuPrintPreview): shows the pages that Print prints, from
// which the user can print them. Like Print it closes the child windows
// first and leaves the image and DataSaved as they are.
void PrintPreview(AppContext &app);
