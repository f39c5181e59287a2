/*
 * Builds one display line from a warning, adding the line number, bracketed section and key only
 * when each is present.
 */
#include "io/cLoadWarning.h"

std::string cLoadWarning::text() const {
    std::string text = line ? "line " + std::to_string(line) + ": " : "";
    if (!section.empty() || !key.empty()) {
        text += "[" + section + "]";
        if (!key.empty())
            text += " " + key;
        text += ": ";
    }
    return text + message;
}
