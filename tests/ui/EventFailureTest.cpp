#include "EditorFixture.h"

#include "app/cFrameHalvex.h"
#include "ui/cPanelSurface.h"

#include <wx/dcmemory.h>
#include <wx/timer.h>

#include <stdexcept>

namespace {

using EventFailureTest = EditorFixture;

// A handler that throws is shown in a message box, with its text escaped,
// and the editor goes on: the window still paints and commands still run.
TEST_F(EventFailureTest, ThrowingHandlersAreShownAndTheEditorGoesOn) {
    ASSERT_TRUE(startEditor());
    wxPaintEvent panelPaint(panel);
    wxPaintEvent minimapPaint(panel->minimapView);
    wxCommandEvent menu(wxEVT_MENU, wxID_SAVE);
    wxTimerEvent timer;
    struct Case {
        wxWindow* window;
        wxEvent& event;
    };
    const Case cases[] = {
        {panel, panelPaint},
        {panel->minimapView, minimapPaint},
        {frame, menu},
        {frame, timer},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.window, nullptr);
        messages.clear();
        const auto fail = [](wxEvent&) { throw std::runtime_error("table \x1b[31mdamaged"); };
        c.window->Bind(wxEventTypeTag<wxEvent>(c.event.GetEventType()), fail);
        EXPECT_FALSE(c.window->HandleWindowEvent(c.event));
        c.window->Unbind(wxEventTypeTag<wxEvent>(c.event.GetEventType()), fail);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].caption, "Halvex - Error");
        EXPECT_NE(messages[0].text.find("table \\x1b[31mdamaged"), std::string::npos) << messages[0].text;
        EXPECT_NE(messages[0].text.find("carries on"), std::string::npos);
    }
    wxBitmap target(panel->GetClientSize());
    wxMemoryDC dc(target);
    EXPECT_TRUE(panel->paintTo(dc));
}

} // namespace
