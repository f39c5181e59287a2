#include "formats/escapeControl.h"

#include <gtest/gtest.h>

TEST(escapeControl, EscapesWhatATerminalWouldActOnAndKeepsReadableText) {
    struct Case {
        std::string text;
        std::string escaped;
    };
    const Case cases[] = {
        {"plain text, [BASIC] = 1;", "plain text, [BASIC] = 1;"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"two\r\nlines\t", "two\\x0d\\x0alines\\x09"},
        {"\x7f", "\\x7f"},
        {"back\\slash", "back\\\\slash"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
        {"\xc2\x9b" "2J", "\\xc2\\x9b2J"},       // C1 control sequence introducer, as UTF-8
        {"\x9b" "2J", "\\x9b2J"},               // the same as a raw byte of an 8-bit terminal
        {"\xe2\x82", "\\xe2\\x82"},             // truncated sequence
        {"\xc0\xaf \xed\xa0\x80", "\\xc0\\xaf \\xed\\xa0\\x80"}, // overlong form, surrogate
    };
    for (const Case& c : cases) EXPECT_EQ(escapeControl(c.text), c.escaped) << c.escaped;
}
