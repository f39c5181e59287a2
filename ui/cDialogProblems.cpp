/*
 * Shows the session's problems in a report view, keeps the list in step with the session, and
 * offers the fixes the problems carry. The constructor subscribes to the session, so every edit,
 * replacement or problem change reruns refresh(). refresh() first shows the session's check target
 * in the two choices, then rebuilds all rows. Row indices equal indices into the session's problem
 * vector, which problemOf, the fix buttons and activation all rely on. Changing either choice
 * writes a new check target to the session.
 */
#include "ui/cDialogProblems.h"

#include "edit/cProblem.h"
#include "game/cScenarioFileName.h"
#include "session/applyAllFixes.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "ui/textConversion.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr int kBorder = 10;
const wxSize kStartSize(760, 360);

// Column indices in the order the columns are appended below, used with SetItem.
enum Column { SeverityColumn, RuleColumn, CellColumn, MessageColumn };
// The mission choice's first item takes the mission from the file name.
constexpr int kFromFileName = 0;

} // namespace

cDialogProblems::cDialogProblems(wxWindow* parent, cSession& session, ShowProblem showProblem)
    : wxDialog(parent, wxID_ANY, "Halvex - Problems", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "problems"),
      mSession(session), mShowProblem(std::move(showProblem)) {
    targetChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator,
                                "problemsTarget");
    for (const cEngineTarget& target : cEngineTarget::all())
        targetChoice->Append(target.name());
    // Both choices call chooseTarget, which reads them together, so a change to either sends the
    // engine and the mission at once.
    targetChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { chooseTarget(); });
    missionChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator,
                                 "problemsMission");
    missionChoice->Append("From the file name");
    for (int mission = cScenarioFileName::firstMission; mission <= cScenarioFileName::lastMission; ++mission)
        missionChoice->Append(wxString::Format("Mission %d", mission));
    missionChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { chooseTarget(); });

    heading = new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, "problemsHeading");
    list = new wxListView(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL,
                          wxDefaultValidator, "problemList");
    list->AppendColumn("Severity", wxLIST_FORMAT_LEFT, 70);
    list->AppendColumn("Rule", wxLIST_FORMAT_LEFT, 130);
    list->AppendColumn("Cell", wxLIST_FORMAT_RIGHT, 50);
    list->AppendColumn("What the game does", wxLIST_FORMAT_LEFT, 440);
    list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &cDialogProblems::onActivated, this);
    // A selection change updates the fix note and buttons; deselecting passes -1, which disables
    // them.
    list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) { showFixOf(event.GetIndex()); });
    list->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { showFixOf(-1); });

    fixNote = new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, "problemsFixNote");
    fixButton = new wxButton(this, wxID_ANY, "&Fix", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                             "problemsFix");
    // With no row selected, GetFirstSelected gives -1 and problemOf yields null, so nothing
    // happens.
    fixButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { fixRow(list->GetFirstSelected()); });
    fixAllButton = new wxButton(this, wxID_ANY, "Fix &All of This Kind", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "problemsFixAll");
    fixAllButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { fixAllLikeRow(list->GetFirstSelected()); });
    auto* close = new wxButton(this, wxID_CLOSE, "Close");
    // Close only hides the dialog, so its subscription and choices stay in place for the next
    // showing; SetEscapeId makes Escape act as this button.
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Hide(); });
    SetEscapeId(wxID_CLOSE);

    auto* choices = new wxBoxSizer(wxHORIZONTAL);
    choices->Add(new wxStaticText(this, wxID_ANY, "&Engine:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, kBorder / 2);
    choices->Add(targetChoice, 0, wxRIGHT, kBorder);
    choices->Add(new wxStaticText(this, wxID_ANY, "&Mission:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, kBorder / 2);
    choices->Add(missionChoice, 0);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(fixButton, 0, wxRIGHT, kBorder / 2);
    buttons->Add(fixAllButton, 0);
    buttons->AddStretchSpacer();
    buttons->Add(close, 0);
    auto* layout = new wxBoxSizer(wxVERTICAL);
    layout->Add(choices, 0, wxLEFT | wxRIGHT | wxTOP, kBorder);
    layout->Add(heading, 0, wxALL, kBorder);
    layout->Add(list, 1, wxEXPAND | wxLEFT | wxRIGHT, kBorder);
    layout->Add(fixNote, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, kBorder);
    layout->Add(buttons, 0, wxEXPAND | wxALL, kBorder);
    SetSizer(layout);
    SetMinSize(wxSize(420, 240));
    SetSize(kStartSize);

    // Other notices are ignored. The destructor unsubscribes, so the callback never reaches a
    // destroyed dialog.
    mSubscription = mSession.subscribe([this](cSessionChange change) {
        if (change == cSessionChange::DocumentEdited || change == cSessionChange::DocumentReplaced ||
            change == cSessionChange::ProblemsChanged)
            refresh();
    });
    refresh();
}

cDialogProblems::~cDialogProblems() { mSession.unsubscribe(mSubscription); }

void cDialogProblems::chooseTarget() {
    const int engine = targetChoice->GetSelection();
    const int mission = missionChoice->GetSelection();
    // With no selection (-1), or an index past the engine list, nothing is sent.
    if (engine < 0 || static_cast<size_t>(engine) >= cEngineTarget::all().size())
        return;
    // Item 0 sends no mission, which leaves the mission to the file name; any later item sends its
    // index, so "Mission 3" at index 3 gives 3.
    mSession.setCheckTarget(cEngineTarget::all()[static_cast<size_t>(engine)],
                            mission > kFromFileName ? std::optional<int>(mission) : std::nullopt);
}

void cDialogProblems::showTarget() {
    const cCheckTarget target = mSession.checkTarget();
    const std::vector<cEngineTarget>& engines = cEngineTarget::all();
    // An engine that is not in the list leaves the current selection as it is.
    for (size_t index = 0; index < engines.size(); ++index)
        if (engines[index] == target.engine)
            targetChoice->SetSelection(static_cast<int>(index));
    // The first item's label shows the mission read from the file name, or "none" when there is no
    // such mission.
    const std::optional<int> named = cScenarioFileName::missionOf(mSession.source().name);
    missionChoice->SetString(kFromFileName, named ? wxString::Format("From the file name (%d)", *named)
                                                  : wxString("From the file name (none)"));
    // A mission equal to the file name's shows as item 0. With file-name mission 3, a target of 3
    // selects "From the file name (3)" and a target of 5 selects item 5. SetSelection raises no
    // choice event, so this does not call chooseTarget again.
    missionChoice->SetSelection(target.mission && target.mission != named ? *target.mission : kFromFileName);
}

void cDialogProblems::refresh() {
    showTarget();
    const std::vector<cProblem>& problems = mSession.problems();
    // Freeze stops the list from redrawing after each row while all rows are rebuilt.
    list->Freeze();
    list->DeleteAllItems();
    for (size_t row = 0; row < problems.size(); ++row) {
        const cProblem& problem = problems[row];
        // Each row is inserted at its own index, which keeps the list row equal to the problem
        // index.
        const long item = list->InsertItem(static_cast<long>(row), shownText(problem.severityName()));
        list->SetItem(item, RuleColumn, shownText(problem.rule));
        // Problems without a cell leave the Cell column empty.
        list->SetItem(item, CellColumn, problem.cell ? std::to_string(*problem.cell) : std::string());
        list->SetItem(item, MessageColumn, shownText(problem.message));
    }
    // The message column is sized to its longest text only when there is text to measure.
    if (!problems.empty())
        list->SetColumnWidth(MessageColumn, wxLIST_AUTOSIZE);
    list->Thaw();
    const std::string engine = mSession.checkTarget().engine.name();
    heading->SetLabel(problems.empty()
                          ? shownText("No problems: " + engine + " takes this scenario as it is.")
                          : shownText(cProblem::summary(problems) + " for " + engine +
                                      ". Double-click a row to go to its object."));
    // Rebuilding drops the selection, so the fix note and buttons are reset to the no-row state.
    showFixOf(-1);
}

const cProblem* cDialogProblems::problemOf(long row) const {
    const std::vector<cProblem>& problems = mSession.problems();
    // Returns null for -1 or for any row past the end.
    return row >= 0 && static_cast<size_t>(row) < problems.size() ? &problems[static_cast<size_t>(row)] : nullptr;
}

void cDialogProblems::showFixOf(long row) {
    const cProblem* problem = problemOf(row);
    const bool fixable = problem && problem->fix;
    fixButton->Enable(fixable);
    fixAllButton->Enable(fixable);
    if (!fixable) {
        // A selected problem without a fix gets a note; with no selection the note is cleared.
        fixNote->SetLabel(problem ? "This problem has no fix to make for you." : "");
        return;
    }
    const std::string what = describeEdit(mSession.document(), *problem->fix, mSession.game().names());
    // When there is a caution, it follows the description in parentheses.
    fixNote->SetLabel(shownText("Fix: " + what + (problem->fixCaution.empty() ? "" : " (" + problem->fixCaution + ")")));
}

void cDialogProblems::showRow(long row) {
    // Does nothing for an invalid row or when no callback was given.
    if (const cProblem* problem = problemOf(row))
        if (mShowProblem)
            mShowProblem(*problem);
}

void cDialogProblems::fixRow(long row) {
    const cProblem* problem = problemOf(row);
    if (problem && problem->fix)
        mSession.apply(*problem->fix);
}

void cDialogProblems::fixAllLikeRow(long row) {
    if (const cProblem* problem = problemOf(row)) {
        // The rule is copied before fixing, so it does not depend on the problem entry while the
        // fixes change the scenario.
        const std::string rule = problem->rule;
        applyAllFixes(mSession, rule);
    }
}

void cDialogProblems::onActivated(wxListEvent& event) { showRow(event.GetIndex()); }
