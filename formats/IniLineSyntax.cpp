#include "formats/IniLineSyntax.h"

#include <cstdint>
#include <cstring>

namespace {
using Kind = IniLineSyntax::Kind;

bool isBlank(uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDelimiter(uint8_t c) { return c < 0x21 || std::strchr("\"#;=[]", c) != nullptr; }
bool isOrdinary(uint8_t c) { return !isDelimiter(c); }
bool isComment(uint8_t c) { return c == ';' || c == '#'; }

uint8_t at(const std::string& text, size_t i) { return static_cast<uint8_t>(text[i]); }

size_t skipBlanks(const std::string& text, size_t i) {
    while (i < text.size() && isBlank(at(text, i))) ++i;
    return i;
}

// True when from i on there are only blanks, optionally followed by a comment.
bool onlyBlanksOrComment(const std::string& text, size_t i) {
    i = skipBlanks(text, i);
    return i == text.size() || isComment(at(text, i));
}

IniLineSyntax ofKind(Kind kind) {
    IniLineSyntax line;
    line.kind = kind;
    return line;
}

IniLineSyntax parseSection(const std::string& text, size_t start) {
    size_t end = start + 1;
    while (end < text.size() && isOrdinary(at(text, end))) ++end;
    if (end == text.size() || at(text, end) != ']' || !onlyBlanksOrComment(text, end + 1)) return ofKind(Kind::error);
    IniLineSyntax line = ofKind(Kind::section);
    line.nameStart = start + 1;
    line.nameLength = end - start - 1;
    return line;
}

// Fills the value of a key line whose '=' stands at `equals`. Nothing after
// it but blanks or a comment is an empty value.
bool parseValue(const std::string& text, size_t equals, IniLineSyntax& line) {
    size_t start = skipBlanks(text, equals + 1);
    line.valueStart = start;
    if (start == text.size() || isComment(at(text, start))) return true;
    if (at(text, start) == '"') {
        size_t close = text.find('"', start + 1);
        if (close == std::string::npos || !onlyBlanksOrComment(text, close + 1)) return false;
        line.quoted = true;
        line.valueStart = start + 1;
        line.valueLength = close - start - 1;
        return true;
    }
    size_t end = start;
    while (end < text.size() && (isOrdinary(at(text, end)) || isBlank(at(text, end)))) ++end;
    if (end < text.size() && !isComment(at(text, end))) return false;
    while (isBlank(at(text, end - 1))) --end;
    line.valueLength = end - start;
    return true;
}

// The name ends at '=' or a comment mark; it may hold inner blanks. `start`
// may stand on a comment mark, which then is the name's first byte.
IniLineSyntax parseKey(const std::string& text, size_t start, size_t scanFrom) {
    size_t scan = scanFrom;
    while (scan < text.size() && (isOrdinary(at(text, scan)) || isBlank(at(text, scan)))) ++scan;
    size_t nameEnd = scan;
    bool stoppedAtSeparator = scan == text.size() || at(text, scan) == '=' || isComment(at(text, scan));
    if (stoppedAtSeparator) {
        while (nameEnd > start && isDelimiter(at(text, nameEnd - 1))) --nameEnd;
        if (nameEnd == start) nameEnd = start + 1;
    }
    if (nameEnd == start) return ofKind(Kind::error);
    size_t equals = skipBlanks(text, nameEnd);
    if (equals >= text.size() || at(text, equals) != '=') return ofKind(Kind::error);
    IniLineSyntax line = ofKind(Kind::key);
    line.nameStart = start;
    line.nameLength = nameEnd - start;
    return parseValue(text, equals, line) ? line : ofKind(Kind::error);
}
} // namespace

// One line of text, ended by a line feed (the caller splits and drops the
// carriage returns):
//   [blanks]                                  blank
//   [blanks] ; or # anything                  comment
//   [blanks] [name] [blanks] [; or # ...]     section (name: no delimiter)
//   [blanks] name [blanks] = [blanks] value [blanks] [; or # ...]     key
// A key's value is either plain (no = " [ ] or control byte, inner blanks
// allowed, outer blanks dropped), quoted ("..." holding anything but a quote
// mark; the quotes are not part of the value) or absent (an empty value).
IniLineSyntax IniLineSyntax::parse(const std::string& text) {
    size_t i = skipBlanks(text, 0);
    if (i == text.size()) return ofKind(Kind::blank);
    if (isComment(at(text, i))) return ofKind(Kind::comment);
    if (at(text, i) == '[') return parseSection(text, i);
    return parseKey(text, i, i);
}

IniLineSyntax IniLineSyntax::parseCommentedKey(const std::string& text) {
    size_t mark = skipBlanks(text, 0);
    if (mark == text.size() || !isComment(at(text, mark))) return ofKind(Kind::comment);
    IniLineSyntax line = parseKey(text, mark, mark + 1);
    return line.kind == Kind::key ? line : ofKind(Kind::comment);
}

bool IniLineSyntax::isWritableName(const std::string& name) {
    if (name.empty() || isBlank(at(name, 0)) || isBlank(at(name, name.size() - 1))) return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (isDelimiter(at(name, i)) && at(name, i) != ' ' && at(name, i) != '\t') return false;
    return true;
}

bool IniLineSyntax::isWritableValue(const std::string& value) {
    return value.find_first_of("\"\r\n") == std::string::npos;
}

bool IniLineSyntax::needsQuotes(const std::string& value) {
    if (value.empty()) return false;
    if (isBlank(at(value, 0)) || isBlank(at(value, value.size() - 1))) return true;
    for (size_t i = 0; i < value.size(); ++i)
        if (isDelimiter(at(value, i)) && at(value, i) != ' ' && at(value, i) != '\t') return true;
    return false;
}
