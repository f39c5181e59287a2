/*
 * Shows the exception being handled in a message box: it is rethrown to find its type, and its
 * text is escaped and followed by the caller's outcome.
 */
#include "app/reportEventFailure.h"
#include "formats/userMessage.h"

#include "formats/escapeControl.h"
#include "ui/cUserPrompts.h"

#include <wx/msgdlg.h>

#include <exception>
#include <string>

namespace {

std::string currentExceptionText() {
    try {
        // A bare throw outside a catch block calls std::terminate, so reportEventFailure must run
        // inside one.
        throw;
    } catch (const std::exception& e) {
        return formats::userMessage(e);
    } catch (...) {
        return "an unknown error";
    }
}

} // namespace

void reportEventFailure(const std::string& outcome) {
    const std::string text = "An action of the editor failed and was stopped:\n\n" +
                             escapeControl(currentExceptionText()) + "\n\n" + outcome;
    cUserPrompts::messageBox(wxString::FromUTF8(text.c_str()), "Halvex - Error", wxOK | wxICON_ERROR, nullptr);
}
