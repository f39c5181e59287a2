#include "io/cScenarioIniReader.h"

#include "formats/IniFile.h"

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
        warn("", "line " + std::to_string(complaint.line), complaint.message + "; not read");
}

cScenarioIniReader::~cScenarioIniReader() = default;

void cScenarioIniReader::warn(const std::string& section, const std::string& key, const std::string& message) {
    mWarnings.push_back({section, key, message});
}

// A stand-in name is looked up again with every read of it; it is reported once.
void cScenarioIniReader::warnStandIn(const std::string& section, const std::string& key, const std::string& message) {
    if (mReportedStandIns.insert({section, key}).second)
        warn(section, key, message);
}

int cScenarioIniReader::toInt(const std::string& text) {
    if (text.empty())
        return 0;
    if (text[0] == '-')
        return -static_cast<int>(std::atol(text.c_str() + 1));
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
        warnStandIn(section, "", "read from the section \"" + *found + "\" (its letter case differs)");
    if (found)
        mUsedSections.insert(*found);
    return found;
}

std::optional<std::string> cScenarioIniReader::resolveKey(const std::string& fileSection, const std::string& section,
                                                          const std::string& key) {
    bool differs = false;
    const std::optional<std::string> found = match(keyNamesIn(fileSection), key, differs);
    if (differs)
        warnStandIn(section, key, "read from the key \"" + *found + "\" (its letter case differs)");
    if (found)
        mUsedKeys.insert({fileSection, *found});
    return found;
}

const std::vector<std::string>& cScenarioIniReader::keyNamesIn(const std::string& fileSection) {
    auto [entry, isNew] = mKeyNames.try_emplace(fileSection);
    if (isNew) {
        IniKey* cursor = mIni->firstKey(fileSection);
        while (cursor)
            entry->second.push_back(IniFile::takeKeyName(cursor));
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
    return value && !value->empty() ? toInt(*value) : fallback;
}

std::vector<std::string> cScenarioIniReader::keyNames(const std::string& section) {
    const std::optional<std::string> fileSection = resolveSection(section);
    return fileSection ? keyNamesIn(*fileSection) : std::vector<std::string>{};
}

void cScenarioIniReader::markUsed(const std::string& section, const std::string& key) {
    if (const std::optional<std::string> fileSection = resolveSection(section))
        mUsedKeys.insert({*fileSection, key});
}

std::vector<std::pair<std::string, std::string>> cScenarioIniReader::walk(const std::string& section) {
    std::vector<std::pair<std::string, std::string>> entries;
    const std::optional<std::string> fileSection = resolveSection(section);
    if (!fileSection)
        return entries;
    // Every key of the section is taken in or reported here.
    mWalkedSections.insert(*fileSection);
    std::vector<std::pair<std::string, std::string>> keys;
    for (IniKey* key = mIni->firstKey(*fileSection); key; key = key->nextKey)
        keys.emplace_back(key->name(), key->value());
    // A value is fetched by its key's name, so a repeated name yields the
    // value of the first key of that name.
    std::unordered_map<std::string, std::string> firstValues(keys.size() * 2);
    for (const auto& [name, value] : keys)
        firstValues.emplace(name, value);
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string& key = keys[i].first;
        const std::string& value = firstValues[key];
        if (value.empty()) {
            if (i + 1 < keys.size())
                warn(section, key,
                     "empty value ends the section; the " + std::to_string(keys.size() - i - 1) +
                         " keys after it are not read");
            break;
        }
        if (value != keys[i].second)
            warn(section, key, "the key name repeats an earlier key; its value is taken from that earlier key");
        entries.emplace_back(key, value);
    }
    return entries;
}

void cScenarioIniReader::reportUnused() {
    if (!keyNamesIn("").empty())
        warn("", keyNamesIn("").front(), "keys before the first section are not known; not kept");
    std::set<std::string> seenSections;
    for (const std::string& name : mSectionNames) {
        if (!seenSections.insert(name).second) {
            warn(name, "", "the section appears again; only its first appearance is read; not kept");
            continue;
        }
        if (!mUsedSections.count(name)) {
            warn(name, "", "section not known; not kept");
            continue;
        }
        if (mWalkedSections.count(name))
            continue;
        for (const std::string& key : keyNamesIn(name))
            if (!mUsedKeys.count({name, key}))
                warn(name, key, "key not known here; not kept");
    }
}
