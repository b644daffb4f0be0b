#pragma once

#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>

// Positions in every row's squelch type list.
namespace SquelchPosition {
constexpr int Carrier = 0;
constexpr int Ctcss = 1;
constexpr int Dcs = 2;
constexpr int InvDcs = 3;
} // namespace SquelchPosition

extern const std::array<const char *, 4> SquelchTypeNames;
extern const std::array<const char *, 39> CtcssTones;
extern const std::array<const char *, 83> DcsCodes;

// The only entry of a Carrier channel's code list.
constexpr char NoCodeText[] = "----";

// The type list position of a stored type; none for the stored types 4 to 6.
std::optional<int> SquelchTypePosition(quint8 chanFlags);

// ChanFlags with bits 1 to 3 replaced by the pattern of a type position.
quint8 WithSquelchType(quint8 chanFlags, int typePosition);

// The code list of a type position: the tones, the codes, or "----" alone.
QStringList CodeListEntries(int typePosition);

// The code position kept across a type change: Carrier takes 0, and CTCSS
// takes 0 for a position past the end of its 39 tones.
int CodePositionAfterTypeChange(int rememberedPosition, int newTypePosition);
