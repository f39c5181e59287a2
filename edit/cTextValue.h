#pragma once

#include <cstdint>
#include <string>
#include <vector>

// How the dialogs turn typed text into model numbers and back, and how they
// match a text against the items of a choice.
class cTextValue {
public:
    // The C library's string-to-integer rule: leading blanks, an optional
    // sign, the digits up to the first other character; 0 without digits.
    static int toInt(const std::string& text);
    // The low 16 bits of toInt (-1 becomes 65535, 70000 becomes 4464).
    static uint16_t toUint16(const std::string& text);
    // The one rule for every number typed in a dialog: decimal digits with an
    // optional leading minus sign and nothing else (no blanks, plus sign,
    // exponent or hexadecimal), from `lowest` to `highest`. Empty when the
    // text is such a number; otherwise why not, naming the field and the
    // accepted range.
    static std::string numberRefusal(const std::string& field, const std::string& text, long long lowest,
                                     long long highest);
    // numberRefusal for one of the game's 16-bit fields (-32768 to 65535).
    static std::string sixteenBitRefusal(const std::string& field, const std::string& text);
    // The value shown as a signed 16-bit number (40000 shows as -25536), which
    // toUint16 reads back to the same value.
    static std::string signed16(uint16_t value);
    // The index of the first item equal to `text` ignoring ASCII letter case,
    // or -1.
    static int findIgnoringCase(const std::vector<std::string>& items, const std::string& text);
    // Whether `text` equals one of the items exactly.
    static bool isOneOf(const std::vector<std::string>& items, const std::string& text);
    static std::string lowered(std::string text);
};
