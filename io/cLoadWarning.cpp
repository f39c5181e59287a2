#include "io/cLoadWarning.h"

std::string cLoadWarning::text() const {
    std::string line = "[" + section + "]";
    if (!key.empty())
        line += " " + key;
    return line + ": " + message;
}
