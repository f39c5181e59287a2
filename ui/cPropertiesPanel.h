#pragma once

#include <wx/panel.h>

#include <functional>
#include <string>

class wxChoice;
class wxStaticText;
class wxTextCtrl;
class cSession;

// The side panel's properties of the selected objects: house, health (as
// the game stores it, 0-256, and in percent), facing (one of eight arrows)
// and order. With several selected each shows the value they share or "—";
// a change applies to all of them as one step. Below, the unit pools in
// use and each house's structures, kept current with every edit.
class cPropertiesPanel : public wxPanel {
public:
    // `tell` shows why a typed value was refused.
    cPropertiesPanel(wxWindow* parent, cSession& session, std::function<void(const std::string&)> tell);
    ~cPropertiesPanel() override;

    // Made hidden; shown, it reads the selection and the scenario anew.
    bool Show(bool show = true) override;

    // Shows the selection's fields and the readouts again.
    void refresh();

    wxStaticText* heading = nullptr;
    wxChoice* house = nullptr;
    wxTextCtrl* health = nullptr;
    wxStaticText* healthPercent = nullptr;
    wxChoice* facing = nullptr;
    wxChoice* order = nullptr;
    wxStaticText* unitPools = nullptr;
    wxStaticText* structureCounts = nullptr;

private:
    void build();
    void showFields();
    void showReadouts();
    void onHouse(wxCommandEvent& event);
    void onHealth();
    void onFacing(wxCommandEvent& event);
    void onOrder(wxCommandEvent& event);

    cSession& mSession;
    std::function<void(const std::string&)> mTell;
    int mSubscription;
};
