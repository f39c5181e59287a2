#pragma once

#include "formats/IniComplaint.h"
#include "formats/IniKey.h"
#include "formats/IniSection.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct IniLineSyntax;

// An INI text held line by line: values are read and changed by section and
// key (names compared exactly), and every other line (comments, blank lines,
// lines with syntax errors) stays as it was read. Syntax errors are never
// fatal; they are collected for the caller. Quoted values are read without
// their quotes, and a value that would not read back bare is written quoted.
class IniFile {
public:
    // An empty text: one empty line.
    IniFile();
    explicit IniFile(const std::vector<uint8_t>& bytes);
    // Reads the source from its position to its end; the caller closes it.
    explicit IniFile(SDL_RWops* source);
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    std::string readString(const std::string& section, const std::string& key, const std::string& defaultValue) const;
    // An optional sign, then the leading decimal digits (none: 0); the default only when the key is missing or empty.
    int readInt(const std::string& section, const std::string& key, int defaultValue) const;
    // Sets the value, creating the section and the key as needed. Throws
    // formats::Exception for a value holding a quote mark or a line end, and
    // for a new name that would not read back as itself.
    void writeString(const std::string& section, const std::string& key, const std::string& value);
    void writeInt(const std::string& section, const std::string& key, int value);

    // A cursor over the section's keys: the first one, or null.
    IniKey* firstKey(const std::string& section) const;
    // The name under the cursor, moving it to the next key (null after the
    // last); a null cursor gives "".
    static std::string takeKeyName(IniKey*& cursor);
    // The names of the section headers, in text order.
    std::vector<std::string> sectionNames() const;
    // The line of each section header, in the same order (0 for one added since reading).
    std::vector<size_t> sectionLines() const;
    // The lines that could not be read, in text order.
    const std::vector<IniComplaint>& complaints() const { return mComplaints; }

    // The text as save writes it: every line followed by "\r\n".
    std::string text() const;
    // False when the file cannot be opened or a line end cannot be written;
    // throws formats::Exception when a line's text cannot be written.
    bool save(const std::string& fileName) const;

private:
    void read(const std::vector<uint8_t>& bytes);
    IniLine* parseLine(const std::string& text, size_t lineNumber);
    IniLine* addSection(const std::string& text, const IniLineSyntax& syntax);
    IniLine* addKey(const std::string& text, const IniLineSyntax& syntax);
    void appendSection(IniSection* section);
    static void appendKey(IniSection& section, IniKey* key);
    static void replaceValue(IniKey& key, const std::string& value);
    IniSection* findSection(const std::string& name) const;
    static IniKey* findKey(const IniSection& section, const std::string& name);
    IniSection* createSection(const std::string& name);
    void createKey(IniSection& section, const std::string& name, const std::string& value);
    void insertLineAfter(IniLine* where, IniLine* line);
    IniLine* lastLine() const;
    template <typename Record, typename... Args> Record* make(Args&&... args);

    std::vector<std::unique_ptr<IniLine>> mRecords; // owns every line and the unnamed section
    IniLine* mFirstLine = nullptr;
    IniSection* mSections = nullptr; // the unnamed section heads the list; it is not a line
    IniSection* mCurrentSection = nullptr; // while reading
    IniSection* mLastSection = nullptr;
    // The first section of each name: lookups stay fast in a text of many sections.
    std::unordered_map<std::string, IniSection*> mSectionsByName;
    std::vector<IniComplaint> mComplaints;
};
