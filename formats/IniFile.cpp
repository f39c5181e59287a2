/*
 * Keeps INI text as a doubly linked list of line records, all owned by mRecords; section records
 * are also chained to each other, and each section chains its own keys. An unnamed head section
 * holds the keys above the first header. Lookups go through mSectionsByName and a linear key scan.
 * Writes edit a key's text in place or link in new lines, so text() and save() return untouched
 * lines exactly as they were read.
 */
#include "formats/IniFile.h"

#include "formats/ByteReader.h"
#include "formats/Exception.h"
#include "formats/IniLineSyntax.h"
#include "formats/escapeControl.h"

#include <cstdio>
#include <cstdlib>

namespace {
const char* const kLocation = "IniFile";

// The C library's atol without its undefined cases: out-of-range values clamp.
long leadingNumber(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

// Negating in unsigned arithmetic avoids signed overflow when strtol has clamped to LONG_MIN.
long negated(long value) { return static_cast<long>(0ul - static_cast<unsigned long>(value)); }

std::string quotedIfNeeded(const std::string& value) {
    return IniLineSyntax::needsQuotes(value) ? "\"" + value + "\"" : value;
}

// A name or value that would not read back as written is refused rather
// than saved changed.
void requireWritable(bool writable, const char* what, const std::string& text) {
    if (!writable)
        throw formats::Exception(kLocation, std::string("Cannot write the ") + what + " \"" + escapeControl(text) +
                                                "\": it would not read back as written.");
}
} // namespace

template <typename Record, typename... Args> Record* IniFile::make(Args&&... args) {
    // mRecords owns every record, so the raw pointers the lists hold stay valid as long as the
    // IniFile.
    auto record = std::make_unique<Record>(std::forward<Args>(args)...);
    Record* raw = record.get();
    mRecords.push_back(std::move(record));
    return raw;
}

IniFile::IniFile() : IniFile(std::vector<uint8_t>{}) {}

IniFile::IniFile(const std::vector<uint8_t>& bytes) { read(bytes); }

IniFile::IniFile(SDL_RWops* source) {
    std::vector<uint8_t> bytes;
    uint8_t chunk[4096];
    // Collects the whole source in 4096-byte chunks until SDL_RWread returns 0; the source stays
    // open.
    for (int got; (got = SDL_RWread(source, chunk, 1, sizeof chunk)) > 0;) bytes.insert(bytes.end(), chunk, chunk + got);
    read(bytes);
}

// Lines end at a line feed; carriage returns are dropped wherever they stand;
// the text after the last line feed is a line of its own, even when empty.
void IniFile::read(const std::vector<uint8_t>& bytes) {
    // The head section is registered under an empty name, so keys above the first header are found
    // with an empty section name; sectionNames skips it.
    mSections = make<IniSection>("", 0, 0);
    mCurrentSection = mSections;
    mLastSection = mSections;
    mSectionsByName.emplace("", mSections);
    formats::ByteReader reader(bytes, kLocation);
    std::string text;
    size_t lineNumber = 0;
    IniLine* last = nullptr;
    // more turns false only after the last byte, so a final pass still yields the text after the
    // last line feed: a LF b gives lines a and b, and a LF gives a and an empty line.
    for (bool more = true; more;) {
        text.clear();
        while ((more = !reader.eof())) {
            uint8_t c = reader.readUint8();
            if (c == '\n') break;
            if (c != '\r') text.push_back(static_cast<char>(c));
        }
        IniLine* line = parseLine(text, ++lineNumber);
        line->number = lineNumber;
        insertLineAfter(last, line);
        last = line;
    }
}

IniLine* IniFile::parseLine(const std::string& text, size_t lineNumber) {
    const IniLineSyntax syntax = IniLineSyntax::parse(text);
    switch (syntax.kind) {
    case IniLineSyntax::Kind::section:
        return addSection(text, syntax);
    case IniLineSyntax::Kind::key:
        return addKey(text, syntax);
    case IniLineSyntax::Kind::error:
        // The line is still kept as plain text, so it is saved back unchanged.
        mComplaints.push_back({lineNumber, "Syntax error: " + escapeControl(text)});
        break;
    case IniLineSyntax::Kind::blank:
    case IniLineSyntax::Kind::comment:
        break;
    }
    return make<IniLine>(text);
}

IniLine* IniFile::addSection(const std::string& text, const IniLineSyntax& syntax) {
    IniSection* section = make<IniSection>(text, syntax.nameStart, syntax.nameLength);
    appendSection(section);
    mCurrentSection = section;
    return section;
}

IniLine* IniFile::addKey(const std::string& text, const IniLineSyntax& syntax) {
    IniKey* key =
        make<IniKey>(text, syntax.nameStart, syntax.nameLength, syntax.valueStart, syntax.valueLength, syntax.quoted);
    appendKey(*mCurrentSection, key);
    return key;
}

void IniFile::appendSection(IniSection* section) {
    mLastSection->nextSection = section;
    section->previousSection = mLastSection;
    mLastSection = section;
    // emplace keeps the first entry of a name, so lookups reach the first of duplicate headers
    // while sectionNames lists all of them.
    mSectionsByName.emplace(section->name(), section);
}

void IniFile::appendKey(IniSection& section, IniKey* key) {
    key->previousKey = section.lastKey;
    if (section.lastKey)
        section.lastKey->nextKey = key;
    else
        section.firstKey = key;
    section.lastKey = key;
}

IniSection* IniFile::findSection(const std::string& name) const {
    const auto found = mSectionsByName.find(name);
    return found == mSectionsByName.end() ? nullptr : found->second;
}

IniKey* IniFile::findKey(const IniSection& section, const std::string& name) {
    for (IniKey* key = section.firstKey; key; key = key->nextKey)
        if (key->nameLength == name.size() && key->text.compare(key->nameStart, key->nameLength, name) == 0) return key;
    return nullptr;
}

std::string IniFile::readString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
    IniSection* found = findSection(section);
    IniKey* entry = found ? findKey(*found, key) : nullptr;
    // A missing section or key gives the default; a present key with an empty value gives an empty
    // string.
    return entry ? entry->value() : defaultValue;
}

