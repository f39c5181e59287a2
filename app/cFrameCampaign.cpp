/*
 * Opens and closes campaigns from the main frame. onOpenCampaign first closes any open campaign,
 * then asks for an archive or a folder depending on the menu id, and shows the opened cCampaign in
 * a cCampaignWindow. The frame tracks that window in campaignWindow, which closeCampaign clears
 * directly and the destroy handler clears when the window goes by other means.
 */
#include "app/cFrameHalvex.h"

#include "session/cCampaign.h"
#include "session/cSession.h"
#include "ui/cCampaignWindow.h"
#include "ui/cUserPrompts.h"
#include "ui/textConversion.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>

namespace {
constexpr const char* kTitle = "Halvex - Open Campaign";
} // namespace

// An archive (File > Open Campaign) or a folder of loose SCEN*.INI files (File > Open Campaign Folder).
void cFrameHalvex::onOpenCampaign(wxCommandEvent& event) {
    // If the open campaign window will not close, nothing new is opened.
    if (!closeCampaign())
        return;
    std::string place;
    if (event.GetId() == ID_OPEN_CAMPAIGN) {
        wxFileDialog dialog(this, "Open a scenario archive as a campaign", shownText(mLastFolder), "SCENARIO.PAK",
                            "Archives (*.pak)|*.[pP][aA][kK]|All files|*", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        place = narrowText(cUserPrompts::chooseFile(dialog));
    } else {
        wxDirDialog dialog(this, "Open the folder of a campaign's SCEN*.INI files", shownText(mLastFolder),
                           wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
        if (cUserPrompts::showModal(dialog) == wxID_OK)
            place = narrowText(dialog.GetPath());
    }
    // Stays empty when the folder dialog was not confirmed, and when chooseFile gave no path.
    if (place.empty())
        return;
    try {
        // Any std::exception from opening is reported and no window is made.
        showCampaign(event.GetId() == ID_OPEN_CAMPAIGN ? cCampaign::openArchive(mSession.game(), place)
                                                       : cCampaign::openFolder(mSession.game(), place));
    } catch (const std::exception& failure) {
        cUserPrompts::messageBox(shownText("Could not open the campaign " + place + ":\n\n" + failure.what()), kTitle,
                                 wxOK | wxICON_ERROR, this);
    }
}

void cFrameHalvex::showCampaign(std::unique_ptr<cCampaign> campaign) {
    campaignWindow = new cCampaignWindow(this, mSession, std::move(campaign));
    // The pointer is cleared only when this very window is being destroyed and is still the
    // current one, so a late destroy event from an older window cannot null a newer one.
    campaignWindow->Bind(wxEVT_DESTROY, [this, window = campaignWindow](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == window && campaignWindow == window)
            campaignWindow = nullptr;
        // Skipped so the toolkit's own destroy handling still runs.
        event.Skip();
    });
    campaignWindow->Show();
}

bool cFrameHalvex::closeCampaign() {
    if (!campaignWindow)
        return true;
    if (!campaignWindow->confirmClose())
        return false;
    // The editor's own scenario comes back now, before the window goes at idle time.
    campaignWindow->campaign().hide();
    // Destroy only schedules deletion, so the pointer is cleared at once rather than left for the
    // destroy handler.
    campaignWindow->Destroy();
    campaignWindow = nullptr;
    return true;
}
