#pragma once

#include "io/cLoadWarning.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class IniFile;

// Reads the scenario INI text for cScenario: values by section and key with
// the game's tolerance for letter case, and the walk over the keys of the
// list sections. Everything it has to bend to read the text is reported as a
// load warning; at the end it names the sections and keys nothing asked for.
class cScenarioIniReader {
public:
    // A key of a list section as the walk takes it in.
    struct WalkedKey {
        std::string name;
        std::string value;
        size_t line;

        bool operator==(const WalkedKey& other) const {
            return name == other.name && value == other.value && line == other.line;
        }
    };

    cScenarioIniReader(const std::vector<uint8_t>& bytes, std::vector<cLoadWarning>& warnings);
    ~cScenarioIniReader();

    // The value of the key, or nothing when the section or the key is missing.
    // A section or key whose name differs only in letter case stands in for a
    // missing exact name, with a warning.
    std::optional<std::string> find(const std::string& section, const std::string& key);
    std::string readString(const std::string& section, const std::string& key, const std::string& fallback);
    // The integer rule of IniFile::readInt on the value found by `find`, for
    // the game's 16-bit fields: a value that is no number or beyond 16 bits
    // is warned of (an unchanged value keeps its text on saving).
    int readInt(const std::string& section, const std::string& key, int fallback);

    // The section's keys in file order with their values, up to (not including)
    // the first key whose value is empty. A key whose name repeats an earlier
    // one yields the earlier key's value, as the game reads it.
    std::vector<WalkedKey> walk(const std::string& section);

    // Names of the section's keys in file order (after the letter-case rule).
    std::vector<std::string> keyNames(const std::string& section);
    // Marks a key as taken in without reading it through `find`.
    void markUsed(const std::string& section, const std::string& key);
    // The line of the section's first key of that name (after the letter-case rule); 0 for none.
    size_t lineOf(const std::string& section, const std::string& key);

    // A warning for every section and key that nothing has asked for.
    void reportUnused();

    void warn(const std::string& section, const std::string& key, const std::string& message, size_t line = 0);

    // IniFile::readInt's rule for a text: optional sign, then atol.
    static int toInt(const std::string& text);

private:
    static std::optional<std::string> match(const std::vector<std::string>& names, const std::string& wanted,
                                            bool& differs);
    const std::vector<std::string>& keyNamesIn(const std::string& fileSection);
    void warnStandIn(const std::string& section, const std::string& key, const std::string& message, size_t line);
    std::optional<std::string> resolveSection(const std::string& section);
    std::optional<std::string> resolveKey(const std::string& fileSection, const std::string& section,
                                          const std::string& key);

    std::unique_ptr<IniFile> mIni;
    std::vector<cLoadWarning>& mWarnings;
    std::vector<std::string> mSectionNames;
    std::map<std::string, std::vector<std::string>> mKeyNames;
    std::map<std::string, std::vector<size_t>> mKeyLines;
    std::set<std::pair<std::string, std::string>> mReportedStandIns;
    std::set<std::string> mUsedSections;
    std::set<std::string> mWalkedSections;
    std::set<std::pair<std::string, std::string>> mUsedKeys;
};
