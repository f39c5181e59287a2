/*
 * Keeps an INI source byte for byte and edits it line by line. The constructor splits the source
 * into Line records, and classify reads each one with IniLineSyntax and files it under the section
 * of the header above it. Two hash indexes find the first closed header of a name and the first
 * live key of a name in a section. Edits never move a line: a new value becomes new text for the
 * same line, a removal only marks the line, and an added line hangs after an anchor line, at the
 * top or at the bottom. text() writes the source lines in order, each followed by the lines hung
 * after it.
 */
#include "formats/IniText.h"

#include "formats/Exception.h"
#include "formats/caseBlindHash.h"
#include "formats/escapeControl.h"
#include "formats/sameIgnoringCase.h"

#include <algorithm>
#include <cctype>

namespace {
const char* const kLocation = "IniText";

// Sections hash with this fixed seed, and keys hash with their section's index as the seed.
constexpr uint64_t kSectionSeed = ~0ull;

// A name or value that would not read back as written is refused rather
// than saved changed.
// `owner` names the section and key a value belongs to.
void requireWritable(bool writable, const char* what, const std::string& text, const std::string& owner = "") {
    // Every caller checks before it changes anything, so a refused name or value leaves the text
    // as it was, with no header added.
    if (!writable)
        throw formats::Exception(kLocation, std::string("Cannot write the ") + what + " \"" + escapeControl(text) +
                                                "\"" + (owner.empty() ? "" : " of " + escapeControl(owner)) +
                                                ": it would not read back as written.");
}

// Of the candidates the hash gives, the first (lowest index) that `matches`.
template <typename Matches>
std::optional<size_t> firstOf(const HashIndex& index, uint64_t hash, Matches matches) {
    std::optional<size_t> first;
    index.forEach(hash, [&](uint32_t candidate) {
        // Whatever order forEach gives, the lowest matching index wins, so a source line or
        // section beats one added later. A candidate above the best so far is not compared at all.
        if ((!first || candidate < *first) && matches(candidate))
            first = candidate;
    });
    return first;
}
} // namespace

const uint32_t IniText::kNoLine = static_cast<uint32_t>(-1);
const uint32_t IniText::kNoText = static_cast<uint32_t>(-1);

IniText::IniText() : IniText(std::vector<uint8_t>{}) {}

IniText::IniText(const std::vector<uint8_t>& bytes) : mSource(bytes.begin(), bytes.end()) {
    // Section 0 holds the keys above the first header. It has no header line and no anchor, so
    // keys added to it go to the top until it has an entry.
    mSections.push_back({kNoLine, kNoLine, {}});
    // Indexed under the empty name, so findSectionIndex("") reaches section 0 and a source header
    // "[]" is never indexed.
    mSectionsByName.insert(caseBlindHash("", kSectionSeed), 0);
    splitLines();
    mSourceLines = mLines.size();
    mEndsWithoutLineEnd = !mLines.empty() && mLines.back().end == eLineEnd::none;
    // New lines end as most source lines do (CR LF when none is most).
    size_t ends[3] = {};
    for (const Line& line : mLines)
        if (line.end != eLineEnd::none) ++ends[static_cast<size_t>(line.end)];
    // A kind wins only with strictly more lines: 3 LF against 3 CR LF keeps CR LF, and 5 LF
    // against 2 CR gives LF.
    for (const eLineEnd kind : {eLineEnd::lf, eLineEnd::cr})
        if (ends[static_cast<size_t>(kind)] > ends[static_cast<size_t>(mNewLineEnd)]) mNewLineEnd = kind;
}

// Layout: lines as TextLines splits them, each kept with its own line end.
// IniLineSyntax tells how one line reads. Keys belong to the section of the
// header above them.
void IniText::splitLines() {
    const std::string_view text(mSource);
    const size_t lines = std::count(text.begin(), text.end(), '\n') + 1;
    mLines.reserve(lines);
    mEntriesByName.reserve(lines);
    TextLines split(text);
    while (const std::optional<TextLine> line = split.next())
        classify(appendSourceLine(*line));
}

