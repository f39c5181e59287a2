#include "formats/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Each line as its bytes and a mark for its end: "|n" LF, "|rn" CR LF, "|r" CR, "|" none.
std::string linesOf(std::string_view text) {
    std::string out;
    TextLines lines(text);
    while (const std::optional<TextLine> line = lines.next()) {
        out += std::string(text.substr(line->start, line->length));
        out += line->end == eLineEnd::lf ? "|n " : line->end == eLineEnd::crLf ? "|rn " : line->end == eLineEnd::cr ? "|r " : "| ";
    }
    return out;
}
} // namespace

TEST(TextLines, SplitsAtEachKindOfLineEnd) {
    const struct {
        const char* text;
        const char* lines;
    } cases[] = {
        {"", ""},
        {"a", "a| "},
        {"a\n", "a|n "},
        {"a\r\nb", "a|rn b| "},
        {"a\rb\r", "a|r b|r "},
        // A run of line ends is blank lines; LF CR is two ends, CR LF one.
        {"a\n\rb", "a|n |r b| "},
        {"a\r\r\nb", "a|r |rn b| "},
        {"\n\n", "|n |n "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(linesOf(c.text), c.lines) << c.text;
}
