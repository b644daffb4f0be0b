/*
 * Translates a channel's stored squelch type (bits 1 to 3 of ChanFlags) and its code index to and
 * from the editor's type and code lists. SquelchTypePosition decodes the bits into a list
 * position, and WithSquelchType writes a position back. CodeListEntries and CodeText pick the tone
 * or code list that each position uses. CodePositionAfterTypeChange keeps the chosen code across a
 * type change where it still fits the new list.
 */
#include "SquelchCodes.h"

const std::array<const char *, 4> SquelchTypeNames{"Carrier", "CTCSS", "DCS", "INV DCS"};

const std::array<const char *, 39> CtcssTones{
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "162.2", "167.9", "173.8", "179.9",
    "186.2", "192.8", "203.5", "210.7", "218.1", "225.7", "233.6", "241.8", "250.3"};

const std::array<const char *, 83> DcsCodes{
    "023", "025", "026", "031", "032", "043", "047", "051", "054", "065", "071", "072", "073", "074",
    "114", "115", "116", "125", "131", "132", "134", "143", "152", "155", "156", "162", "165", "172",
    "174", "205", "223", "226", "243", "244", "245", "251", "261", "263", "265", "271", "306", "311",
    "315", "331", "343", "346", "351", "364", "365", "371", "411", "412", "413", "423", "431", "432",
    "445", "464", "465", "466", "503", "506", "516", "532", "546", "565", "606", "612", "624", "627",
    "631", "632", "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754"};

namespace {
// ChanFlags bits 1 to 3 written for each type position.
constexpr std::array<quint8, 4> kTypePatterns{0x00, 0x02, 0x06, 0x0E};
} // namespace

std::optional<int> SquelchTypePosition(quint8 chanFlags)
{
    // Bits 1 to 3 give a stored type from 0 to 7; for example, flags 0x0F give 0x0E / 2 = 7, which
    // is InvDcs. Stored types 2 and 3 both read as DCS, while writing DCS stores 3 (pattern 0x06).
    switch ((chanFlags & 0x0E) / 2) {
    case 0:
        return SquelchPosition::Carrier;
    case 1:
        return SquelchPosition::Ctcss;
    case 2:
    case 3:
        return SquelchPosition::Dcs;
    case 7:
        return SquelchPosition::InvDcs;
    default:
        return std::nullopt;
    }
}

quint8 WithSquelchType(quint8 chanFlags, int typePosition)
{
    // The mask 0xF1 keeps bit 0 and bits 4 to 7 and clears the three type bits; for example, flags
    // 0xFF set to CTCSS become 0xF1 | 0x02 = 0xF3. An out-of-range position leaves the type bits
    // at zero, which reads back as Carrier.
    const quint8 cleared = chanFlags & 0xF1;
    if (typePosition < 0 || typePosition >= static_cast<int>(kTypePatterns.size()))
        return cleared;
    return cleared | kTypePatterns[typePosition];
}

QStringList CodeListEntries(int typePosition)
{
    QStringList entries;
    if (typePosition == SquelchPosition::Ctcss) {
        for (const char *tone : CtcssTones)
            entries << QString::fromLatin1(tone);
    } else if (typePosition == SquelchPosition::Dcs || typePosition == SquelchPosition::InvDcs) {
        for (const char *code : DcsCodes)
            entries << QString::fromLatin1(code);
    } else {
        entries << QString::fromLatin1(NoCodeText);
    }
    return entries;
}

QString SquelchTypeText(quint8 chanFlags)
{
    const std::optional<int> type = SquelchTypePosition(chanFlags);
    if (!type)
        return QStringLiteral("Type %1").arg((chanFlags & 0x0E) / 2);
    return QString::fromLatin1(SquelchTypeNames[*type]);
}

QString CodeText(quint8 chanFlags, quint8 codeIndex)
{
    const std::optional<int> type = SquelchTypePosition(chanFlags);
    const QStringList codes = type ? CodeListEntries(*type) : QStringList();
    // Carrier ignores CodeIndex and shows its single entry, "----".
    if (type == SquelchPosition::Carrier)
        return codes.front();
    // Types 4 to 6 have an empty list, so any index falls through to "#n". For example, CTCSS
    // index 38 shows "250.3", and index 39 shows "#39".
    if (codeIndex < codes.size())
        return codes[codeIndex];
    return QStringLiteral("#%1").arg(codeIndex);
}

int CodePositionAfterTypeChange(int rememberedPosition, int newTypePosition)
{
    if (newTypePosition == SquelchPosition::Carrier)
        return 0;
    // Both DCS positions share the 83 codes; for example, a remembered 50 stays 50 under DCS but
    // becomes 0 under CTCSS.
    const int length = newTypePosition == SquelchPosition::Ctcss ? static_cast<int>(CtcssTones.size())
                                                                  : static_cast<int>(DcsCodes.size());
    if (rememberedPosition < 0 || rememberedPosition >= length)
        return 0;
    return rememberedPosition;
}
