#pragma once

#include "formats/eIniDialect.h"
#include "io/cLoadWarning.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class IniGameText;
class cLoadWarningCap;

// Reads the scenario INI text for cScenario as the game reads it
// (IniGameText): values by section and key, and the walk over the keys of
// the list sections. Where the game's reading differs from what the text
// suggests, a load warning says so; at the end it names the sections and
// keys nothing asked for.
class cScenarioIniReader {
public:
    // A key as the game takes it in; the views last as long as the reader.
    struct WalkedKey {
        std::string_view name;
        std::string_view value;
        size_t line;

        bool operator==(const WalkedKey& other) const {
            return name == other.name && value == other.value && line == other.line;
        }
    };

    cScenarioIniReader(const std::vector<uint8_t>& bytes, std::vector<cLoadWarning>& warnings,
                       eIniDialect dialect = eIniDialect::game10);
    ~cScenarioIniReader();

    eIniDialect dialect() const { return mDialect; }

    // The value of the section's first key of that name, both in any letter
    // case (a name written otherwise is warned of once), or nothing when the
    // section or the key is missing.
    std::optional<std::string> find(const std::string& section, const std::string& key);
    // A value holding a quote mark is warned of: the quotes are part of it.
    std::string readString(const std::string& section, const std::string& key, const std::string& fallback);
    // The C library's atoi of the value found by `find`, for the game's
    // 16-bit fields: a value that is no number or beyond 16 bits is warned of
    // (an unchanged value keeps its text on saving).
    int readInt(const std::string& section, const std::string& key, int fallback);

    // The section's keys in file order with their values, up to (not including)
    // the first key whose value is empty. A key whose name repeats an earlier
    // one yields the earlier key's value, as the game reads it.
    std::vector<WalkedKey> walk(const std::string& section);
    // The section's lines that have a key's form but are comments for the
    // dialect, in text order.
    std::vector<WalkedKey> commentedKeys(const std::string& section);

    // The section's keys in file order with their own values.
    std::vector<WalkedKey> keys(const std::string& section);
    // Marks the section's first key of that exact name as taken in without reading it through `find`.
    void markUsed(const std::string& section, std::string_view key);
    // Marks all of the section's keys as taken in: the caller warns of those it does not read.
    void markUsed(const std::string& section);
    // The line of the section's first key of that name in any letter case; 0 for none.
    size_t lineOf(const std::string& section, const std::string& key);

    // A warning for every section and key that nothing has asked for, and for
    // the key-like comments outside the sections the loader reads.
    void reportUnused();

    void warn(const std::string& section, const std::string& key, const std::string& message, size_t line = 0,
              eLoadWarningKind kind = eLoadWarningKind::unreadable, const std::string& name = "");

    // The C library's atoi, without its undefined cases: out-of-range values clamp.
    static int toInt(std::string_view text);

private:
    void reportUnusedKey(size_t section, size_t key, cLoadWarningCap& cap);
    void warnStandIn(const std::string& section, const std::string& key, const std::string& message, size_t line);
    std::optional<size_t> resolveSection(const std::string& section);
    std::optional<size_t> resolveKey(size_t fileSection, const std::string& section, const std::string& key);

    std::unique_ptr<IniGameText> mText;
    std::vector<cLoadWarning>& mWarnings;
    eIniDialect mDialect;
    std::set<std::pair<std::string, std::string>> mReportedStandIns;
    std::vector<bool> mSectionUsed;
    std::vector<bool> mSectionWalked;
    std::vector<bool> mKeyUsed;
    std::set<size_t> mCommentsSeen; // sections whose commented keys a caller asked for
};