size_t IniText::appendSourceLine(const TextLine& source) {
    Line line;
    line.start = static_cast<uint32_t>(source.start);
    line.length = static_cast<uint32_t>(source.length);
    line.end = source.end;
    line.section = static_cast<uint32_t>(mSections.size() - 1);
    mLines.push_back(line);
    return mLines.size() - 1;
}

std::string_view IniText::bytesOf(const Line& line) const {
    // Edited and added lines are read from mTexts and all others straight from the source, so a
    // line's syntax ranges always index bytesOf.
    return line.edited ? std::string_view(mTexts[line.text]) : std::string_view(mSource).substr(line.start, line.length);
}

std::string_view IniText::nameOf(size_t index) const {
    return mLines[index].syntax.name(bytesOf(mLines[index]));
}

std::string_view IniText::sectionName(size_t section) const {
    const uint32_t header = mSections[section].header;
    return header == kNoLine ? std::string_view() : nameOf(header);
}

void IniText::classify(size_t index) {
    Line& line = mLines[index];
    line.syntax = IniLineSyntax::parse(bytesOf(line));
    switch (line.syntax.kind) {
    case IniLineSyntax::Kind::section: {
        line.section = static_cast<uint32_t>(mSections.size());
        mSections.push_back({static_cast<uint32_t>(index), static_cast<uint32_t>(index), {}});
        // Only the first closed header of a name is indexed. A later "[UNITS]" or an unclosed
        // "[UNITS" is listed by sectionNames, but neither it nor its keys are ever found.
        if (line.syntax.closed && !findSectionIndex(nameOf(index)))
            mSectionsByName.insert(caseBlindHash(nameOf(index), kSectionSeed), line.section);
        break;
    }
    case IniLineSyntax::Kind::comment:
        // A key-shaped comment becomes a commented-out entry: it is listed by entries() and serves
        // as an anchor for new keys. It never enters the name index, so find and setValue pass it
        // by.
        line.syntax = IniLineSyntax::parseCommentedKey(bytesOf(line));
        line.commentedOut = line.syntax.kind == IniLineSyntax::Kind::key;
        if (line.commentedOut) indexEntry(index);
        break;
    case IniLineSyntax::Kind::key:
        indexEntry(index);
        break;
    case IniLineSyntax::Kind::error:
        mComplaints.push_back({index + 1, "Syntax error: " + escapeControl(std::string(bytesOf(line)))});
        break;
    case IniLineSyntax::Kind::blank:
        break;
    }
}

void IniText::indexEntry(size_t index) {
    const Line& line = mLines[index];
    Section& section = mSections[line.section];
    section.entries.push_back(static_cast<uint32_t>(index));
    // The section's last entry, commented-out or not, is the line that keys added to the section
    // are written after.
    section.anchor = static_cast<uint32_t>(index);
    if (!line.commentedOut)
        mEntriesByName.insert(caseBlindHash(nameOf(index), line.section), static_cast<uint32_t>(index));
}

std::optional<size_t> IniText::findSectionIndex(std::string_view name) const {
    return firstOf(mSectionsByName, caseBlindHash(name, kSectionSeed),
                   [&](size_t section) { return sameIgnoringCase(sectionName(section), name); });
}

std::optional<size_t> IniText::findEntryIndex(size_t section, std::string_view key) const {
    return firstOf(mEntriesByName, caseBlindHash(key, section), [&](size_t index) {
        // The seed does not keep sections apart for certain, so a candidate from another section
        // or with a colliding name is ruled out here.
        return mLines[index].section == section && sameIgnoringCase(nameOf(index), key);
    });
}

IniEntry IniText::entryOf(size_t index) const {
    const Line& line = mLines[index];
    // The line number is the index plus one, the handle that setValueAt, removeAt and holdsEntry
    // take. For an added line it is not the line's place in text().
    return {std::string(sectionName(line.section)), std::string(nameOf(index)),
            std::string(line.syntax.value(bytesOf(line))), index + 1, line.commentedOut};
}

