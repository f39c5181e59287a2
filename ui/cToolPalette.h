#pragma once

#include <wx/scrolwin.h>

#include <string>

class cSession;
class cSurface;

// The side panel's palette: a toggle button for each structure and unit the
// user can place, with the game's icon and the type's name as tooltip, and
// the spice brushes with the game's tile of their mark, wrapped into rows
// and scrolled. A button's toggle event carries the id firstStructure +
// type, firstUnit + type or firstBrush + the brush's cEditMapList::List and
// goes on to the parent.
class cToolPalette : public wxScrolledWindow {
public:
    static constexpr int firstStructure = 3000;
    static constexpr int lastStructure = 3030;
    static constexpr int firstUnit = 3040;
    static constexpr int lastUnit = 3070;
    static constexpr int firstBrush = 3080;
    static constexpr int lastBrush = 3082;

    cToolPalette(wxWindow* parent, cSession& session);

    // The palette's width: four tools and a scroll bar.
    static int paletteWidth();
    // Shows which tool is chosen: the session's waiting object's, else the
    // brush `chosenBrush` names (a button id, wxID_NONE for none).
    void markChosenTool();
    int chosenBrush = -1;

private:
    void addTools();
    void addBrushes();
    void addButton(int id, cSurface& picture, const std::string& name);

    cSession& mSession;
};
