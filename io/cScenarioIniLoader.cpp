/*
 * Reads a scenario INI into an empty cScenario. It reads the basics and house sections first, then
 * teams, units, structures, CHOAM and reinforcements, and builds the map only after every object
 * is placed. ListValue wraps one line of a list section: it splits the fields into a vector shared
 * by the whole section and turns every field that is too short, unknown or out of range into a
 * load warning. forEachValue feeds ListValue each key of the reader's section walk. Alongside the
 * scenario, read fills a cScenarioText with the parsed text and, for each loaded unit and
 * structure, its key, line and values, which saving compares against later.
 */
#include "io/cScenarioIniLoader.h"

#include "game/cGameNames.h"
#include "game/cUnitType.h"
#include "io/cLoadWarningCap.h"
#include "io/cScenarioIniReader.h"
#include "io/cScenarioIniValues.h"
#include "io/structureReachesPastTheMap.h"
#include "model/cHouse.h"
#include "model/cMapList.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"
#include "formats/sixteenBitProblem.h"
#include "formats/escapeControl.h"
#include "formats/splitCommas.h"

#include <cstdlib>
#include <optional>

namespace {

constexpr int kChoamUnitTypes = cUnitType::starportTypeCount;
const char* const kPastTheMap = "the structure reaches past the edge of the map; only its cells on the map are taken";

// Keeps the low 16 bits, as the game's words do: 65537 becomes 1 and -1 becomes 65535.
uint16_t low16(int value) { return static_cast<uint16_t>(value); }

// Trims only blanks and tabs; named uses it to tell a name that fails only because of its
// surrounding blanks from one that matches nothing.
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// One value of a list section being read: its fields, checked and looked up,
// with a load warning for whatever cannot be taken in as written.
class ListValue {
public:
    using Lookup = std::optional<int> (cGameNames::*)(const std::string&) const;

    // `line` is IniText's number of the line the value was read from (0 when
    // it holds no entry of that key there, so that saving cannot patch it).
    // `fields` is where the fields go: the values of one section reuse it
    // rather than allocating for every line.
    ListValue(cScenarioIniReader& ini, const cGameNames& names, const std::string& section,
              const cScenarioIniReader::WalkedKey& key, size_t line, std::vector<std::string>& fields)
        : mIni(ini), mNames(names), mSection(section), mKey(key.name), mFields(fields), mWarnLine(key.line),
          mLine(line) {
        // Replaces the previous line's fields in the shared vector, so a field reference must not
        // be kept past the next value.
        splitCommasInto(key.value, mFields);
    }

    const std::string& key() const { return mKey; }
    size_t line() const { return mLine; }
    // No bounds check: callers read field i only after hasFields has accepted at least that many
    // fields.
    const std::string& field(size_t i) const { return mFields[i]; }
    void warn(const std::string& message, eLoadWarningKind kind = eLoadWarningKind::unreadable,
              const std::string& name = "") {
        // Warnings use the line the key was walked from, even when mLine is 0 because saving
        // cannot patch the entry.
        mIni.warn(mSection, mKey, message, mWarnLine, kind, name);
    }
    // Field i holds a name that matches nothing of its kind.
    void warnUnknown(size_t i, const std::string& message) { warn(message, eLoadWarningKind::unknownName, mFields[i]); }

    // Too few fields leave the entry out; fields past those needed are ignored.
    bool hasFields(size_t needed, const std::string& what) {
        // A unit needs 6 fields: 6 passes silently, 5 warns and leaves the entry out, and 7 warns
        // that the seventh field is ignored but still loads the entry.
        if (mFields.size() == needed)
            return true;
        const std::string count = std::to_string(mFields.size()) + (mFields.size() == 1 ? " field" : " fields");
        if (mFields.size() < needed) {
            warn("has " + count + ", " + what + " needs " + std::to_string(needed) + "; not loaded");
            return false;
        }
        if (mFields.size() > needed)
            warn("has " + count + ", " + what + " needs " + std::to_string(needed) + "; the fields after field " +
                 std::to_string(needed) + " are ignored");
        return true;
    }

    // The index of the name in field i; a name that matches nothing leaves the entry out.
    std::optional<int> named(size_t i, const std::string& what, Lookup lookup) {
        // The member pointer lets one helper look up houses, unit types, structure types and
        // orders.
        std::optional<int> index = (mNames.*lookup)(mFields[i]);
        // The trimmed lookup only chooses the wording of the warning; both branches return no
        // index, so a name written with a leading blank is still left out.
        if (!index && (mNames.*lookup)(trimmed(mFields[i])))
            warnUnknown(i, what + " \"" + mFields[i] + "\" matches no " + what +
                               ": the game does not trim the blanks around a name in a list; not loaded");
        else if (!index)
            warnUnknown(i, what + " \"" + mFields[i] + "\" matches no " + what + "; not loaded");
        return index;
    }

