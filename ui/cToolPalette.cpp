/*
 * Builds the palette's toggle buttons from the game tables and keeps their pressed state in step
 * with the session. Each structure and unit type the tables hold, then each spice brush, gets its
 * icon drawn into one reused 32x24 picture and becomes a button. The buttons go into a wrap sizer
 * in that order, so the rows follow table order. markChosenTool has to be called again whenever
 * the session's pending object or chosenBrush changes, because it alone sets the buttons' states.
 */
#include "ui/cToolPalette.h"

#include "game/cStructureType.h"
#include "game/cUnitType.h"
#include "edit/cEditMapList.h"
#include "model/cObject.h"
#include "render/cSurface.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "ui/surfaceToBitmap.h"
#include "ui/textConversion.h"

#include <wx/settings.h>
#include <wx/tglbtn.h>
#include <wx/wrapsizer.h>

namespace {

// Structure type indices 0 to 18 are tried; an index the tables have no type for gets no button.
constexpr int kStructureTools = 19;
// Unit type indices 0 to 17 are tried, and beyond them only kLastUnitTool.
constexpr int kUnitTools = 18;
// The sandworm's type follows the types the factories build.
constexpr int kLastUnitTool = 25;
// The palette's width in tools: with the minimap above it, every tool shows
// at the default window size.
constexpr int kPaletteColumns = 4;
// The button size; the icon (32x24) sits inside it with room for the button's frame.
constexpr int kToolWidth = 40;
constexpr int kToolHeight = 30;
constexpr int kIconWidth = 32;
constexpr int kIconHeight = 24;
// Brush tiles are centred in the icon: (32 - 16) / 2 = 8 pixels in, (24 - 16) / 2 = 4 down.
constexpr int kTileSide = 16;

} // namespace

cToolPalette::cToolPalette(wxWindow* parent, cSession& session)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL), mSession(session) {
    // The wrap sizer starts a new row when the next button no longer fits the window's width.
    SetSizer(new wxWrapSizer(wxHORIZONTAL));
    SetMinSize(wxSize(paletteWidth(), -1));
    // One scroll step moves by one tool row's height.
    SetScrollRate(0, kToolHeight);
    DisableFocusFromKeyboard();
    addTools();
}

int cToolPalette::paletteWidth() {
    // Each button takes its width plus the 1-pixel border addButton gives it on both sides: 4 *
    // (40 + 2) = 168, plus the vertical scroll bar's width.
    return kPaletteColumns * (kToolWidth + 2) + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X);
}

void cToolPalette::addButton(int id, cSurface& picture, const std::string& name) {
    auto* button = new wxBitmapToggleButton(this, id, surfaceToBitmap(picture.surface), wxDefaultPosition,
                                            wxSize(kToolWidth, kToolHeight), wxBU_EXACTFIT);
    // The tools stay out of the keyboard focus chain: arrows scroll the
    // map, and a click hands the focus back to it.
    button->SetCanFocus(false);
    button->DisableFocusFromKeyboard();
    button->SetToolTip(shownText(name));
    button->SetName(shownText(name));
    GetSizer()->Add(button, 0, wxALL, 1);
}

void cToolPalette::addTools() {
    cResources& resources = mSession.game().resources();
    cGameTables& tables = mSession.game().tables();
    // One picture serves every tool; addButton converts it to a new bitmap at once, so redrawing
    // it for the next tool leaves earlier buttons unchanged.
    cSurface picture(kIconWidth, kIconHeight);
    auto addTool = [&](int id, uint16_t iconShape, const std::string& name) {
        // Cleared first so nothing of the previous tool's icon remains under the new shape.
        picture.fill(0);
        blitSdlSurface(resources.getShape(iconShape, 0), picture, 0, 0);
        addButton(id, picture, name);
    };
    for (int i = 0; i < kStructureTools; ++i)
        if (const cStructureType* type = tables.structureType(i))
            addTool(firstStructure + i, type->iconShape, type->name);
    // Runs to kLastUnitTool inclusive, skipping indices 18 to 24: for example, index 25 gets the
    // id firstUnit + 25 = 3065.
    for (int i = 0; i <= kLastUnitTool; ++i) {
        if (i >= kUnitTools && i != kLastUnitTool)
            continue;
        if (const cUnitType* type = tables.unitType(i))
            addTool(firstUnit + i, type->iconShape, type->name);
    }
    addBrushes();
    // Run after every button is added, so the scrolled area covers all rows.
    FitInside();
    markChosenTool();
}

void cToolPalette::addBrushes() {
    cResources& resources = mSession.game().resources();
    const cLandscapeTables& landscape = mSession.game().landscapeTables();
    struct Brush {
        cEditMapList::List list;
        uint16_t tile;
        const char* name;
    };
    // Field shows the last spice tile, Bloom the bloom tile and Special the tile right after it;
    // the button id is firstBrush plus the brush's list value.
    const Brush brushes[] = {
        {cEditMapList::List::Field, landscape.spiceTiles.back(), "Spice Field brush (Ctrl+drag erases)"},
        {cEditMapList::List::Bloom, landscape.bloomTile, "Spice Bloom brush (Ctrl+drag erases)"},
        {cEditMapList::List::Special, static_cast<uint16_t>(landscape.bloomTile + 1),
         "Special Bloom brush (Ctrl+drag erases)"},
    };
    cSurface picture(kIconWidth, kIconHeight);
    for (const Brush& brush : brushes) {
        picture.fill(0);
        blitSdlSurface(resources.getTile(brush.tile), picture, (kIconWidth - kTileSide) / 2,
                       (kIconHeight - kTileSide) / 2);
        addButton(firstBrush + static_cast<int>(brush.list), picture, brush.name);
    }
}

void cToolPalette::markChosenTool() {
    const cObject* pending = mSession.pending();
    // A pending structure or unit wins over any brush; a negative chosenBrush matches no button
    // id, so no button is pressed.
    int chosen = wxID_NONE;
    if (pending)
        chosen = (pending->isStructure() ? firstStructure : firstUnit) + pending->typeIndex;
    else
        chosen = chosenBrush;
    // Only toggle buttons are touched; exactly the one whose id equals chosen is pressed, and the
    // rest are released.
    for (wxWindow* child : GetChildren())
        if (auto* button = dynamic_cast<wxBitmapToggleButton*>(child))
            button->SetValue(button->GetId() == chosen);
}
