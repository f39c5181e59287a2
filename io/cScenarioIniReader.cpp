/*
 * Wraps a scenario INI parsed as the game parses it and answers lookups by section and key the way
 * the game reads them. Each lookup marks the section and key it reached, so reportUnused can later
 * report every line nothing took in; it therefore belongs after all reads. resolveSection and
 * resolveKey match names that differ only in letter case and report each such section and key pair
 * once. walk reads a whole section in the game's order, commentedKeys hands out a section's
 * key-like comments, and every problem becomes a load warning in the caller's list.
 */
#include "io/cScenarioIniReader.h"

#include "formats/HashIndex.h"
#include "formats/IniGameText.h"
#include "formats/caseBlindHash.h"
#include "formats/sameIgnoringCase.h"
#include "formats/escapeControl.h"
#include "formats/sixteenBitProblem.h"
#include "io/cLoadWarningCap.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace {

// Joins key and value as one "key=value" line, passes it through escapeControl and wraps it in
// backticks, the form in which the warnings here quote a line.
std::string quoteLine(std::string_view key, std::string_view value) {
    return "`" + escapeControl(std::string(key) + "=" + std::string(value)) + "`";
}

} // namespace

// The flag vectors are sized to the parsed sections and keys, so the indexes findSection and
// findKey return index them directly.
cScenarioIniReader::cScenarioIniReader(const std::vector<uint8_t>& bytes, std::vector<cLoadWarning>& warnings,
                                       eIniDialect dialect)
    : mText(std::make_unique<IniGameText>(bytes, dialect)), mWarnings(warnings), mDialect(dialect),
      mSectionUsed(mText->sections().size()), mSectionWalked(mText->sections().size()),
      mKeyUsed(mText->keys().size()) {
    // All parse complaints share one cap; readOtherwise complaints become gameReading warnings and
    // every other kind becomes unreadable.
    cLoadWarningCap cap(mWarnings, "lines the game reads otherwise");
    for (const IniComplaint& complaint : mText->complaints())
        cap.warn("", "", complaint.message, complaint.line,
                 complaint.kind == IniComplaint::Kind::readOtherwise ? eLoadWarningKind::gameReading
                                                                     : eLoadWarningKind::unreadable);
}

cScenarioIniReader::~cScenarioIniReader() = default;

void cScenarioIniReader::warn(const std::string& section, const std::string& key, const std::string& message,
                              size_t line, eLoadWarningKind kind, const std::string& name) {
    mWarnings.push_back({section, key, message, line, kind, name});
}

// A stand-in name is looked up again with every read of it; it is reported once.
void cScenarioIniReader::warnStandIn(const std::string& section, const std::string& key, const std::string& message,
                                     size_t line) {
    // The set is keyed by the section and key pair, so a second lookup of the same pair fails the
    // insert and warns nothing.
    if (mReportedStandIns.insert({section, key}).second)
        warn(section, key, message, line);
}

// Skips leading whitespace, takes one sign, then digits up to the first non-digit; text with no
// digits reads 0.
int cScenarioIniReader::toInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    value = negative ? -value : value;
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, value)));
}

std::optional<size_t> cScenarioIniReader::resolveSection(const std::string& section) {
    const std::optional<size_t> found = mText->findSection(section);
    if (!found)
        return std::nullopt;
    const IniGameText::Section& s = mText->sections()[*found];
    // A name that differs only in letter case is still used, as the game uses it, but is reported.
    if (s.name != section)
        warnStandIn(section, "", "read from the section \"" + std::string(s.name) + "\" (its letter case differs)",
                    s.line);
    mSectionUsed[*found] = true;
    return found;
}

std::optional<size_t> cScenarioIniReader::resolveKey(size_t fileSection, const std::string& section,
                                                     const std::string& key) {
    const std::optional<size_t> found = mText->findKey(fileSection, key);
    if (!found)
        return std::nullopt;
    const IniGameText::Key& k = mText->keys()[*found];
    if (k.name != key)
        warnStandIn(section, key, "read from the key \"" + std::string(k.name) + "\" (its letter case differs)",
                    k.line);
    mKeyUsed[*found] = true;
    return found;
}

std::optional<std::string> cScenarioIniReader::find(const std::string& section, const std::string& key) {
    const std::optional<size_t> fileSection = resolveSection(section);
    // A missing section skips the key lookup, so only the section gets marked.
    const std::optional<size_t> fileKey = fileSection ? resolveKey(*fileSection, section, key) : std::nullopt;
    if (!fileKey)
        return std::nullopt;
    return std::string(mText->keys()[*fileKey].value);
}