    // The number at the start of field i (the C library's atoi), with a
    // warning when the field holds no number at all (read as 0) or one
    // beyond the game's 16 bits.
    int number(size_t i, const std::string& what) {
        // strtol reads the leading digits and stops at the first other character, so "12abc" gives
        // 12 and "abc" gives 0. The full int is returned, and callers cut it with low16.
        const int value = static_cast<int>(std::strtol(mFields[i].c_str(), nullptr, 10));
        const std::string problem = sixteenBitProblem(mFields[i]);
        if (!problem.empty())
            warn(what + " " + problem + "; read as " + std::to_string(low16(value)));
        return value;
    }

    std::optional<uint16_t> onMap(int position) {
        // The position is cut to 16 bits before the range test, so 65541 becomes cell 5 and is
        // kept.
        const uint16_t cell = low16(position);
        if (cell >= cScenario::cellCount) {
            warn("position " + std::to_string(cell) + " is off the map; not loaded");
            return std::nullopt;
        }
        return cell;
    }

private:
    cScenarioIniReader& mIni;
    const cGameNames& mNames;
    // A reference: the section string passed to forEachValue must outlive each ListValue.
    const std::string& mSection;
    std::string mKey;
    std::vector<std::string>& mFields;
    // mWarnLine always holds the walked line for warnings; mLine is that same line only when the
    // text holds the entry, and 0 otherwise.
    size_t mWarnLine;
    size_t mLine;
};

// Runs `read` on every value of the section walk (`keys`).
template <typename Read>
void forEachValue(cScenarioIniReader& ini, const std::vector<cScenarioIniReader::WalkedKey>& keys, const IniText& text,
                  const cGameNames& names, const std::string& section, Read read) {
    // One field vector serves the whole section, so lines do not each allocate their own.
    std::vector<std::string> fields;
    for (const cScenarioIniReader::WalkedKey& key : keys) {
        ListValue entry(ini, names, section, key, text.holdsEntry(key.line, key.name) ? key.line : 0, fields);
        read(entry);
    }
}

template <typename Read>
void forEachValue(cScenarioIniReader& ini, const IniText& text, const cGameNames& names, const std::string& section,
                  Read read) {
    // Walks the section itself, for callers that do not need the key count beforehand to reserve
    // space.
    forEachValue(ini, ini.walk(section), text, names, section, read);
}

// What the game would have made of a line it reads as a comment, for the warning.
std::string notMade(const std::string& section, const std::vector<std::string>& fields, std::string_view key) {
    if (section == "REINFORCEMENTS")
        return "not delivered in 1.0; v1.07 as OpenDUNE reads it delivers it into slot " +
               std::to_string(cScenarioIniReader::toInt(key));
    if (section == "TEAMS")
        return "no team is formed";
    // With fewer than two fields the warning cannot name a house and type, so it says "object".
    const std::string what = fields.size() >= 2 ? fields[0] + " " + fields[1] : std::string("object");
    // read only calls this for UNITS and STRUCTURES here, so any section other than UNITS is given
    // the structure wording.
    return section == "UNITS" ? "no " + what + " is created" : "no " + what + " is built";
}

void warnOfCommentedEntries(cScenarioIniReader& ini, const std::string& section) {
    // Each commented-out entry gets its own uncapped warning of kind gameReading; escapeControl
    // keeps control bytes from the line out of the warning text.
    for (const cScenarioIniReader::WalkedKey& comment : ini.commentedKeys(section))
        ini.warn(section, "",
                 "`" + escapeControl(std::string(comment.name) + "=" + std::string(comment.value)) +
                     "` is a comment for the game: " + notMade(section, splitCommas(std::string(comment.value)), comment.name),
                 comment.line, eLoadWarningKind::gameReading);
}

} // namespace

cScenarioIniLoader::cScenarioIniLoader(cScenario& scenario, const cGameNames& names,
                                       std::vector<cLoadWarning>& warnings, eIniDialect dialect)
    : mScenario(scenario), mNames(names), mWarnings(warnings), mDialect(dialect) {}

