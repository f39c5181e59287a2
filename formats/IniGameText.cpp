#include "formats/IniGameText.h"

#include "formats/caseBlindHash.h"
#include "formats/escapeControl.h"
#include "formats/sameIgnoringCase.h"
#include "formats/TextLines.h"

#include <algorithm>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    size_t end = text.size();
    while (end > start && isBlank(text[end - 1]))
        --end;
    return text.substr(start, end - start);
}

size_t skipBlanks(std::string_view text, size_t from) {
    while (from < text.size() && isBlank(text[from]))
        ++from;
    return from;
}

} // namespace

// The US 1.0 executable's reader (traced in its code and confirmed by playing
// test scenarios in the game); each rule here reproduces it:
// - A NUL byte ends the text. Lines end at CR, LF or any run of them, and a
//   last line without a line end is read.
// - The game reads at most 119 characters of a line; a longer line is split
//   there and its rest read as the next line.
// - ';' anywhere starts a comment to the end of the line, on every line
//   (headers, keys, values): ";ID039=..." and "ID041 ;=..." hold no key,
//   "...,Guard ; tail" holds one. '#' means nothing ("#ID040=" is a key).
//   The noComments dialect (v1.07 as OpenDUNE reads) has no comments at all.
// - A header: blanks skipped, '[', the name up to ']' not trimmed and
//   compared in any letter case, whatever follows ignored: "[units]" and
//   "[UNITS]junk" are UNITS, "[ UNITS]" and "[UNITS" are not. Only the first
//   section of a name is read.
// - A key is a line with '=': its name the text before the first '=' (at
//   most 29 characters), trimmed, compared in any letter case, the first
//   match winning; its value the rest of the line, trimmed. Quotes are
//   ordinary characters. A line without '=' holds nothing.
IniGameText::IniGameText(const std::vector<uint8_t>& bytes, eIniDialect dialect)
    : mText(bytes.begin(), std::find(bytes.begin(), bytes.end(), uint8_t{0})), mDialect(dialect) {
    mSections.push_back({std::string_view(), 0, 0, 0, false});
    const std::string_view text(mText);
    mKeys.reserve(std::count(text.begin(), text.end(), '\n') + 1);
    // Lines are numbered as IniText numbers them; the game skips blank ones.
    size_t number = 0;
    TextLines lines(text);
    while (const std::optional<TextLine> found = lines.next()) {
        ++number;
        if (found->length == 0)
            continue;
        const std::string_view line = text.substr(found->start, found->length);
        readLine(line.substr(0, lineLimit), number, true);
        const size_t readBefore = mKeys.size() + mSections.size() + mCommentedKeys.size();
        for (size_t part = lineLimit; part < line.size(); part += lineLimit)
            readLine(line.substr(part, lineLimit), number, false);
        // A long line of junk stays one complaint; one whose cut changes what is read is named.
        if (line.size() > lineLimit && (mKeys.size() + mSections.size() + mCommentedKeys.size() > readBefore ||
                                        (!mKeys.empty() && mKeys.back().line == number)))
            mComplaints.push_back({number, "the line is longer than " + std::to_string(lineLimit) +
                                               " characters: the game reads the rest from character " +
                                               std::to_string(lineLimit + 1) + " on as a line of its own",
                                   IniComplaint::Kind::readOtherwise});
    }
}

void IniGameText::readLine(std::string_view line, size_t number, bool first) {
    const size_t comment = mDialect == eIniDialect::game10 ? line.find(';') : std::string_view::npos;
    const std::string_view read = line.substr(0, comment);
    const size_t start = skipBlanks(read, 0);
    if (start < read.size() && read[start] == '[')
        return readHeader(read, start, number);
    const size_t equals = read.find('=');
    if (equals == std::string_view::npos) {
        if (comment != std::string_view::npos)
            readCommentedKey(line, number);
        else if (start < read.size() && first)
            mComplaints.push_back({number, "Syntax error: " + escapeControl(std::string(read)) + "; not read"});
        return;
    }
    std::string_view name = read.substr(0, equals);
    if (trimmed(name).size() != trimmed(name.substr(0, keyLimit)).size()) {
        mComplaints.push_back({number, "the key name is longer than " + std::to_string(keyLimit) +
                                           " characters: the game reads only \"" +
                                           escapeControl(std::string(trimmed(name.substr(0, keyLimit)))) + "\"",
                                   IniComplaint::Kind::readOtherwise});
        name = name.substr(0, keyLimit);
    }
    mKeys.push_back({trimmed(name), trimmed(read.substr(equals + 1)), static_cast<uint32_t>(number)});
    ++mSections.back().keyCount;
}

void IniGameText::readHeader(std::string_view line, size_t start, size_t number) {
    const size_t close = line.find(']', start + 1);
    const bool named = close != std::string_view::npos;
    const std::string_view name = line.substr(start + 1, named ? close - start - 1 : std::string_view::npos);
    if (named && !findSection(name))
        mFirstSections.insert(caseBlindHash(name), static_cast<uint32_t>(mSections.size()));
    mSections.push_back({name, static_cast<uint32_t>(number), static_cast<uint32_t>(mKeys.size()), 0, named});
}

void IniGameText::readCommentedKey(std::string_view line, size_t number) {
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return;
    mCommentedKeys.push_back(
        {mSections.size() - 1, trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)), number});
}

std::optional<size_t> IniGameText::findSection(std::string_view name) const {
    std::optional<size_t> found;
    mFirstSections.forEach(caseBlindHash(name), [&](uint32_t section) {
        if (sameIgnoringCase(mSections[section].name, name))
            found = section;
    });
    return found;
}

std::optional<size_t> IniGameText::findKey(size_t section, std::string_view name) const {
    const Section& s = mSections[section];
    for (size_t i = s.firstKey; i < s.firstKey + s.keyCount; ++i)
        if (sameIgnoringCase(mKeys[i].name, name))
            return i;
    return std::nullopt;
}
