#include "formats/IniText.h"

#include "formats/Exception.h"
#include "formats/escapeControl.h"

#include <algorithm>
#include <cctype>

namespace {
const char* const kLocation = "IniText";
const char* const kCrLf = "\r\n";
const char* const kLf = "\n";

std::string lowercase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string withoutCarriageReturns(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// A name or value that would not read back as written is refused rather
// than saved changed.
// `owner` names the section and key a value belongs to.
void requireWritable(bool writable, const char* what, const std::string& text, const std::string& owner = "") {
    if (!writable)
        throw formats::Exception(kLocation, std::string("Cannot write the ") + what + " \"" + escapeControl(text) +
                                                "\"" + (owner.empty() ? "" : " of " + escapeControl(owner)) +
                                                ": it would not read back as written.");
}

// The first of `candidates` whose name is exactly `wanted`, else the first.
template <typename NameOf>
std::optional<size_t> exactOrFirst(const std::vector<size_t>& candidates, const std::string& wanted, NameOf nameOf) {
    if (candidates.empty()) return std::nullopt;
    for (size_t candidate : candidates)
        if (nameOf(candidate) == wanted) return candidate;
    return candidates.front();
}
} // namespace

const size_t IniText::kNoLine = static_cast<size_t>(-1);

IniText::IniText() : IniText(std::vector<uint8_t>{}) {}

IniText::IniText(const std::vector<uint8_t>& bytes) {
    mSections.push_back({"", kNoLine, kNoLine, {}});
    mEntriesByName.emplace_back();
    mSectionsByName[""].push_back(0);
    splitLines(bytes);
    mSourceLines = mLines.size();
    mEndsWithoutLineEnd = !mLines.empty() && mLines.back().end.empty();
    size_t crLf = 0;
    for (const Line& line : mLines) crLf += line.end == kCrLf;
    if (crLf * 2 < mSourceLines - (mEndsWithoutLineEnd ? 1 : 0)) mNewLineEnd = kLf;
}

// Layout: lines, each ended by a line feed; a carriage return right before it
// belongs to the line end, any other stays in the line's bytes but is not
// read (as IniFile drops them). Text after the last line feed is a last line
// without a line end; an empty text has no line. IniLineSyntax tells how one
// line reads. Keys belong to the section of the header above them.
void IniText::splitLines(const std::vector<uint8_t>& bytes) {
    const std::string text(bytes.begin(), bytes.end());
    mLines.reserve(std::count(text.begin(), text.end(), '\n') + 1);
    for (size_t start = 0; start < text.size();) {
        size_t feed = text.find('\n', start);
        if (feed == std::string::npos) {
            classify(appendLine(text.substr(start), ""));
            return;
        }
        bool crLf = feed > start && text[feed - 1] == '\r';
        size_t end = crLf ? feed - 1 : feed;
        classify(appendLine(text.substr(start, end - start), crLf ? kCrLf : kLf));
        start = feed + 1;
    }
}

size_t IniText::appendLine(std::string bytes, std::string end) {
    Line line;
    line.readable = withoutCarriageReturns(bytes);
    line.bytes = std::move(bytes);
    line.end = std::move(end);
    line.section = mSections.size() - 1;
    mLines.push_back(std::move(line));
    return mLines.size() - 1;
}

void IniText::classify(size_t index) {
    Line& line = mLines[index];
    line.syntax = IniLineSyntax::parse(line.readable);
    switch (line.syntax.kind) {
    case IniLineSyntax::Kind::section:
        line.section = mSections.size();
        mSections.push_back({line.syntax.name(line.readable), index, index, {}});
        mEntriesByName.emplace_back();
        mSectionsByName[lowercase(mSections.back().name)].push_back(line.section);
        break;
    case IniLineSyntax::Kind::comment:
        line.syntax = IniLineSyntax::parseCommentedKey(line.readable);
        line.commentedOut = line.syntax.kind == IniLineSyntax::Kind::key;
        if (line.commentedOut) indexEntry(index);
        break;
    case IniLineSyntax::Kind::key:
        indexEntry(index);
        break;
    case IniLineSyntax::Kind::error:
        mComplaints.push_back({index + 1, "Syntax error: " + escapeControl(line.readable)});
        break;
    case IniLineSyntax::Kind::blank:
        break;
    }
}

void IniText::indexEntry(size_t index) {
    const Line& line = mLines[index];
    Section& section = mSections[line.section];
    section.entries.push_back(index);
    section.anchor = index;
    if (!line.commentedOut)
        mEntriesByName[line.section][lowercase(line.syntax.name(line.readable))].push_back(index);
}

std::optional<size_t> IniText::findSectionIndex(const std::string& name) const {
    auto found = mSectionsByName.find(lowercase(name));
    if (found == mSectionsByName.end()) return std::nullopt;
    return exactOrFirst(found->second, name, [&](size_t section) { return mSections[section].name; });
}

std::optional<size_t> IniText::findEntryIndex(size_t section, const std::string& key) const {
    const auto& byName = mEntriesByName[section];
    auto found = byName.find(lowercase(key));
    if (found == byName.end()) return std::nullopt;
    return exactOrFirst(found->second, key,
                        [&](size_t index) { return mLines[index].syntax.name(mLines[index].readable); });
}

IniEntry IniText::entryOf(size_t index) const {
    const Line& line = mLines[index];
    return {mSections[line.section].name, line.syntax.name(line.readable), line.syntax.value(line.readable),
            index + 1, line.commentedOut};
}

std::vector<std::string> IniText::sectionNames() const {
    std::vector<std::string> names;
    for (size_t i = 1; i < mSections.size(); ++i) names.push_back(mSections[i].name);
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
    if (std::optional<size_t> sectionIndex = findSectionIndex(section))
        for (size_t index : mSections[*sectionIndex].entries)
            if (!mLines[index].removed) result.push_back(entryOf(index));
    return result;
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

// A quoted value stays quoted; a bare one gains quotes only when it needs
// them. The line is read again, so its ranges follow the new text.
void IniText::setValueAt(size_t line, const std::string& value) {
    Line& target = mLines[entryIndexAt(line)];
    const IniLineSyntax& syntax = target.syntax;
    requireWritable(IniLineSyntax::isWritableValue(value), "value", value,
                    "[" + mSections[target.section].name + "] " + syntax.name(target.readable));
    bool addQuotes = !syntax.quoted && IniLineSyntax::needsQuotes(value);
    target.readable.replace(syntax.valueStart, syntax.valueLength, addQuotes ? "\"" + value + "\"" : value);
    target.bytes = target.readable;
    target.syntax = target.commentedOut ? IniLineSyntax::parseCommentedKey(target.readable)
                                        : IniLineSyntax::parse(target.readable);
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
    target.removed = true;
    if (target.commentedOut) return;
    auto& sameName = mEntriesByName[target.section][lowercase(target.syntax.name(target.readable))];
    sameName.erase(std::find(sameName.begin(), sameName.end(), index));
}

size_t IniText::addKey(const std::string& section, const std::string& key, const std::string& value) {
    requireWritable(IniLineSyntax::isWritableName(key), "key name", key);
    requireWritable(IniLineSyntax::isWritableValue(value), "value", value, "[" + section + "] " + key);
    size_t sectionIndex = sectionFor(section);
    const std::string written = IniLineSyntax::needsQuotes(value) ? "\"" + value + "\"" : value;
    size_t index = newLine(key + "=" + written, sectionIndex);
    placeAfter(mSections[sectionIndex].anchor, index);
    mSections[sectionIndex].entries.push_back(index);
    mEntriesByName[sectionIndex][lowercase(key)].push_back(index);
    return index + 1;
}

void IniText::addSection(const std::string& name) { sectionFor(name); }

size_t IniText::sectionFor(const std::string& name) {
    if (std::optional<size_t> found = findSectionIndex(name)) return *found;
    requireWritable(IniLineSyntax::isWritableName(name), "section name", name);
    size_t section = mSections.size();
    size_t header = newLine("[" + name + "]", section);
    mSections.push_back({name, header, header, {}});
    mEntriesByName.emplace_back();
    mSectionsByName[lowercase(name)].push_back(section);
    mBottom.push_back(header);
    return section;
}

// Added lines get their line end when the text is written.
size_t IniText::newLine(const std::string& text, size_t section) {
    size_t index = appendLine(text, "");
    mLines[index].section = section;
    mLines[index].syntax = IniLineSyntax::parse(text);
    return index;
}

void IniText::placeAfter(size_t anchor, size_t index) {
    if (anchor == kNoLine) mTop.push_back(index);
    else mLines[anchor].following.push_back(index);
}

// A removed line still leads the lines added after it.
void IniText::collectOrder(size_t index, std::vector<size_t>& order) const {
    if (!mLines[index].removed) order.push_back(index);
    for (size_t added : mLines[index].following) collectOrder(added, order);
}

std::string IniText::text() const {
    std::vector<size_t> order;
    for (size_t index : mTop) collectOrder(index, order);
    for (size_t index = 0; index < mSourceLines; ++index) collectOrder(index, order);
    for (size_t index : mBottom) collectOrder(index, order);
    std::string out;
    for (size_t k = 0; k < order.size(); ++k) {
        const Line& line = mLines[order[k]];
        out += line.bytes;
        if (k + 1 == order.size() && mEndsWithoutLineEnd) break;
        out += line.end.empty() ? mNewLineEnd : line.end;
    }
    return out;
}
