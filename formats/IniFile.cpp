#include "formats/IniFile.h"

#include "formats/ByteReader.h"
#include "formats/Exception.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {
const char* const kLocation = "IniFile";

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

// A name that writeString may create: not empty, no blank at either end, no
// delimiter but blanks.
bool isCreatableName(const std::string& name) {
    if (name.empty() || isBlank(at(name, 0)) || isBlank(at(name, name.size() - 1))) return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (isDelimiter(at(name, i)) && !isBlank(at(name, i))) return false;
    return true;
}

// The C library's atol without its undefined cases: out-of-range values clamp.
long leadingNumber(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

long negated(long value) { return static_cast<long>(0ul - static_cast<unsigned long>(value)); }
} // namespace

template <typename Record, typename... Args> Record* IniFile::make(Args&&... args) {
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
    for (int got; (got = SDL_RWread(source, chunk, 1, sizeof chunk)) > 0;) bytes.insert(bytes.end(), chunk, chunk + got);
    read(bytes);
}

// Lines end at a line feed; carriage returns are dropped wherever they stand;
// the text after the last line feed is a line of its own, even when empty.
void IniFile::read(const std::vector<uint8_t>& bytes) {
    mSections = make<IniSection>("", 0, 0);
    mCurrentSection = mSections;
    formats::ByteReader reader(bytes, kLocation);
    std::string text;
    size_t lineNumber = 0;
    IniLine* last = nullptr;
    for (bool more = true; more;) {
        text.clear();
        while ((more = !reader.eof())) {
            uint8_t c = reader.readUint8();
            if (c == '\n') break;
            if (c != '\r') text.push_back(static_cast<char>(c));
        }
        IniLine* line = parseLine(text, ++lineNumber);
        insertLineAfter(last, line);
        last = line;
    }
}

IniLine* IniFile::parseLine(const std::string& text, size_t lineNumber) {
    size_t i = skipBlanks(text, 0);
    if (i == text.size() || isComment(at(text, i))) return make<IniLine>(text);
    IniLine* line = at(text, i) == '[' ? parseSection(text, i) : parseKey(text, i);
    if (line) return line;
    if (text.size() < 100) std::cerr << "IniFile: Syntax-Error in line " << lineNumber << ":" << text << " !\n";
    return make<IniLine>(text);
}

IniLine* IniFile::parseSection(const std::string& text, size_t start) {
    size_t end = start + 1;
    while (end < text.size() && isOrdinary(at(text, end))) ++end;
    if (end == text.size() || at(text, end) != ']' || !onlyBlanksOrComment(text, end + 1)) return nullptr;
    IniSection* section = make<IniSection>(text, start + 1, end - start - 1);
    IniSection* tail = mSections;
    while (tail->nextSection) tail = tail->nextSection;
    tail->nextSection = section;
    section->previousSection = tail;
    mCurrentSection = section;
    return section;
}

// name [blanks] = [blanks] value-or-"quoted value" [blanks] [comment]
// A name may hold inner blanks; a plain value may hold inner blanks but none
// of = " [ ] or control bytes.
IniLine* IniFile::parseKey(const std::string& text, size_t start) {
    size_t scan = start;
    while (scan < text.size() && (isOrdinary(at(text, scan)) || isBlank(at(text, scan)))) ++scan;
    size_t nameEnd = scan;
    bool stoppedAtSeparator = scan == text.size() || at(text, scan) == '=' || isComment(at(text, scan));
    if (stoppedAtSeparator) {
        while (nameEnd > start && isDelimiter(at(text, nameEnd - 1))) --nameEnd;
        if (nameEnd == start) nameEnd = start + 1;
    }
    if (nameEnd == start) return nullptr;
    size_t equals = skipBlanks(text, nameEnd);
    if (equals >= text.size() || at(text, equals) != '=') return nullptr;
    size_t valueStart = skipBlanks(text, equals + 1);
    if (valueStart == text.size() || isComment(at(text, valueStart))) return nullptr;

    size_t valueLength;
    if (at(text, valueStart) == '"') {
        size_t close = text.find('"', valueStart + 1);
        if (close == std::string::npos || !onlyBlanksOrComment(text, close + 1)) return nullptr;
        ++valueStart;
        valueLength = close - valueStart;
    } else {
        size_t end = valueStart;
        while (end < text.size() && (isOrdinary(at(text, end)) || isBlank(at(text, end)))) ++end;
        if (end < text.size() && !isComment(at(text, end))) return nullptr;
        while (isBlank(at(text, end - 1))) --end;
        valueLength = end - valueStart;
    }
    IniKey* key = make<IniKey>(text, start, nameEnd - start, valueStart, valueLength);
    IniKey** link = &mCurrentSection->firstKey;
    while (*link) {
        key->previousKey = *link;
        link = &(*link)->nextKey;
    }
    *link = key;
    return key;
}

