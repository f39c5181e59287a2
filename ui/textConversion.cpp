#include "ui/textConversion.h"

std::string narrowText(const wxString& text) {
    const wxCharBuffer buffer = text.mb_str(*wxConvCurrent);
    return buffer.data() ? std::string(buffer.data()) : std::string();
}

wxString shownText(const std::string& text) {
    const wxString shown = wxString::FromUTF8(text.c_str());
    // Bytes that are not UTF-8 (an old code page in a scenario file) would
    // otherwise show as nothing at all.
    return shown.empty() && !text.empty() ? wxString::From8BitData(text.c_str()) : shown;
}
