/*
 * Tests the value objects behind the editor's dialogs. It covers how typed text becomes 16-bit
 * numbers, how dialog values turn into edits that carry only what differs, and how CHOAM rows line
 * up with unit type order. It also checks that every number field refuses text by one strict rule,
 * and how facings are named. Scenarios are built over fixtures::RenderWorld where a test needs
 * one.
 */
#include "edit/cBasicsValues.h"
#include "edit/cChoamValues.h"
#include "edit/cHouseSettings.h"
#include "edit/cReinforcementText.h"
#include "edit/cRotateUnits.h"
#include "edit/cTeamRow.h"
#include "model/cScenario.h"
#include "edit/cTextValue.h"

#include "fixtures/RenderWorld.h"

#include <gtest/gtest.h>

namespace {

TEST(TextValue, ReadsNumbersAsTheStringToIntegerRule)
{
    // toInt reads an optional leading space and sign, then digits, up to the first other
    // character. Text with no digits gives 0, so "12abc" is 12 and "4 2" is 4.
    const std::pair<const char*, int> cases[] = {
        {"25", 25}, {"12abc", 12}, {"abc", 0}, {"", 0}, {"  -7x", -7}, {"+3", 3}, {"4 2", 4},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(cTextValue::toInt(text), value) << text;
}

TEST(TextValue, SixteenBitCutsRoundTripThroughTheShownText)
{
    // toUint16 keeps the low 16 bits: 70000 - 65536 = 4464, and -1 becomes 65535. signed16 shows
    // 40000 as 40000 - 65536 = -25536, and reading that back gives 40000 again.
    EXPECT_EQ(cTextValue::toUint16("70000"), 4464);
    EXPECT_EQ(cTextValue::toUint16("-1"), 65535);
    EXPECT_EQ(cTextValue::signed16(40000), "-25536");
    EXPECT_EQ(cTextValue::toUint16(cTextValue::signed16(40000)), 40000);
    EXPECT_EQ(cTextValue::signed16(1000), "1000");
}

// One rule for every typed number: decimal digits with an optional minus,
// within the field's range; anything the C library would read a number out
// of is refused with the field's name and range, never taken by its leading
// digits. House settings stay as they were.
TEST(TextValue, TypedNumbersFollowOneStrictRule)
{
    // The range runs from -32768 to 65535, so both signed and unsigned readings of 16 bits can be
    // typed.
    const std::string range = " Type a whole number from -32768 to 65535.";
    // Leading zeros pass, as in "007". A plus sign, leading space, hex, exponent or lone minus are
    // refused as not numbers. Digits-only text beyond the range, even text too long for any
    // integer, is refused as out of range.
    const std::pair<const char*, std::string> cases[] = {
        {"-32768", ""}, {"65535", ""}, {"0", ""}, {"007", ""},
        {"65536", "Credits: 65536 is out of range." + range},
        {"-32769", "Credits: -32769 is out of range." + range},
        {"99999999999999999999", "Credits: 99999999999999999999 is out of range." + range},
        {"12abc", "Credits: \"12abc\" is not a whole number." + range},
        {"1e3", "Credits: \"1e3\" is not a whole number." + range},
        {"0x10", "Credits: \"0x10\" is not a whole number." + range},
        {"+5", "Credits: \"+5\" is not a whole number." + range},
        {" 12", "Credits: \" 12\" is not a whole number." + range},
        {"-", "Credits: \"-\" is not a whole number." + range},
        {"abc", "Credits: \"abc\" is not a whole number." + range},
        {"", "Credits: \"\" is not a whole number." + range},
    };
    for (const auto& [text, refusal] : cases)
        EXPECT_EQ(cTextValue::sixteenBitRefusal("Credits", text), refusal) << text;
    EXPECT_EQ(cTextValue::numberRefusal("Count", "101", 0, 100),
              "Count: 101 is out of range. Type a whole number from 0 to 100.");

    cHouseSettings settings;
    settings.credits = 1000;
    // The first text is the quota and the second the credits. One refused field leaves every
    // setting as it was, so the quota stays 0 although "5" was valid.
    EXPECT_NE(settings.readTexts("5", "70000", "20").find("Credits: 70000"), std::string::npos);
    EXPECT_EQ(settings.credits, 1000);
    EXPECT_EQ(settings.quota, 0) << "nothing is taken from a refused form";
    // -1 lies within the range and is stored as its 16-bit value, 65535.
    EXPECT_EQ(settings.readTexts("5", "-1", "20"), "");
    EXPECT_EQ(settings.credits, 65535);
}

TEST(TextValue, FindsChoiceItemsIgnoringCase)
{
    const std::vector<std::string> items = {"North", "East", "Homebase"};
    // Only whole items match, in any case, giving the index or -1. isOneOf, by contrast, needs the
    // exact case.
    EXPECT_EQ(cTextValue::findIgnoringCase(items, "homebase"), 2);
    EXPECT_EQ(cTextValue::findIgnoringCase(items, "EAST"), 1);
    EXPECT_EQ(cTextValue::findIgnoringCase(items, "Eas"), -1);
    EXPECT_EQ(cTextValue::findIgnoringCase(items, ""), -1);
    EXPECT_TRUE(cTextValue::isOneOf(items, "North"));
    EXPECT_FALSE(cTextValue::isOneOf(items, "north"));
}

TEST(BasicsValues, KeepsWhatTheDialogDoesNotShow)
{
    fixtures::RenderWorld world;
    cScenario scenario(world);
    scenario.mapScale = 3;
    scenario.loseFlags = 0x15; // bits 0, 2 and 4
    scenario.winFlags = 8;
    scenario.timeOut = 300;
    scenario.winPicture = "WIN1.WSA";

    const cBasicsValues values = cBasicsValues::fromScenario(scenario);
    // A scale of 3 has no button, so the value is -1. The four lose boxes show bits 0 to 3 only,
    // and winFlags 8 sets bit 3.
    EXPECT_EQ(values.scaleButton, -1);
    EXPECT_EQ(values.lose, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(values.win, (std::array<bool, 4>{false, false, false, true}));
    EXPECT_EQ(values.timeOut, "300");
    EXPECT_EQ(values.winPicture, "WIN1.WSA");

    // changesTo compares against the scenario: the hidden bit 4 and the scale are kept, so nothing
    // differs.
    const cSetBasics unchanged = values.changesTo(scenario);
    EXPECT_TRUE(unchanged.empty()) << "no button selected keeps the scale; bit 4 is kept";
}

TEST(BasicsValues, DoneStoresTypedValues)
{
    fixtures::RenderWorld world;
    cScenario scenario(world);
    cBasicsValues values;
    values.timeOut = "45min";
    values.scaleButton = 1;
    values.lose = {false, true, false, false};
    values.briefPicture = "";
    const cSetBasics edit = values.changesTo(scenario);
    // "45min" reads 45 by the toInt rule. The lose box at index 1 gives flag value 2.
    EXPECT_EQ(edit.timeOut, 45);
    EXPECT_EQ(edit.mapScale, 1);
    EXPECT_EQ(edit.loseFlags, 2);
    EXPECT_FALSE(edit.winFlags) << "only what differs is in the edit";

    values.timeOut = "x45";
    EXPECT_FALSE(values.changesTo(scenario).timeOut) << "x45 reads 0, as the scenario has";
}

TEST(ChoamValues, RowsFollowUnitTypeOrder)
{
    const std::vector<std::string> names = {"Carryall", "'Thopter", "Infantry", "Troopers"};
    // Loaded names match unit types in any case, so "'thopter" fills the 'Thopter row. "Thopter"
    // matches no type.
    const std::vector<cChoamEntry> loaded = {{"Troopers", 5}, {"'thopter", 2}, {"Thopter", 9}, {"Infantry", -3}};

    // Counts follow the order of names: Carryall has no entry and shows 0, then 2, -3 and 5.
    std::vector<std::string> counts = cChoamValues::countTexts(loaded, names);
    EXPECT_EQ(counts, (std::vector<std::string>{"0", "2", "-3", "5"}));

    const std::vector<std::string> before = counts;
    counts[2] = "0";
    counts[0] = "4";
    // Rows are compared before and after. Infantry now reads 0, so its entry goes; Carryall now
    // reads 4, so an entry is added at the end.
    const std::vector<cChoamEntry> done = cChoamValues::entries(loaded, names, before, counts);
    // Only the changed rows change: Infantry goes, Carryall comes; the others
    // stay as written, the unknown "Thopter" and the negative count included.
    EXPECT_EQ(done, (std::vector<cChoamEntry>{{"Troopers", 5}, {"'thopter", 2}, {"Thopter", 9}, {"Carryall", 4}}));
}

} // namespace

namespace {

// Every form that takes typed numbers refuses a text the strict rule refuses,
// naming its own field.
TEST(DialogForms, EveryTypedNumberFieldUsesTheStrictRule)
{
    const std::pair<std::string, std::string> refusals[] = {
        {[] { cBasicsValues basics; basics.seed = "5"; basics.timeOut = "12abc"; return basics.refusal(); }(), "Timeout: "},
        {[] { cBasicsValues basics; basics.seed = "-"; basics.timeOut = "0"; return basics.refusal(); }(), "Seed: "},
        {cTeamRow{"Atreides", "Normal", "Foot", "12abc", "20"}.refusal(), "Minimum Units: "},
        {cTeamRow{"Atreides", "Normal", "Foot", "2", "+5"}.refusal(), "Maximum Units: "},
        {cReinforcementText{"False", "1e3", "North", "Trike", "Atreides"}.refusal(), "Timer: "},
        {cHouseSettings{}.readTexts("0x10", "0", "0"), "Quota: "},
    };
    // Each refusal must start with its field's name followed by a quote, the form used for text
    // that is not a number. rfind at position 0 tests that prefix.
    for (const auto& [said, field] : refusals)
        EXPECT_EQ(said.rfind(field + "\"", 0), 0u) << said;
}

TEST(DialogForms, TeamMinimumMayNotExceedItsMaximum)
{
    // A minimum above the maximum is refused, while equal values pass.
    EXPECT_EQ(cTeamRow({"Atreides", "Normal", "Foot", "12", "4"}).refusal(),
              "Minimum Units (12) is more than Maximum Units (4). Type a minimum no larger than the maximum.");
    EXPECT_EQ(cTeamRow({"Atreides", "Normal", "Foot", "4", "4"}).refusal(), "");
}

} // namespace

namespace {

TEST(RotateUnits, NamesTheEightFacingsTheGameDraws)
{
    // These cases set the boundaries between facings: 15 and 240 are still north, and 16 already
    // reads north-east.
    const std::pair<uint8_t, const char*> cases[] = {
        {0, "north (0)"},   {15, "north (15)"},  {16, "north-east (16)"}, {64, "east (64)"},
        {96, "south-east (96)"}, {128, "south (128)"}, {224, "north-west (224)"}, {240, "north (240)"},
    };
    for (const auto& [facing, text] : cases)
        EXPECT_EQ(cRotateUnits::facingText(facing), text);
}

} // namespace
