#pragma once

#include <cstddef>
#include <string>

// How one INI line reads, shared by IniFile and IniText so that both read a
// text alike. Names and values are ranges of the line's text.
//
// A line's text has no line end and no carriage return. Section names are
// compared by the callers; this only tells what the line holds.
struct IniLineSyntax {
    enum class Kind {
        blank,   // nothing but blanks
        comment, // first non-blank is ';' or '#'
        section, // [name] [blanks] [comment]
        key,     // name [blanks] = [blanks] value-or-"quoted value" [blanks] [comment]
        error,   // none of these
    };

    static IniLineSyntax parse(const std::string& text);
    // A comment line that has the form of a key once its comment mark counts
    // as part of the name (";1=Harkonnen,Trike,..."): the game's reading of
    // a list section takes such a line as a key. Kind::key when it has that
    // form, with the name starting at the mark; otherwise Kind::comment.
    static IniLineSyntax parseCommentedKey(const std::string& text);

    // A name that reads back as itself: not empty, no blank at either end,
    // no delimiter but inner blanks.
    static bool isWritableName(const std::string& name);
    // A value that can be written at all: no quote mark, no line end.
    static bool isWritableValue(const std::string& value);
    // A value that reads back as itself only inside quotes.
    static bool needsQuotes(const std::string& value);

    std::string name(const std::string& text) const { return text.substr(nameStart, nameLength); }
    std::string value(const std::string& text) const { return text.substr(valueStart, valueLength); }

    Kind kind = Kind::error;
    size_t nameStart = 0;
    size_t nameLength = 0;
    size_t valueStart = 0; // inside the quotes when quoted
    size_t valueLength = 0;
    bool quoted = false;
};
