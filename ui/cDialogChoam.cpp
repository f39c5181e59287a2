/*
 * Lets the user edit the starport stock of the current scenario as a two-column report: unit type
 * names and counts. fill takes the names of the first 18 unit types from the game's data and the
 * counts from the document's choam entries. It keeps the counts it started with in mCountsBefore.
 * Activating a row asks for a new count, refuses anything outside 16 bits, and writes the number
 * back into the row. Done reads every count cell and has cChoamValues::entries build the new
 * entries from the old ones, the names, the counts before and the counts now. The session applies
 * those entries only when they differ from the document's.
 */
#include "ui/cDialogChoam.h"

#include "edit/cChoamValues.h"
#include "edit/cSetChoam.h"
#include "edit/cTextValue.h"
#include "game/cGameNames.h"
#include "model/cScenario.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "ui/cUserPrompts.h"
#include "ui/textConversion.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

namespace {

// The number of rows shown: unit types 0 to 17.
constexpr int kOfferedUnitTypes = 18;

} // namespace

cDialogChoam::cDialogChoam(wxWindow* parent, const wxString& title, cSession& session)
    : cDialogBase(parent, title, wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER), mSession(session) {
    stockList = new wxListCtrl(this, 1001, wxDefaultPosition, wxSize(260, 360), wxLC_REPORT | wxLC_SINGLE_SEL,
                               wxDefaultValidator, "stockList");
    stockList->InsertColumn(0, "Count", wxLIST_FORMAT_LEFT, 90);
    // Inserted at column 0 after "Count", so "Unit Type" moves in front of it. The names end up in
    // column 0 and the counts in column 1, which is where the code reads them.
    stockList->InsertColumn(0, "Unit Type", wxLIST_FORMAT_LEFT, 150);
    newButton = new wxButton(this, 1007, "New", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "newButton");
    mButtonDone =
        new wxButton(this, 1006, "Done", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "mButtonDone");
    mButtonCancel =
        new wxButton(this, 1005, "Cancel", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "mButtonCancel");
    stockList->Bind(wxEVT_LIST_ITEM_ACTIVATED, &cDialogChoam::onActivated, this);
    mButtonDone->Bind(wxEVT_BUTTON, &cDialogChoam::onDone, this);
    mButtonCancel->Bind(wxEVT_BUTTON, &cDialogChoam::onCancel, this);
    SetTitle("Halvex - Choam");
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(newButton, 0, wxRIGHT, 16);
    buttons->Add(buttonRow(mButtonDone, mButtonCancel));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(stockList, 1, wxEXPAND | wxALL, 8);
    sizer->Add(buttons, 0, wxALIGN_CENTER | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    fitToContents(sizer);
    fill();
}

void cDialogChoam::fill() {
    mUnitNames = mSession.game().names().unitTypes(kOfferedUnitTypes);
    // countTexts is expected to return one text per name. The loop below indexes both vectors up
    // to 18.
    const std::vector<std::string> counts = cChoamValues::countTexts(mSession.document().choam, mUnitNames);
    // Kept so that entries can tell the counts the user changed from those shown unchanged.
    mCountsBefore = counts;
    for (int i = 0; i < kOfferedUnitTypes; ++i) {
        stockList->InsertItem(i, shownText(mUnitNames[i]));
        stockList->SetItem(i, 1, shownText(counts[i]));
    }
}

// The count opens at the row's value; any 16-bit number is taken (the game
// reads a negative count as it reads the shipped "Quad=-1").
void cDialogChoam::onActivated(wxListEvent& event) {
    const long row = event.GetIndex();
    // The prompt opens with the cell's current text. An empty answer leaves the row as it was.
    const std::string typed = narrowText(
        cUserPrompts::getText("Number of available units", "Halvex - Choam Units", stockList->GetItemText(row, 1), this));
    if (typed.empty())
        return;
    const std::string refusal = cTextValue::sixteenBitRefusal("Count", typed);
    if (!refusal.empty()) {
        cUserPrompts::messageBox(refusal, "Halvex - Choam", wxOK | wxICON_INFORMATION, this);
        return;
    }
    // The cell shows the number as toInt reads it back, so it may differ from the exact text
    // typed.
    stockList->SetItem(row, 1, shownText(std::to_string(cTextValue::toInt(typed))));
}

void cDialogChoam::onDone(wxCommandEvent&) {
    std::vector<std::string> counts;
    // Every row's count cell (column 1) is read in row order, which matches mUnitNames.
    for (int i = 0; i < stockList->GetItemCount(); ++i)
        counts.push_back(narrowText(stockList->GetItemText(i, 1)));
    const std::vector<cChoamEntry> entries =
        cChoamValues::entries(mSession.document().choam, mUnitNames, mCountsBefore, counts);
    // When the rebuilt entries equal the document's, nothing is applied.
    if (!(entries == mSession.document().choam))
        mSession.apply(cSetChoam{entries});
    Close(false);
}
