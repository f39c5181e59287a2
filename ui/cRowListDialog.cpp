#include "ui/cRowListDialog.h"

#include "ui/cUserPrompts.h"
#include "ui/textConversion.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/menu.h>

namespace {

enum { ID_NEW_ROW = 1005, ID_DELETE_ROW = 1006 };
constexpr long kNewRow = -1;

} // namespace

cRowListDialog::cRowListDialog(wxWindow* parent, const wxString& title, const std::string& rowName,
                               const std::string& listName, const std::vector<Column>& columns,
                               const std::vector<Row>& rows)
    : cDialogBase(parent, title, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX) {
    list = new wxListCtrl(this, 1001, wxPoint(8, 8), wxSize(455, 200), wxLC_REPORT | wxLC_SINGLE_SEL,
                          wxDefaultValidator, listName);
    for (size_t column = 0; column < columns.size(); ++column)
        list->InsertColumn(static_cast<long>(column), columns[column].title, wxLIST_FORMAT_LEFT, columns[column].width);
    popupMenu = std::make_unique<wxMenu>();
    popupMenu->Append(ID_NEW_ROW, shownText("New " + rowName));
    popupMenu->Append(ID_DELETE_ROW, shownText("Delete " + rowName));
    newButton = new wxButton(this, 1007, "New", wxPoint(8, 216), wxSize(69, 26), 0, wxDefaultValidator, "newButton");
    mButtonDone =
        new wxButton(this, 1004, "Done", wxPoint(150, 216), wxSize(90, 26), 0, wxDefaultValidator, "mButtonDone");
    mButtonCancel =
        new wxButton(this, 1003, "Cancel", wxPoint(260, 216), wxSize(90, 26), 0, wxDefaultValidator, "mButtonCancel");

    Bind(wxEVT_MENU, &cRowListDialog::onNew, this, ID_NEW_ROW);
    Bind(wxEVT_MENU, &cRowListDialog::onDelete, this, ID_DELETE_ROW);
    newButton->Bind(wxEVT_BUTTON, &cRowListDialog::onNew, this);
    mButtonDone->Bind(wxEVT_BUTTON, &cRowListDialog::onDone, this);
    mButtonCancel->Bind(wxEVT_BUTTON, &cRowListDialog::onCancel, this);
    list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &cRowListDialog::onActivated, this);
    list->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &cRowListDialog::onRightClick, this);
    list->Bind(wxEVT_LIST_COL_RIGHT_CLICK, &cRowListDialog::onRightClick, this);

    SetTitle(title);
    place(wxSize(479, 287));
    for (size_t index = 0; index < rows.size(); ++index) {
        const long item = list->InsertItem(list->GetItemCount(), "");
        setRow(item, rows[index]);
        list->SetItemData(item, static_cast<long>(index));
    }
}

cRowListDialog::~cRowListDialog() = default;

std::string cRowListDialog::refusalToAdd(size_t) const { return ""; }

cRowListDialog::Row cRowListDialog::row(long index) const {
    Row texts;
    for (int column = 0; column < list->GetColumnCount(); ++column)
        texts.push_back(narrowText(list->GetItemText(index, column)));
    return texts;
}

void cRowListDialog::setRow(long index, const Row& row) {
    for (size_t column = 0; column < row.size(); ++column)
        list->SetItem(index, static_cast<int>(column), shownText(row[column]));
}

void cRowListDialog::onNew(wxCommandEvent&) {
    const std::string refusal = refusalToAdd(static_cast<size_t>(list->GetItemCount()));
    if (!refusal.empty()) {
        cUserPrompts::messageBox(refusal, GetTitle(), wxOK | wxICON_INFORMATION, this);
        return;
    }
    if (const std::optional<Row> made = editRow({})) {
        const long item = list->InsertItem(list->GetItemCount(), "");
        setRow(item, *made);
        list->SetItemData(item, kNewRow);
    }
}

void cRowListDialog::onActivated(wxListEvent& event) {
    const long index = event.GetIndex();
    if (const std::optional<Row> edited = editRow(row(index)))
        setRow(index, *edited);
}

void cRowListDialog::onDelete(wxCommandEvent&) {
    const long selected = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (selected >= 0)
        list->DeleteItem(selected);
}

void cRowListDialog::onRightClick(wxListEvent&) { cUserPrompts::popupMenu(*this, *popupMenu); }

void cRowListDialog::onDone(wxCommandEvent&) {
    std::vector<KeptRow> rows;
    for (long index = 0; index < list->GetItemCount(); ++index) {
        const long origin = static_cast<long>(list->GetItemData(index));
        rows.push_back({origin == kNewRow ? std::nullopt : std::optional<size_t>(origin), row(index)});
    }
    store(rows);
    Close(false);
}
