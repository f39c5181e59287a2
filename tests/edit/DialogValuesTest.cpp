#include "edit/cBasicsValues.h"
#include "edit/cChoamValues.h"
#include "model/cScenario.h"
#include "edit/cTextValue.h"

#include "fixtures/RenderWorld.h"

#include <gtest/gtest.h>

namespace {

TEST(TextValue, ReadsNumbersAsTheStringToIntegerRule)
{
    const std::pair<const char*, int> cases[] = {
        {"25", 25}, {"12abc", 12}, {"abc", 0}, {"", 0}, {"  -7x", -7}, {"+3", 3}, {"4 2", 4},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(cTextValue::toInt(text), value) << text;
}

TEST(TextValue, SixteenBitCutsRoundTripThroughTheShownText)
{
    EXPECT_EQ(cTextValue::toUint16("70000"), 4464);
    EXPECT_EQ(cTextValue::toUint16("-1"), 65535);
    EXPECT_EQ(cTextValue::signed16(40000), "-25536");
    EXPECT_EQ(cTextValue::toUint16(cTextValue::signed16(40000)), 40000);
    EXPECT_EQ(cTextValue::signed16(1000), "1000");
}

TEST(TextValue, FindsChoiceItemsIgnoringCase)
{
    const std::vector<std::string> items = {"North", "East", "Homebase"};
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
    EXPECT_EQ(values.scaleButton, -1);
    EXPECT_EQ(values.lose, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(values.win, (std::array<bool, 4>{false, false, false, true}));
    EXPECT_EQ(values.timeOut, "300");
    EXPECT_EQ(values.winPicture, "WIN1.WSA");

    values.applyTo(scenario);
    EXPECT_EQ(scenario.mapScale, 3); // no button selected
    EXPECT_EQ(scenario.loseFlags, 0x15); // bit 4 kept
    EXPECT_EQ(scenario.winFlags, 8);
    EXPECT_EQ(scenario.timeOut, 300);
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
    values.applyTo(scenario);
    EXPECT_EQ(scenario.timeOut, 45);
    EXPECT_EQ(scenario.mapScale, 1);
    EXPECT_EQ(scenario.loseFlags, 2);
    EXPECT_EQ(scenario.winFlags, 0);

    values.timeOut = "x45";
    values.applyTo(scenario);
    EXPECT_EQ(scenario.timeOut, 0);
}

TEST(ChoamValues, RowsFollowUnitTypeOrder)
{
    const std::vector<std::string> names = {"Carryall", "'Thopter", "Infantry", "Troopers"};
    const std::vector<cChoamEntry> loaded = {{"Troopers", 5}, {"'thopter", 2}, {"Thopter", 9}, {"Infantry", -3}};

    std::vector<std::string> counts = cChoamValues::countTexts(loaded, names);
    EXPECT_EQ(counts, (std::vector<std::string>{"0", "2", "-3", "5"}));

    counts[2] = "0";
    const std::vector<cChoamEntry> done = cChoamValues::entries(counts, names);
    // Types in table order, names from the table, unknown names and zero counts gone.
    EXPECT_EQ(done, (std::vector<cChoamEntry>{{"'Thopter", 2}, {"Troopers", 5}}));
}

} // namespace
