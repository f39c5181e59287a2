/*
 * Shows a report-style list whose first column holds each entry's key and whose other columns hold
 * a row's texts, with New, Done and Cancel buttons and a right-click menu. Each list item carries,
 * as item data, the index of the entry it was loaded from, or kNewRow for a row added here.
 * Sorting and editing keep that data with the row. Subclasses supply editRow, store and, if they
 * need it, refusalToAdd. onDone collects every row with its origin, puts the entries back in their
 * loaded order and hands them all to store in one call.
 */
#include "ui/cRowListDialog.h"

#include "edit/shownListKey.h"
#include "ui/cUserPrompts.h"
#include "ui/textConversion.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Command ids of the two popup menu items; createControls binds the menu handlers to exactly these
// ids.
enum { ID_NEW_ROW = 1005, ID_DELETE_ROW = 1006 };
// Item data of a row added in this dialog, which onDone turns into an empty origin. Loaded rows
// carry their index from the constructor, which is never negative, so the two cannot clash.
constexpr long kNewRow = -1;
constexpr int kKeyColumn = 0;
constexpr int kKeyWidth = 110;
constexpr int kVisibleRows = 12;
constexpr int kGap = 8;

// Numbers sort by value, other texts by their characters.
bool comesBefore(const std::string& a, const std::string& b) {
    // Both texts are parsed as base-10 numbers. A text counts as a number only when it is
    // non-empty and strtol used all of it. So "9" sorts before "10" by value, while "9" against
    // "10a" falls back to character order and "10a" comes first.
    char* endA = nullptr;
    char* endB = nullptr;
    const long numberA = std::strtol(a.c_str(), &endA, 10);
    const long numberB = std::strtol(b.c_str(), &endB, 10);
    if (!a.empty() && !b.empty() && *endA == '\0' && *endB == '\0')
        return numberA < numberB;
    return a < b;
}

} // namespace

cRowListDialog::cRowListDialog(wxWindow* parent, const wxString& title, const std::string& rowName,
                               const std::string& listName, const std::vector<Column>& columns,
                               const std::vector<Row>& rows, const std::vector<std::string>& keys)
    : cDialogBase(parent, title, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER) {
    // The columns exist before any row is appended, so the probe row that showRows measures goes
    // into an empty list.
    createControls(rowName, listName, columns);
    // A loaded row's item data is its index in rows. When keys is shorter than rows, the extra
    // rows get an empty key string.
    for (size_t index = 0; index < rows.size(); ++index)
        appendRow(index < keys.size() ? keys[index] : std::string(), rows[index], static_cast<long>(index));
    SetTitle(title);
}

void cRowListDialog::createControls(const std::string& rowName, const std::string& listName,
                                    const std::vector<Column>& columns) {
    list = new wxListCtrl(this, 1001, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL,
                          wxDefaultValidator, listName);
    // The key column always comes first, so the caller's column k is list column k+1; row and
    // setRow both rely on this offset.
    list->InsertColumn(kKeyColumn, "Key", wxLIST_FORMAT_LEFT, kKeyWidth);
    for (size_t column = 0; column < columns.size(); ++column)
        list->InsertColumn(static_cast<long>(column) + 1, columns[column].title, wxLIST_FORMAT_LEFT,
                           columns[column].width);
    popupMenu = std::make_unique<wxMenu>();
    popupMenu->Append(ID_NEW_ROW, shownText("&New " + rowName));
    popupMenu->Append(ID_DELETE_ROW, shownText("&Delete " + rowName));
    newButton = new wxButton(this, 1007, "&New", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "newButton");
    mButtonDone =
        new wxButton(this, 1004, "Done", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "mButtonDone");
    mButtonCancel =
        new wxButton(this, 1003, "Cancel", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "mButtonCancel");

    Bind(wxEVT_MENU, &cRowListDialog::onNew, this, ID_NEW_ROW);
    Bind(wxEVT_MENU, &cRowListDialog::onDelete, this, ID_DELETE_ROW);
    newButton->Bind(wxEVT_BUTTON, &cRowListDialog::onNew, this);
    mButtonDone->Bind(wxEVT_BUTTON, &cRowListDialog::onDone, this);
    mButtonCancel->Bind(wxEVT_BUTTON, &cRowListDialog::onCancel, this);
    list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &cRowListDialog::onActivated, this);
    // A right-click on an item and on a column title open the same menu.
    list->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &cRowListDialog::onRightClick, this);
    list->Bind(wxEVT_LIST_COL_RIGHT_CLICK, &cRowListDialog::onRightClick, this);
    list->Bind(wxEVT_LIST_COL_CLICK, &cRowListDialog::onColumnClick, this);

    showRows(kVisibleRows);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(newButton, 0, wxRIGHT, 3 * kGap);
    buttons->Add(buttonRow(mButtonDone, mButtonCancel));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list, 1, wxEXPAND | wxALL, kGap);
    sizer->Add(buttons, 0, wxALIGN_CENTER | wxLEFT | wxRIGHT | wxBOTTOM, kGap);
    fitToContents(sizer);
}