std::string cScenarioIniReader::readString(const std::string& section, const std::string& key,
                                           const std::string& fallback) {
    const std::optional<std::string> value = find(section, key);
    // The value is returned as written, quotes included; only a missing key gives the fallback.
    if (value && value->find('"') != std::string::npos)
        warn(section, key, quoteLine(key, *value) + " reads the quotes as part of the value, as the game does",
             lineOf(section, key), eLoadWarningKind::gameReading);
    return value.value_or(fallback);
}

int cScenarioIniReader::readInt(const std::string& section, const std::string& key, int fallback) {
    const std::optional<std::string> value = find(section, key);
    // An empty value counts as missing and gives the fallback, not 0.
    if (!value || value->empty())
        return fallback;
    const int number = toInt(*value);
    const std::string problem = sixteenBitProblem(*value);
    // A value opening with a quote reads 0 in toInt, since the quote is neither sign nor digit, so
    // "\"5\"" reads 0 and the warning says so.
    if (!problem.empty() && value->front() == '"')
        warn(section, key, quoteLine(key, *value) + " reads " + std::to_string(number) +
                               ": quotes are ordinary characters for the game; kept as written",
             lineOf(section, key), eLoadWarningKind::gameReading);
    else if (!problem.empty())
        warn(section, key, problem + "; read as " + std::to_string(static_cast<uint16_t>(number)) + ", kept as written",
             lineOf(section, key));
    return number;
}

// Lists every key of the section in file order, repeats included, marking only the section used,
// not its keys.
std::vector<cScenarioIniReader::WalkedKey> cScenarioIniReader::keys(const std::string& section) {
    std::vector<WalkedKey> result;
    if (const std::optional<size_t> fileSection = resolveSection(section)) {
        const IniGameText::Section& s = mText->sections()[*fileSection];
        result.reserve(s.keyCount);
        for (size_t i = s.firstKey; i < s.firstKey + s.keyCount; ++i)
            result.push_back({mText->keys()[i].name, mText->keys()[i].value, mText->keys()[i].line});
    }
    return result;
}

void cScenarioIniReader::markUsed(const std::string& section, std::string_view key) {
    const std::optional<size_t> fileSection = resolveSection(section);
    if (!fileSection)
        return;
    const IniGameText::Section& s = mText->sections()[*fileSection];
    for (size_t i = s.firstKey; i < s.firstKey + s.keyCount; ++i)
        if (mText->keys()[i].name == key) {
            mKeyUsed[i] = true;
            return;
        }
}

void cScenarioIniReader::markUsed(const std::string& section) {
    if (const std::optional<size_t> fileSection = resolveSection(section)) {
        const IniGameText::Section& s = mText->sections()[*fileSection];
        std::fill(mKeyUsed.begin() + s.firstKey, mKeyUsed.begin() + s.firstKey + s.keyCount, true);
    }
}

// Goes to the text directly rather than through resolveSection, so finding a line for a warning
// marks nothing used and reports no letter case.
size_t cScenarioIniReader::lineOf(const std::string& section, const std::string& key) {
    const std::optional<size_t> fileSection = mText->findSection(section);
    const std::optional<size_t> fileKey = fileSection ? mText->findKey(*fileSection, key) : std::nullopt;
    return fileKey ? mText->keys()[*fileKey].line : 0;
}

std::vector<cScenarioIniReader::WalkedKey> cScenarioIniReader::walk(const std::string& section) {
    std::vector<WalkedKey> entries;
    const std::optional<size_t> fileSection = resolveSection(section);
    if (!fileSection)
        return entries;
    // Every key of the section is taken in or reported here.
    mSectionWalked[*fileSection] = true;
    const IniGameText::Section& s = mText->sections()[*fileSection];
    const IniGameText::Key* keys = mText->keys().data() + s.firstKey;
    // The game fetches a value by its key's name, so a repeated name yields
    // the value of the first key of that name.
    HashIndex firstKeys;
    firstKeys.reserve(s.keyCount);
    entries.reserve(s.keyCount);
    for (size_t i = 0; i < s.keyCount; ++i) {
        const IniGameText::Key& key = keys[i];
        mKeyUsed[s.firstKey + i] = true;
        const uint64_t hash = caseBlindHash(key.name);
        size_t first = i;
        // Keys whose names share a hash are told apart by sameIgnoringCase; only the first key of
        // each name is ever inserted.
        firstKeys.forEach(hash, [&](uint32_t earlier) {
            if (sameIgnoringCase(keys[earlier].name, key.name))
                first = earlier;
        });
        if (first == i)
            firstKeys.insert(hash, static_cast<uint32_t>(i));
        const std::string_view value = keys[first].value;
        // The test is on the first key's value, so a repeat of a name whose first key was empty
        // also ends the section; with 5 keys and the empty one at index 2, the warning counts 2
        // keys after it.
        if (value.empty()) {
            if (i + 1 < s.keyCount)
                warn(section, std::string(key.name),
                     "empty value ends the section; the " + std::to_string(s.keyCount - i - 1) +
                         " keys after it (to line " + std::to_string(keys[s.keyCount - 1].line) + ") are not read",
                     key.line, eLoadWarningKind::gameReading);
            // Keys after the break stay unmarked, but the section is flagged walked, so
            // reportUnused does not report them again.
            break;
        }
        // Both views point into the parsed text, so differing data pointers mean the value came
        // from an earlier key.
        if (value.data() != key.value.data())
            warn(section, std::string(key.name),
                 "the key name repeats an earlier key; its value is taken from that earlier key, as the game does",
                 key.line, eLoadWarningKind::gameReading);
        entries.push_back({key.name, value, key.line});
    }
    return entries;
}

