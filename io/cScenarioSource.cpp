#include "io/cScenarioSource.h"

namespace {

const std::string kPakPrefix = "pak:";
const std::string kAmigaPrefix = "amiga:";

bool startsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

} // namespace

// Picks the kind by a case-sensitive prefix, then strips it: "pak:X" gives archive member X,
// "amiga:P" gives Amiga file P, and anything else is an INI path.
cScenarioSource cScenarioSource::fromArgument(const std::string& text) {
    if (startsWith(text, kPakPrefix))
        return {Kind::GameArchive, text.substr(kPakPrefix.size())};
    if (startsWith(text, kAmigaPrefix))
        return {Kind::AmigaFile, text.substr(kAmigaPrefix.size())};
    return {Kind::IniFile, text};
}
