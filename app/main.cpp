#include "app/cHalvexApp.h"

#include <wx/init.h>

wxIMPLEMENT_APP_NO_MAIN(cHalvexApp);

int main(int argc, char** argv) {
    // A start-up that ends before the event loop (no game data) must not look
    // like success to whoever started the editor.
    return wxEntry(argc, argv) == 0 ? 0 : 1;
}
