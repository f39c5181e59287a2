#pragma once

#include <wx/dialog.h>

#include <functional>

class wxListEvent;
class wxListView;
class wxStaticText;
struct cProblem;
class cSession;

// The problems the checker of the game's limits finds in the open scenario,
// a row each: severity, rule, cell and what the game will do. The list
// follows every change of the scenario while the window stays open beside
// the map; activating a row (double-click, Enter) selects the object of the
// problem and shows its cell.
class cDialogProblems : public wxDialog {
public:
    using ShowProblem = std::function<void(const cProblem&)>;

    cDialogProblems(wxWindow* parent, cSession& session, ShowProblem showProblem);
    ~cDialogProblems() override;

    // Fills the list from the session's problems.
    void refresh();
    // Shows the problem of a row as activating it does.
    void showRow(long row);

    wxStaticText* heading = nullptr;
    wxListView* list = nullptr;

private:
    void onActivated(wxListEvent& event);

    cSession& mSession;
    ShowProblem mShowProblem;
    int mSubscription;
};