std::shared_ptr<const cScenarioText> cScenarioIniLoader::read(const std::vector<uint8_t>& bytes) {
    // The IniText is built from the same bytes the reader parses, so its line numbers match the
    // walked keys' lines that holdsEntry checks.
    mText = std::make_shared<cScenarioText>(IniText(bytes));
    mText->dialect = mDialect;
    cScenarioIniReader ini(bytes, mWarnings, mDialect);
    // Basics come first, so mScenario's lists and flags are set before any object is placed.
    readBasics(ini);
    readHouses(ini);
    // The game puts its structures on the map before it lays the landscape
    // lists, so that spice fields and their edges leave them alone: the
    // objects go onto the bare cells first and the map is built after them.
    readTeams(ini);
    // Units and structures are read before buildMap, in keeping with the order described above.
    readUnits(ini);
    readStructures(ini);
    readChoam(ini);
    readReinforcements(ini);
    // Warnings for lines the game reads as comments come after the list sections have been read.
    for (const char* section : {"TEAMS", "UNITS", "STRUCTURES", "REINFORCEMENTS"})
        warnOfCommentedEntries(ini, section);
    mScenario.buildMap();
    // Runs after every read and markUsed call above, so it sees the final set of keys that were
    // taken in.
    ini.reportUnused();
    // Records the scenario as just loaded, seen through the same game names, in the returned text.
    mText->readState = cScenarioReadState::of(mScenario, cScenarioIniValues(mNames));
    return mText;
}

void cScenarioIniLoader::readBasics(cScenarioIniReader& ini) {
    // A missing key falls back to "" or 0, so an absent [BASIC] or [MAP] section leaves these
    // fields empty or zero.
    mScenario.losePicture = ini.readString("BASIC", "LosePicture", "");
    mScenario.briefPicture = ini.readString("BASIC", "BriefPicture", "");
    mScenario.winPicture = ini.readString("BASIC", "WinPicture", "");
    mScenario.mapScale = ini.readInt("BASIC", "MapScale", 0);
    mScenario.seed = ini.readInt("MAP", "Seed", 0);
    mScenario.fieldList = ini.readString("MAP", "Field", "");
    mScenario.bloomList = ini.readString("MAP", "Bloom", "");
    mScenario.specialList = ini.readString("MAP", "Special", "");
    mScenario.timeOut = ini.readInt("BASIC", "TimeOut", 0);
    mScenario.cursorPos = ini.readInt("BASIC", "CursorPos", 0);
    mScenario.tacticalPos = ini.readInt("BASIC", "TacticalPos", 0);
    mScenario.loseFlags = ini.readInt("BASIC", "LoseFlags", 0);
    mScenario.winFlags = ini.readInt("BASIC", "WinFlags", 0);
    // Off-map entries are only warned of; each list is stored in the scenario exactly as written.
    for (const auto& [key, list] : {std::pair<const char*, const std::string*>{"Field", &mScenario.fieldList},
                                    {"Bloom", &mScenario.bloomList},
                                    {"Special", &mScenario.specialList}})
        for (const std::string& entry : cMapList::outOfMapEntries(*list))
            ini.warn("MAP", key, "entry \"" + entry + "\" is off the map; skipped");
}

void cScenarioIniLoader::readHouses(cScenarioIniReader& ini) {
    // Sections are looked up by the house names from cGameNames, one for each index below
    // houseCount.
    for (int index = 0; index < cScenario::houseCount; ++index) {
        const std::string section = mNames.houseName(index);
        cHouse* house = &mScenario.house(index);
        // Credits=70000 is stored as 4464, its low 16 bits.
        house->quota = low16(ini.readInt(section, "Quota", 0));
        house->credits = low16(ini.readInt(section, "Credits", 0));
        house->brain = ini.readString(section, "Brain", "");
        // There are three cases: MaxUnit present, no MaxUnit but a Brain, or neither, which gives
        // MaxUnit 0.
        if (ini.find(section, "MaxUnit")) {
            house->maxUnit = low16(ini.readInt(section, "MaxUnit", 0));
        } else if (ini.find(section, "Brain")) {
            // The game gives such a house its default limit; reading it as 0
            // would drop the house's whole section on saving.
            std::string instead;
            // The first key that is not Quota, Credits or Brain is taken as a misspelt MaxUnit. It
            // is marked used and named in the warning, but its value is not read.
            for (const cScenarioIniReader::WalkedKey& key : ini.keys(section))
                if (key.name != "Quota" && key.name != "Credits" && key.name != "Brain" && instead.empty()) {
                    instead = key.name;
                    ini.markUsed(section, key.name);
                }
            house->maxUnit = cHouse::gameDefaultMaxUnit;
            ini.warn(section, instead.empty() ? "MaxUnit" : instead,
                     (instead.empty() ? std::string("no \"MaxUnit\" key") : "key \"" + instead + "\" is not \"MaxUnit\"") +
                         "; MaxUnit read as the game's default " + std::to_string(cHouse::gameDefaultMaxUnit),
                     instead.empty() ? 0 : ini.lineOf(section, instead),
                     instead.empty() ? eLoadWarningKind::unreadable : eLoadWarningKind::unknownName, instead);
        } else {
            // A section with no keys at all gets MaxUnit 0 without a warning.
            house->maxUnit = 0;
            if (!ini.keys(section).empty())
                ini.warn(section, "", "no \"MaxUnit\" and no \"Brain\": MaxUnit is 0, so the house is not written on saving");
        }
    }
}

