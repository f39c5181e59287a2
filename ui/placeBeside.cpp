/*
 * Chooses a rectangle for a tool window from the display, main-window and map rectangles, trying
 * fixed places in order.
 */
#include "ui/placeBeside.h"

#include <algorithm>

namespace {

// The smallest window that still shows a few rows of a list.
const wxSize kUsable(240, 160);

// Moves a span so that it ends inside the area, and when it is longer than the area, starts it at
// the area's start: with area 0 to 1920, length 400 and start 1700, it gives min(1700, 1520) =
// 1520.
int clampedTo(int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

} // namespace

wxRect placeBeside(const wxRect& display, const wxRect& frame, const wxRect& map, const wxSize& wanted) {
    // The window's top follows the frame's top, pulled up when the window would run off the
    // display's bottom.
    const int top = clampedTo(frame.y, wanted.y, display.y, display.height);
    // GetRight is the last pixel inside, so +1 is the first column past the frame.
    if (frame.GetRight() + 1 + wanted.x <= display.GetRight() + 1)
        return {frame.GetRight() + 1, top, wanted.x, wanted.y};
    if (frame.x - wanted.x >= display.x)
        return {frame.x - wanted.x, top, wanted.x, wanted.y};
    if (frame.GetBottom() + 1 + wanted.y <= display.GetBottom() + 1)
        return {clampedTo(frame.x, wanted.x, display.x, display.width), frame.GetBottom() + 1, wanted.x, wanted.y};

    // The display's strips right of, left of and below the map, full height or width; a strip can
    // have zero or negative size when the map reaches that edge.
    const wxRect strips[] = {
        {map.GetRight() + 1, display.y, display.GetRight() - map.GetRight(), display.height},
        {display.x, display.y, map.x - display.x, display.height},
        {display.x, map.GetBottom() + 1, display.width, display.GetBottom() - map.GetBottom()},
    };
    const wxRect* best = std::max_element(std::begin(strips), std::end(strips), [](const wxRect& a, const wxRect& b) {
        return a.width * a.height < b.width * b.height;
    });
    if (best->width >= kUsable.x && best->height >= kUsable.y)
        return {best->x, best->y, std::min(wanted.x, best->width), std::min(wanted.y, best->height)};
    // Keeps the wanted size and sits flush against the display's right edge, even over the map.
    return {display.GetRight() + 1 - wanted.x, top, wanted.x, wanted.y};
}
