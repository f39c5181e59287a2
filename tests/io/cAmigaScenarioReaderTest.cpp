/*
 * Tests how the game's loader reads Amiga scenario streams, and the INI text written from the
 * result. AmigaStream writes records as a tag byte and a code byte, followed by big-endian words,
 * length-prefixed texts or counted word lists; a stream ends with 0xFF 0. The fixture loads a
 * stream as an AmigaFile, keeps the result with its warnings, and warned() searches those warnings
 * for a piece of text. Tests cover the basic, house, object, team, reinforcement and starport
 * records, and the order of the seed and map-list records. They also cover conversion to INI and
 * back, and warnings for bad or cut-short input.
 */
#include "formats/Exception.h"
#include "io/cScenarioIniWriter.h"
#include "io/cScenarioLoader.h"
#include "model/cScenario.h"
#include "session/cGameData.h"
#include "model/cHouse.h"
#include "model/cMapGrid.h"
#include "model/cStructure.h"
#include "model/cUnit.h"

#include "fixtures/GameState.h"

#include <gtest/gtest.h>

namespace {

// Writes the records of an Amiga scenario stream.
class AmigaStream {
public:
    AmigaStream& byte(uint8_t value) {
        mBytes.push_back(value);
        return *this;
    }
    // High byte first: for example, 1234 (0x04D2) writes 0x04 and then 0xD2.
    AmigaStream& word(uint16_t value) { return byte(static_cast<uint8_t>(value >> 8)).byte(static_cast<uint8_t>(value)); }
    AmigaStream& record(uint8_t tag, uint8_t code) { return byte(tag).byte(code); }
    // A 16-bit length, then the raw bytes with any zero bytes kept.
    AmigaStream& text(const std::string& bytes) {
        word(static_cast<uint16_t>(bytes.size()));
        for (char c : bytes)
            byte(static_cast<uint8_t>(c));
        return *this;
    }
    // Tag 1 with the list's letter as the code, then the count and the words.
    AmigaStream& list(uint8_t code, const std::vector<uint16_t>& words) {
        record(1, code).word(static_cast<uint16_t>(words.size()));
        for (uint16_t w : words)
            word(w);
        return *this;
    }
    AmigaStream& seed(uint16_t value) { return record(1, 'S').word(value); }
    AmigaStream& unit(uint16_t house, uint16_t type, uint16_t health, uint16_t position, uint16_t angle,
                      uint16_t action) {
        // Tag 8, code 0, then six words in argument order.
        return record(8, 0).word(house).word(type).word(health).word(position).word(angle).word(action);
    }
    AmigaStream& end() { return byte(0xFF).byte(0); }
    const std::vector<uint8_t>& bytes() const { return mBytes; }

private:
    std::vector<uint8_t> mBytes;
};

class cScenarioAmigaTest : public ::testing::Test {
protected:
    cScenario& load(const AmigaStream& stream) {
        // loaded owns the scenario, so the raw pointer holds only until the next load replaces it.
        loaded = game.game().loader().fromBytes(stream.bytes(), cScenarioSource::Kind::AmigaFile);
        scenario = loaded.scenario.get();
        return *scenario;
    }
    // Searches for a substring across all warnings, so a test names only the part it cares about.
    bool warned(const std::string& part) const {
        for (const cLoadWarning& w : loaded.warnings)
            if (w.text().find(part) != std::string::npos)
                return true;
        return false;
    }