void cScenarioIniLoader::readTeams(cScenarioIniReader& ini) {
    forEachValue(ini, mText->text, mNames, "TEAMS", [&](ListValue& entry) {
        if (!entry.hasFields(5, "a team"))
            return;
        // An unknown house drops the team, while an unknown action below only falls back to index
        // 0 and the team is kept.
        const std::optional<int> house = entry.named(0, "house", &cGameNames::house);
        if (!house)
            return;
        const std::optional<int> action = mNames.teamAction(entry.field(1));
        if (!action)
            entry.warnUnknown(1, "team action \"" + entry.field(1) + "\" matches no team action; read as \"" +
                                     mNames.teamActionName(0) + "\"");
        cTeam team;
        team.key = entry.key();
        team.sourceLine = entry.line();
        team.house = *house;
        team.action = low16(action.value_or(0));
        // Movement is stored as the text written, without any lookup.
        team.movement = entry.field(2);
        // Minimum and maximum both keep their low 16 bits.
        team.minUnits = low16(entry.number(3, "minimum"));
        team.maxUnits = low16(entry.number(4, "maximum"));
        mScenario.teams.push_back(team);
    });
}

void cScenarioIniLoader::readUnits(cScenarioIniReader& ini) {
    const std::vector<cScenarioIniReader::WalkedKey> keys = ini.walk("UNITS");
    // Space is reserved for one object per walked key, including keys that turn out to be
    // rejected.
    mText->reserveObjects(mText->objects().size() + keys.size());
    forEachValue(ini, keys, mText->text, mNames, "UNITS", [this](ListValue& entry) {
        if (!entry.hasFields(6, "a unit"))
            return;
        // All six fields are checked before any is acted on, so one bad line can give several
        // warnings at once.
        const std::optional<int> house = entry.named(0, "house", &cGameNames::house);
        const std::optional<int> type = entry.named(1, "unit type", &cGameNames::unitType);
        const int health = entry.number(2, "health");
        const std::optional<uint16_t> position = entry.onMap(entry.number(3, "position"));
        const int angle = entry.number(4, "angle");
        const std::optional<int> action = entry.named(5, "order", &cGameNames::action);
        if (!house || !type || !position || !action)
            return;
        // Angle and order are cut to 8 bits: an angle of 300 is stored as 44.
        cUnit* unit = mScenario.house(*house).addUnit(low16(*type), low16(health), *position,
                                                      static_cast<uint8_t>(angle), static_cast<uint8_t>(*action));
        // When addUnit returns null, no object entry is recorded for the line.
        if (unit)
            mText->addObject(unit->id, {entry.key(), entry.line(), cObjectValues::of(*unit)});
    });
}

void cScenarioIniLoader::readStructures(cScenarioIniReader& ini) {
    const std::vector<cScenarioIniReader::WalkedKey> keys = ini.walk("STRUCTURES");
    mText->reserveObjects(mText->objects().size() + keys.size());
    forEachValue(ini, keys, mText->text, mNames, "STRUCTURES", [this](ListValue& entry) {
        uint16_t position = 0;
        int health = 256;
        // A key like "GEN1234" takes its position, 1234, from the key itself and needs only house
        // and type; health stays 256.
        if (entry.key().compare(0, 3, "GEN") == 0)
            position = low16(std::atoi(entry.key().c_str() + 3));
        // "GEN0" or "GENx" gives position 0, so such a key is read in the four-field form.
        const bool genForm = position != 0;
        if (!entry.hasFields(genForm ? 2 : 4, "a structure"))
            return;
        const std::optional<int> house = entry.named(0, "house", &cGameNames::house);
        const std::optional<int> type = entry.named(1, "structure type", &cGameNames::structureType);
        if (!genForm) {
            health = entry.number(2, "health");
            position = low16(entry.number(3, "position"));
        }
        const std::optional<uint16_t> cell = entry.onMap(position);
        if (!house || !type || !cell)
            return;
        // The warning does not stop the structure from being added.
        if (structureReachesPastTheMap(mScenario.game(), low16(*type), *cell))
            entry.warn(kPastTheMap);
        cStructure* structure = mScenario.house(*house).addStructure(low16(*type), low16(health), *cell);
        if (structure)
            mText->addObject(structure->id, {entry.key(), entry.line(), cObjectValues::of(*structure)});
    });
}

