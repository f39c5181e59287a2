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

// A scenario list (teams, reinforcements) as rows of texts after a Key
// column showing each entry's key: "New" and a double-click open the list's
// row editor, the right-click menu adds and deletes rows, a click on a
// column title sorts the rows by it (the view only: "Done" keeps the
// entries' order), and "Done" hands every row back at once, as one edit.
// The list shows at least twelve rows and grows with the dialog.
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
    // `rowName` names a row in the menu ("Team"); `listName` is the list's
    // window name; `keys` are the keys of `rows` as written.
    cRowListDialog(wxWindow* parent, const wxString& title, const std::string& rowName, const std::string& listName,
                   const std::vector<Column>& columns, const std::vector<Row>& rows,
                   const std::vector<std::string>& keys);

    // Runs the row editor on the row (empty for a new one); nothing when it was cancelled.
    virtual std::optional<Row> editRow(const Row& row) = 0;
    // Why no row can be added to `rowCount` rows; empty when one can.
    virtual std::string refusalToAdd(size_t rowCount) const;
    // "Done": the rows become the scenario's list.
    virtual void store(const std::vector<KeptRow>& rows) = 0;
    // The keys of the entries, as written.
    template <typename Entry>
    static std::vector<std::string> keysOf(const std::vector<Entry>& entries) {
        std::vector<std::string> keys;
        for (const Entry& entry : entries)
            keys.push_back(entry.key);
        return keys;
    }
    // The list "Done" makes of `was`, which the dialog opened as `opened`: a
    // row left as it opened keeps its entry exactly; an edited one is made by
    // `fromRow(texts, base)` from the entry it came from (keeping its key and
    // line, so saving rewrites only its line), a new one from an empty entry.
    template <typename Entry, typename FromRow>
    static std::vector<Entry> keptEntries(const std::vector<KeptRow>& rows, const std::vector<Entry>& was,
                                          const std::vector<Row>& opened, FromRow&& fromRow) {
        std::vector<Entry> entries;
        for (const KeptRow& kept : rows) {
            const bool known = kept.origin && *kept.origin < was.size() && *kept.origin < opened.size();
            if (known && kept.texts == opened[*kept.origin])
                entries.push_back(was[*kept.origin]);
            else
                entries.push_back(fromRow(kept.texts, known ? was[*kept.origin] : Entry{}));
        }
        return entries;
    }

private:
    void createControls(const std::string& rowName, const std::string& listName, const std::vector<Column>& columns);
    // The list as tall as `rows` rows below its column titles.
    void showRows(int rows);
    // The row's texts, without its key.
    Row row(long index) const;
    void setRow(long index, const Row& row);
    long appendRow(const std::string& key, const Row& row, long origin);
    void sortBy(int column);

    void onNew(wxCommandEvent& event);
    void onDelete(wxCommandEvent& event);
    void onDone(wxCommandEvent& event);
    void onActivated(wxListEvent& event);
    void onRightClick(wxListEvent& event);
    void onColumnClick(wxListEvent& event);

    int mSortedColumn = -1;
    bool mSortDescending = false;
};
