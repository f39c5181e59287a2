#include "edit/cTextValue.h"

#include "formats/sixteenBitProblem.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

int cTextValue::toInt(const std::string& text)
{
    // atoi itself has no defined result for numbers out of range; strtol
    // saturates, and keeping the low 32 bits of that is what atoi does here.
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

uint16_t cTextValue::toUint16(const std::string& text)
{
    return static_cast<uint16_t>(toInt(text));
}

std::string cTextValue::sixteenBitRefusal(const std::string& field, const std::string& text)
{
    const std::string problem = sixteenBitProblem(text);
    return problem.empty() ? problem : field + ": " + problem + ". Type a number from -32768 to 65535.";
}

std::string cTextValue::signed16(uint16_t value)
{
    return std::to_string(static_cast<int16_t>(value));
}

std::string cTextValue::lowered(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

int cTextValue::findIgnoringCase(const std::vector<std::string>& items, const std::string& text)
{
    const std::string wanted = lowered(text);
    for (size_t i = 0; i < items.size(); ++i)
        if (lowered(items[i]) == wanted)
            return static_cast<int>(i);
    return -1;
}

bool cTextValue::isOneOf(const std::vector<std::string>& items, const std::string& text)
{
    return std::find(items.begin(), items.end(), text) != items.end();
}
