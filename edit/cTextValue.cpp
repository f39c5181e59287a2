/*
 * Reads and checks the numbers typed in dialogs, and matches typed names against choice lists.
 * toInt and toUint16 read text loosely, as the C library does. numberRefusal requires a strict
 * decimal form within a range and builds the message. signed16 writes a 16-bit value in a form
 * that toUint16 reads back unchanged.
 */
#include "edit/cTextValue.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

// The accepted 16-bit range covers both readings of the field: -32768 is the signed minimum and
// 65535 the unsigned maximum.
constexpr long long kLowest16 = -32768;
constexpr long long kHighest16 = 65535;
// More digits than this may not fit a long long; no field accepts such a number.
constexpr size_t kMostDigits = 18;

bool isDecimalNumber(const std::string& text)
{
    // An empty text or a lone "-" leaves no digits, so `first` equals the size and the text is
    // refused.
    const size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
    if (first == text.size())
        return false;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(first), text.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

int cTextValue::toInt(const std::string& text)
{
    // atoi itself has no defined result for numbers out of range; strtol
    // saturates, and keeping the low 32 bits of that is what atoi does here.
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

uint16_t cTextValue::toUint16(const std::string& text)
{
    // Converting to uint16_t keeps the value modulo 65536.
    return static_cast<uint16_t>(toInt(text));
}

std::string cTextValue::numberRefusal(const std::string& field, const std::string& text, long long lowest,
                                      long long highest)
{
    const std::string range = "Type a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest) + ".";
    if (!isDecimalNumber(text))
        return field + ": \"" + text + "\" is not a whole number. " + range;
    // Digits are counted without the sign. More than 18 skips strtoll, so a huge number is
    // reported as out of range instead of overflowing. For example, "70000" against -32768 to
    // 65535 is refused as out of range.
    const size_t digits = text.size() - (text[0] == '-' ? 1 : 0);
    const long long value = digits > kMostDigits ? 0 : std::strtoll(text.c_str(), nullptr, 10);
    if (digits > kMostDigits || value < lowest || value > highest)
        return field + ": " + text + " is out of range. " + range;
    return "";
}

std::string cTextValue::sixteenBitRefusal(const std::string& field, const std::string& text)
{
    return numberRefusal(field, text, kLowest16, kHighest16);
}

std::string cTextValue::signed16(uint16_t value)
{
    // Casting to int16_t turns 32768 to 65535 into negatives, so 65535 shows as -1.
    return std::to_string(static_cast<int16_t>(value));
}

std::string cTextValue::lowered(std::string text)
{
    // tolower takes an unsigned char value; casting first keeps bytes above 127 from being passed
    // as negative numbers.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

int cTextValue::findIgnoringCase(const std::vector<std::string>& items, const std::string& text)
{
    // The first match wins, so items that differ only in letter case resolve to the earlier index.
    const std::string wanted = lowered(text);
    for (size_t i = 0; i < items.size(); ++i)
        if (lowered(items[i]) == wanted)
            return static_cast<int>(i);
    return -1;
}

bool cTextValue::isOneOf(const std::vector<std::string>& items, const std::string& text)
{
    // Unlike findIgnoringCase, this match is case-sensitive.
    return std::find(items.begin(), items.end(), text) != items.end();
}
