#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// How one INI line reads for IniText, which keeps a text to patch it: the
// line rules of the game's reader (IniGameText), so that a patched value
// is the value the game reads. Names and values are ranges of the line's
// text.
//
// A line's text has no line end and no carriage return. Section names are
// compared by the callers; this only tells what the line holds.
struct IniLineSyntax {
    enum class Kind : uint8_t {
        blank,   // nothing but blanks
        comment, // first non-blank is ';', or no '=' before the first ';'
        section, // [blanks] '[' name ']' anything; `closed` false without the ']'
        key,     // name '=' value [';' comment]; name and value trimmed
        error,   // anything else: a line without '=' the game reads nothing from
    };

    static IniLineSyntax parse(std::string_view text);
    // A comment line that has the form of a key once its comment mark counts
    // as part of the name (";1=Harkonnen,Trike,..."), as a reader without
    // comments takes it: Kind::key with the name starting at the mark and
    // the value running to the end of the line; otherwise Kind::comment.
    static IniLineSyntax parseCommentedKey(std::string_view text);

    // A name that reads back as itself: not empty, at most 29 characters, no
    // blank at either end, no '=', ';', ']' or control character, not starting with '['.
    static bool isWritableName(const std::string& name);
    // A value that reads back as itself: no ';' or control character, no
    // blank at either end.
    static bool isWritableValue(const std::string& value);

    std::string_view name(std::string_view text) const { return text.substr(nameStart, nameLength); }
    std::string_view value(std::string_view text) const { return text.substr(valueStart, valueLength); }

    uint32_t nameStart = 0;
    uint32_t nameLength = 0;
    uint32_t valueStart = 0;
    uint32_t valueLength = 0;
    Kind kind = Kind::error;
    bool closed = false; // a section header with its ']'
};
