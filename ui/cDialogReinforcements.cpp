#include "ui/cDialogReinforcements.h"

#include "edit/cReinforcementText.h"
#include "game/cGameNames.h"
#include "game/cUnitType.h"
#include "model/cScenario.h"
#include "resources/cResources.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "ui/cDialogReinforcement.h"
#include "ui/cUserPrompts.h"
#include "ui/textConversion.h"

#include <wx/button.h>
#include <wx/listctrl.h>

cDialogReinforcements::cDialogReinforcements(wxWindow* parent, const wxString& title, cSession& session)
    : cDialogBase(parent, title, wxCAPTION | wxCLOSE_BOX), mSession(session) {
    reinforcementList = new wxListCtrl(this, 1001, wxPoint(8, 5), wxSize(442, 202), wxLC_REPORT | wxLC_SINGLE_SEL,
                                 wxDefaultValidator, "reinforcementList");
    reinforcementList->InsertColumn(0, "Repeat", wxLIST_FORMAT_LEFT, 60);
    reinforcementList->InsertColumn(0, "Timer", wxLIST_FORMAT_LEFT, 60);
    reinforcementList->InsertColumn(0, "Direction", wxLIST_FORMAT_LEFT, 100);
    reinforcementList->InsertColumn(0, "Unit Type", wxLIST_FORMAT_LEFT, 100);
    reinforcementList->InsertColumn(0, "House", wxLIST_FORMAT_LEFT, 100);
    newButton = new wxButton(this, 1008, "New", wxPoint(15, 214), wxSize(45, 19), 0, wxDefaultValidator, "newButton");
    mButtonDone =
        new wxButton(this, 1007, "Done", wxPoint(134, 215), wxSize(69, 22), 0, wxDefaultValidator, "mButtonDone");
    mButtonCancel =
        new wxButton(this, 1006, "Cancel", wxPoint(240, 215), wxSize(69, 22), 0, wxDefaultValidator, "mButtonCancel");
    newButton->Bind(wxEVT_BUTTON, &cDialogReinforcements::onNew, this);
    mButtonDone->Bind(wxEVT_BUTTON, &cDialogReinforcements::onDone, this);
    mButtonCancel->Bind(wxEVT_BUTTON, &cDialogReinforcements::onCancel, this);
    reinforcementList->Bind(wxEVT_LIST_ITEM_ACTIVATED, &cDialogReinforcements::onActivated, this);
    SetTitle("Halvex - Reinforcements");
    place(wxSize(474, 277));
    fill();
}

void cDialogReinforcements::fill() {
    const cGameNames& names = mSession.game().names();
    for (const cReinforcement& reinforcement : mSession.document().reinforcements) {
        const cReinforcementText text = cReinforcementText::fromReinforcement(
            reinforcement, names.houseName(reinforcement.house), names.unitTypeName(reinforcement.unitType));
        setRow(reinforcementList->InsertItem(reinforcementList->GetItemCount(), ""), text);
    }
}

cReinforcementText cDialogReinforcements::row(long index) const {
    return {narrowText(reinforcementList->GetItemText(index, 4)), narrowText(reinforcementList->GetItemText(index, 3)),
            narrowText(reinforcementList->GetItemText(index, 2)), narrowText(reinforcementList->GetItemText(index, 1)),
            narrowText(reinforcementList->GetItemText(index, 0))};
}

void cDialogReinforcements::setRow(long index, const cReinforcementText& text) {
    reinforcementList->SetItem(index, 0, shownText(text.house));
    reinforcementList->SetItem(index, 1, shownText(text.unitType));
    reinforcementList->SetItem(index, 2, shownText(text.direction));
    reinforcementList->SetItem(index, 3, shownText(text.time));
    reinforcementList->SetItem(index, 4, shownText(text.repeat));
}

void cDialogReinforcements::onNew(wxCommandEvent&) {
    if (reinforcementList->GetItemCount() >= cReinforcement::slots) {
        cUserPrompts::messageBox("The game keeps 16 reinforcements, in slots 0 to 15; a 17th cannot be added.",
                                 "Halvex - Reinforcements", wxOK | wxICON_INFORMATION, this);
        return;
    }
    cDialogReinforcement editor(this, "Halvex - Reinforcement", mSession.game().names());
    cUserPrompts::showModal(editor);
    if (!editor.cancelled)
        setRow(reinforcementList->InsertItem(reinforcementList->GetItemCount(), ""), editor.result);
}

void cDialogReinforcements::onActivated(wxListEvent& event) {
    const long index = event.GetIndex();
    cDialogReinforcement editor(this, "Halvex - Reinforcement", mSession.game().names());
    editor.load(row(index));
    cUserPrompts::showModal(editor);
    if (!editor.cancelled)
        setRow(index, editor.result);
}

void cDialogReinforcements::onDone(wxCommandEvent&) {
    std::vector<cReinforcementText> rows;
    for (long i = 0; i < reinforcementList->GetItemCount(); ++i)
        rows.push_back(row(i));
    const cGameNames& names = mSession.game().names();
    mSession.edit("Reinforcements", [&](cScenario& scenario) {
        scenario.reinforcements.clear();
        for (const cReinforcementText& text : rows)
            text.addTo(scenario, names);
    });
    Close(false);
}
