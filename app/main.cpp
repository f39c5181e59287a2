#include "app/cEditorArguments.h"
#include "app/cEditorPreload.h"
#include "app/cGameFolderSearch.h"
#include "app/cHalvexApp.h"

#include <wx/init.h>

#include <clocale>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

wxIMPLEMENT_APP_NO_MAIN(cHalvexApp);

int main(int argc, char** argv) {
    // The game data of the folder tried first loads while the toolkit starts
    // up, which takes most of the start-up and leaves the second core idle.
    // The toolkit sets the user's locale as it starts; set first, it is the
    // one the load runs in, as it was when the load came after.
    std::setlocale(LC_ALL, "");
    std::unique_ptr<cEditorPreload> preload;
    const std::optional<cEditorArguments> arguments =
        cEditorArguments::parse(std::vector<std::string>(argv + 1, argv + argc));
    try {
        if (arguments)
            preload =
                std::make_unique<cEditorPreload>(cGameFolderSearch::candidates(arguments->dataFolder, "").front());
    } catch (const std::system_error&) {
        // No thread to spare: the start-up loads the folder itself.
    }
    wxApp::SetInstance(new cHalvexApp(std::move(preload)));
    // A start-up that ends before the event loop (no game data) must not look
    // like success to whoever started the editor.
    return wxEntry(argc, argv) == 0 ? 0 : 1;
}