std::vector<cScenarioIniReader::WalkedKey> cScenarioIniReader::commentedKeys(const std::string& section) {
    std::vector<WalkedKey> result;
    const std::optional<size_t> fileSection = mText->findSection(section);
    if (!fileSection)
        return result;
    // Recording the section keeps reportUnused from warning about its comments a second time.
    mCommentsSeen.insert(*fileSection);
    for (const IniGameText::CommentedKey& comment : mText->commentedKeys())
        if (comment.section == *fileSection)
            result.push_back({comment.name, comment.value, comment.line});
    return result;
}

// A key that repeats one the reader asked for is not unknown: the game reads the first one's value.
void cScenarioIniReader::reportUnusedKey(size_t section, size_t key, cLoadWarningCap& cap) {
    const IniGameText::Key& k = mText->keys()[key];
    const std::string sectionName(mText->sections()[section].name);
    // findKey yields the first key of the name; a different index whose first key was read marks
    // this key as a repeat rather than an unknown one.
    const std::optional<size_t> first = mText->findKey(section, k.name);
    if (first && *first != key && mKeyUsed[*first])
        cap.warn(sectionName, std::string(k.name),
                 "the key appears again; the game reads the value of line " + std::to_string(mText->keys()[*first].line) +
                     "; not read; kept in the file as written",
                 k.line, eLoadWarningKind::gameReading);
    else
        cap.warn(sectionName, std::string(k.name), "key not known here; not read; kept in the file as written", k.line,
                 eLoadWarningKind::unknownName, std::string(k.name));
}

void cScenarioIniReader::reportUnused() {
    const std::vector<IniGameText::Section>& sections = mText->sections();
    cLoadWarningCap loose(mWarnings, "keys before the first section");
    cLoadWarningCap repeated(mWarnings, "repeated sections");
    cLoadWarningCap unknownSections(mWarnings, "unknown sections");
    cLoadWarningCap unknownKeys(mWarnings, "unknown keys");
    cLoadWarningCap comments(mWarnings, "key-like comments");
    // Section 0 holds the keys before any header, and each of them is reported; named sections
    // start at index 1.
    for (size_t i = 0; i < sections[0].keyCount; ++i)
        loose.warn("", std::string(mText->keys()[i].name),
                   "keys before the first section are not known; not read; kept in the file as written",
                   mText->keys()[i].line, eLoadWarningKind::unknownName, std::string(mText->keys()[i].name));
    for (size_t index = 1; index < sections.size(); ++index) {
        const IniGameText::Section& s = sections[index];
        const std::string name(s.name);
        // The checks go in order: a header with no "]", a repeated section, a section never asked
        // for, then unused keys of a section that was asked for but not walked; a section walk
        // already went through is not checked here.
        if (!s.named) {
            unknownSections.warn("", "", "`[" + escapeControl(name) + "` has no \"]\": the game reads no section from it; kept in the file as written", s.line,
                                   eLoadWarningKind::gameReading);
        } else if (mText->findSection(s.name) != index) {
            repeated.warn(name, "", "the section appears again; only its first appearance is read, as the game does; not read; kept in the file as written", s.line,
                          eLoadWarningKind::gameReading);
        } else if (!mSectionUsed[index]) {
            unknownSections.warn(name, "", "section not known; not read; kept in the file as written", s.line,
                                 eLoadWarningKind::unknownName, name);
        } else if (!mSectionWalked[index]) {
            for (size_t k = s.firstKey; k < s.firstKey + s.keyCount; ++k)
                if (!mKeyUsed[k])
                    reportUnusedKey(index, k, unknownKeys);
        }
    }
    // Only comments of a section never passed to commentedKeys are reported, and only in a named
    // section's first appearance, since other sections were already reported whole.
    for (const IniGameText::CommentedKey& comment : mText->commentedKeys())
        if (!mCommentsSeen.count(comment.section) && sections[comment.section].named &&
            mText->findSection(sections[comment.section].name) == comment.section)
            comments.warn(std::string(sections[comment.section].name), "",
                          quoteLine(comment.name, comment.value) + " is a comment for the game: not read",
                          comment.line, eLoadWarningKind::gameReading);
}
