/*
 * Shows each scenario of a campaign as an icon in a list: its minimap, and a label giving house,
 * mission, stored name and a star while the scenario is modified. fill numbers the rows once and
 * records each row's member index in mMemberOfRow. markRow, markRows and showRow all go through
 * that map. Selecting a row asks the campaign to show that member in the editor session. A
 * subscription to the editor's changes relabels every row after edits, saves and replacements. The
 * buttons call the campaign's save, archive, export and problem queries, and report any thrown
 * failure in a message box. Closing first asks about unsaved members.
 */
#include "ui/cCampaignWindow.h"

#include "model/cScenario.h"
#include "render/cMinimap.h"
#include "render/cScreenPlayfield.h"
#include "render/cSessionRenderContext.h"
#include "render/cSurface.h"
#include "session/cCampaign.h"
#include "session/cPlayLaunch.h"
#include "session/cSession.h"
#include "ui/cUserPrompts.h"
#include "ui/surfaceToBitmap.h"
#include "ui/textConversion.h"

#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include <functional>

namespace {

constexpr const char* kTitle = "Halvex - Campaign";

// The minimap of the member's scenario, as the editor's minimap draws it.
wxBitmap pictureOf(cSession& session) {
    // The playfield and the minimap both draw from one render context of the given session.
    cSessionRenderContext context(session);
    cScreenPlayfield playfield(context);
    cMinimap minimap(context);
    // The surface is cMinimap::side on each side, the same size as the image list's entries, so
    // the bitmap can be added to it unscaled.
    cSurface picture(cMinimap::side, cMinimap::side);
    minimap.draw(picture, playfield);
    return surfaceToBitmap(picture.surface);
}

// Looks the letter up among the houses the session's game lists for scenarios. A letter that is
// not listed is returned as itself, so 'X' gives "X".
std::string houseName(cSession& session, char letter) {
    for (const auto& [houseLetter, name] : cPlayLaunch::scenarioHouses(session.game()))
        if (houseLetter == letter)
            return name;
    return std::string(1, letter);
}

} // namespace

cCampaignWindow::cCampaignWindow(wxWindow* parent, cSession& editor, std::unique_ptr<cCampaign> campaign)
    : wxDialog(parent, wxID_ANY, kTitle, wxDefaultPosition, wxSize(600, 640),
               wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER, "campaign"),
      mEditor(editor), mCampaign(std::move(campaign)),
      mPictures(new wxImageList(cMinimap::side, cMinimap::side, false)) {
    SetTitle(shownText(std::string(kTitle) + " - " + mCampaign->place().filename().string()));
    list = new wxListView(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_ICON | wxLC_SINGLE_SEL | wxLC_AUTOARRANGE,
                          wxDefaultValidator, "members");
    // AssignImageList hands the image list to the list view, which deletes it when it goes; the
    // window never deletes mPictures itself.
    list->AssignImageList(mPictures, wxIMAGE_LIST_NORMAL);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // Each pair is a button label (with its & mnemonic) and the member it runs. Buttons are laid
    // out left to right in this order.
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"&Save", [this] { save(); }},
        {"Save &As Archive...", [this] { saveArchiveAs(); }},
        {"&Export to Folder...", [this] { exportFolder(); }},
        {"&Check All", [this] { check(); }},
    };
    for (const auto& [label, command] : commands) {
        auto* button = new wxButton(this, wxID_ANY, label);
        // The std::function is copied into the handler, because the array is local and is gone
        // once the constructor returns.
        button->Bind(wxEVT_BUTTON, [command = command](wxCommandEvent&) { command(); });
        buttons->Add(button, 0, wxRIGHT, 6);
    }
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(list, 1, wxEXPAND | wxALL, 6);
    column->Add(buttons, 0, wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizer(column);
    // The handler is bound to the selection event, so a single click or a keyboard move shows the
    // member; a double click is not needed.
    list->Bind(wxEVT_LIST_ITEM_SELECTED, &cCampaignWindow::onActivated, this);
    Bind(wxEVT_CLOSE_WINDOW, &cCampaignWindow::onClose, this);
    fill();
    // The lambda captures this. The destructor unsubscribes, so the callback never runs on a
    // destroyed window. Session changes other than these three leave the labels alone.
    mSubscription = mEditor.subscribe([this](cSessionChange change) {
        if (change == cSessionChange::DocumentEdited || change == cSessionChange::DocumentSaved ||
            change == cSessionChange::DocumentReplaced)
            markRows();
    });
}

cCampaignWindow::~cCampaignWindow() {
    // Unsubscribing happens before hide, so any session change that hiding causes no longer
    // reaches markRows of the window being torn down.
    mEditor.unsubscribe(mSubscription);
    mCampaign->hide();
}

void cCampaignWindow::fill() {
    // Rows are numbered from 0 in the order of scenarios(). The member stored for a row is an
    // index into members(), not the row number.
    long row = 0;
    for (size_t member : mCampaign->scenarios()) {
        // The picture comes from the member's own opened session, not from the editor's. Its
        // image-list index is passed with the new item.
        const int picture = mPictures->Add(pictureOf(mCampaign->open(member)));
        list->InsertItem(row, "", picture);
        mMemberOfRow[row] = member;
        // The item is inserted with empty text; markRow gives it its label right away.
        markRow(row++);
    }
}