    fixtures::GameState game;
    cLoadedScenario loaded;
    cScenario* scenario = nullptr;
};

TEST_F(cScenarioAmigaTest, BasicRecordsFillTheScenarioFields) {
    AmigaStream s;
    s.record(0, 0).text(std::string("LOSE\0abc", 8)); // the text ends at its zero byte; reading goes on after all 8
    s.record(0, 1).text(std::string("WIN\0", 4));
    s.record(0, 2).text(std::string("BRIEF\0", 6));
    for (uint8_t code = 3; code <= 8; ++code)
        s.record(0, code).word(static_cast<uint16_t>(1000 + code));
    s.record(0, 9).record(1, 'X').record(11, 0); // carry nothing after their two bytes
    // The seed 40000 reads back as -25536, so the word is taken as signed: 40000 - 65536.
    s.list('F', {}).list('B', {7, 65535}).seed(40000).end();
    const cScenario& sc = load(s);
    EXPECT_EQ(sc.losePicture, "LOSE");
    EXPECT_EQ(sc.winPicture, "WIN");
    EXPECT_EQ(sc.briefPicture, "BRIEF");
    EXPECT_EQ(sc.timeOut, 1003);
    EXPECT_EQ(sc.mapScale, 1004);
    EXPECT_EQ(sc.cursorPos, 1005);
    EXPECT_EQ(sc.tacticalPos, 1006);
    EXPECT_EQ(sc.loseFlags, 1007);
    EXPECT_EQ(sc.winFlags, 1008);
    EXPECT_EQ(sc.fieldList, "");
    EXPECT_EQ(sc.bloomList, "7,65535");
    EXPECT_EQ(sc.specialList, "");
    EXPECT_EQ(sc.seed, -25536);
    EXPECT_TRUE(warned("65535 is off the map")) << "the list keeps the entry, the map skips it";
}

TEST_F(cScenarioAmigaTest, HouseBlocksSetOnlyTheirHousesAndFields) {
    AmigaStream s;
    // Tags 2, 3 and 5 start blocks for houses 0, 1 and 4, while tag 0 items continue the current
    // block; the checks expect 72 to give Human and 67 to give CPU.
    s.record(2, 'B').word(72).record(0, 'C').word(500).record(0, 'M').word(25).record(0, 'Q').word(3);
    s.record(3, 'B').word(67).record(0, 'Z').record(0, 'C').word(700).record(0, 'M').word(9); // Z takes no word
    s.record(5, 'M').word(40).record(0, 'M').word(41).record(0, 'Q').word(1).record(0, 'Q').word(2);
    s.seed(1).end();
    load(s);
    const cHouse& h0 = scenario->house(0);
    EXPECT_EQ(h0.brain, "Human");
    EXPECT_EQ(h0.credits, 500);
    EXPECT_EQ(h0.maxUnit, 25);
    EXPECT_EQ(h0.quota, 3);
    const cHouse& h1 = scenario->house(1);
    EXPECT_EQ(h1.brain, "CPU");
    EXPECT_EQ(h1.credits, 700);
    EXPECT_EQ(h1.maxUnit, 9);
    const cHouse& h4 = scenario->house(4);
    EXPECT_EQ(h4.maxUnit, 41) << "tag 5 is house 4; a later item overrides";
    EXPECT_EQ(h4.quota, 2);
    EXPECT_EQ(h4.credits, 0) << "fields the block does not name keep their defaults";
    EXPECT_EQ(h4.brain, "CPU") << "a block without B gives CPU";
    EXPECT_EQ(scenario->house(3).brain, "") << "houses without a block are left alone";
    EXPECT_EQ(scenario->house(5).brain, "");
}

// A block that sets a house up but names no unit limit keeps the house: a
// limit of 0 would leave it out of the saved file.
TEST_F(cScenarioAmigaTest, HouseBlockWithoutUnitLimitKeepsTheHouse) {
    AmigaStream s;
    s.seed(1);
    // A block for house 1 with no M item.
    s.record(3, 'B').word(72).record(0, 'C').word(500).record(0, 'Q').word(3).record(0, 'Z');
    s.unit(1, 2, 200, 300, 0, 0);
    s.end();
    load(s);
    EXPECT_EQ(scenario->house(1).maxUnit, cHouse::gameDefaultMaxUnit);
    EXPECT_EQ(scenario->house(1).credits, 500);
    EXPECT_TRUE(warned("no M item; MaxUnit read as the game's default 39"));
    // The saved text must still hold house 1's credits.
    const std::string saved = cScenarioIniWriter(game.game().names()).text(*scenario, nullptr);
    EXPECT_NE(saved.find("Credits=500"), std::string::npos) << saved;
}

TEST_F(cScenarioAmigaTest, ObjectsTeamsReinforcementsAndStock) {
    AmigaStream s;
    s.seed(5);
    // Angle 300 and action 0x0102 are expected back as orientation 44 and action 2, so only the
    // low byte of each counts: 300 - 256 = 44.
    s.unit(1, 2, 200, 300, 300, 0x0102);
    // The short G form, with the position and two zero words, is expected to give a house 0
    // structure at 1234 with health 256.
    s.record(9, 'G').word(1234).word(0).word(0);
    // In the long form the checks find house 2, type 3, health 100 and position 2000; the first
    // word, 9999, appears in none of them.
    s.record(9, 'x').word(9999).word(2).word(3).word(100).word(2000);
    // House 1, then the action letter in the low byte below an extra high byte, the movement
    // letter, and the minimum and maximum units.
    s.record(7, 0).word(1).word(0x7700 | 'N').word('W').word(2).word(5);
    // Three words, a byte and a flag byte, expected as {2, 3, 7, 200, true}; the next record's
    // flag byte gives a repeat of false.
    s.record(10, 0).word(2).word(3).word(7).byte(200).byte('+');
    s.record(10, 0).word(0).word(1).word(0).byte(5).byte(0x2D);
    // A starport entry whose code 4 is the unit type, with a count of 0.
    s.record(6, 4).word(0);
    s.end();
    const cScenario& sc = load(s);
    const cHouse& h1 = scenario->house(1);
    ASSERT_EQ(h1.units.size(), 1u);
    const cUnit& unit = *h1.units.begin()->second;
    EXPECT_EQ(unit.typeIndex, 2);
    EXPECT_EQ(unit.health, 200);
    EXPECT_EQ(unit.position, 300);
    EXPECT_EQ(unit.bodyOrientation[2], 44);
    EXPECT_EQ(unit.action, 2);
    ASSERT_EQ(scenario->house(0).structures.size(), 1u);
    EXPECT_EQ(scenario->house(0).structures.begin()->second->health, 256);
    EXPECT_EQ(scenario->house(0).structures.begin()->second->position, 1234);
    const cStructure& longForm = *scenario->house(2).structures.begin()->second;
    EXPECT_EQ(longForm.typeIndex, 3);
    EXPECT_EQ(longForm.health, 100);
    EXPECT_EQ(longForm.position, 2000);
    ASSERT_EQ(sc.teams.size(), 1u);
    EXPECT_EQ(sc.teams[0].house, 1);
    EXPECT_EQ(sc.teams[0].action, 0) << "first team action starting with N";
    EXPECT_EQ(sc.teams[0].movement, "Wheeled") << "first movement starting with W";
    EXPECT_EQ(sc.teams[0].minUnits, 2);
    EXPECT_EQ(sc.teams[0].maxUnits, 5);
    ASSERT_EQ(sc.reinforcements.size(), 2u);
    EXPECT_EQ(sc.reinforcements[0], (cReinforcement{2, 3, 7, 200, true}));
    EXPECT_FALSE(sc.reinforcements[1].repeat);
    ASSERT_EQ(sc.choam.size(), 1u);
    EXPECT_EQ(sc.choam[0].count, 0) << "a count of 0 makes an entry";
    EXPECT_TRUE(loaded.warnings.empty()) << loaded.warnings.front().text();
}

// Converting must give the map the Amiga records give, whatever order the
// seed, list, scale and object records come in: the INI form read back
// builds the same map. A list too late for the game's map is left out with
// the record's offset.
TEST_F(cScenarioAmigaTest, ConvertedFileBuildsTheSameMapInAnyRecordOrder) {
    // A structure record of type 5 at the given position.
    auto structure = [](AmigaStream& s, uint16_t position) { s.record(9, 'G').word(position).word(0).word(5); };
    struct Case {
        const char* what;
        AmigaStream stream;
        std::string bloomList, fieldList;
        const char* warning;  // at the record's byte offset; "" for none
    };
    std::vector<Case> cases;
    // A seed record takes 4 bytes and a one-entry list 6, so in the second case the F list is at
    // byte 0, the seed at byte 6 and the B list at byte 10, as its warning quotes.
    cases.push_back({"lists before the seed", AmigaStream().list('B', {100}).list('F', {900}).seed(7).end(), "100",
                     "900", ""});
    cases.push_back({"bloom after the seed", AmigaStream().list('F', {900}).seed(7).list('B', {100}).end(), "", "900",
                     "byte 10: the bloom list comes after the seed record at byte 6"});
    cases.push_back({"field after the seed replaces an earlier one",
                     AmigaStream().list('F', {900}).seed(7).list('F', {1300}).end(), "", "900",
                     "byte 10: the field list comes after the seed record at byte 6, when the game has built the map; "
                     "not converted (the list before it, \"900\", is kept)"});
    // A list between two seeds is kept with no warning.
    cases.push_back({"a list between two seeds", AmigaStream().seed(3).list('B', {100}).seed(7).end(), "100", "", ""});
    {
        AmigaStream s;
        s.seed(7).list('F', {2000});
        structure(s, 2000);
        s.end();
        // A structure after the seed leaves the later field list out and gives a warning.
        cases.push_back({"structure after the seed", s, "", "", "the field list comes after the seed record"});
    }
    {
        AmigaStream s;
        s.list('F', {2000}).seed(7);
        structure(s, 2000);
        // Code 4 is the map scale record, which filled mapScale in the first test.
        s.record(0, 4).word(1).end();
        cases.push_back({"structure and scale after the seed", s, "", "2000", ""});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const cScenario& amiga = load(c.stream);
        EXPECT_EQ(amiga.bloomList, c.bloomList);
        EXPECT_EQ(amiga.fieldList, c.fieldList);
        // An empty warning text means the load must give no warnings at all.
        if (*c.warning)
            EXPECT_TRUE(warned(c.warning)) << (loaded.warnings.empty() ? "no warning" : loaded.warnings.front().text());
        else
            EXPECT_TRUE(loaded.warnings.empty()) << loaded.warnings.front().text();
        const std::string ini = cScenarioIniWriter(game.game().names()).text(amiga, nullptr);
        const cLoadedScenario reread =
            game.game().loader().fromBytes(std::vector<uint8_t>(ini.begin(), ini.end()), cScenarioSource::Kind::IniFile);
        // Every cell's shown tile and landscape type must match between the Amiga load and the INI
        // read back.
        for (uint16_t cell = 0; cell < cScenario::cellCount; ++cell) {
            ASSERT_EQ(amiga.grid().at(cell)->shownTile(), reread.scenario->grid().at(cell)->shownTile()) << cell;
            ASSERT_EQ(amiga.grid().landscapeTypeAt(cell), reread.scenario->grid().landscapeTypeAt(cell)) << cell;
        }
    }
}

// The INI form holds one count per type and the game reads only the types
// the starport sells: a repeated type keeps the later count, a type the
// starport does not sell (the Frigate) is refused; both name the record.
TEST_F(cScenarioAmigaTest, StarportEntriesConvertAsTheGameReadsThem) {
    AmigaStream s;
    // After the 4-byte seed, each 4-byte entry starts at byte 4, 8, 12 or 16, which are the
    // offsets the warnings quote.
    s.seed(1).record(6, 4).word(3).record(6, 9).word(2).record(6, 4).word(5).record(6, 26).word(1).end();
    const cScenario& amiga = load(s);
    ASSERT_EQ(amiga.choam.size(), 2u);
    // The repeated type keeps the first entry's place but takes the later count of 5.
    EXPECT_EQ(amiga.choam[0].count, 5);
    EXPECT_EQ(amiga.choam[1].count, 2);
    const std::string trike = game.game().names().unitTypeName(4);
    EXPECT_TRUE(warned("byte 12: starport entry for " + trike + " repeats the one at byte 4; its count 5 replaces 3"));
    EXPECT_TRUE(warned("byte 16: starport entry for unit type 26 (" + game.game().names().unitTypeName(26) +
                       "), which the starport does not sell; not loaded"));
    const std::string ini = cScenarioIniWriter(game.game().names()).text(amiga, nullptr);
    const cLoadedScenario reread =
        game.game().loader().fromBytes(std::vector<uint8_t>(ini.begin(), ini.end()), cScenarioSource::Kind::IniFile);
    // The reread list must equal the merged one, so the INI form holds what was loaded.
    EXPECT_EQ(reread.scenario->choam, amiga.choam);
    EXPECT_TRUE(reread.warnings.empty()) << reread.warnings.front().text();
}

// An Amiga text may hold what an INI value cannot; the refusal to convert
// names the key, so the user knows which field to change.
TEST_F(cScenarioAmigaTest, ATextTheIniFormCannotHoldIsRefusedWithItsKey) {
    const cScenario& amiga = load(AmigaStream().record(0, 0).text("a\nb").seed(1).end());
    try {
        cScenarioIniWriter(game.game().names()).text(amiga, nullptr);
        FAIL() << "written";
    } catch (const formats::Exception& e) {
        // The newline appears in the message as the escape \x0a.
        EXPECT_EQ(e.message, "Cannot write the value \"a\\x0ab\" of [BASIC] LosePicture: it would not read back as written.");
    }
}

TEST_F(cScenarioAmigaTest, BadInputIsWarnedAndNeverReadOutOfRange) {
    struct Case {
        const char* name;
        AmigaStream stream;
        const char* warning;
    };
    std::vector<Case> cases;
    // Each case sets one value just past its range, such as house 6 or unit type 27.
    cases.push_back({"house 6", AmigaStream().seed(1).unit(6, 0, 1, 1, 0, 0).end(), "house 6"});
    cases.push_back({"unit type 27", AmigaStream().seed(1).unit(0, 27, 1, 1, 0, 0).end(), "type 27"});
    cases.push_back({"position 4096", AmigaStream().seed(1).unit(0, 0, 1, 4096, 0, 0).end(), "4096 is off the map"});
    cases.push_back({"order 14", AmigaStream().seed(1).unit(0, 0, 1, 1, 0, 14).end(), "order 14"});
    cases.push_back({"structure type 19",
                     AmigaStream().seed(1).record(9, 'G').word(5).word(0).word(19).end(), "type 19"});
    cases.push_back({"team letter", AmigaStream().seed(1).record(7, 0).word(0).word('?').word('F').word(1).word(1).end(),
                     "letter \"?\""});
    cases.push_back({"location 8",
                     AmigaStream().seed(1).record(10, 0).word(0).word(0).word(8).byte(1).byte(0).end(),
                     "location 8"});
    cases.push_back({"stock type 27", AmigaStream().seed(1).record(6, 27).word(3).end(), "unit type 27"});
    // A unit record with only one of its six words, after which the stream stops.
    cases.push_back({"cut short", AmigaStream().seed(1).record(8, 0).word(0), "ends inside"});
    cases.push_back({"no end record", AmigaStream().seed(1), "without an end record"});
    cases.push_back({"no seed", AmigaStream().end(), "no seed record"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.stream);
        EXPECT_TRUE(warned(c.warning)) << (loaded.warnings.empty() ? "no warning" : loaded.warnings.front().text());
    }
}

TEST_F(cScenarioAmigaTest, ObjectsBeforeTheSeedRecordStandOnItsMap) {
    // The unit at cell 10 comes before the seed record, yet the map built from that seed still
    // holds it.
    const cScenario& sc = load(AmigaStream().unit(0, 0, 256, 10, 0, 0).seed(3).end());
    EXPECT_TRUE(loaded.warnings.empty());
    EXPECT_EQ(sc.seed, 3);
    // The cell's occupant is the same object the house holds.
    EXPECT_EQ(sc.grid().at(10)->occupant, scenario->house(0).units.begin()->second.get());
}

} // namespace
