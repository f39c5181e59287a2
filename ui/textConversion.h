#pragma once

#include <wx/string.h>

#include <string>

// Names and values of the game data and the scenario are narrow byte strings:
// they are shown as UTF-8, and what the user types (or a path from a file
// dialog) comes back through the system's multibyte code page.
std::string narrowText(const wxString& text);
wxString shownText(const std::string& text);
