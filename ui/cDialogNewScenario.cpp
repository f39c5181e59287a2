#include "ui/cDialogNewScenario.h"

#include "app/cFrameHalvex.h"
#include "app/newScenarioFromSeed.h"
#include "render/cScreenPlayfield.h"
#include "scenario/cAppState.h"
#include "scenario/cScenario.h"
#include "scenario/cTextValue.h"
#include "ui/cPanelMinimap.h"
#include "ui/halvexIcon.h"
#include "ui/textConversion.h"

#include <wx/button.h>
#include <wx/icon.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

cDialogNewScenario::cDialogNewScenario(wxWindow* parent, const wxString& title)
    : cDialogBase(parent, title, wxCAPTION | wxCLOSE_BOX)
    , seedAtOpen(gAppState->scenario->seed)
{
    WxStaticText1 = new wxStaticText(this, 1001, "Map Seed", wxPoint(32, 28), wxDefaultSize, 0, "WxStaticText1");
    WxEdit1 = new wxTextCtrl(this, 1002, "", wxPoint(126, 26), wxSize(93, 21), 0, wxDefaultValidator, "WxEdit1");
    WxEdit1->SetMaxLength(8);
    buttonDone = new wxButton(this, 1004, "Create", wxPoint(75, 99), wxSize(91, 25), 0, wxDefaultValidator,
                              "buttonDone");
    SetTitle("Halvex - New Scenario");
    SetIcon(wxIcon(halvexIcon));
    place(wxSize(274, 170));
    WxEdit1->ChangeValue(wxString::Format("%d", seedAtOpen));
    created = false;

    WxEdit1->Bind(wxEVT_TEXT, &cDialogNewScenario::onPreview, this);
    buttonDone->Bind(wxEVT_BUTTON, &cDialogNewScenario::onCreate, this);
    Bind(wxEVT_CLOSE_WINDOW, &cDialogNewScenario::onCloseBox, this);
}

void cDialogNewScenario::rebuildWithSeed(int seed)
{
    cScenario& scenario = *gAppState->scenario;
    scenario.seed = seed;
    if (gAppState->playfield)
        gAppState->playfield->terrainDirty = true;
    scenario.buildMap();
}

void cDialogNewScenario::repaintViews()
{
    cFrameHalvex* frame = gAppState->frame;
    if (!frame)
        return;
    frame->Refresh(false);
    if (frame->panelMinimap)
        frame->panelMinimap->Refresh(false);
}

void cDialogNewScenario::onPreview(wxCommandEvent&)
{
    // The preview changes the landscape only until the dialog closes or
    // creates, so it does not count as an unsaved change.
    rebuildWithSeed(cTextValue::toInt(narrowText(WxEdit1->GetValue())));
    repaintViews();
}

void cDialogNewScenario::onCreate(wxCommandEvent&)
{
    cFrameHalvex* frame = gAppState->frame;
    if (frame && !frame->confirmDiscardChanges())
        return;
    newScenarioFromSeed(narrowText(WxEdit1->GetValue()));
    if (frame)
        frame->viewUpdate();
    repaintViews();
    created = true;
    Hide();
    Destroy();
}

void cDialogNewScenario::onCloseBox(wxCloseEvent&)
{
    if (!created) {
        rebuildWithSeed(seedAtOpen);
        repaintViews();
    }
    Hide();
    Destroy();
}
