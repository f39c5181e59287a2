#include "io/cScenarioIniReader.h"

#include "formats/IniFile.h"
#include "formats/sixteenBitProblem.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <unordered_map>

namespace {

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

cScenarioIniReader::cScenarioIniReader(const std::vector<uint8_t>& bytes, std::vector<cLoadWarning>& warnings)
    : mIni(std::make_unique<IniFile>(bytes)), mWarnings(warnings), mSectionNames(mIni->sectionNames()) {
    for (const IniComplaint& complaint : mIni->complaints())
        warn("", "", complaint.message + "; not read", complaint.line);
}

cScenarioIniReader::~cScenarioIniReader() = default;

void cScenarioIniReader::warn(const std::string& section, const std::string& key, const std::string& message,
                              size_t line) {
    mWarnings.push_back({section, key, message, line});
}

// A stand-in name is looked up again with every read of it; it is reported once.
void cScenarioIniReader::warnStandIn(const std::string& section, const std::string& key, const std::string& message,
                                     size_t line) {
    if (mReportedStandIns.insert({section, key}).second)
        warn(section, key, message, line);
}

// The line of the first of `names` equal to `name`; lines[i] is the line of names[i].
static size_t lineOfFirst(const std::vector<std::string>& names, const std::vector<size_t>& lines,
                          const std::string& name) {
    const size_t at = size_t(std::find(names.begin(), names.end(), name) - names.begin());
    return at < lines.size() ? lines[at] : 0;
}

int cScenarioIniReader::toInt(const std::string& text) {
    if (text.empty())
        return 0;
    // Negated as a long: the most negative int must not be negated as an int.
    if (text[0] == '-')
        return static_cast<int>(-std::atol(text.c_str() + 1));
    if (text[0] == '+')
        return static_cast<int>(std::atol(text.c_str() + 1));
    return static_cast<int>(std::atol(text.c_str()));
}

// The name among `names` equal to `wanted`, else the first that differs only
// in letter case (reported through `differs`).
std::optional<std::string> cScenarioIniReader::match(const std::vector<std::string>& names, const std::string& wanted,
                                                     bool& differs) {
    differs = false;
    for (const std::string& name : names)
        if (name == wanted)
            return name;
    for (const std::string& name : names)
        if (sameIgnoringCase(name, wanted)) {
            differs = true;
            return name;
        }
    return std::nullopt;
}

std::optional<std::string> cScenarioIniReader::resolveSection(const std::string& section) {
    bool differs = false;
    const std::optional<std::string> found = match(mSectionNames, section, differs);
    if (differs)
        warnStandIn(section, "", "read from the section \"" + *found + "\" (its letter case differs)",
                    lineOfFirst(mSectionNames, mIni->sectionLines(), *found));
    if (found)
        mUsedSections.insert(*found);
    return found;
}

std::optional<std::string> cScenarioIniReader::resolveKey(const std::string& fileSection, const std::string& section,
                                                          const std::string& key) {
    bool differs = false;
    const std::optional<std::string> found = match(keyNamesIn(fileSection), key, differs);
    if (differs)
        warnStandIn(section, key, "read from the key \"" + *found + "\" (its letter case differs)",
                    lineOfFirst(keyNamesIn(fileSection), mKeyLines[fileSection], *found));
    if (found)
        mUsedKeys.insert({fileSection, *found});
    return found;
}

const std::vector<std::string>& cScenarioIniReader::keyNamesIn(const std::string& fileSection) {
    auto [entry, isNew] = mKeyNames.try_emplace(fileSection);
    if (isNew) {
        std::vector<size_t>& lines = mKeyLines[fileSection];
        for (IniKey* key = mIni->firstKey(fileSection); key; key = key->nextKey) {
            entry->second.push_back(key->name());
            lines.push_back(key->number);
        }
    }
    return entry->second;
}

std::optional<std::string> cScenarioIniReader::find(const std::string& section, const std::string& key) {
    const std::optional<std::string> fileSection = resolveSection(section);
    if (!fileSection)
        return std::nullopt;
    const std::optional<std::string> fileKey = resolveKey(*fileSection, section, key);
    if (!fileKey)
        return std::nullopt;
    return mIni->readString(*fileSection, *fileKey, "");
}

std::string cScenarioIniReader::readString(const std::string& section, const std::string& key,
                                           const std::string& fallback) {
    return find(section, key).value_or(fallback);
}

int cScenarioIniReader::readInt(const std::string& section, const std::string& key, int fallback) {
    const std::optional<std::string> value = find(section, key);
    if (!value || value->empty())
        return fallback;
    const int number = toInt(*value);
    const std::string problem = sixteenBitProblem(*value);
    if (!problem.empty())
        warn(section, key, problem + "; read as " + std::to_string(static_cast<uint16_t>(number)) + ", kept as written",
             lineOf(section, key));
    return number;
}

std::vector<std::string> cScenarioIniReader::keyNames(const std::string& section) {
    const std::optional<std::string> fileSection = resolveSection(section);
    return fileSection ? keyNamesIn(*fileSection) : std::vector<std::string>{};
}

void cScenarioIniReader::markUsed(const std::string& section, const std::string& key) {
    if (const std::optional<std::string> fileSection = resolveSection(section))
        mUsedKeys.insert({*fileSection, key});
}

size_t cScenarioIniReader::lineOf(const std::string& section, const std::string& key) {
    const std::optional<std::string> fileSection = resolveSection(section);
    if (!fileSection)
        return 0;
    const std::vector<std::string>& names = keyNamesIn(*fileSection);
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == key)
            return mKeyLines[*fileSection][i];
    return 0;
}

