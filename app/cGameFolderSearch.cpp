/*
 * Opens the editor on a game folder at start-up. start tries each candidate in order, taking a
 * folder from the preload when the preload has already loaded it instead of loading it again. When
 * every candidate fails, it keeps asking the user through askForFolder until a folder loads or the
 * user quits. Each folder that starts the editor is saved as an absolute path under configKey, and
 * candidates later receives it as `remembered`.
 */
#include "app/cGameFolderSearch.h"

#include "app/cEditor.h"
#include "app/cEditorPreload.h"
#include "ui/cUserPrompts.h"
#include "ui/textConversion.h"

#include <wx/config.h>
#include <wx/dirdlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

namespace {

const char* const kNeeded = "Halvex needs the files of the PC game (version 1.0 or later) in one folder:\n"
                            "DUNE2.EXE, DUNE.PAK, ENGLISH.PAK and SCENARIO.PAK (in any letter case).";

// An absolute path keeps a relative candidate such as "data" pointing at the same folder when a
// later start runs from another working folder.
void remember(const std::string& folder) {
    wxConfigBase* config = wxConfigBase::Get();
    config->Write(cGameFolderSearch::configKey, wxFileName::DirName(shownText(folder)).GetAbsolutePath());
    config->Flush();
}

} // namespace

std::vector<std::string> cGameFolderSearch::candidates(const std::optional<std::string>& given,
                                                       const std::string& remembered) {
    // A folder given on the command line is the only candidate, so neither "data" nor the
    // remembered folder is tried then.
    if (given)
        return {*given};
    // With nothing given and "G" remembered this returns {"data", "G"}; with nothing remembered it
    // returns just {"data"}.
    std::vector<std::string> folders = {"data"};
    if (!remembered.empty())
        folders.push_back(remembered);
    return folders;
}

std::unique_ptr<cEditor> cGameFolderSearch::start(const std::vector<std::string>& candidates, cEditorPreload* preload) {
    std::string whatFailed;
    std::string title;
    for (const std::string& folder : candidates) {
        std::optional<cStartupFailure> failure;
        std::unique_ptr<cEditor> editor =
            preload && preload->loads(folder) ? preload->take(failure) : cEditor::tryStart(folder, failure);
        if (editor) {
            remember(folder);
            return editor;
        }
        // A null editor comes with a filled `failure`, which this line dereferences. Each failed
        // candidate adds its own block to the text the question shows.
        whatFailed += "\n\n" + folder + ":\n" + failure->line();
        // The dialog title is the title of the last failure only.
        title = failure->title();
    }
    for (;;) {
        const std::optional<std::string> chosen = askForFolder(whatFailed, title);
        if (!chosen)
            return nullptr;
        std::optional<cStartupFailure> failure;
        if (std::unique_ptr<cEditor> editor = cEditor::tryStart(*chosen, failure)) {
            remember(*chosen);
            return editor;
        }
        // In the asking loop the text is replaced rather than added to, so each new question names
        // only the folder just chosen.
        whatFailed = "\n\n" + *chosen + ":\n" + failure->line();
        title = failure->title();
    }
}

std::optional<std::string> cGameFolderSearch::askForFolder(const std::string& whatFailed, const std::string& title) {
    wxMessageDialog question(nullptr, shownText(std::string(kNeeded) + "\n\nNone of these folders could be used:" +
                                                whatFailed),
                             shownText(title), wxYES_NO | wxICON_WARNING | wxCENTRE);
    // Quit, and closing the dialog, both make askForFolder return nothing, which ends start with
    // null.
    question.SetYesNoLabels("&Choose Folder...", "&Quit");
    if (cUserPrompts::showModal(question) != wxID_YES)
        return std::nullopt;
    wxDirDialog folders(nullptr, "Choose the folder with DUNE2.EXE and the game's PAK files", "",
                        wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    if (cUserPrompts::showModal(folders) != wxID_OK)
        return std::nullopt;
    return narrowText(folders.GetPath());
}