void cRowListDialog::showRows(int rows) {
    int width = 0;
    for (int column = 0; column < list->GetColumnCount(); ++column)
        width += list->GetColumnWidth(column);
    // A row's height is the list's own: measured on a row made for the purpose.
    const long probe = list->InsertItem(0, "Key");
    wxRect rowRect;
    list->GetItemRect(probe, rowRect);
    list->DeleteItem(probe);
    // If the probe's rect comes back smaller, the height is raised to the character height plus 4.
    // The title bar is taken as one row plus a gap. Example: 20-pixel rows and a gap of 8 give 28
    // + 12 * 20 + 8 = 276 pixels.
    const int rowHeight = std::max(rowRect.height, list->GetCharHeight() + 4);
    const int titles = rowHeight + kGap;
    list->SetMinSize(wxSize(width + kGap, titles + rows * rowHeight + kGap));
}

cRowListDialog::~cRowListDialog() = default;

std::string cRowListDialog::refusalToAdd(size_t) const { return ""; }

cRowListDialog::Row cRowListDialog::row(long index) const {
    Row texts;
    // Starts after the key column, so the texts line up with the constructor's Column list and
    // with setRow.
    for (int column = kKeyColumn + 1; column < list->GetColumnCount(); ++column)
        texts.push_back(narrowText(list->GetItemText(index, column)));
    return texts;
}

void cRowListDialog::setRow(long index, const Row& row) {
    for (size_t column = 0; column < row.size(); ++column)
        list->SetItem(index, static_cast<int>(column) + 1, shownText(row[column]));
}

long cRowListDialog::appendRow(const std::string& key, const Row& row, long origin) {
    // Always appended at the end, so after a sort a new row stays last until the next column
    // click.
    const long item = list->InsertItem(list->GetItemCount(), shownText(shownListKey(key)));
    setRow(item, row);
    list->SetItemData(item, origin);
    return item;
}

void cRowListDialog::onNew(wxCommandEvent&) {
    // The current row count lets a subclass cap the list; a non-empty refusal is shown and no
    // editor opens.
    const std::string refusal = refusalToAdd(static_cast<size_t>(list->GetItemCount()));
    if (!refusal.empty()) {
        cUserPrompts::messageBox(refusal, GetTitle(), wxOK | wxICON_INFORMATION, this);
        return;
    }
    // A new row is edited from an empty Row and gets an empty key and kNewRow; a cancelled editor
    // adds nothing.
    if (const std::optional<Row> made = editRow({}))
        appendRow("", *made, kNewRow);
}

void cRowListDialog::onActivated(wxListEvent& event) {
    const long index = event.GetIndex();
    // The key column stays out of the editor and keeps its shown text.
    if (const std::optional<Row> edited = editRow(row(index)))
        setRow(index, *edited);
}

void cRowListDialog::onDelete(wxCommandEvent&) {
    // The list allows a single selection; when nothing is selected, nothing is deleted.
    const long selected = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (selected >= 0)
        list->DeleteItem(selected);
}

void cRowListDialog::onRightClick(wxListEvent&) { cUserPrompts::popupMenu(*this, *popupMenu); }

void cRowListDialog::onColumnClick(wxListEvent& event) {
    const int column = event.GetColumn();
    if (column < 0)
        return;
    // Clicking the already sorted column flips the direction, and any other column starts
    // ascending. Example: three clicks on column 2 sort ascending, descending, ascending.
    mSortDescending = column == mSortedColumn && !mSortDescending;
    mSortedColumn = column;
    sortBy(column);
}

// The rows are taken out and put back in order: the item data hold where
// each row came from, which two new rows share, so the list's own sort by
// item data cannot tell them apart.
void cRowListDialog::sortBy(int column) {
    struct Shown {
        std::vector<wxString> texts;
        long origin;
    };
    std::vector<Shown> rows;
    // Every column's text, the key included, is kept with the row's origin, so it can all be put
    // back after DeleteAllItems.
    for (long index = 0; index < list->GetItemCount(); ++index) {
        Shown shown{{}, static_cast<long>(list->GetItemData(index))};
        for (int c = 0; c < list->GetColumnCount(); ++c)
            shown.texts.push_back(list->GetItemText(index, c));
        rows.push_back(shown);
    }
    // Descending swaps the arguments rather than reversing the result, so rows with equal texts
    // keep their current order either way.
    std::stable_sort(rows.begin(), rows.end(), [&](const Shown& a, const Shown& b) {
        const std::string textA = narrowText(a.texts[static_cast<size_t>(column)]);
        const std::string textB = narrowText(b.texts[static_cast<size_t>(column)]);
        return mSortDescending ? comesBefore(textB, textA) : comesBefore(textA, textB);
    });
    list->DeleteAllItems();
    for (const Shown& shown : rows) {
        const long item = list->InsertItem(list->GetItemCount(), shown.texts[kKeyColumn]);
        for (size_t c = 1; c < shown.texts.size(); ++c)
            list->SetItem(item, static_cast<int>(c), shown.texts[c]);
        list->SetItemData(item, shown.origin);
    }
}

void cRowListDialog::onDone(wxCommandEvent&) {
    std::vector<KeptRow> rows;
    for (long index = 0; index < list->GetItemCount(); ++index) {
        const long origin = static_cast<long>(list->GetItemData(index));
        rows.push_back({origin == kNewRow ? std::nullopt : std::optional<size_t>(origin), row(index)});
    }
    // Sorting changed the view only: the entries keep the order they came
    // in, the new ones after them in the order shown.
    std::stable_sort(rows.begin(), rows.end(), [](const KeptRow& a, const KeptRow& b) {
        // Rows with an origin come first, ordered by origin, and new rows follow. Example: rows
        // shown with origins 2, new, 0, new' are stored as 0, 2, new, new'.
        return a.origin && (!b.origin || *a.origin < *b.origin);
    });
    store(rows);
    Close(false);
}
