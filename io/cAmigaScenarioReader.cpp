#include "io/cAmigaScenarioReader.h"

#include "formats/ByteReader.h"
#include "formats/Exception.h"
#include "game/cActionType.h"
#include "game/cGameExe.h"
#include "game/cGameNames.h"
#include "game/cHouseType.h"
#include "game/cStructureType.h"
#include "game/cUnitType.h"
#include "io/structureReachesPastTheMap.h"
#include "model/cHouse.h"
#include "model/cMapList.h"
#include "model/cScenario.h"

// The Amiga scenario file is one stream of records from its first byte to an
// end record; there is no header and no length. Every record starts with a
// tag byte and a code byte. A word is 16 bits, high byte first; a text field
// is a word L and L bytes holding the text up to a zero byte; a number list is
// a word N and N words, kept as their decimal numbers joined by ",".
//
//   tag 0  code 0-2: text field (lose, win, brief picture); 3-8: word (time-out,
//          map scale, cursor, tactical position, lose flags, win flags);
//          any other code: nothing more
//   tag 1  code 'B' / 'F': number list (blooms / fields); 'S': word, the seed,
//          with which the game builds the map from the lists read so far;
//          any other code: nothing more
//   tag 2-5  house block of houses 0, 1, 2, 4: four items, the first one's code
//          being the record's code; items 2-4 start with an unused byte and
//          their code; codes 'B' (brain), 'C' (credits), 'M' (unit limit) and
//          'Q' (quota) are followed by a word, any other code by nothing
//   tag 6  code = unit type; word: starport count
//   tag 7  team: word house, letter word (team action), letter word
//          (movement), word minimum, word maximum; a letter word's low byte
//          is the first letter of the name
//   tag 8  unit: words house, unit type, health, position, angle, action
//   tag 9  structure: code 'G': words position, house, type (health 256);
//          any other code: words unused, house, type, health, position
//   tag 10 reinforcement: words house, unit type, location; byte time; byte
//          repeat ('+' sets it)
//   tag 255 end of the stream; any other tag: nothing more

namespace {

const char* const kLocation = "cAmigaScenarioReader";
const char* const kSection = "Amiga";

std::string readText(formats::ByteReader& in, bool& terminated) {
    const uint16_t length = in.readUint16BE();
    const std::vector<uint8_t> bytes = in.readBytes(length);
    std::string text;
    terminated = false;
    for (uint8_t byte : bytes) {
        if (byte == 0) {
            terminated = true;
            break;
        }
        text += static_cast<char>(byte);
    }
    return text;
}

std::string readNumberList(formats::ByteReader& in) {
    const uint16_t count = in.readUint16BE();
    std::string text;
    for (uint16_t i = 0; i < count; ++i) {
        if (i != 0)
            text += ",";
        text += std::to_string(in.readUint16BE());
    }
    return text;
}

// The first index whose name starts with `letter`, or nothing.
template <typename NameOf>
std::optional<int> byFirstLetter(uint8_t letter, int count, NameOf nameOf) {
    for (int index = 0; index < count; ++index) {
        const std::string name = nameOf(index);
        if (!name.empty() && static_cast<uint8_t>(name[0]) == letter)
            return index;
    }
    return std::nullopt;
}

std::string letterText(uint8_t letter) {
    if (letter >= 0x20 && letter < 0x7F)
        return std::string("\"") + static_cast<char>(letter) + "\"";
    return "byte " + std::to_string(letter);
}

} // namespace

cAmigaScenarioReader::cAmigaScenarioReader(cScenario& scenario, const cGameNames& names,
                                           std::vector<cLoadWarning>& warnings)
    : mScenario(scenario), mNames(names), mWarnings(warnings) {}

void cAmigaScenarioReader::warn(const std::string& key, const std::string& message) {
    mWarnings.push_back({kSection, key, message, 0, eLoadWarningKind::unreadable, ""});
}

void cAmigaScenarioReader::warnRecord(const std::string& message) { warnAt(mRecordStart, message); }

void cAmigaScenarioReader::warnAt(size_t offset, const std::string& message) {
    warn("byte " + std::to_string(offset), message);
}

void cAmigaScenarioReader::read(const std::vector<uint8_t>& bytes) {
    formats::ByteReader in(bytes, kLocation);
    try {
        for (;;) {
            mRecordStart = in.pos();
            if (in.eof()) {
                warnRecord("the file ends without an end record");
                break;
            }
            const uint8_t tag = in.readUint8();
            const uint8_t code = in.readUint8();
            if (!readRecord(in, tag, code)) {
                mEndReached = true;
                break;
            }
        }
    } catch (const formats::Exception&) {
        warnRecord("the file ends inside this record (tag " + std::to_string(bytes[mRecordStart]) +
                   "); the record is not read");
    }
    finishMap();
}

