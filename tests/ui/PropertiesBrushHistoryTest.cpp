// The properties panel, the spice brushes and the history list on the
// game's own scenarios; runs only when HALVEX_GAME_DATA names a folder with
// the game's files. Each case is done with the editor's windows, saved,
// compared with the file as loaded (only the lines of what changed may
// differ) and read back.
#include "EditorFixture.h"

#include "app/cFrameHalvex.h"
#include "edit/cMapListEdits.h"
#include "io/cScenarioText.h"
#include "model/cHouse.h"
#include "model/cScenario.h"
#include "model/cUnit.h"
#include "render/cScreenPlayfield.h"
#include "session/cSession.h"
#include "ui/cHistoryList.h"
#include "ui/cHistoryWindow.h"
#include "ui/cPanelSurface.h"
#include "ui/cPropertiesPanel.h"
#include "ui/cToolPalette.h"

#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace {

constexpr const char* kScenario = "SCENA005.INI";
constexpr size_t kHealthUnits = 5;
constexpr int kBloomBrush = cToolPalette::firstBrush + static_cast<int>(cEditMapList::List::Bloom);

// The text's lines without their line ends.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The line of [UNITS] that the key starts.
std::string unitLine(const std::string& text, const std::string& key) {
    bool inUnits = false;
    for (const std::string& line : linesOf(text)) {
        if (!line.empty() && line.front() == '[')
            inUnits = line == "[UNITS]";
        else if (inUnits && line.rfind(key + "=", 0) == 0)
            return line;
    }
    return "";
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class PropertiesBrushHistoryTest;

struct FileCase {
    const char* name;
    // Does the case with the editor's windows; returns the lines of the
    // loaded file (without line ends) mapped to what they must become.
    std::function<std::map<std::string, std::string>(PropertiesBrushHistoryTest&, const std::string& loaded)> act;
    // Where the history stands after it.
    size_t steps;
};

class PropertiesBrushHistoryTest : public EditorFixture, public ::testing::WithParamInterface<FileCase> {
public:
    using EditorFixture::frame;
    using EditorFixture::session;

    bool openScenario() {
        if (!useGameData() || !startEditor())
            return false;
        session().open({cScenarioSource::Kind::GameArchive, kScenario});
        return true;
    }

    // The first units of the scenario, in file order, selected.
    std::vector<cObjectId> selectUnits(size_t count) {
        std::vector<cObjectId> ids;
        for (int house = 0; house < cScenario::houseCount; ++house)
            for (const auto& entry : document().house(house).units)
                ids.push_back(entry.second->id);
        std::sort(ids.begin(), ids.end(), [&](cObjectId a, cObjectId b) {
            return session().sourceText()->lineOf(a)->line < session().sourceText()->lineOf(b)->line;
        });
        ids.resize(count);
        session().select(ids);
        return ids;
    }

    // The health typed into the properties panel and Enter pressed.
    void typeHealth(const std::string& text) {
        wxTextCtrl& health = *frame->propertiesPanel->health;
        health.ChangeValue(text);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, health.GetId());
        enter.SetEventObject(&health);
        health.GetEventHandler()->ProcessEvent(enter);
    }

    // Three cells side by side in view that hold no bloom and no object.
    uint16_t freeRunOfThree() {
        const cScreenPlayfield& view = playfield();
        for (int row = view.viewY + 1; row < view.viewY + session().viewRows - 1; ++row)
            for (int column = view.viewX + 1; column < view.viewX + session().viewColumns - 4; ++column) {
                const auto start = static_cast<uint16_t>(row * 64 + column);
                bool free = true;
                for (uint16_t cell = start; cell < start + 3; ++cell)
                    free = free && !cMapListEdits::contains(document().bloomList, cell) &&
                           document().objectsAt(cell).empty();
                if (free)
                    return start;
            }
        return 0;
    }

    void chooseTool(int id) {
        wxCommandEvent toggled(wxEVT_TOGGLEBUTTON, id);
        toggled.SetInt(1);
        toggled.SetEventObject(frame->toolPalette);
        frame->GetEventHandler()->ProcessEvent(toggled);
    }

    // A drag over `cells` cells to the right of `start`, Ctrl held or not.
    void drag(uint16_t start, int cells, bool control) {
        mouseAtCell(wxEVT_LEFT_DOWN, start, true, control);
        for (int k = 1; k < cells; ++k)
            mouseAtCell(wxEVT_MOTION, static_cast<uint16_t>(start + k), true, control);
        mouseAtCell(wxEVT_LEFT_UP, static_cast<uint16_t>(start + cells - 1), false, control);
    }

    void clickHistoryRow(long row) {
        command(cFrameHalvex::ID_HISTORY);
        ASSERT_NE(frame->historyWindow, nullptr);
        cHistoryList& list = *frame->historyWindow->list;
        wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, list.GetId());
        selected.m_itemIndex = row;
        selected.SetEventObject(&list);
        list.GetEventHandler()->ProcessEvent(selected);
    }

    // The lines that differ between the texts, which must have as many lines;
    // each as the first text has it, mapped to the second's.
    std::map<std::string, std::string> changedLines(const std::string& before, const std::string& after) {
        const std::vector<std::string> from = linesOf(before), to = linesOf(after);
        EXPECT_EQ(from.size(), to.size());
        std::map<std::string, std::string> changed;
        for (size_t line = 0; line < std::min(from.size(), to.size()); ++line)
            if (from[line] != to[line])
                changed[from[line]] = to[line];
        return changed;
    }
};

