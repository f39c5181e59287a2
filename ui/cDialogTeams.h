#pragma once

#include "ui/cDialogBase.h"

class cSession;

#include <memory>

class wxButton;
class wxListCtrl;
class wxListEvent;
class wxMenu;
struct cTeamRow;

// "Halvex - Teams": the scenario's AI teams as rows; rows are added, edited
// and deleted here and replace the scenario's teams on "Done".
class cDialogTeams : public cDialogBase {
public:
    cDialogTeams(wxWindow* parent, const wxString& title, cSession& session);
    ~cDialogTeams() override;

    wxListCtrl* teamList = nullptr;
    std::unique_ptr<wxMenu> popupMenu;
    wxButton* mButtonNew = nullptr;
    wxButton* mButtonDone = nullptr;
    wxButton* mButtonCancel = nullptr;

private:
    void fill();
    cTeamRow row(long index) const;
    void setRow(long index, const cTeamRow& row);

    void onNew(wxCommandEvent& event);
    void onDelete(wxCommandEvent& event);
    void onDone(wxCommandEvent& event);
    void onActivated(wxListEvent& event);
    void onRightClick(wxListEvent& event);
    cSession& mSession;
};
