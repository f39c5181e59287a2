#include "ui/cDialogTeams.h"

#include "edit/cTeamRow.h"
#include "game/cGameNames.h"
#include "model/cHouse.h"
#include "model/cScenario.h"
#include "resources/cResources.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "ui/cDialogTeam.h"
#include "ui/cUserPrompts.h"
#include "ui/textConversion.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/menu.h>

namespace {

enum { ID_NEW_TEAM = 1005, ID_DELETE_TEAM = 1006 };

} // namespace

cDialogTeams::cDialogTeams(wxWindow* parent, const wxString& title, cSession& session)
    : cDialogBase(parent, title, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX), mSession(session) {
    teamList = new wxListCtrl(this, 1001, wxPoint(8, 8), wxSize(455, 200), wxLC_REPORT | wxLC_SINGLE_SEL,
                                 wxDefaultValidator, "teamList");
    teamList->InsertColumn(0, "House", wxLIST_FORMAT_LEFT, 100);
    teamList->InsertColumn(1, "AI Type", wxLIST_FORMAT_LEFT, 90);
    teamList->InsertColumn(2, "Unit Type", wxLIST_FORMAT_LEFT, 90);
    teamList->InsertColumn(3, "Min Units", wxLIST_FORMAT_LEFT, 90);
    teamList->InsertColumn(4, "Max Units", wxLIST_FORMAT_LEFT, 70);
    popupMenu = std::make_unique<wxMenu>();
    popupMenu->Append(ID_NEW_TEAM, "New Team");
    popupMenu->Append(ID_DELETE_TEAM, "Delete Team");
    mButtonNew = new wxButton(this, 1007, "New", wxPoint(8, 216), wxSize(69, 26), 0, wxDefaultValidator, "mButtonNew");
    mButtonDone =
        new wxButton(this, 1004, "Done", wxPoint(150, 216), wxSize(90, 26), 0, wxDefaultValidator, "mButtonDone");
    mButtonCancel =
        new wxButton(this, 1003, "Cancel", wxPoint(260, 216), wxSize(90, 26), 0, wxDefaultValidator, "mButtonCancel");

    Bind(wxEVT_MENU, &cDialogTeams::onNew, this, ID_NEW_TEAM);
    Bind(wxEVT_MENU, &cDialogTeams::onDelete, this, ID_DELETE_TEAM);
    mButtonNew->Bind(wxEVT_BUTTON, &cDialogTeams::onNew, this);
    mButtonDone->Bind(wxEVT_BUTTON, &cDialogTeams::onDone, this);
    mButtonCancel->Bind(wxEVT_BUTTON, &cDialogTeams::onCancel, this);
    teamList->Bind(wxEVT_LIST_ITEM_ACTIVATED, &cDialogTeams::onActivated, this);
    teamList->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &cDialogTeams::onRightClick, this);
    teamList->Bind(wxEVT_LIST_COL_RIGHT_CLICK, &cDialogTeams::onRightClick, this);

    SetTitle("Halvex - Teams");
    place(wxSize(479, 287));
    fill();
}

cDialogTeams::~cDialogTeams() = default;

void cDialogTeams::fill() {
    const cGameNames& names = mSession.game().names();
    for (const cTeam& team : mSession.document().teams) {
        const cTeamRow text = cTeamRow::fromTeam(team, names.houseName(team.house), names.teamActionName(team.action),
                                                 names.movementName(team.movement));
        const long index = teamList->InsertItem(teamList->GetItemCount(), "");
        setRow(index, text);
    }
}

cTeamRow cDialogTeams::row(long index) const {
    return {narrowText(teamList->GetItemText(index, 0)), narrowText(teamList->GetItemText(index, 1)),
            narrowText(teamList->GetItemText(index, 2)), narrowText(teamList->GetItemText(index, 3)),
            narrowText(teamList->GetItemText(index, 4))};
}

void cDialogTeams::setRow(long index, const cTeamRow& text) {
    teamList->SetItem(index, 0, shownText(text.house));
    teamList->SetItem(index, 1, shownText(text.action));
    teamList->SetItem(index, 2, shownText(text.movement));
    teamList->SetItem(index, 3, shownText(text.minUnits));
    teamList->SetItem(index, 4, shownText(text.maxUnits));
}

void cDialogTeams::onNew(wxCommandEvent&) {
    cDialogTeam editor(this, "Halvex - Team", mSession.game().names());
    cUserPrompts::showModal(editor);
    if (!editor.cancelled)
        setRow(teamList->InsertItem(teamList->GetItemCount(), ""), editor.result);
}

void cDialogTeams::onActivated(wxListEvent& event) {
    const long index = event.GetIndex();
    cDialogTeam editor(this, "Halvex - Team", mSession.game().names());
    editor.setTeam(row(index));
    cUserPrompts::showModal(editor);
    if (!editor.cancelled)
        setRow(index, editor.result);
}

void cDialogTeams::onDelete(wxCommandEvent&) {
    const long selected = teamList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (selected >= 0)
        teamList->DeleteItem(selected);
}

void cDialogTeams::onRightClick(wxListEvent&) { cUserPrompts::popupMenu(*this, *popupMenu); }

void cDialogTeams::onDone(wxCommandEvent&) {
    std::vector<cTeamRow> rows;
    for (long i = 0; i < teamList->GetItemCount(); ++i)
        rows.push_back(row(i));
    const cGameNames& names = mSession.game().names();
    mSession.edit("Teams", [&](cScenario& scenario) {
        scenario.teams.clear();
        for (const cTeamRow& text : rows)
            text.addTo(scenario, names);
    });
    Close(false);
}
