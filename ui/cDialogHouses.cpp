#include "ui/cDialogHouses.h"

#include "game/cHouseType.h"
#include "model/cHouse.h"
#include "model/cScenario.h"
#include "session/cSession.h"
#include "ui/cUserPrompts.h"
#include "ui/textConversion.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

cDialogHouses::cDialogHouses(wxWindow* parent, const wxString& title, cSession& session)
    : cDialogBase(parent, title, wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX), mSession(session) {
    createControls();
    SetTitle("Halvex - House Editor");
    place(wxSize(430, 191));
    buildWorkingCopy();
    showCurrent();
}

void cDialogHouses::createControls() {
    listBox = new wxListBox(this, 1002, wxPoint(8, 8), wxSize(140, 140), 0, nullptr, wxLB_SINGLE, wxDefaultValidator,
                            "listBox");
    auto* panel = new wxPanel(this, 1003, wxPoint(156, 8), wxSize(256, 110), wxTAB_TRAVERSAL, "panel");
    mCheckHuman =
        new wxCheckBox(panel, 1004, "Is Human", wxPoint(8, 4), wxDefaultSize, 0, wxDefaultValidator, "mCheckHuman");
    new wxStaticText(panel, 1008, "Quota", wxPoint(8, 34), wxDefaultSize, 0, "quotaLabel");
    new wxStaticText(panel, 1009, "Credits", wxPoint(8, 60), wxDefaultSize, 0, "creditsLabel");
    new wxStaticText(panel, 1010, "Max Units", wxPoint(8, 86), wxDefaultSize, 0, "maxUnitsLabel");
    mEditQuota =
        new wxTextCtrl(panel, 1005, "0", wxPoint(100, 30), wxSize(120, 24), 0, wxDefaultValidator, "mEditQuota");
    mEditCredits =
        new wxTextCtrl(panel, 1006, "1000", wxPoint(100, 56), wxSize(120, 24), 0, wxDefaultValidator, "mEditCredits");
    mEditMaxUnits =
        new wxTextCtrl(panel, 1007, "25", wxPoint(100, 82), wxSize(120, 24), 0, wxDefaultValidator, "mEditMaxUnits");
    mButtonDone =
        new wxButton(this, 1011, "Done", wxPoint(170, 124), wxSize(90, 28), 0, wxDefaultValidator, "mButtonDone");
    mButtonCancel =
        new wxButton(this, 1013, "Cancel", wxPoint(290, 124), wxSize(90, 28), 0, wxDefaultValidator, "mButtonCancel");
    listBox->Bind(wxEVT_LISTBOX, &cDialogHouses::onSelect, this);
    mButtonDone->Bind(wxEVT_BUTTON, &cDialogHouses::onDone, this);
    mButtonCancel->Bind(wxEVT_BUTTON, &cDialogHouses::onCancel, this);
}

void cDialogHouses::buildWorkingCopy() {
    for (int i = 0; i < 6; ++i) {
        const cHouse* house = &mSession.document().house(i);
        mSettings[i] = cHouseSettings::fromHouse(*house);
        mBefore[i] = mSettings[i];
        std::string name = house->houseType ? house->houseType->name : std::string();
        if (!house->holdsAnything())
            name += " (not in this scenario)";
        listBox->Insert(shownText(name), static_cast<unsigned>(i));
    }
    mCurrent = 0;
}

void cDialogHouses::showCurrent() {
    const cHouseSettings& settings = mSettings[mCurrent];
    mEditQuota->ChangeValue(shownText(settings.quotaText()));
    mEditCredits->ChangeValue(shownText(settings.creditsText()));
    mEditMaxUnits->ChangeValue(shownText(settings.maxUnitText()));
    mCheckHuman->SetValue(settings.human);
}

bool cDialogHouses::storeCurrent() {
    cHouseSettings& settings = mSettings[mCurrent];
    const std::string refusal = settings.readTexts(
        narrowText(mEditQuota->GetValue()), narrowText(mEditCredits->GetValue()), narrowText(mEditMaxUnits->GetValue()));
    if (!refusal.empty()) {
        cUserPrompts::messageBox(refusal, "Halvex - Houses", wxOK | wxICON_INFORMATION, this);
        return false;
    }
    settings.human = mCheckHuman->GetValue();
    return true;
}

void cDialogHouses::onSelect(wxCommandEvent& event) {
    if (event.GetSelection() < 0)
        return;
    if (!storeCurrent()) {
        listBox->SetSelection(mCurrent);
        return;
    }
    mCurrent = event.GetSelection();
    showCurrent();
}

void cDialogHouses::onDone(wxCommandEvent&) {
    if (!storeCurrent())
        return;
    // Only the houses the user changed are written: changing one that is not
    // in the scenario adds it.
    cSetHouses edit;
    for (const auto& [index, settings] : mSettings)
        if (!(settings == mBefore[index]))
            edit.changes.push_back({index, settings.settingsFor(mSession.document().house(index))});
    if (!edit.changes.empty())
        mSession.apply(edit);
    Close(false);
}
