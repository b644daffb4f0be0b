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

// The squelch type stored in ChanFlags as the type list names it; "Type n"
// for the stored types 4 to 6, which no entry stands for.
QString SquelchTypeText(quint8 chanFlags);

// The tone or code a record's CodeIndex picks from its type's list; "#n" for
// a position past the list's end or under a type without a list.
QString CodeText(quint8 chanFlags, quint8 codeIndex);

// The code position kept across a type change: Carrier takes 0, and CTCSS
// takes 0 for a position past the end of its 39 tones.
int CodePositionAfterTypeChange(int rememberedPosition, int newTypePosition);