// The map is built once, from the last seed record with the lists as they
// stood at it, after every object is read: as an INI load does, so that the
// spice avoids the structures and the converted file gives the same map. A
// list record after the last seed record comes too late for the game's map;
// it is left out so that the INI form does not lay it.
void cAmigaScenarioReader::finishMap() {
    if (!mSeedRead) {
        warn("", "the file has no seed record; the map is built from seed " + std::to_string(mScenario.seed));
    } else {
        dropLateList(mLateFieldListAt, "field", mScenario.fieldList, mFieldListAtSeed);
        dropLateList(mLateBloomListAt, "bloom", mScenario.bloomList, mBloomListAtSeed);
    }
    mScenario.placeObjectsAnew();
}

void cAmigaScenarioReader::dropLateList(std::optional<size_t> at, const char* what, std::string& list,
                                        const std::string& atSeed) {
    if (!at || list == atSeed) return;
    warnAt(*at, std::string("the ") + what + " list comes after the seed record at byte " + std::to_string(mSeedAt) +
                    ", when the game has built the map; not converted" +
                    (atSeed.empty() ? "" : " (the list before it, \"" + atSeed + "\", is kept)"));
    list = atSeed;
}

bool cAmigaScenarioReader::readRecord(formats::ByteReader& in, uint8_t tag, uint8_t code) {
    switch (tag) {
    case 0: readBasic(in, code); break;
    case 1: readMap(in, code); break;
    case 2: case 3: case 4: case 5: readHouseBlock(in, tag, code); break;
    case 6: readChoam(in, code); break;
    case 7: readTeam(in); break;
    case 8: readUnit(in); break;
    case 9: readStructure(in, code); break;
    case 10: readReinforcement(in); break;
    case 255: return false;
    default: ++mUnknownTags; break;
    }
    return true;
}

void cAmigaScenarioReader::readBasic(formats::ByteReader& in, uint8_t code) {
    if (code <= 2) {
        bool terminated = false;
        std::string text = readText(in, terminated);
        if (!terminated)
            warnRecord("text field has no zero byte; all its bytes are taken");
        std::string* const pictures[] = {&mScenario.losePicture, &mScenario.winPicture, &mScenario.briefPicture};
        *pictures[code] = std::move(text);
    } else if (code <= 8) {
        int* const numbers[] = {&mScenario.timeOut, &mScenario.mapScale, &mScenario.cursorPos, &mScenario.tacticalPos, &mScenario.loseFlags, &mScenario.winFlags};
        // Which walls and slabs stand on the map follows the last scale; the
        // objects are placed anew once, at the end.
        *numbers[code - 3] = in.readUint16BE();
    }
}

void cAmigaScenarioReader::readMap(formats::ByteReader& in, uint8_t code) {
    if (code == 'B' || code == 'F') {
        std::string list = readNumberList(in);
        for (const std::string& entry : cMapList::outOfMapEntries(list))
            warnRecord("list entry " + entry + " is off the map; skipped");
        (code == 'B' ? mScenario.bloomList : mScenario.fieldList) = std::move(list);
        if (mSeedRead) (code == 'B' ? mLateBloomListAt : mLateFieldListAt) = mRecordStart;
    } else if (code == 'S') {
        mScenario.seed = in.readUint16BE();
        mSeedRead = true;
        mSeedAt = mRecordStart;
        mLateFieldListAt.reset();
        mLateBloomListAt.reset();
        mFieldListAtSeed = mScenario.fieldList;
        mBloomListAtSeed = mScenario.bloomList;
    }
}

void cAmigaScenarioReader::readHouseBlock(formats::ByteReader& in, uint8_t tag, uint8_t code) {
    static const int houseOfTag[] = {0, 1, 2, 4};
    std::optional<uint16_t> brain, credits, maxUnit, quota;
    for (int item = 0; item < 4; ++item) {
        if (item > 0) {
            in.skip(1);
            code = in.readUint8();
        }
        std::optional<uint16_t>* const field = code == 'B'   ? &brain
                                               : code == 'C' ? &credits
                                               : code == 'M' ? &maxUnit
                                               : code == 'Q' ? &quota
                                                             : nullptr;
        if (field)
            *field = in.readUint16BE();
    }
    cHouse* house = &mScenario.house(houseOfTag[tag - 2]);
    if (credits)
        house->credits = *credits;
    if (maxUnit) {
        house->maxUnit = *maxUnit;
    } else if (house->maxUnit == 0) {
        // Left at 0, the house would not be written on saving, so a house the
        // file sets up would be lost.
        house->maxUnit = cHouse::gameDefaultMaxUnit;
        warnRecord("the house block has no M item; MaxUnit read as the game's default " +
                   std::to_string(cHouse::gameDefaultMaxUnit));
    }
    if (quota)
        house->quota = *quota;
    house->brain = brain == 'H' ? "Human" : "CPU";
}

