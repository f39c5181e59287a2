#pragma once

#include <wx/dialog.h>

#include <map>
#include <memory>
#include <string>

class cCampaign;
class cSession;
class wxImageList;
class wxListEvent;
class wxListView;

// The campaign panel: the scenarios of an open campaign by house and mission,
// each with its minimap picture and a star while it has unsaved edits.
// Choosing one shows it in the editor with its own document and history; the
// members not shown keep theirs. Save writes the changed members back into
// the archive (the others byte for byte) or, for a folder, as loose files;
// Save As writes a new archive, Export loose files into a folder, Check runs
// the checker over every member. Closing the panel asks about unsaved
// members and gives the editor back its own scenario.
class cCampaignWindow : public wxDialog {
public:
    cCampaignWindow(wxWindow* parent, cSession& editor, std::unique_ptr<cCampaign> campaign);
    ~cCampaignWindow() override;

    // Writes the campaign back where it came from; false when it failed (shown).
    bool save();
    // Asks Save/Discard/Cancel while members have unsaved edits; false on Cancel
    // or a failed save. Then the panel may close.
    bool confirmClose();
    // Shows the member of the list's row in the editor.
    void showRow(long row);
    // Whether a member is shown in the editor now.
    bool showsMember() const;

    cCampaign& campaign() { return *mCampaign; }
    wxListView* list = nullptr;

private:
    void fill();
    void markRow(long row);
    void markRows();
    bool saveArchiveAs();
    bool exportFolder();
    void check();
    void onActivated(wxListEvent& event);
    void onClose(wxCloseEvent& event);

    cSession& mEditor;
    std::unique_ptr<cCampaign> mCampaign;
    wxImageList* mPictures; // the list's own
    std::map<long, size_t> mMemberOfRow;
    int mSubscription;
};
