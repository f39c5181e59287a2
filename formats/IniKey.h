#pragma once

#include "formats/IniLine.h"

// A key line; name and value are ranges of its text, so that changing the
// value leaves the rest of the line (quotes, blanks, comment) as it was.
struct IniKey : IniLine {
    IniKey(std::string text_, size_t nameStart_, size_t nameLength_, size_t valueStart_, size_t valueLength_,
           bool quoted_)
        : IniLine(std::move(text_)), nameStart(nameStart_), nameLength(nameLength_), valueStart(valueStart_),
          valueLength(valueLength_), quoted(quoted_) {}

    std::string name() const { return text.substr(nameStart, nameLength); }
    std::string value() const { return text.substr(valueStart, valueLength); }

    size_t nameStart;
    size_t nameLength;
    size_t valueStart;
    size_t valueLength;
    bool quoted; // the value stands inside quotes, which are not part of it
    IniKey* nextKey = nullptr;
    IniKey* previousKey = nullptr;
};
