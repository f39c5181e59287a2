#include "formats/escapeControl.h"

#include <cstdint>
#include <cstdio>

namespace {
const uint8_t kDelete = 0x7f;
const uint8_t kFirstPrintable = 0x20;

bool isContinuation(uint8_t byte) { return (byte & 0xc0) == 0x80; }

// The length of the UTF-8 sequence for a lead byte; 0 when it cannot lead one.
size_t sequenceLength(uint8_t lead) {
    if (lead >= 0xc2 && lead <= 0xdf) return 2;
    if (lead >= 0xe0 && lead <= 0xef) return 3;
    if (lead >= 0xf0 && lead <= 0xf4) return 4;
    return 0;
}

// The length of the valid UTF-8 sequence at i that is not a C1 control
// character, or 0. Overlong forms and surrogates count as invalid.
size_t printableSequenceAt(const std::string& text, size_t i) {
    const auto byteAt = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byteAt(i);
    const size_t length = sequenceLength(lead);
    if (length == 0 || i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k)
        if (!isContinuation(byteAt(i + k))) return 0;
    const uint8_t second = byteAt(i + 1);
    const bool isC1 = lead == 0xc2 && second < 0xa0;
    const bool overlong = (lead == 0xe0 && second < 0xa0) || (lead == 0xf0 && second < 0x90);
    const bool surrogateOrBeyond = (lead == 0xed && second >= 0xa0) || (lead == 0xf4 && second >= 0x90);
    return isC1 || overlong || surrogateOrBeyond ? 0 : length;
}

void appendHex(std::string& out, uint8_t byte) {
    char buffer[5];
    std::snprintf(buffer, sizeof buffer, "\\x%02x", byte);
    out += buffer;
}
} // namespace

std::string escapeControl(const std::string& text, eBackslash backslash) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const uint8_t byte = static_cast<uint8_t>(text[i]);
        if (byte == '\\' && backslash == eBackslash::escape) {
            out += "\\\\";
            ++i;
        } else if (byte >= kFirstPrintable && byte < kDelete) {
            out.push_back(static_cast<char>(byte));
            ++i;
        } else if (size_t length = byte > kDelete ? printableSequenceAt(text, i) : 0) {
            out.append(text, i, length);
            i += length;
        } else {
            appendHex(out, byte);
            ++i;
        }
    }
    return out;
}
