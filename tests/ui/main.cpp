// The window tests run inside a real toolkit application on an X display
// (xvfb-run in the test scripts): the application object is set up first,
// then every test runs on the user-interface thread.
#include "app/reportEventFailure.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/image.h>

namespace {

class cTestApp : public wxApp {
public:
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        return true;
    }
    // As the editor's application object does.
    bool OnExceptionInMainLoop() override
    {
        reportEventFailure("The editor carries on.");
        return true;
    }
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(cTestApp);

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new cTestApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        fprintf(stderr, "halvex_ui_tests: no display (run under xvfb-run)\n");
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