// Every key of the section is taken in or warned of here: a type the
// starport sells by its first line, a repeat of it and any other key with a
// warning each.
void cScenarioIniLoader::readChoam(cScenarioIniReader& ini) {
    // Each starport type's count is read by its type name; through readInt, a repeated key gives
    // the value of its first line.
    mScenario.choam.clear();
    std::vector<size_t> firstLines(kChoamUnitTypes, 0);
    for (int type = 0; type < kChoamUnitTypes; ++type) {
        const std::string name = mNames.unitTypeName(type);
        const int count = ini.readInt("CHOAM", name, 0);
        // The first line of each type is kept so that the loop below can tell repeats by their
        // different lines.
        firstLines[type] = ini.lineOf("CHOAM", name);
        // A count of 0 leaves the type out, so "X=0" reads the same as no key.
        if (count != 0)
            mScenario.choam.push_back({name, count});
    }
    // The whole section is marked used, because this function accounts for every key in it.
    ini.markUsed("CHOAM");
    // The cap's closing count is added when the function returns and the cap is destroyed.
    cLoadWarningCap unsold(mWarnings, "keys of [CHOAM] the game does not read", "CHOAM");
    for (const cScenarioIniReader::WalkedKey& key : ini.keys("CHOAM")) {
        const std::string name(key.name);
        const std::optional<int> type = mNames.unitType(name);
        // Unit types at or past the starport count exist but are not sold, so they get the same
        // warning as unknown names.
        if (!type || *type >= kChoamUnitTypes)
            unsold.warn("CHOAM", name, "matches no unit type the starport sells; not read; kept in the file as written",
                        key.line, eLoadWarningKind::unknownName, name);
        else if (firstLines[*type] != key.line)
            unsold.warn("CHOAM", name,
                        "the key appears again; the game reads the value of line " + std::to_string(firstLines[*type]) +
                            "; not read; kept in the file as written",
                        key.line, eLoadWarningKind::gameReading);
    }
}

void cScenarioIniLoader::readReinforcements(cScenarioIniReader& ini) {
    // The list is cleared first, so the scenario holds only the reinforcements read here.
    mScenario.reinforcements.clear();
    forEachValue(ini, mText->text, mNames, "REINFORCEMENTS", [&](ListValue& entry) {
        if (!entry.hasFields(4, "a reinforcement"))
            return;
        const std::optional<int> house = entry.named(0, "house", &cGameNames::house);
        const std::optional<int> type = entry.named(1, "unit type", &cGameNames::unitType);
        // The name of the chosen index is compared with the field, so any field that does not
        // spell a location exactly warns, and the value falls back to index 0.
        const int location = cGameNames::location(entry.field(2)).value_or(0);
        if (cGameNames::locationName(location) != entry.field(2))
            entry.warnUnknown(2, "location \"" + entry.field(2) + "\" matches no location; read as \"" +
                                     cGameNames::locationName(0) + "\"");
        // The time is read before the house and type check, so its warning is still given for a
        // line that is left out.
        const int time = entry.number(3, "time");
        if (!house || !type)
            return;
        // A key starting with ';' is still loaded; it only gets a gameReading warning.
        if (entry.key().front() == ';')
            entry.warn("v1.07 as OpenDUNE reads it delivers it into slot " + std::to_string(cScenarioIniReader::toInt(entry.key())) +
                       " (1.0 reads the line as a comment and delivers nothing); kept as written",
                       eLoadWarningKind::gameReading);
        // A '+' anywhere in the time field sets the flag: "5+" gives time 5 with the flag set.
        cReinforcement reinforcement{*house, *type, location, low16(time), entry.field(3).find('+') != std::string::npos,
                                     entry.key(), 0};
        // The source line is set after construction, replacing the 0 given in the initializer.
        reinforcement.sourceLine = entry.line();
        mScenario.reinforcements.push_back(reinforcement);
    });
}

