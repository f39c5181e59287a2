#include "app/cHalvexApp.h"

#include "app/cEditor.h"
#include "app/cFrameHalvex.h"
#include "app/reportEventFailure.h"

#include <wx/image.h>

cHalvexApp::cHalvexApp() = default;

cHalvexApp::~cHalvexApp() = default;

bool cHalvexApp::OnInit() {
    wxInitAllImageHandlers();
    mEditor = cEditor::start("data");
    if (!mEditor)
        return false;
    auto* frame = new cFrameHalvex(*mEditor);
    SetTopWindow(frame);
    frame->Show();
    frame->showLoadWarnings(mEditor->firstScenarioName());
    return true;
}

int cHalvexApp::OnExit() {
    mEditor.reset();
    return 0;
}

bool cHalvexApp::OnExceptionInMainLoop() {
    reportEventFailure("The editor carries on.");
    return true;
}

void cHalvexApp::OnUnhandledException() {
    reportEventFailure("The editor has to close.");
}