// "Atreides 3: SCENA006.INI", with a star while it has unsaved edits.
void cCampaignWindow::markRow(long row) {
    // at() throws for a row that fill never recorded.
    const size_t member = mMemberOfRow.at(row);
    const cCampaign::Member& stored = mCampaign->members()[member];
    const std::string label = houseName(mEditor, stored.slot->houseLetter()) + " " +
                              std::to_string(stored.slot->mission()) + ": " + stored.stored.name +
                              (mCampaign->isModified(member) ? " *" : "");
    // The text is set only when it differs, so markRows touches only the rows whose name or star
    // actually changed.
    if (narrowText(list->GetItemText(row)) != label)
        list->SetItemText(row, shownText(label));
}

void cCampaignWindow::markRows() {
    for (const auto& [row, member] : mMemberOfRow)
        markRow(row);
}

void cCampaignWindow::showRow(long row) {
    // After the campaign switches the editor to this member, every row is relabelled so that all
    // stars are shown afresh.
    mCampaign->show(mMemberOfRow.at(row), mEditor);
    markRows();
}

bool cCampaignWindow::showsMember() const { return mCampaign->shown().has_value(); }

void cCampaignWindow::onActivated(wxListEvent& event) { showRow(event.GetIndex()); }

bool cCampaignWindow::save() {
    try {
        // The campaign is written the way it was opened: into an archive, or as loose files into
        // its folder, both at place().
        if (mCampaign->isArchive())
            mCampaign->saveArchive(mCampaign->place());
        else
            mCampaign->exportFolder(mCampaign->place());
    } catch (const std::exception& failure) {
        cUserPrompts::messageBox(shownText("The campaign could not be saved:\n\n" + std::string(failure.what()) +
                                           "\n\nIts unsaved edits are kept."),
                                 kTitle, wxOK | wxICON_ERROR, this);
        // On failure the labels are left as they were, so the stars still mark the unsaved
        // members.
        return false;
    }
    markRows();
    return true;
}

bool cCampaignWindow::saveArchiveAs() {
    wxFileDialog dialog(this, "Save the campaign as an archive", "", "SCENARIO.PAK", "Archives (*.PAK;*.pak)|*.PAK;*.pak",
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    const wxString path = cUserPrompts::chooseFile(dialog);
    // An empty path means the file dialog was dismissed; nothing is written.
    if (path.empty())
        return false;
    try {
        mCampaign->saveArchive(narrowText(path));
    } catch (const std::exception& failure) {
        cUserPrompts::messageBox(shownText("The archive could not be written:\n\n" + std::string(failure.what())),
                                 kTitle, wxOK | wxICON_ERROR, this);
        return false;
    }
    // The title is re-read from place() after writing, so it names whatever place the campaign
    // reports once the archive is saved.
    SetTitle(shownText(std::string(kTitle) + " - " + mCampaign->place().filename().string()));
    markRows();
    return true;
}

bool cCampaignWindow::exportFolder() {
    wxDirDialog dialog(this, "Export the scenarios as loose files into a folder (beside DUNE2.EXE they are played)", "",
                       wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    // Any answer other than OK leaves the campaign untouched. The title does not change, unlike
    // Save As.
    if (cUserPrompts::showModal(dialog) != wxID_OK)
        return false;
    try {
        mCampaign->exportFolder(narrowText(dialog.GetPath()));
    } catch (const std::exception& failure) {
        cUserPrompts::messageBox(shownText("The scenarios could not be exported:\n\n" + std::string(failure.what())),
                                 kTitle, wxOK | wxICON_ERROR, this);
        return false;
    }
    markRows();
    return true;
}

void cCampaignWindow::check() {
    std::map<size_t, std::vector<cProblem>> byMember;
    // Collects the problems by member index, so that each member yields one summary line however
    // many problems it has.
    for (auto& [member, problem] : mCampaign->problems())
        byMember[member].push_back(problem);
    std::string text;
    // Walks the members in list order and skips those without problems. Two problems of one member
    // give a single line: its stored name, a colon, then cProblem::summary of both.
    for (size_t member : mCampaign->scenarios())
        if (byMember.count(member))
            text += mCampaign->members()[member].stored.name + ": " + cProblem::summary(byMember[member]) + "\n";
    cUserPrompts::messageBox(shownText(text.empty() ? "No member of the campaign has a problem the checker knows."
                                                    : "Problems of the campaign's members (open one and press F8 "
                                                      "for its list):\n\n" + text),
                             kTitle, wxOK | wxICON_INFORMATION, this);
}

bool cCampaignWindow::confirmClose() {
    // With nothing modified, the panel closes without asking.
    if (!mCampaign->anyModified())
        return true;
    const int answer = cUserPrompts::messageBox("Scenarios of the campaign have unsaved changes.\n\nSave them first?",
                                                kTitle, wxYES_NO | wxCANCEL | wxICON_QUESTION, this);
    if (answer == wxCANCEL)
        return false;
    // No discards the edits and allows the close. Yes allows it only if save succeeds; a failed
    // save keeps the panel open with its edits.
    return answer == wxNO || save();
}

void cCampaignWindow::onClose(wxCloseEvent& event) {
    // A close that cannot be vetoed skips the question and always destroys the window.
    if (event.CanVeto() && !confirmClose()) {
        event.Veto();
        return;
    }
    Destroy();
}
