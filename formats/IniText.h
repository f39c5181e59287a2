#pragma once

#include "formats/HashIndex.h"
#include "formats/IniComplaint.h"
#include "formats/IniEntry.h"
#include "formats/IniLineSyntax.h"
#include "formats/TextLines.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A scenario INI text kept byte for byte, for saving without loss: values
// are read by IniLineSyntax (what the game reads is IniGameText's), edits replace, remove or add single lines,
// and text() gives the source back unchanged where nothing was edited (line
// ends, a missing last line end, comments, blank lines, spacing, duplicates).
//
// Lines read by the game's line rules (IniLineSyntax). Names: a section or
// key is found as the game finds it: the first whose name is the one asked
// for in any ASCII letter case. Commented-out entries are listed by entries()
// but never found by name.
//
// Lines are numbered from 1 in source order; an added line gets the next
// number above every line before it, and numbers never change.
class IniText {
public:
    // An empty text; new lines end in CRLF.
    IniText();
    explicit IniText(const std::vector<uint8_t>& bytes);

    // The lines that could not be read, in text order.
    const std::vector<IniComplaint>& complaints() const { return mComplaints; }
    // The section names as written, in text order, duplicates included.
    std::vector<std::string> sectionNames() const;
    std::optional<IniEntry> find(const std::string& section, const std::string& key) const;
    // The entries of the section the name finds, in text order, commented-out
    // ones and duplicates included; none for a missing section.
    std::vector<IniEntry> entries(const std::string& section) const;

    // The names of the section's entries, in text order, duplicates included,
    // commented-out ones left out; views valid until the next edit.
    std::vector<std::string_view> keyNames(const std::string& section) const;
    // Whether the line holds an entry named `key` (commented-out ones
    // included, named with their mark), so that setValueAt and removeAt reach it.
    bool holdsEntry(size_t line, std::string_view key) const;

    // Editing: values holding a quote mark or a line end, and new names that
    // would not read back as themselves, throw formats::Exception.

    // Sets the value of the entry `find` gives, or adds the key.
    void setValue(const std::string& section, const std::string& key, const std::string& value);
    // Sets the value of the entry on the line (throws when there is none);
    // the line keeps its name, spacing, quotes and comment.
    void setValueAt(size_t line, const std::string& value);
    // Removes the line of the entry `find` gives; false when there is none.
    bool remove(const std::string& section, const std::string& key);
    // Removes the entry's line (throws when there is none).
    void removeAt(size_t line);
    // Adds `key=value` after the last entry the section had when read (after
    // keys added before it), ahead of the comments and blank lines that close
    // the section; after the header when it had none. A missing section is
    // added first. Returns the new line's number.
    size_t addKey(const std::string& section, const std::string& key, const std::string& value);
    // Adds `[name]` at the end of the text unless `find` would find a section
    // of that name.
    void addSection(const std::string& name);

    // The text with its edits; the source's bytes when nothing was edited.
    // New lines end as most source lines do; the text keeps ending without a
    // line end when the source did.
    std::string text() const;

private:
    // A line's bytes are a range of the source until it is edited or added;
    // then they are mTexts[text].
    struct Line {
        uint32_t start = 0;
        uint32_t length = 0;
        uint32_t text = kNoText;
        uint32_t section = 0;
        IniLineSyntax syntax; // of the line's bytes; a commented-out entry is read as a key
        eLineEnd end = eLineEnd::none;
        bool edited = false;
        bool commentedOut = false;
        bool removed = false;
    };
    struct Section {
        uint32_t header;            // line index; kNoLine for the keys before any header
        uint32_t anchor;            // where added keys go: after this line index, or kNoLine: at the top
        std::vector<uint32_t> entries;
    };
    static const uint32_t kNoLine;
    static const uint32_t kNoText;

    void splitLines();
    size_t appendSourceLine(const TextLine& line);
    void classify(size_t index);
    void indexEntry(size_t index);
    std::string_view bytesOf(const Line& line) const;
    std::string_view nameOf(size_t index) const;
    std::string_view sectionName(size_t section) const;
    std::optional<size_t> findSectionIndex(std::string_view name) const;
    std::optional<size_t> findEntryIndex(size_t section, std::string_view key) const;
    size_t entryIndexAt(size_t line) const;
    IniEntry entryOf(size_t index) const;
    size_t sectionFor(const std::string& name);
    size_t newLine(const std::string& text, size_t section);
    void placeAfter(uint32_t anchor, size_t index);
    void collectOrder(size_t index, std::vector<size_t>& order) const;

    std::string mSource;
    std::vector<std::string> mTexts;
    std::vector<Line> mLines;
    size_t mSourceLines = 0;
    std::vector<Section> mSections;
    // By a hash of the lowercased name: the first section of each name, and
    // the entries of every section (with the section in the hash).
    HashIndex mSectionsByName;
    HashIndex mEntriesByName;
    std::unordered_map<size_t, std::vector<size_t>> mFollowing; // added lines written right after a line
    std::vector<size_t> mTop;    // added lines written before the first line
    std::vector<size_t> mBottom; // added sections, written after the last line
    std::vector<IniComplaint> mComplaints;
    eLineEnd mNewLineEnd = eLineEnd::crLf;
    bool mEndsWithoutLineEnd = false;
};
