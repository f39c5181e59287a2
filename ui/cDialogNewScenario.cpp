/*
 * Lets the user pick a seed for a new scenario while the session previews the result beside the
 * open one. Each edit of the seed text sends a new preview. Create checks the seed, asks
 * confirmDiscardChanges when it is set, makes the scenario and destroys the dialog. Cancel and
 * Escape call Close, which, like the close box, reaches onCloseBox; that handler ends the preview
 * unless a scenario was created.
 */
#include "ui/cDialogNewScenario.h"

#include "edit/cTextValue.h"
#include "model/cScenario.h"
#include "session/cSession.h"
#include "ui/halvexIcon.h"
#include "ui/cUserPrompts.h"
#include "ui/textConversion.h"

#include <wx/button.h>
#include <wx/icon.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

cDialogNewScenario::cDialogNewScenario(wxWindow* parent, const wxString& title, cSession& session)
    : cDialogBase(parent, title, wxCAPTION | wxCLOSE_BOX), seedAtOpen(session.document().seed), mSession(session) {
    seedLabel = new wxStaticText(this, 1001, "Map Seed", wxDefaultPosition, wxDefaultSize, 0, "seedLabel");
    seedEdit = new wxTextCtrl(this, 1002, "", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "seedEdit");
    // Allows eight characters at most; Create still checks the value against 16 bits.
    seedEdit->SetMaxLength(8);
    buttonDone =
        new wxButton(this, 1004, "Create", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "buttonDone");
    buttonCancel = new wxButton(this, wxID_CANCEL, "Cancel", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                "buttonCancel");
    SetTitle("Halvex - New Scenario");
    SetIcon(wxIcon(halvexIcon));
    auto* fields = new wxBoxSizer(wxHORIZONTAL);
    fields->Add(seedLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    fields->Add(seedEdit, 1);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(fields, 0, wxEXPAND | wxALL, 16);
    sizer->Add(buttonRow(buttonDone, buttonCancel), 0, wxALIGN_CENTER | wxLEFT | wxRIGHT | wxBOTTOM, 16);
    fitToContents(sizer);
    // ChangeValue sends no text event, so opening the dialog starts no preview; the field shows
    // the open scenario's seed.
    seedEdit->ChangeValue(wxString::Format("%d", seedAtOpen));
    created = false;

    seedEdit->Bind(wxEVT_TEXT, &cDialogNewScenario::onPreview, this);
    buttonDone->Bind(wxEVT_BUTTON, &cDialogNewScenario::onCreate, this);
    buttonCancel->Bind(wxEVT_BUTTON, &cDialogNewScenario::onCancel, this);
    Bind(wxEVT_CHAR_HOOK, &cDialogNewScenario::onKey, this);
    Bind(wxEVT_CLOSE_WINDOW, &cDialogNewScenario::onCloseBox, this);
}

// Preview and Create both read the seed through this, so both see the same number for the same
// text.
int cDialogNewScenario::typedSeed() const { return cTextValue::toInt(narrowText(seedEdit->GetValue())); }

void cDialogNewScenario::onPreview(wxCommandEvent&) {
    // The preview is what Create would make, beside the open scenario,
    // which a save meanwhile writes as it is.
    mSession.setPreview(mSession.makeNewScenario(typedSeed()));
}

void cDialogNewScenario::onCreate(wxCommandEvent&) {
    // An empty refusal means the text is a usable seed; otherwise the message is shown and the
    // dialog stays open.
    const std::string refusal = cTextValue::sixteenBitRefusal("Seed", narrowText(seedEdit->GetValue()));
    if (!refusal.empty()) {
        cUserPrompts::messageBox(refusal, "Halvex - New Scenario", wxOK | wxICON_INFORMATION, this);
        return;
    }
    // Without a callback nothing is asked; a false answer leaves the dialog open and the old
    // scenario in place.
    if (confirmDiscardChanges && !confirmDiscardChanges())
        return;
    mSession.createScenario(typedSeed());
    // Marks the scenario as made, so onCloseBox, if it runs, leaves the session's preview alone.
    created = true;
    Hide();
    Destroy();
}

// Close(true) raises the close event, so Cancel ends the preview the same way the close box does.
void cDialogNewScenario::onCancel(wxCommandEvent&) { Close(true); }

void cDialogNewScenario::onKey(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE)
        Close(true);
    else
        event.Skip();
}

void cDialogNewScenario::onCloseBox(wxCloseEvent&) {
    // The preview is ended only when the dialog did not create a scenario.
    if (!created)
        mSession.endPreview();
    Hide();
    Destroy();
}
