// Selecting, moving, copying and mirroring many objects on the game's own
// scenarios, each saved and read back; runs only when HALVEX_GAME_DATA names
// a folder with the game's files.
#include "EditorFixture.h"

#include "app/cFrameHalvex.h"
#include "io/cScenarioText.h"
#include "model/cScenario.h"
#include "render/cScreenPlayfield.h"
#include "session/cSession.h"
#include "ui/cPanelSurface.h"

#include <wx/menu.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

class SelectionTable;

struct SelectionCase {
    const char* name;
    const char* scenario;
    std::function<void(SelectionTable&)> act;
    std::vector<std::string> gone;
    std::vector<std::string> came;
};

class SelectionTable : public EditorFixture, public ::testing::WithParamInterface<SelectionCase> {
public:
    using EditorFixture::command;
    using EditorFixture::frame;
    using EditorFixture::session;

    void open(const std::string& name) {
        session().open({cScenarioSource::Kind::GameArchive, name});
        original = session().sourceText()->text.text();
    }
    // The view's top-left cell, at zoom 1 (the cells of each case in sight).
    void showFrom(int column, int row) {
        panel->viewUpdate(1, 0, 0);
        playfield().setView(column, row);
    }
    void pointer(wxEventType type, uint16_t cell, bool leftDown, bool shift = false) {
        const wxPoint at = cellPoint(cell % 64, cell / 64);
        wxMouseEvent event(type);
        event.m_x = at.x;
        event.m_y = at.y;
        event.m_leftDown = leftDown;
        event.SetShiftDown(shift);
        event.SetEventObject(panel);
        panel->GetEventHandler()->ProcessEvent(event);
    }
    void click(uint16_t cell, bool shift = false) {
        pointer(wxEVT_LEFT_DOWN, cell, true, shift);
        pointer(wxEVT_LEFT_UP, cell, false, shift);
    }
    void dragFromTo(uint16_t from, uint16_t to) {
        pointer(wxEVT_LEFT_DOWN, from, true);
        pointer(wxEVT_MOTION, to, true);
        pointer(wxEVT_LEFT_UP, to, false);
    }
    void key(int code, bool shift = false) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = code;
        event.SetShiftDown(shift);
        event.SetEventObject(panel);
        panel->GetEventHandler()->ProcessEvent(event);
    }
    std::string status() { return frame->GetStatusBar()->GetStatusText(1).ToStdString(); }

    // The lines that left the scenario's text and the lines that came in,
    // once saved and read back.
    std::pair<std::vector<std::string>, std::vector<std::string>> savedChanges() {
        const std::string path = (temp().path() / "SAVED.INI").string();
        session().save(path);
        session().openFile(path);
        std::ifstream in(path, std::ios::binary);
        std::stringstream saved;
        saved << in.rdbuf();
        std::vector<std::string> before = lines(original);
        std::vector<std::string> after = lines(saved.str());
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        std::vector<std::string> gone;
        std::vector<std::string> came;
        std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(gone));
        std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(came));
        return {gone, came};
    }
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> all;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            all.push_back(line);
        }
        return all;
    }

    std::string original;
};

void rubberBandThenArrow(SelectionTable& t) {
    t.showFrom(16, 6);
    // From the empty cell 595 (column 19, row 9) to 926 (column 30, row 14):
    // the Atreides base's eight units and its Construction Yard.
    t.dragFromTo(595, 926);
    EXPECT_EQ(t.session().selection().size(), 9u);
    EXPECT_EQ(t.status(), "9 selected: 8 units, 1 structure");
    t.key(WXK_RIGHT);
}

void shiftClickThenKeysOneRefused(SelectionTable& t) {
    t.showFrom(16, 6);
    t.click(599);
    t.click(659, true);
    t.click(667, true);
    t.click(659, true); // out again
    EXPECT_EQ(t.session().selection().size(), 2u);
    t.key(WXK_DOWN, true); // the Trike at 667 would land on the Soldier at 923
    EXPECT_NE(t.status().find("Cannot move there"), std::string::npos) << t.status();
    EXPECT_FALSE(t.session().document().modified());
    t.key(WXK_DOWN);
}

void dragTheYard(SelectionTable& t) {
    t.showFrom(16, 6);
    t.dragFromTo(728, 731);
}

