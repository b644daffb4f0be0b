#pragma once

struct AppContext;

// Print (mnuPrint): prints pictures of the system data editor and the
// channel data editor, each opened fresh from the image and closed again.
// The image and DataSaved are left as they are.
void PrintReport(AppContext &app);
