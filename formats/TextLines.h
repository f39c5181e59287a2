#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// How a line of text ends. The game ends a line at CR, LF or any run of
// them; splitting at CR LF, LF and a lone CR finds the same lines and
// numbers them the way an editor does (a run of line ends is blank lines).
enum class eLineEnd : uint8_t { crLf, lf, cr, none };

// One line of a text: where it starts, how long it is and how it ends.
struct TextLine {
    size_t start = 0;
    size_t length = 0;
    eLineEnd end = eLineEnd::none;
};

// The lines of a text in order. Text after the last line end is a last line
// without one; an empty text has no line. Both INI readers split text here,
// so their line numbers agree.
class TextLines {
public:
    explicit TextLines(std::string_view text) : mText(text) {}

    // The next line, or nothing past the end of the text.
    std::optional<TextLine> next();

    // The bytes a line end takes in the text.
    static size_t lengthOf(eLineEnd end) { return end == eLineEnd::crLf ? 2 : end == eLineEnd::none ? 0 : 1; }
    // The bytes of a line end as written.
    static std::string_view bytesOf(eLineEnd end);

private:
    std::string_view mText;
    size_t mPos = 0;
};
