#pragma once

#include <wx/scrolwin.h>

class cSession;

// The side panel's palette: a toggle button for each structure and unit the
// user can place, with the game's icon and the type's name as tooltip,
// wrapped into rows and scrolled. A button's toggle event carries the id
// firstStructure + type or firstUnit + type and goes on to the parent.
class cToolPalette : public wxScrolledWindow {
public:
    static constexpr int firstStructure = 3000;
    static constexpr int lastStructure = 3030;
    static constexpr int firstUnit = 3040;
    static constexpr int lastUnit = 3070;

    cToolPalette(wxWindow* parent, cSession& session);

    // The palette's width: four tools and a scroll bar.
    static int paletteWidth();
    // Shows which tool is chosen: the session's waiting object's, or none.
    void markChosenTool();

private:
    void addTools();

    cSession& mSession;
};
