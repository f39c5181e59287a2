/*
 * Launches the game in DOSBox from the editor's Play command. onPlay first finds the DOSBox
 * program on PATH, then gets a folder holding the complete game from playGameFolder, then asks
 * through cDialogPlay which scenario slot to play, and finally has cPlayLaunch prepare a separate
 * play folder and start DOSBox. playGameFolder tries the editor's data folder, then a folder
 * remembered in the wx configuration, then asks the user in a loop, and it stores only a folder
 * that passes the completeness check. A step the user cancels ends the command without a message;
 * a formats::Exception from the last step is shown in an error box.
 */
#include "app/cFrameHalvex.h"

#include "formats/Exception.h"
#include "resources/cResources.h"
#include "session/cExternalProgram.h"
#include "session/cGameData.h"
#include "session/cPlayFolder.h"
#include "session/cPlayLaunch.h"
#include "session/cSession.h"
#include "ui/cDialogPlay.h"
#include "ui/cUserPrompts.h"
#include "ui/textConversion.h"

#include <wx/config.h>
#include <wx/dirdlg.h>

#include <cstdlib>

namespace {

constexpr const char* kTitle = "Halvex - Play in DOSBox";
// The folder with the complete game, when the editor's data folder holds only the files it reads.
constexpr const char* kConfigPlayGame = "/Play/GameFolder";

// An unset variable gives an empty string, so a missing PATH reaches the search as "" and never as
// a null pointer.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Puts ", " between the names: {"A", "B", "C"} gives "A, B, C", and an empty list gives "".
std::string listed(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

} // namespace

// The editor's data folder when it holds the complete game, else the folder
// the user chose before, else one the user chooses now (remembered).
std::optional<std::string> cFrameHalvex::playGameFolder() {
    const std::string data = mSession.game().resources().dataDirectory();
    std::vector<std::string> missing = cPlayFolder::missingGameFiles(data);
    if (missing.empty())
        return data;
    wxConfigBase* config = wxConfigBase::Get();
    const std::string remembered = narrowText(config->Read(kConfigPlayGame, wxString()));
    // The remembered folder is checked again on every play, so an empty entry, or a folder that
    // has lost files since it was stored, falls through to asking.
    if (!remembered.empty() && cPlayFolder::missingGameFiles(remembered).empty())
        return remembered;
    // `where` and `missing` always describe the same folder: first the data folder, then each
    // chosen folder that also falls short.
    std::string where = data;
    for (;;) {
        const std::string question = "Playing needs every file of the complete game; the folder " + where + " lacks " +
                                     listed(missing) +
                                     ".\n\nChoose the folder where the whole game is installed? It is only read: "
                                     "the game runs in a play folder of its own.";
        // Any answer but Yes, including closing the box, cancels the whole command.
        if (cUserPrompts::messageBox(shownText(question), kTitle, wxYES_NO | wxICON_INFORMATION, this) != wxYES)
            return std::nullopt;
        wxDirDialog folders(this, "Choose the folder of the complete game (DUNE2.EXE, MENTAT.PAK, VOC.PAK, ...)", "",
                            wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
        if (cUserPrompts::showModal(folders) != wxID_OK)
            return std::nullopt;
        where = narrowText(folders.GetPath());
        missing = cPlayFolder::missingGameFiles(where);
        // Only a complete folder is written to the configuration, and Flush stores it at once.
        if (missing.empty()) {
            config->Write(kConfigPlayGame, shownText(where));
            config->Flush();
            return where;
        }
    }
}

void cFrameHalvex::onPlay(wxCommandEvent&) {
    // DOSBox is checked before the game folder, so a missing DOSBox ends the command before any
    // folder dialog opens.
    const std::optional<std::string> dosbox = cExternalProgram::find(cPlayLaunch::dosboxName, environment("PATH"));
    if (!dosbox) {
        cUserPrompts::messageBox(std::string(cPlayLaunch::dosboxMissing) +
                                     " (on Debian and Ubuntu: apt install dosbox) and choose Play in DOSBox again.",
                                 kTitle, wxOK | wxICON_WARNING, this);
        return;
    }
    const std::optional<std::string> game = playGameFolder();
    if (!game)
        return;
    const std::optional<char> human = cPlayLaunch::humanHouseLetter(mSession.document());
    // The dialog preselects the scenario's human house, or 'A' when humanHouseLetter finds none.
    cDialogPlay choice(this, cPlayLaunch::scenarioHouses(mSession.game()), human.value_or('A'));
    if (cUserPrompts::showModal(choice) != wxID_OK)
        return;
    const cScenarioFileName slot = choice.slot();
    try {
        // getenv gives null for an unset variable, and that value goes to defaultLocation
        // unchanged.
        const cPlayFolder folder(*game, cPlayFolder::defaultLocation(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME")));
        cExternalProgram::startDetached(cPlayLaunch::prepare(mSession, folder, slot, *dosbox));
        // Reached only when the folder was built, prepared and started without an exception; the
        // text goes to status field 1.
        SetStatusText(shownText("Playing " + slot.text() + " in DOSBox from " + folder.folder().string()), 1);
    } catch (const formats::Exception& e) {
        cUserPrompts::messageBox(shownText("The game cannot be started: " + e.message), kTitle,
                                 wxOK | wxICON_ERROR, this);
    }
}
