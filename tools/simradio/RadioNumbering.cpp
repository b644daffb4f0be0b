/*
 * Tells the cradle's radios apart by a number of at least two digits. A radio's memory gets a
 * space-padded name at a fixed offset and a recomputed last byte, and its save path gets the
 * number just before the extension.
 */
#include "RadioNumbering.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr std::size_t NameOffset = 112;
constexpr std::size_t NameLength = 15;

std::string RadioNumber(int radio)
{
    const std::string digits = std::to_string(radio);
    // Single digits get a leading zero, so radio 3 is "03" and radio 12 stays "12".
    return digits.size() < 2 ? "0" + digits : digits;
}

} // namespace

RadioMemory NumberedMemory(const RadioMemory &memory, int radio)
{
    RadioMemory numbered = memory;
    std::string name = "RADIO " + RadioNumber(radio);
    name.resize(NameLength, ' ');
    std::copy(name.begin(), name.end(), numbered.begin() + NameOffset);
    // The last byte becomes the low 8 bits of the sum of all the other bytes, so it matches the
    // new name.
    numbered.back() = static_cast<std::uint8_t>(std::accumulate(numbered.begin(), numbered.end() - 1, 0u));
    return numbered;
}

std::string NumberedSavePath(const std::string &path, int radio)
{
    // For radio 3, "out/saved.K48" becomes "out/saved-03.K48". "out/.hidden" becomes
    // "out/.hidden-03", and "a.b/file" becomes "a.b/file-03", because a dot before the file name's
    // start is not treated as an extension.
    const std::size_t nameStart = path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1;
    std::size_t dot = path.find_last_of('.');
    // A leading dot marks a hidden file, not an extension.
    if (dot == std::string::npos || dot <= nameStart)
        dot = path.size();
    return path.substr(0, dot) + "-" + RadioNumber(radio) + path.substr(dot);
}
