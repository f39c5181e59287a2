/*
 * Checks raw bytes before any parsing. A zero byte anywhere, or too many stray control bytes near
 * the start, marks the bytes as binary. Text passes only if one line is a bracketed name of a
 * scenario section or of a house. whyNotIni runs these tests in order, starting with the empty
 * case, and returns the first reason that applies, or "" when none does.
 */
#include "io/cScenarioContent.h"

#include "formats/TextLines.h"

#include "game/cGameNames.h"
#include "game/cHouseType.h"

#include <algorithm>
#include <cctype>

namespace {

// Text files of the game's time end with Ctrl+Z now and then; tabs, line
// ends and form feeds are text too.
bool isTextControl(uint8_t byte) { return byte == '\t' || byte == '\n' || byte == '\r' || byte == '\f' || byte == 0x1A; }

// Only this many leading bytes are counted for control bytes, which bounds the cost on a large
// file; the zero-byte search still scans every byte.
constexpr size_t kSampled = 4096;
// One stray control byte in twenty is more than any text the game reads.
constexpr size_t kControlShare = 20;

// Goes through unsigned char so that bytes above 127 never reach toupper as negative values.
std::string upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

bool cScenarioContent::isBinary(const std::vector<uint8_t>& bytes) {
    if (std::find(bytes.begin(), bytes.end(), 0) != bytes.end())
        return true;
    const size_t sampled = std::min(bytes.size(), kSampled);
    const size_t controls = static_cast<size_t>(std::count_if(
        bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(sampled),
        [](uint8_t byte) { return (byte < 0x20 || byte == 0x7F) && !isTextControl(byte); }));
    // With 4096 bytes sampled, 205 stray control bytes give 4100 > 4096 and mark the bytes as
    // binary, while 204 give 4080 and do not.
    return controls * kControlShare > sampled;
}

bool cScenarioContent::hasScenarioSection(const std::vector<uint8_t>& bytes, const cGameNames& names) {
    // House names are upper-cased like the line being tested, so the match ignores letter case.
    std::vector<std::string> known = {"BASIC", "MAP", "TEAMS", "UNITS", "STRUCTURES", "CHOAM", "REINFORCEMENTS"};
    for (int house = 0; house < cHouseType::count; ++house)
        known.push_back(upper(names.houseName(house)));
    const std::string text(bytes.begin(), bytes.end());
    TextLines lines(text);
    while (const std::optional<TextLine> found = lines.next()) {
        const std::string line = trimmed(text.substr(found->start, found->length));
        const size_t close = line.find(']');
        // Only the text between '[' and the first ']' is trimmed and compared, so "[ basic ]x"
        // still counts as the BASIC section.
        if (!line.empty() && line[0] == '[' && close != std::string::npos &&
            std::find(known.begin(), known.end(), upper(trimmed(line.substr(1, close - 1)))) != known.end())
            return true;
    }
    return false;
}

std::string cScenarioContent::whyNotIni(const std::vector<uint8_t>& bytes, const cGameNames& names) {
    if (bytes.empty())
        return "the file is empty";
    if (isBinary(bytes))
        return "it holds binary data, not the text of a scenario INI";
    if (!hasScenarioSection(bytes, names))
        return "it has none of the sections a scenario has ([BASIC], [MAP], a house, [UNITS], ...)";
    return std::string();
}
