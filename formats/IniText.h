#pragma once

#include "formats/IniComplaint.h"
#include "formats/IniEntry.h"
#include "formats/IniLineSyntax.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// A scenario INI text kept byte for byte, for saving without loss: values
// are read as IniFile reads them, edits replace, remove or add single lines,
// and text() gives the source back unchanged where nothing was edited (line
// ends, a missing last line end, comments, blank lines, spacing, duplicates).
//
// Names: a section or key is found by its exact name first, else by the first
// whose name differs only in ASCII letter case (as the scenario reader finds
// them); among duplicates the first one counts. Commented-out entries are
// listed by entries() but never found by name.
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
    struct Line {
        std::string bytes;    // without its line end; stray carriage returns kept
        std::string readable; // the bytes without carriage returns, as parsed
        std::string end;      // "\r\n", "\n" or "" (only the source's last line)
        IniLineSyntax syntax; // of `readable`; a commented-out entry is read as a key
        bool commentedOut = false;
        bool removed = false;
        size_t section = 0;
        std::vector<size_t> following; // added lines written right after this one
    };
    struct Section {
        std::string name;
        size_t header;      // line index; kNoLine for the keys before any header
        size_t anchor;      // where added keys go: after this line index, or kNoLine: at the top
        std::vector<size_t> entries;
    };
    static const size_t kNoLine;

    void splitLines(const std::vector<uint8_t>& bytes);
    size_t appendLine(std::string bytes, std::string end);
    void classify(size_t index);
    void indexEntry(size_t index);
    std::optional<size_t> findSectionIndex(const std::string& name) const;
    std::optional<size_t> findEntryIndex(size_t section, const std::string& key) const;
    size_t entryIndexAt(size_t line) const;
    IniEntry entryOf(size_t index) const;
    size_t sectionFor(const std::string& name);
    size_t newLine(const std::string& text, size_t section);
    void placeAfter(size_t anchor, size_t index);
    void collectOrder(size_t index, std::vector<size_t>& order) const;

    std::vector<Line> mLines;
    size_t mSourceLines = 0;
    std::vector<Section> mSections;
    std::unordered_map<std::string, std::vector<size_t>> mSectionsByName;            // lowercased name -> sections
    std::vector<std::unordered_map<std::string, std::vector<size_t>>> mEntriesByName; // per section, lowercased
    std::vector<size_t> mTop;    // added lines written before the first line
    std::vector<size_t> mBottom; // added sections, written after the last line
    std::vector<IniComplaint> mComplaints;
    std::string mNewLineEnd = "\r\n";
    bool mEndsWithoutLineEnd = false;
};
