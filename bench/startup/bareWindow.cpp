// The toolkit's bare start-up: one frame of the editor's size, shown at once.
// The editor's start-up is measured against it (measure-startup.sh).
#include <wx/wx.h>

class BareApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Bare");
        frame->SetSize(756, 550);
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(BareApp);
