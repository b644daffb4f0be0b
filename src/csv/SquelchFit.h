#pragma once

#include "ChannelCsvRow.h"
#include "ChannelCsvTable.h"

#include <QString>
#include <QStringList>

#include <optional>

// A channel's squelch: a type position of the type list and the position of
// the tone or code in that type's list (0 for Carrier).
struct SquelchChoice
{
    int typePosition = 0;
    int codeIndex = 0;
};

struct SquelchFit
{
    std::optional<SquelchChoice> choice;
    QString refusal; // why the radio cannot decode the row's squelch
    QString note;    // what the report adds where the list left something to assume
};

// The receive squelch of a row: Tone empty is Carrier, "TSQL" CTCSS on
// cToneFreq (rToneFreq in a list without that column), "DTCS" DCS or INV DCS
// by the receive letter of DtcsPolarity; a "Cross" mode by its receive part
// (after "->"), with RxDtcsCode where the file has it; a list without a
// CrossMode column means "Tone->Tone", with a note. A tone or code must be
// one of the radio's own; none is rounded to a neighbour.
SquelchFit FitSquelch(const ChannelCsvTable &table, const ChannelCsvRow &row);

// "Carrier", "CTCSS 88.5 Hz", "DCS 023", "INV DCS 754".
QString SquelchText(const SquelchChoice &choice);
