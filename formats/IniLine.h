#pragma once

#include <string>

// One line of an INI text, as read or written: a comment, a blank line or a
// line that could not be read. Section headers and keys extend it. The lines
// of a text form one doubly linked list in text order; the IniFile owns them.
struct IniLine {
    explicit IniLine(std::string text_) : text(std::move(text_)) {}
    virtual ~IniLine() = default;

    std::string text; // without its line end
    size_t number = 0; // where it stood in the text read, counted from 1; 0 for a line added since
    IniLine* next = nullptr;
    IniLine* previous = nullptr;
};