IniSection* IniFile::findSection(const std::string& name) const {
    for (IniSection* section = mSections; section; section = section->nextSection)
        if (section->nameLength == name.size() && section->text.compare(section->nameStart, section->nameLength, name) == 0)
            return section;
    return nullptr;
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
    return entry ? entry->value() : defaultValue;
}

int IniFile::readInt(const std::string& section, const std::string& key, int defaultValue) const {
    std::string value = readString(section, key, "");
    if (value.empty()) return defaultValue;
    long number;
    if (value[0] == '-') number = negated(leadingNumber(value.substr(1)));
    else if (value[0] == '+') number = leadingNumber(value.substr(1));
    else number = leadingNumber(value);
    return static_cast<int>(number);
}

void IniFile::writeString(const std::string& section, const std::string& key, const std::string& value) {
    IniSection* target = findSection(section);
    if (!target && !(target = createSection(section))) return;
    if (IniKey* existing = findKey(*target, key)) {
        existing->text.replace(existing->valueStart, existing->valueLength, value);
        existing->valueLength = value.size();
        return;
    }
    if (!isCreatableName(key)) {
        std::cerr << "IniFile: Cannot create key with name " << key << "!\n";
        return;
    }
    createKey(*target, key, value);
}

void IniFile::writeInt(const std::string& section, const std::string& key, int value) {
    writeString(section, key, formats::formatMessage("%d", value));
}

IniSection* IniFile::createSection(const std::string& name) {
    if (!isCreatableName(name)) {
        std::cerr << "IniFile: Cannot create section with name " << name << "!\n";
        return nullptr;
    }
    IniSection* section = make<IniSection>("[" + name + "]", 1, name.size());
    insertLineAfter(lastLine(), section);
    IniSection* tail = mSections;
    while (tail->nextSection) tail = tail->nextSection;
    tail->nextSection = section;
    section->previousSection = tail;
    return section;
}

// The new line goes after the section's last key, or right after its header
// (ahead of comments that follow it). Keys before any header go at the top.
void IniFile::createKey(IniSection& section, const std::string& name, const std::string& value) {
    IniKey* key = make<IniKey>(name + "=" + value, 0, name.size(), name.size() + 1, value.size());
    IniKey* last = section.firstKey;
    while (last && last->nextKey) last = last->nextKey;
    IniLine* where = last ? static_cast<IniLine*>(last) : (&section == mSections ? nullptr : &section);
    insertLineAfter(where, key);
    if (last) {
        last->nextKey = key;
        key->previousKey = last;
    } else {
        section.firstKey = key;
    }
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

std::string IniFile::text() const {
    std::string out;
    for (IniLine* line = mFirstLine; line; line = line->next) out += line->text + "\r\n";
    return out;
}

// The file is opened here rather than by SDL so that an error that only shows
// when it is closed (a full disk) is not reported as success.
bool IniFile::save(const std::string& fileName) const {
    std::FILE* file = std::fopen(fileName.c_str(), "wb");
    if (!file) return false;
    SDL_RWops* out = SDL_RWFromFP(file, 0);
    if (!out) {
        std::fclose(file);
        return false;
    }
    bool complete = true;
    for (IniLine* line = mFirstLine; line; line = line->next) {
        if (!line->text.empty() && SDL_RWwrite(out, line->text.data(), line->text.size(), 1) != 1) {
            SDL_RWclose(out);
            std::fclose(file);
            throw formats::Exception(kLocation, SDL_GetError());
        }
        if (SDL_RWwrite(out, "\r\n", 2, 1) != 1) complete = false;
    }
    SDL_RWclose(out);
    return std::fclose(file) == 0 && complete;
}