std::vector<std::string> IniText::sectionNames() const {
    std::vector<std::string> names;
    // Starts at 1 to skip the unnamed section. Duplicate, unclosed and added headers are all
    // listed.
    for (size_t i = 1; i < mSections.size(); ++i) names.emplace_back(sectionName(i));
    return names;
}

std::optional<IniEntry> IniText::find(const std::string& section, const std::string& key) const {
    std::optional<size_t> sectionIndex = findSectionIndex(section);
    std::optional<size_t> entry = sectionIndex ? findEntryIndex(*sectionIndex, key) : std::nullopt;
    if (!entry) return std::nullopt;
    return entryOf(*entry);
}

std::vector<IniEntry> IniText::entries(const std::string& section) const {
    std::vector<IniEntry> result;
    if (std::optional<size_t> sectionIndex = findSectionIndex(section)) {
        result.reserve(mSections[*sectionIndex].entries.size());
        for (size_t index : mSections[*sectionIndex].entries)
            if (!mLines[index].removed) result.push_back(entryOf(index));
    }
    return result;
}

std::vector<std::string_view> IniText::keyNames(const std::string& section) const {
    std::vector<std::string_view> names;
    if (std::optional<size_t> sectionIndex = findSectionIndex(section)) {
        names.reserve(mSections[*sectionIndex].entries.size());
        for (size_t index : mSections[*sectionIndex].entries)
            if (!mLines[index].removed && !mLines[index].commentedOut) names.push_back(nameOf(index));
    }
    return names;
}

bool IniText::holdsEntry(size_t line, std::string_view key) const {
    if (line == 0 || line > mLines.size())
        return false;
    const Line& target = mLines[line - 1];
    // The name is compared exactly, unlike in find. A commented-out line counts, because its
    // syntax is a key.
    return !target.removed && target.syntax.kind == IniLineSyntax::Kind::key && nameOf(line - 1) == key;
}

size_t IniText::entryIndexAt(size_t line) const {
    size_t index = line - 1;
    if (line == 0 || index >= mLines.size() || mLines[index].removed ||
        mLines[index].syntax.kind != IniLineSyntax::Kind::key)
        throw formats::Exception(kLocation, formats::formatMessage("Line %zu holds no entry.", line));
    return index;
}

void IniText::setValue(const std::string& section, const std::string& key, const std::string& value) {
    std::optional<size_t> sectionIndex = findSectionIndex(section);
    std::optional<size_t> entry = sectionIndex ? findEntryIndex(*sectionIndex, key) : std::nullopt;
    if (entry) setValueAt(*entry + 1, value);
    else addKey(section, key, value);
}

// The line is read again, so its ranges follow the new text; its name stays,
// so the name index still holds it.
void IniText::setValueAt(size_t line, const std::string& value) {
    const size_t index = entryIndexAt(line);
    requireWritable(IniLineSyntax::isWritableValue(value), "value", value,
                    "[" + std::string(sectionName(mLines[index].section)) + "] " + std::string(nameOf(index)));
    Line& target = mLines[index];
    std::string text(bytesOf(target));
    // Only the value's range changes, so blanks and a trailing comment stay: "Credits = 100 ; x"
    // becomes "Credits = 2500 ; x".
    text.replace(target.syntax.valueStart, target.syntax.valueLength, value);
    // The first edit of a source line gives it a slot in mTexts, and later edits reuse that slot.
    if (target.text == kNoText) {
        target.text = static_cast<uint32_t>(mTexts.size());
        mTexts.emplace_back();
    }
    mTexts[target.text] = std::move(text);
    target.edited = true;
    // Reread with the parser that first read it, so a commented-out line's name keeps its comment
    // mark.
    target.syntax = target.commentedOut ? IniLineSyntax::parseCommentedKey(mTexts[target.text])
                                        : IniLineSyntax::parse(mTexts[target.text]);
}

bool IniText::remove(const std::string& section, const std::string& key) {
    std::optional<size_t> sectionIndex = findSectionIndex(section);
    std::optional<size_t> entry = sectionIndex ? findEntryIndex(*sectionIndex, key) : std::nullopt;
    if (entry) removeAt(*entry + 1);
    return entry.has_value();
}