// Three Harkonnen objects of SCENA005 (Windtrap at column 44, row 49 is the
// group's corner) pasted into SCENO005 with the corner at column 40, row 4;
// a first click where an Ordos Soldier stands is refused.
void copyIntoAnotherScenario(SelectionTable& t) {
    t.showFrom(40, 45);
    t.click(3180);
    t.click(3374, true);
    t.click(3378, true);
    t.command(cFrameHalvex::ID_COPY);
    t.open("SCENO005.INI");
    t.showFrom(16, 2);
    t.command(cFrameHalvex::ID_PASTE);
    t.pointer(wxEVT_MOTION, 404, false);
    t.click(404);
    EXPECT_NE(t.status().find("Cannot paste there"), std::string::npos) << t.status();
    t.click(296);
    EXPECT_EQ(t.session().selection().size(), 3u) << "the pasted objects are selected; " << t.status();
}

// The Ordos Construction Yard of SCENO005 and the Soldier and Raider Trike
// beside it, mirrored left-right with Ordos traded for Atreides.
void mirrorABase(SelectionTable& t) {
    t.showFrom(16, 6);
    t.click(598);
    t.click(595, true);
    t.click(660, true);
    t.frame->menuBar->Check(cFrameHalvex::ID_MIRROR_SWAP_FIRST + 1 + 5 /* Atreides-Ordos */, true);
    t.command(cFrameHalvex::ID_MIRROR_SELECTION_FIRST);
}

const SelectionCase kCases[] = {
    {"RubberBandThenArrowKey",
     "SCENA005.INI",
     rubberBandThenArrow,
     {"ID036=Atreides,Soldier,256,923,64,Guard", "ID035=Atreides,Quad,256,858,64,Guard",
      "ID037=Atreides,Soldier,256,852,64,Guard", "ID032=Atreides,Trike,256,789,64,Guard",
      "ID039=Atreides,Infantry,256,734,64,Guard", "ID033=Atreides,Trike,256,667,64,Guard",
      "ID038=Atreides,Soldier,256,659,64,Guard", "ID034=Atreides,Quad,256,599,64,Guard",
      "ID000=Atreides,Const Yard,256,728"},
     {"ID036=Atreides,Soldier,256,924,64,Guard", "ID035=Atreides,Quad,256,859,64,Guard",
      "ID037=Atreides,Soldier,256,853,64,Guard", "ID032=Atreides,Trike,256,790,64,Guard",
      "ID039=Atreides,Infantry,256,735,64,Guard", "ID033=Atreides,Trike,256,668,64,Guard",
      "ID038=Atreides,Soldier,256,660,64,Guard", "ID034=Atreides,Quad,256,600,64,Guard",
      "ID000=Atreides,Const Yard,256,729"}},
    {"ShiftClickThenKeysOneRefused",
     "SCENA005.INI",
     shiftClickThenKeysOneRefused,
     {"ID034=Atreides,Quad,256,599,64,Guard", "ID033=Atreides,Trike,256,667,64,Guard"},
     {"ID034=Atreides,Quad,256,663,64,Guard", "ID033=Atreides,Trike,256,731,64,Guard"}},
    {"DragTheConstructionYard",
     "SCENA005.INI",
     dragTheYard,
     {"ID000=Atreides,Const Yard,256,728"},
     {"ID000=Atreides,Const Yard,256,731"}},
    {"CopyFromScena005PasteIntoSceno005",
     "SCENA005.INI",
     copyIntoAnotherScenario,
     {},
     // New objects take the lowest keys the file leaves free.
     {"ID000=Harkonnen,Trooper,256,490,64,Ambush", "ID001=Harkonnen,Quad,256,494,64,Area Guard",
      "ID012=Harkonnen,Windtrap,256,296"}},
    // Column c of a structure w cells wide goes to 64 - w - c (the play area
    // spans columns 1 to 62); the Soldier's facing east turns west.
    {"MirrorABaseLeftRight",
     "SCENO005.INI",
     mirrorABase,
     {},
     {"ID000=Atreides,Soldier,256,620,192,Guard", "ID001=Atreides,Raider Trike,256,683,192,Guard",
      "ID012=Atreides,Const Yard,256,616"}},
};

TEST_P(SelectionTable, SavedFileChangesOnlyTheLinesOfWhatChanged) {
    if (!useGameData() || !startEditor())
        GTEST_SKIP() << "HALVEX_GAME_DATA names no game data folder";
    open(GetParam().scenario);
    GetParam().act(*this);
    auto [gone, came] = savedChanges();
    std::vector<std::string> expectedGone = GetParam().gone;
    std::vector<std::string> expectedCame = GetParam().came;
    std::sort(expectedGone.begin(), expectedGone.end());
    std::sort(expectedCame.begin(), expectedCame.end());
    EXPECT_EQ(gone, expectedGone);
    EXPECT_EQ(came, expectedCame);
}

INSTANTIATE_TEST_SUITE_P(RealScenarios, SelectionTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

} // namespace
