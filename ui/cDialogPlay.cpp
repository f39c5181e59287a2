/*
 * Asks for a house and a mission number, and keeps a wrapped explanation below them of the
 * scenario file that pair selects. Changing either control reruns showExplanation. That method
 * asks slot() for the file name and cPlayFolder for its wording, then refits the dialog to the new
 * text. The caller reads slot() after the dialog closes.
 */
#include "ui/cDialogPlay.h"

#include "session/cPlayFolder.h"
#include "ui/textConversion.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

namespace {
constexpr int kExplanationWidth = 340;
} // namespace

cDialogPlay::cDialogPlay(wxWindow* parent, const std::vector<std::pair<char, std::string>>& houses, char house)
    : cDialogBase(parent, "Halvex - Play in DOSBox", wxCAPTION | wxCLOSE_BOX), mHouses(houses) {
    std::vector<std::string> names;
    for (const auto& [letter, name] : mHouses)
        names.push_back(name);
    mHouse = makeChoice(wxID_ANY, names, "house");
    // The first house is chosen unless one has the given letter; if several share that letter, the
    // last one wins.
    mHouse->SetSelection(0);
    for (size_t index = 0; index < mHouses.size(); ++index)
        if (mHouses[index].first == house)
            mHouse->SetSelection(static_cast<int>(index));
    // The range runs from cScenarioFileName's first mission to its last, and the value starts at
    // the first.
    mMission = new wxSpinCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                              cScenarioFileName::firstMission, cScenarioFileName::lastMission,
                              cScenarioFileName::firstMission, "mission");
    mExplanation = new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, wxSize(kExplanationWidth, -1), 0,
                                    "explanation");

    auto* grid = new wxFlexGridSizer(2, wxSize(8, 6));
    grid->Add(new wxStaticText(this, wxID_ANY, "&House:"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(mHouse, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, "&Mission:"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(mMission, 1, wxEXPAND);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxALL | wxEXPAND, 10);
    column->Add(mExplanation, 0, wxLEFT | wxRIGHT | wxEXPAND, 10);
    auto* buttons = new wxStdDialogButtonSizer();
    auto* play = new wxButton(this, wxID_OK, "&Play");
    play->SetDefault();
    buttons->AddButton(play);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, "Cancel"));
    buttons->Realize();
    column->Add(buttons, 0, wxALL | wxEXPAND, 10);
    SetSizerAndFit(column);

    mHouse->Bind(wxEVT_CHOICE, &cDialogPlay::onChange, this);
    mMission->Bind(wxEVT_SPINCTRL, &cDialogPlay::onMission, this);
    showExplanation();
}

cScenarioFileName cDialogPlay::slot() const {
    // The choice items were appended in mHouses order, so the selection index is also the index
    // into mHouses.
    const char letter = mHouses.at(static_cast<size_t>(mHouse->GetSelection())).first;
    return cScenarioFileName::firstOfMission(letter, mMission->GetValue());
}

void cDialogPlay::showExplanation() {
    mExplanation->SetLabel(shownText(cPlayFolder::slotExplanation(slot()) +
                                     " The briefing is that mission's too. The game's own folder is not written."));
    // Wrapping at the fixed width keeps the dialog from widening; Fit then grows or shrinks its
    // height to match the text.
    mExplanation->Wrap(kExplanationWidth);
    Fit();
}

void cDialogPlay::onChange(wxCommandEvent&) { showExplanation(); }

void cDialogPlay::onMission(wxSpinEvent&) { showExplanation(); }
