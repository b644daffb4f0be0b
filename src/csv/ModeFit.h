#pragma once

#include <QString>

// What the radio makes of a row's Mode. It receives FM only, on its one
// bandwidth: FM, empty and Auto are FM; NFM (narrow FM) is taken as FM, with
// a note; every other mode (AM, WFM, USB, DV, ...) is refused.
struct ModeFit
{
    QString note;    // what the report adds for a mode taken as another
    QString refusal; // why the radio cannot use the mode; empty when it can
};

ModeFit FitMode(const QString &mode);