// The unit's line with its health (the third value) replaced.
std::string withHealth(const std::string& line, const std::string& health) {
    const size_t first = line.find(',');
    const size_t second = line.find(',', first + 1);
    const size_t third = line.find(',', second + 1);
    return line.substr(0, second + 1) + health + line.substr(third);
}

std::string bloomLine(const std::string& text) {
    for (const std::string& line : linesOf(text))
        if (line.rfind("Bloom=", 0) == 0)
            return line;
    return "";
}

// Five units to 128 through the panel: their lines, and only theirs.
std::map<std::string, std::string> setHealthOfFive(PropertiesBrushHistoryTest& test, const std::string& loaded) {
    const std::vector<cObjectId> ids = test.selectUnits(kHealthUnits);
    test.typeHealth("50%");
    std::map<std::string, std::string> expected;
    for (const cObjectId id : ids) {
        const std::string line = unitLine(loaded, test.session().sourceText()->lineOf(id)->key);
        EXPECT_FALSE(line.empty());
        expected[line] = withHealth(line, "128");
    }
    return expected;
}

// Three blooms painted by a drag, two of them erased by a Ctrl+drag.
std::map<std::string, std::string> paintAndEraseBlooms(PropertiesBrushHistoryTest& test, const std::string& loaded) {
    const uint16_t start = test.freeRunOfThree();
    EXPECT_NE(start, 0);
    test.chooseTool(kBloomBrush);
    test.drag(start, 3, false);
    test.drag(start, 2, true);
    const std::string bloom = bloomLine(loaded);
    EXPECT_FALSE(bloom.empty()) << "the case needs a scenario with blooms";
    return {{bloom, bloom + "," + std::to_string(start + 2)}};
}

// Both edits above, then a click on the first step in the history list:
// the file holds the health alone.
std::map<std::string, std::string> jumpBackInTheHistory(PropertiesBrushHistoryTest& test, const std::string& loaded) {
    std::map<std::string, std::string> expected = setHealthOfFive(test, loaded);
    paintAndEraseBlooms(test, loaded);
    test.clickHistoryRow(1);
    const cHistoryList& list = *test.frame->historyWindow->list;
    EXPECT_EQ(list.GetItemCount(), 4);
    const char* const rows[] = {"Start  (saved)", "Set Health of 5 Objects", "Add 3 Spice Blooms",
                                "Delete 2 Spice Blooms"};
    for (long row = 0; row < 4; ++row)
        EXPECT_EQ(list.GetItemText(row), rows[row]);
    EXPECT_TRUE(list.rows()[1].current);
    EXPECT_TRUE(list.rows()[3].undone);
    EXPECT_TRUE(list.IsSelected(1));
    return expected;
}

const FileCase kFileCases[] = {
    {"HealthOfFiveUnitsInOneStep", setHealthOfFive, 1},
    {"PaintAndEraseABloom", paintAndEraseBlooms, 2},
    {"JumpInTheHistoryList", jumpBackInTheHistory, 1},
};

TEST_P(PropertiesBrushHistoryTest, SavedAndReloadedWithOnlyTheChangedLines) {
    if (!openScenario())
        GTEST_SKIP() << "HALVEX_GAME_DATA names no game data folder";
    const std::string loadedPath = (temp().path() / "LOADED.INI").string();
    session().save(loadedPath);
    const std::string loaded = fileText(loadedPath);
    session().open({cScenarioSource::Kind::IniFile, loadedPath});

    const std::map<std::string, std::string> expected = GetParam().act(*this, loaded);
    EXPECT_EQ(session().history().position(), GetParam().steps);

    const std::string path = (temp().path() / "EDITED.INI").string();
    session().save(path);
    EXPECT_EQ(changedLines(loaded, fileText(path)), expected);

    session().open({cScenarioSource::Kind::IniFile, path});
    const std::string again = (temp().path() / "AGAIN.INI").string();
    session().save(again);
    EXPECT_EQ(fileText(again), fileText(path)) << "read back as it was saved";
}

INSTANTIATE_TEST_SUITE_P(Cases, PropertiesBrushHistoryTest, ::testing::ValuesIn(kFileCases),
                         [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

} // namespace
