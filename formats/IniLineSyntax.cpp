/*
 * Classifies one INI line and gives the byte ranges of its section name, key name and value, found
 * from the first ';', the first non-blank, a leading '[' and the first '='. parseCommentedKey
 * rereads a comment line as a key whose name starts at the comment mark. The two isWritable checks
 * say whether text put into such a range parses back unchanged.
 */
#include "formats/IniLineSyntax.h"

#include "formats/IniGameText.h"

#include <algorithm>
#include <tuple>

namespace {
using Kind = IniLineSyntax::Kind;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; }

IniLineSyntax ofKind(Kind kind) {
    IniLineSyntax line;
    line.kind = kind;
    return line;
}

// The range [start, end) without the blanks at either end.
std::pair<uint32_t, uint32_t> trimmed(std::string_view text, size_t start, size_t end) {
    while (start < end && isBlank(text[start])) ++start;
    while (end > start && isBlank(text[end - 1])) --end;
    return {static_cast<uint32_t>(start), static_cast<uint32_t>(end - start)};
}

IniLineSyntax keyLine(std::string_view text, size_t equals, size_t end) {
    IniLineSyntax line = ofKind(Kind::key);
    std::tie(line.nameStart, line.nameLength) = trimmed(text, 0, equals);
    std::tie(line.valueStart, line.valueLength) = trimmed(text, equals + 1, end);
    return line;
}
} // namespace

// The rules written above IniGameText's reader, for one line:
//   [blanks]                                     blank
//   [blanks] ; anything                          comment
//   [blanks] [ name ] anything                   section (name not trimmed)
//   name = value [; comment]                     key (name and value trimmed)
// A line with neither '=' nor '[' before its comment reads as nothing.
IniLineSyntax IniLineSyntax::parse(std::string_view text) {
    // With no ';' this is the line's length, so every comparison with it below covers both cases.
    const size_t comment = std::min(text.find(';'), text.size());
    size_t i = 0;
    while (i < comment && isBlank(text[i])) ++i;
    if (i == text.size())
        return ofKind(Kind::blank);
    if (i == comment)
        return ofKind(Kind::comment);
    if (text[i] == '[') {
        IniLineSyntax line = ofKind(Kind::section);
        const size_t close = text.find(']', i + 1);
        // A ']' after the comment mark does not close the header: "[A ;]" gives the name "A " and
        // is not closed.
        line.closed = close < comment;
        line.nameStart = static_cast<uint32_t>(i + 1);
        line.nameLength = static_cast<uint32_t>((line.closed ? close : comment) - i - 1);
        return line;
    }
    const size_t equals = text.find('=');
    if (equals < comment)
        return keyLine(text, equals, comment);
    // With no '=' before the comment, "ID041 ;=x" is a comment and "Guard" an error.
    return ofKind(comment < text.size() ? Kind::comment : Kind::error);
}

IniLineSyntax IniLineSyntax::parseCommentedKey(std::string_view text) {
    const size_t equals = text.find('=');
    // Only a ';' before the first '=' makes the comment mark part of the name.
    if (equals == std::string_view::npos || text.find(';') > equals)
        return ofKind(Kind::comment);
    IniLineSyntax line = keyLine(text, equals, text.size());
    return line.nameLength ? line : ofKind(Kind::comment);
}

bool IniLineSyntax::isWritableName(const std::string& name) {
    // A ']' would close a written header early, and a leading '[' would turn a key line into a
    // header.
    return !name.empty() && name.size() <= IniGameText::keyLimit && !isBlank(name.front()) &&
           !isBlank(name.back()) && name.front() != '[' && name.find_first_of("=;]") == std::string::npos &&
           std::none_of(name.begin(), name.end(), isControl);
}

bool IniLineSyntax::isWritableValue(const std::string& value) {
    // A ';' would start a comment, CR or LF would split the line, and blanks at either end would
    // be trimmed off. '=' is allowed, because a name ends at the first one.
    return (value.empty() || (!isBlank(value.front()) && !isBlank(value.back()))) &&
           value.find(';') == std::string::npos && std::none_of(value.begin(), value.end(), isControl);
}