int IniFile::readInt(const std::string& section, const std::string& key, int defaultValue) const {
    std::string value = readString(section, key, "");
    // An empty value counts as missing; otherwise the leading digits decide: 12abc reads 12, abc
    // reads 0, -7 reads -7.
    if (value.empty()) return defaultValue;
    long number;
    if (value[0] == '-') number = negated(leadingNumber(value.substr(1)));
    else if (value[0] == '+') number = leadingNumber(value.substr(1));
    else number = leadingNumber(value);
    return static_cast<int>(number);
}

void IniFile::writeString(const std::string& section, const std::string& key, const std::string& value) {
    // The value is checked before anything changes; the key name is checked only when a new key is
    // made, since an existing key keeps its name.
    requireWritable(IniLineSyntax::isWritableValue(value), "value", value);
    IniSection* target = findSection(section);
    if (!target) target = createSection(section);
    if (IniKey* existing = findKey(*target, key)) {
        replaceValue(*existing, value);
        return;
    }
    requireWritable(IniLineSyntax::isWritableName(key), "key name", key);
    createKey(*target, key, value);
}

// A quoted value stays quoted; a bare one gains quotes only when it needs them.
void IniFile::replaceValue(IniKey& key, const std::string& value) {
    // Adding quotes puts the opening quote where the value began, so the value moves on by one: in
    // a=b, valueStart 2 becomes 3.
    if (key.quoted || !IniLineSyntax::needsQuotes(value)) {
        key.text.replace(key.valueStart, key.valueLength, value);
    } else {
        key.text.replace(key.valueStart, key.valueLength, quotedIfNeeded(value));
        key.quoted = true;
        ++key.valueStart;
    }
    // In both branches the length counts the value without its quotes.
    key.valueLength = value.size();
}

void IniFile::writeInt(const std::string& section, const std::string& key, int value) {
    writeString(section, key, formats::formatMessage("%d", value));
}

