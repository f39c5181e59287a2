#include "formats/Exception.h"
#include "formats/IniText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
const char* const kEdited = "edited value";

void require(bool condition) {
    if (!condition) std::abort();
}

// Lines as IniText numbers them: ended by CR LF, LF or a lone CR.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find_first_of("\r\n", start)) != std::string::npos;) {
        lines.push_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Setting the value of a section's first entry changes that line only, and
// the text read again gives the new value.
void editFirstEntry(const std::vector<uint8_t>& bytes, const std::string& section) {
    IniText ini(bytes);
    for (const IniEntry& entry : ini.entries(section)) {
        if (entry.commentedOut) continue;
        ini.setValueAt(entry.line, kEdited);
        std::vector<std::string> before = linesOf(std::string(bytes.begin(), bytes.end()));
        std::vector<std::string> after = linesOf(ini.text());
        require(before.size() == after.size());
        for (size_t i = 0; i < before.size(); ++i) require(i + 1 == entry.line || before[i] == after[i]);
        std::string text = ini.text();
        IniText reread(std::vector<uint8_t>(text.begin(), text.end()));
        bool seen = false;
        for (const IniEntry& found : reread.entries(section))
            seen = seen || (found.line == entry.line && found.value == kEdited && found.name == entry.name);
        require(seen);
        return;
    }
}

// A key added to the section reads back from the text with its value; a
// section it would have to add under a name that cannot be written is refused.
void addKey(const std::vector<uint8_t>& bytes, const std::string& section) {
    IniText ini(bytes);
    size_t line = 0;
    try {
        line = ini.addKey(section, "Fuzz Added", kEdited);
    } catch (const formats::Exception&) {
        require(!IniLineSyntax::isWritableName(section));
        return;
    }
    std::string text = ini.text();
    IniText reread(std::vector<uint8_t>(text.begin(), text.end()));
    bool found = false;
    for (const IniEntry& entry : reread.entries(section))
        found = found || (entry.name == "Fuzz Added" && entry.value == kEdited);
    require(found && line > 0);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    IniText ini(bytes);
    require(ini.text() == std::string(bytes.begin(), bytes.end()));
    std::vector<std::string> sections = ini.sectionNames();
    sections.insert(sections.begin(), "");
    for (const std::string& section : sections) editFirstEntry(bytes, section);
    addKey(bytes, sections.back());
    return 0;
}
