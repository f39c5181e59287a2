/*
 * Edits the six houses of the current scenario through a working copy. buildWorkingCopy fills
 * mSettings and mBefore from the document by house index and puts one list row per house, row i
 * being house i. layOut comes after that, so the list is sized to the names. Selecting another row
 * first stores the fields into the current house's settings; a refusal keeps the old row selected.
 * Done stores the current house too. It then gathers only the houses whose settings differ from
 * mBefore into one cSetHouses, and the session applies it when it holds any change.
 */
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
#include <wx/sizer.h>
#include <wx/textctrl.h>

cDialogHouses::cDialogHouses(wxWindow* parent, const wxString& title, cSession& session)
    : cDialogBase(parent, title, wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX), mSession(session) {
    createControls();
    SetTitle("Halvex - House Editor");
    buildWorkingCopy();
    layOut();
    showCurrent();
}

void cDialogHouses::createControls() {
    listBox = new wxListBox(this, 1002, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE, wxDefaultValidator,
                            "listBox");
    mCheckHuman =
        new wxCheckBox(this, 1004, "Is Human", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "mCheckHuman");
    mEditQuota = new wxTextCtrl(this, 1005, "0", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "mEditQuota");
    mEditCredits =
        new wxTextCtrl(this, 1006, "1000", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "mEditCredits");
    mEditMaxUnits =
        new wxTextCtrl(this, 1007, "25", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "mEditMaxUnits");
    mButtonDone = new wxButton(this, 1011, "Done", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                               "mButtonDone");
    mButtonCancel = new wxButton(this, 1013, "Cancel", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                 "mButtonCancel");
    listBox->Bind(wxEVT_LISTBOX, &cDialogHouses::onSelect, this);
    mButtonDone->Bind(wxEVT_BUTTON, &cDialogHouses::onDone, this);
    mButtonCancel->Bind(wxEVT_BUTTON, &cDialogHouses::onCancel, this);
}

// After the list holds the houses' names, so that it is as wide as the longest.
void cDialogHouses::layOut() {
    wxFlexGridSizer* fields = fieldGrid();
    fields->AddSpacer(0);
    fields->Add(mCheckHuman);
    addField(fields, "Quota", "quotaLabel", mEditQuota);
    addField(fields, "Credits", "creditsLabel", mEditCredits);
    addField(fields, "Max Units", "maxUnitsLabel", mEditMaxUnits);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(fields, 0, wxEXPAND);
    right->AddStretchSpacer();
    right->Add(buttonRow(mButtonDone, mButtonCancel), 0, wxALIGN_RIGHT | wxTOP, 10);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(listBox, 0, wxEXPAND | wxALL, 8);
    sizer->Add(right, 1, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 8);
    fitToContents(sizer);
}

void cDialogHouses::buildWorkingCopy() {
    // Houses 0 to 5. A list row's index is the same number as its house index, which onSelect
    // relies on.
    for (int i = 0; i < 6; ++i) {
        const cHouse* house = &mSession.document().house(i);
        mSettings[i] = cHouseSettings::fromHouse(*house);
        // The untouched copy that onDone compares against, so that a house is written only if its
        // settings changed.
        mBefore[i] = mSettings[i];
        // A house without a house type gets an empty name. A house that holds nothing gets " (not
        // in this scenario)" appended, so it still has a readable row.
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
    // readTexts checks the three texts and returns a refusal message, or "" when they are
    // accepted.
    const std::string refusal = settings.readTexts(
        narrowText(mEditQuota->GetValue()), narrowText(mEditCredits->GetValue()), narrowText(mEditMaxUnits->GetValue()));
    if (!refusal.empty()) {
        cUserPrompts::messageBox(refusal, "Halvex - Houses", wxOK | wxICON_INFORMATION, this);
        return false;
    }
    // The human flag is stored only after the texts are accepted.
    settings.human = mCheckHuman->GetValue();
    return true;
}

void cDialogHouses::onSelect(wxCommandEvent& event) {
    // A negative selection (nothing selected) changes nothing.
    if (event.GetSelection() < 0)
        return;
    if (!storeCurrent()) {
        // Puts the selection back on the house whose refused text is still in the fields, so the
        // row and the fields keep matching.
        listBox->SetSelection(mCurrent);
        return;
    }
    // Only after the old house is stored does mCurrent move, and the new house's values replace
    // the fields.
    mCurrent = event.GetSelection();
    showCurrent();
}

void cDialogHouses::onDone(wxCommandEvent&) {
    // A refused text keeps the dialog open, and nothing is written.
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