IniSection* IniFile::createSection(const std::string& name) {
    requireWritable(IniLineSyntax::isWritableName(name), "section name", name);
    // The header goes after the text's last line, its name starting at column 1, after the '['.
    IniSection* section = make<IniSection>("[" + name + "]", 1, name.size());
    insertLineAfter(lastLine(), section);
    appendSection(section);
    return section;
}

// The new line goes after the section's last key, or right after its header
// (ahead of comments that follow it). Keys before any header go at the top.
void IniFile::createKey(IniSection& section, const std::string& name, const std::string& value) {
    const std::string written = quotedIfNeeded(value);
    // Quoting only adds two characters, so a longer text means quoted, and the value then starts
    // one past the '='.
    const bool quoted = written.size() != value.size();
    IniKey* key = make<IniKey>(name + "=" + written, 0, name.size(), name.size() + 1 + (quoted ? 1 : 0), value.size(),
                               quoted);
    IniKey* last = section.lastKey;
    IniLine* where = last ? static_cast<IniLine*>(last) : (&section == mSections ? nullptr : &section);
    insertLineAfter(where, key);
    appendKey(section, key);
}

// Inserts the line after `where`, or at the top of the text when `where` is null.
void IniFile::insertLineAfter(IniLine* where, IniLine* line) {
    IniLine* following = where ? where->next : mFirstLine;
    line->previous = where;
    line->next = following;
    if (following) following->previous = line;
    if (where) where->next = line;
    else mFirstLine = line;
}

IniLine* IniFile::lastLine() const {
    IniLine* line = mFirstLine;
    while (line && line->next) line = line->next;
    return line;
}

IniKey* IniFile::firstKey(const std::string& section) const {
    IniSection* found = findSection(section);
    return found ? found->firstKey : nullptr;
}

// Used with firstKey: call until the cursor is null; at null it returns an empty string and the
// cursor stays null.
std::string IniFile::takeKeyName(IniKey*& cursor) {
    if (!cursor) return "";
    std::string name = cursor->name();
    cursor = cursor->nextKey;
    return name;
}

std::vector<std::string> IniFile::sectionNames() const {
    std::vector<std::string> names;
    for (IniSection* section = mSections->nextSection; section; section = section->nextSection)
        names.push_back(section->name());
    return names;
}

// Header line numbers, in the same order as sectionNames.
std::vector<size_t> IniFile::sectionLines() const {
    std::vector<size_t> lines;
    for (IniSection* section = mSections->nextSection; section; section = section->nextSection)
        lines.push_back(section->number);
    return lines;
}

std::string IniFile::text() const {
    std::string out;
    // Every line, the last one too, ends with CR LF, so text read from a comes back as a CR LF.
    for (IniLine* line = mFirstLine; line; line = line->next) out += line->text + "\r\n";
    return out;
}

// The file is opened here rather than by SDL so that an error that only shows
// when it is closed (a full disk) is not reported as success.
bool IniFile::save(const std::string& fileName) const {
    std::FILE* file = std::fopen(fileName.c_str(), "wb");
    if (!file) return false;
    // Autoclose 0 leaves the FILE open for the fclose below.
    SDL_RWops* out = SDL_RWFromFP(file, 0);
    if (!out) {
        std::fclose(file);
        return false;
    }
    bool complete = true;
    for (IniLine* line = mFirstLine; line; line = line->next) {
        // An empty line writes no text, only its CR LF; a failed text write closes both handles
        // and throws with SDL's error.
        if (!line->text.empty() && SDL_RWwrite(out, line->text.data(), line->text.size(), 1) != 1) {
            SDL_RWclose(out);
            std::fclose(file);
            throw formats::Exception(kLocation, SDL_GetError());
        }
        // A failed line end does not stop the save; it only makes save return false.
        if (SDL_RWwrite(out, "\r\n", 2, 1) != 1) complete = false;
    }
    SDL_RWclose(out);
    return std::fclose(file) == 0 && complete;
}
