/*
 * Splits a text into lines one call at a time; mPos marks where the next line starts, and each
 * line's end kind tells how many bytes to step past it.
 */
#include "formats/TextLines.h"

std::optional<TextLine> TextLines::next() {
    if (mPos >= mText.size())
        return std::nullopt;
    // A plain loop: find_first_of with two characters costs several times more on long texts.
    size_t end = mPos;
    while (end < mText.size() && mText[end] != '\r' && mText[end] != '\n')
        ++end;
    TextLine line{mPos, end - mPos, eLineEnd::none};
    if (end < mText.size()) {
        // A CR joins an LF into CR LF only when that LF lies inside the text; for example,
        // "a\r\nb" gives "a" ending crLf, then "b" ending none.
        const bool crLf = mText[end] == '\r' && end + 1 < mText.size() && mText[end + 1] == '\n';
        line.end = crLf ? eLineEnd::crLf : mText[end] == '\r' ? eLineEnd::cr : eLineEnd::lf;
    }
    mPos = end + lengthOf(line.end);
    return line;
}

std::string_view TextLines::bytesOf(eLineEnd end) {
    switch (end) {
    case eLineEnd::crLf: return "\r\n";
    case eLineEnd::lf: return "\n";
    case eLineEnd::cr: return "\r";
    case eLineEnd::none: break;
    }
    return {};
}