void IniText::removeAt(size_t line) {
    size_t index = entryIndexAt(line);
    Line& target = mLines[index];
    // The line stays in mLines, so no other line's number shifts. Once it is dropped from the name
    // index, a later setValue of this key adds a new line.
    target.removed = true;
    if (target.commentedOut) return;
    mEntriesByName.erase(caseBlindHash(nameOf(index), target.section), static_cast<uint32_t>(index));
}

size_t IniText::addKey(const std::string& section, const std::string& key, const std::string& value) {
    requireWritable(IniLineSyntax::isWritableName(key), "key name", key);
    requireWritable(IniLineSyntax::isWritableValue(value), "value", value, "[" + section + "] " + key);
    size_t sectionIndex = sectionFor(section);
    size_t index = newLine(key + "=" + value, sectionIndex);
    // The anchor is not moved, so keys added to one section follow the same line in the order they
    // were added.
    placeAfter(mSections[sectionIndex].anchor, index);
    mSections[sectionIndex].entries.push_back(static_cast<uint32_t>(index));
    mEntriesByName.insert(caseBlindHash(key, sectionIndex), static_cast<uint32_t>(index));
    return index + 1;
}

void IniText::addSection(const std::string& name) { sectionFor(name); }

size_t IniText::sectionFor(const std::string& name) {
    if (std::optional<size_t> found = findSectionIndex(name)) return *found;
    requireWritable(IniLineSyntax::isWritableName(name), "section name", name);
    size_t section = mSections.size();
    size_t header = newLine("[" + name + "]", section);
    mSections.push_back({static_cast<uint32_t>(header), static_cast<uint32_t>(header), {}});
    mSectionsByName.insert(caseBlindHash(name, kSectionSeed), static_cast<uint32_t>(section));
    // Added sections follow all source lines, in the order they were created, each with its keys
    // hung after its header.
    mBottom.push_back(header);
    return section;
}

// Added lines get their line end when the text is written.
size_t IniText::newLine(const std::string& text, size_t section) {
    Line line;
    line.text = static_cast<uint32_t>(mTexts.size());
    line.edited = true;
    line.section = static_cast<uint32_t>(section);
    line.syntax = IniLineSyntax::parse(text);
    mTexts.push_back(text);
    mLines.push_back(line);
    return mLines.size() - 1;
}

void IniText::placeAfter(uint32_t anchor, size_t index) {
    // kNoLine only for the unnamed section while it has no entry; its keys are then written before
    // the first source line.
    if (anchor == kNoLine) mTop.push_back(index);
    else mFollowing[anchor].push_back(index);
}

// A removed line still leads the lines added after it.
void IniText::collectOrder(size_t index, std::vector<size_t>& order) const {
    if (!mLines[index].removed) order.push_back(index);
    const auto following = mFollowing.find(index);
    if (following != mFollowing.end())
        for (size_t added : following->second) collectOrder(added, order);
}

std::string IniText::text() const {
    // Unchanged text comes back as the exact source bytes.
    if (mLines.size() == mSourceLines && std::none_of(mLines.begin(), mLines.end(), [](const Line& line) {
            return line.edited || line.removed;
        }))
        return mSource;
    std::vector<size_t> order;
    order.reserve(mLines.size());
    for (size_t index : mTop) collectOrder(index, order);
    for (size_t index = 0; index < mSourceLines; ++index) collectOrder(index, order);
    for (size_t index : mBottom) collectOrder(index, order);
    std::string out;
    out.reserve(mSource.size() + mSource.size() / 8);
    for (size_t k = 0; k < order.size(); ++k) {
        const Line& line = mLines[order[k]];
        out += bytesOf(line);
        // The last line written goes without a line end only if the source's last line did. When a
        // section is added at the bottom, the source's last line takes mNewLineEnd instead.
        if (k + 1 == order.size() && mEndsWithoutLineEnd) break;
        out += TextLines::bytesOf(line.end == eLineEnd::none ? mNewLineEnd : line.end);
    }
    return out;
}
