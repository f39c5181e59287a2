#pragma once

#include "formats/HashIndex.h"
#include "formats/IniComplaint.h"
#include "formats/eIniDialect.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A scenario INI text as the game reads it: its sections and keys, with the
// line each came from (numbered as IniText numbers them: by line feeds).
// Names and values are views into the text this object holds, so it is
// neither copied nor moved. The reading rules are written above the reader.
class IniGameText {
public:
    // The most characters the game reads of one line; the rest is read as a line of its own.
    static constexpr size_t lineLimit = 119;
    // The most characters of a key's name the game reads.
    static constexpr size_t keyLimit = 29;

    struct Key {
        std::string_view name; // trimmed, at most keyLimit characters
        std::string_view value; // trimmed
        uint32_t line;
    };
    struct Section {
        std::string_view name; // as written between '[' and ']', not trimmed
        uint32_t line;         // 0 for the keys before the first header
        uint32_t firstKey;     // index into keys()
        uint32_t keyCount;
        bool named;            // a header with its ']'; only such a section can be found
    };
    // A line with a key's form that the dialect reads as a comment
    // (";ID038=...", "ID041 ;=..."): name and value as a reader without
    // comments takes them.
    struct CommentedKey {
        size_t section; // index into sections()
        std::string_view name;
        std::string_view value;
        size_t line;
    };

    explicit IniGameText(const std::vector<uint8_t>& bytes, eIniDialect dialect = eIniDialect::game10);
    IniGameText(const IniGameText&) = delete;
    IniGameText& operator=(const IniGameText&) = delete;

    // Every header in text order; the first entry holds the keys before any header.
    const std::vector<Section>& sections() const { return mSections; }
    const std::vector<Key>& keys() const { return mKeys; }
    const std::vector<CommentedKey>& commentedKeys() const { return mCommentedKeys; }
    // Lines the game reads otherwise than they look: split long lines, long
    // key names, lines that hold nothing the game reads.
    const std::vector<IniComplaint>& complaints() const { return mComplaints; }

    // The index of the first named section whose name is `name` in any letter case.
    std::optional<size_t> findSection(std::string_view name) const;
    // The index into keys() of the section's first key named `name` in any letter case.
    std::optional<size_t> findKey(size_t section, std::string_view name) const;

private:
    // `first`: the line's first (or only) part, whose junk is complained of.
    void readLine(std::string_view line, size_t number, bool first);
    void readHeader(std::string_view line, size_t start, size_t number);
    void readCommentedKey(std::string_view line, size_t number);

    std::string mText;
    eIniDialect mDialect;
    std::vector<Section> mSections;
    std::vector<Key> mKeys;
    std::vector<CommentedKey> mCommentedKeys;
    HashIndex mFirstSections; // by caseBlindHash of the name
    std::vector<IniComplaint> mComplaints;
};
