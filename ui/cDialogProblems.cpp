#include "ui/cDialogProblems.h"

#include "edit/cProblem.h"
#include "session/cSession.h"
#include "ui/layoutListWindow.h"
#include "ui/textConversion.h"

#include <wx/listctrl.h>
#include <wx/stattext.h>

namespace {

const wxSize kStartSize(720, 320);

enum Column { SeverityColumn, RuleColumn, CellColumn, MessageColumn };

} // namespace

cDialogProblems::cDialogProblems(wxWindow* parent, cSession& session, ShowProblem showProblem)
    : wxDialog(parent, wxID_ANY, "Halvex - Problems", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "problems"),
      mSession(session), mShowProblem(std::move(showProblem)) {
    heading = new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, "problemsHeading");
    list = new wxListView(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL,
                          wxDefaultValidator, "problemList");
    list->AppendColumn("Severity", wxLIST_FORMAT_LEFT, 70);
    list->AppendColumn("Rule", wxLIST_FORMAT_LEFT, 130);
    list->AppendColumn("Cell", wxLIST_FORMAT_RIGHT, 50);
    list->AppendColumn("What the game does", wxLIST_FORMAT_LEFT, 440);
    list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &cDialogProblems::onActivated, this);

    layoutListWindow(*this, *heading, *list, wxSize(360, 200), kStartSize);

    mSubscription = mSession.subscribe([this](cSessionChange change) {
        if (change == cSessionChange::DocumentEdited || change == cSessionChange::DocumentReplaced)
            refresh();
    });
    refresh();
}

cDialogProblems::~cDialogProblems() { mSession.unsubscribe(mSubscription); }

void cDialogProblems::refresh() {
    const std::vector<cProblem>& problems = mSession.problems();
    list->Freeze();
    list->DeleteAllItems();
    for (size_t row = 0; row < problems.size(); ++row) {
        const cProblem& problem = problems[row];
        const long item = list->InsertItem(static_cast<long>(row), shownText(problem.severityName()));
        list->SetItem(item, RuleColumn, shownText(problem.rule));
        list->SetItem(item, CellColumn, problem.cell ? std::to_string(*problem.cell) : std::string());
        list->SetItem(item, MessageColumn, shownText(problem.message));
    }
    if (!problems.empty())
        list->SetColumnWidth(MessageColumn, wxLIST_AUTOSIZE);
    list->Thaw();
    heading->SetLabel(problems.empty()
                          ? wxString("No problems: the game takes this scenario as it is.")
                          : shownText(cProblem::summary(problems) + ". Double-click a row to go to its object."));
}

void cDialogProblems::showRow(long row) {
    const std::vector<cProblem>& problems = mSession.problems();
    if (row >= 0 && static_cast<size_t>(row) < problems.size() && mShowProblem)
        mShowProblem(problems[static_cast<size_t>(row)]);
}

void cDialogProblems::onActivated(wxListEvent& event) { showRow(event.GetIndex()); }
