#pragma once

#include <wx/gdicmn.h>

// Where a tool window of `wanted` size opens so that it leaves the map
// uncovered: beside the main window (right, left, then below) when the
// display has room; otherwise in the largest strip of the display beside the
// map (over the side panel or the status bar), shrunk to it; only when no
// strip holds a usable window, at the display's right edge.
wxRect placeBeside(const wxRect& display, const wxRect& frame, const wxRect& map, const wxSize& wanted);