// The INI form holds one count per type and the game reads only the types
// its starport sells, so a type outside them is refused here and a repeated
// type keeps the later count, as the later record sets it again.
void cAmigaScenarioReader::readChoam(formats::ByteReader& in, uint8_t code) {
    const uint16_t count = in.readUint16BE();
    if (code >= cUnitType::count) {
        warnRecord("starport entry for unit type " + std::to_string(code) + ", which does not exist; not loaded");
        return;
    }
    const std::string name = mNames.unitTypeName(code);
    if (code >= cUnitType::starportTypeCount) {
        warnRecord("starport entry for unit type " + std::to_string(code) + " (" + name +
                   "), which the starport does not sell; not loaded");
        return;
    }
    const auto earlier = mChoamRecordAt.find(code);
    if (earlier == mChoamRecordAt.end()) {
        mChoamRecordAt[code] = {mRecordStart, mScenario.choam.size()};
        mScenario.choam.push_back({name, count});
        return;
    }
    cChoamEntry& entry = mScenario.choam[earlier->second.entry];
    warnRecord("starport entry for " + name + " repeats the one at byte " + std::to_string(earlier->second.offset) +
               "; its count " + std::to_string(count) + " replaces " + std::to_string(entry.count));
    entry.count = count;
    earlier->second.offset = mRecordStart;
}

void cAmigaScenarioReader::readTeam(formats::ByteReader& in) {
    const uint16_t house = in.readUint16BE();
    const uint8_t actionLetter = static_cast<uint8_t>(in.readUint16BE());
    const uint8_t movementLetter = static_cast<uint8_t>(in.readUint16BE());
    const uint16_t minUnits = in.readUint16BE();
    const uint16_t maxUnits = in.readUint16BE();
    const std::optional<int> action = byFirstLetter(actionLetter, cGameExe::teamActionNameCount,
                                                    [&](int i) { return mNames.teamActionName(i); });
    const std::optional<int> movement = byFirstLetter(movementLetter, cGameExe::movementNameCount,
                                                      [&](int i) { return mNames.movementName(i); });
    if (house >= cHouseType::count)
        warnRecord("team of house " + std::to_string(house) + ", which does not exist; not loaded");
    else if (!action)
        warnRecord("team action letter " + letterText(actionLetter) + " matches no team action; not loaded");
    else if (!movement)
        warnRecord("movement letter " + letterText(movementLetter) + " matches no movement type; not loaded");
    else
        mScenario.teams.push_back(
            cTeam{house, mNames.movementName(*movement), static_cast<uint16_t>(*action), minUnits, maxUnits, "", 0});
}

void cAmigaScenarioReader::readUnit(formats::ByteReader& in) {
    const uint16_t house = in.readUint16BE();
    const uint16_t type = in.readUint16BE();
    const uint16_t health = in.readUint16BE();
    const uint16_t position = in.readUint16BE();
    const uint8_t angle = static_cast<uint8_t>(in.readUint16BE());
    const uint8_t action = static_cast<uint8_t>(in.readUint16BE());
    if (house >= cHouseType::count)
        warnRecord("unit of house " + std::to_string(house) + ", which does not exist; not loaded");
    else if (type >= cUnitType::count)
        warnRecord("unit of type " + std::to_string(type) + ", which does not exist; not loaded");
    else if (position >= cScenario::cellCount)
        warnRecord("unit position " + std::to_string(position) + " is off the map; not loaded");
    else if (action >= cActionType::count)
        warnRecord("unit order " + std::to_string(action) + ", which does not exist; not loaded");
    else {
        mScenario.house(house).addUnit(type, health, position, angle, action);
    }
}

void cAmigaScenarioReader::readStructure(formats::ByteReader& in, uint8_t code) {
    uint16_t position, house, type, health = 256;
    if (code == 'G') {
        position = in.readUint16BE();
        house = in.readUint16BE();
        type = in.readUint16BE();
    } else {
        in.skip(2);
        house = in.readUint16BE();
        type = in.readUint16BE();
        health = in.readUint16BE();
        position = in.readUint16BE();
    }
    if (house >= cHouseType::count)
        warnRecord("structure of house " + std::to_string(house) + ", which does not exist; not loaded");
    else if (type >= cStructureType::count)
        warnRecord("structure of type " + std::to_string(type) + ", which does not exist; not loaded");
    else if (position >= cScenario::cellCount)
        warnRecord("structure position " + std::to_string(position) + " is off the map; not loaded");
    else {
        if (structureReachesPastTheMap(mScenario.game(), type, position))
            warnRecord("the structure reaches past the edge of the map; only its cells on the map are taken");
        mScenario.house(house).addStructure(type, health, position);
    }
}

void cAmigaScenarioReader::readReinforcement(formats::ByteReader& in) {
    cReinforcement entry;
    entry.house = in.readUint16BE();
    entry.unitType = in.readUint16BE();
    entry.location = in.readUint16BE();
    entry.time = in.readUint8();
    entry.repeat = in.readUint8() == '+';
    if (entry.house >= cHouseType::count)
        warnRecord("reinforcement of house " + std::to_string(entry.house) + ", which does not exist; not loaded");
    else if (entry.unitType >= cUnitType::count)
        warnRecord("reinforcement of unit type " + std::to_string(entry.unitType) + ", which does not exist; not loaded");
    else if (cGameNames::locationName(entry.location).empty())
        warnRecord("reinforcement location " + std::to_string(entry.location) + ", which does not exist; not loaded");
    else
        mScenario.reinforcements.push_back(entry);
}
