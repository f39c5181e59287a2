#pragma once

#include "ui/cDialogBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class wxButton;
class wxListCtrl;
class wxListEvent;
class wxMenu;

// A scenario list (teams, reinforcements) as rows of texts: "New" and a
// double-click open the list's row editor, the right-click menu adds and
// deletes rows, and "Done" hands every row back at once, as one edit.
class cRowListDialog : public cDialogBase {
public:
    using Row = std::vector<std::string>;
    // A row as "Done" hands it back: its texts and the index of the list
    // entry it was opened from (none for a new row), so that entries the
    // user did not touch stay exactly as they were.
    struct KeptRow {
        std::optional<size_t> origin;
        Row texts;
    };
    struct Column {
        const char* title;
        int width;
    };

    ~cRowListDialog() override;

    wxListCtrl* list = nullptr;
    std::unique_ptr<wxMenu> popupMenu;
    wxButton* newButton = nullptr;
    wxButton* mButtonDone = nullptr;
    wxButton* mButtonCancel = nullptr;

protected:
    // `rowName` names a row in the menu ("Team"); `listName` is the list's window name.
    cRowListDialog(wxWindow* parent, const wxString& title, const std::string& rowName, const std::string& listName,
                   const std::vector<Column>& columns, const std::vector<Row>& rows);

    // Runs the row editor on the row (empty for a new one); nothing when it was cancelled.
    virtual std::optional<Row> editRow(const Row& row) = 0;
    // Why no row can be added to `rowCount` rows; empty when one can.
    virtual std::string refusalToAdd(size_t rowCount) const;
    // "Done": the rows become the scenario's list.
    virtual void store(const std::vector<KeptRow>& rows) = 0;

private:
    Row row(long index) const;
    void setRow(long index, const Row& row);

    void onNew(wxCommandEvent& event);
    void onDelete(wxCommandEvent& event);
    void onDone(wxCommandEvent& event);
    void onActivated(wxListEvent& event);
    void onRightClick(wxListEvent& event);
};
