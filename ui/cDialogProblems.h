#pragma once

#include <wx/dialog.h>

#include <functional>

class wxButton;
class wxChoice;
class wxListEvent;
class wxListView;
class wxStaticText;
struct cProblem;
class cSession;

// The problems the checker of the game's limits finds in the open scenario,
// a row each: severity, rule, cell and what the game will do. The list
// follows every change of the scenario while the window stays open beside
// the map; activating a row (double-click, Enter) selects the object of the
// problem and shows its cell. Above the list the engine to check for and the
// mission are chosen; below it, "Fix" makes the selected problem's fix and
// "Fix All of This Kind" those of every problem of its rule, each an
// undoable step.
class cDialogProblems : public wxDialog {
public:
    using ShowProblem = std::function<void(const cProblem&)>;

    cDialogProblems(wxWindow* parent, cSession& session, ShowProblem showProblem);
    ~cDialogProblems() override;

    // Fills the list from the session's problems.
    void refresh();
    // Shows the problem of a row as activating it does.
    void showRow(long row);

    // Makes the fix of a row's problem, or of every problem of its rule.
    void fixRow(long row);
    void fixAllLikeRow(long row);

    wxChoice* targetChoice = nullptr;
    // "From the file name", then missions 1 to 9.
    wxChoice* missionChoice = nullptr;
    wxStaticText* heading = nullptr;
    wxListView* list = nullptr;
    wxStaticText* fixNote = nullptr;
    wxButton* fixButton = nullptr;
    wxButton* fixAllButton = nullptr;

private:
    void onActivated(wxListEvent& event);
    void chooseTarget();
    void showTarget();
    void showFixOf(long row);
    const cProblem* problemOf(long row) const;

    cSession& mSession;
    ShowProblem mShowProblem;
    int mSubscription;
};
