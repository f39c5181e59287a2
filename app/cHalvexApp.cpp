#include "app/cHalvexApp.h"

#include "render/cAppRenderContext.h"
#include "app/cFrameHalvex.h"
#include "app/newScenarioFromSeed.h"
#include "formats/Exception.h"
#include "resources/cResources.h"
#include "resources/cStartupFailure.h"
#include "scenario/cAppState.h"
#include "scenario/cHouseType.h"
#include "scenario/cScenario.h"
#include "ui/cUserPrompts.h"

#include <wx/image.h>
#include <wx/msgdlg.h>

#include <optional>

namespace {

void showFatal(const std::string& text)
{
    cUserPrompts::messageBox(wxString::FromUTF8(text.c_str()), cStartupFailure::title, wxOK | wxCENTRE, nullptr);
}

void showLoadProblem(const std::string& text)
{
    cUserPrompts::messageBox(wxString::FromUTF8(text.c_str()), "Halvex - Load Scenario", wxOK | wxICON_WARNING,
                             nullptr);
}

} // namespace

std::string cHalvexApp::firstScenarioName()
{
    return "SCEN" + gAppState->resources->getHouseType(1)->letter + "001.INI";
}

bool cHalvexApp::loadState()
{
    gAppState = new cAppState("data");
    if (const std::optional<cStartupFailure> failure = gAppState->resources->load()) {
        showFatal(failure->message());
        delete gAppState;
        gAppState = nullptr;
        return false;
    }

    cAppRenderContext::install(*gAppState);
    const std::string first = firstScenarioName();
    try {
        gAppState->loadScenario(first, 1);
        cAppRenderContext::renewRenderers(*gAppState);
    } catch (const formats::Exception& failure) {
        // Without its first scenario the editor still starts, on an empty map.
        showLoadProblem("Could not load the first scenario \"" + first + "\":\n\n" + failure.what() +
                        "\n\nStarting with an empty scenario.");
        newScenarioFromSeed("0");
    }
    return true;
}

bool cHalvexApp::OnInit()
{
    wxInitAllImageHandlers();
    if (!loadState())
        return false;
    auto* frame = new cFrameHalvex("Halvex");
    gAppState->frame = frame;
    SetTopWindow(frame);
    frame->Show();
    frame->showLoadWarnings(firstScenarioName());
    return true;
}

int cHalvexApp::OnExit()
{
    delete gAppState;
    gAppState = nullptr;
    return 0;
}
