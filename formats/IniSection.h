#pragma once

#include "formats/IniLine.h"

struct IniKey;

// A section header line; its name is text[nameStart, nameStart + nameLength).
struct IniSection : IniLine {
    IniSection(std::string text_, size_t nameStart_, size_t nameLength_)
        : IniLine(std::move(text_)), nameStart(nameStart_), nameLength(nameLength_) {}

    std::string name() const { return text.substr(nameStart, nameLength); }

    size_t nameStart;
    size_t nameLength;
    IniSection* nextSection = nullptr;
    IniSection* previousSection = nullptr;
    IniKey* firstKey = nullptr;
    IniKey* lastKey = nullptr; // so that a long section is read in linear time
};
