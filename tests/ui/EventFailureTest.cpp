#include "EditorFixture.h"

#include "app/cFrameHalvex.h"
#include "ui/cPanelSurface.h"

#include <wx/dcmemory.h>
#include <wx/timer.h>

#include <memory>
#include <stdexcept>

namespace {

using EventFailureTest = EditorFixture;

// A handler that throws is shown in a message box, with its text escaped,
// and the editor goes on: the window still paints and commands still run.
TEST_F(EventFailureTest, ThrowingHandlersAreShownAndTheEditorGoesOn) {
    ASSERT_TRUE(startEditor());
    // A paint event is made only by the toolkit itself; its class information makes one.
    const auto paintOf = [](wxWindow* window) {
        std::unique_ptr<wxEvent> paint(dynamic_cast<wxEvent*>(wxCreateDynamicObject("wxPaintEvent")));
        paint->SetEventObject(window);
        return paint;
    };
    struct Case {
        wxWindow* window;
        std::unique_ptr<wxEvent> event;
    };
    Case cases[] = {
        {panel, paintOf(panel)},
        {panel->minimapView, paintOf(panel->minimapView)},
        {frame, std::make_unique<wxCommandEvent>(wxEVT_MENU, wxID_SAVE)},
        {frame, std::make_unique<wxTimerEvent>()},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.window, nullptr);
        messages.clear();
        const auto fail = [](wxEvent&) { throw std::runtime_error("table \x1b[31mdamaged"); };
        const wxEventTypeTag<wxEvent> type(c.event->GetEventType());
        c.window->Bind(type, fail);
        EXPECT_FALSE(c.window->HandleWindowEvent(*c.event));
        c.window->Unbind(type, fail);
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