std::vector<cScenarioIniReader::WalkedKey> cScenarioIniReader::walk(const std::string& section) {
    std::vector<WalkedKey> entries;
    const std::optional<std::string> fileSection = resolveSection(section);
    if (!fileSection)
        return entries;
    // Every key of the section is taken in or reported here.
    mWalkedSections.insert(*fileSection);
    std::vector<WalkedKey> keys;
    for (IniKey* key = mIni->firstKey(*fileSection); key; key = key->nextKey)
        keys.push_back({key->name(), key->value(), key->number});
    // A value is fetched by its key's name, so a repeated name yields the
    // value of the first key of that name.
    std::unordered_map<std::string, std::string> firstValues(keys.size() * 2);
    for (const WalkedKey& key : keys)
        firstValues.emplace(key.name, key.value);
    for (size_t i = 0; i < keys.size(); ++i) {
        const WalkedKey& key = keys[i];
        const std::string& value = firstValues[key.name];
        if (value.empty()) {
            if (i + 1 < keys.size())
                warn(section, key.name,
                     "empty value ends the section; the " + std::to_string(keys.size() - i - 1) +
                         " keys after it (to line " + std::to_string(keys.back().line) + ") are not read",
                     key.line);
            break;
        }
        if (value != key.value)
            warn(section, key.name, "the key name repeats an earlier key; its value is taken from that earlier key",
                 key.line);
        entries.push_back({key.name, value, key.line});
    }
    return entries;
}

void cScenarioIniReader::reportUnused() {
    const std::vector<std::string>& loose = keyNamesIn("");
    for (size_t i = 0; i < loose.size(); ++i)
        warn("", loose[i], "keys before the first section are not known; not read; kept in the file as written", mKeyLines[""][i]);
    const std::vector<size_t> sectionLines = mIni->sectionLines();
    std::set<std::string> seenSections;
    for (size_t s = 0; s < mSectionNames.size(); ++s) {
        const std::string& name = mSectionNames[s];
        if (!seenSections.insert(name).second) {
            warn(name, "", "the section appears again; only its first appearance is read; not read; kept in the file as written", sectionLines[s]);
            continue;
        }
        if (!mUsedSections.count(name)) {
            warn(name, "", "section not known; not read; kept in the file as written", sectionLines[s]);
            continue;
        }
        if (mWalkedSections.count(name))
            continue;
        const std::vector<std::string>& keys = keyNamesIn(name);
        for (size_t i = 0; i < keys.size(); ++i)
            if (!mUsedKeys.count({name, keys[i]}))
                warn(name, keys[i], "key not known here; not read; kept in the file as written", mKeyLines[name][i]);
    }
}
