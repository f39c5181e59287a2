// The source folders are floors: a file may include files of its own folder
// and of the floors below it, never of a floor above or beside it. The order
// here is the one docs/floors.md explains.
#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

// Floor of each project folder; folders sharing a number (formats and graphics, ui and tools) are
// beside each other, so neither may include the other. Folders not listed are neither scanned nor
// checked as include targets.
const std::map<std::string, int> kFloors = {
    {"formats", 0}, {"graphics", 0}, {"game", 1}, {"resources", 2}, {"model", 3}, {"io", 4},
    {"edit", 5},    {"session", 6},  {"render", 7}, {"ui", 8},      {"tools", 8}, {"app", 9},
};

// "file: includes X" for every include of a project folder that the file's floor may not use.
std::vector<std::string> upwardIncludes(const std::filesystem::path& root) {
    // Captures the lowercase first path segment of a quoted include. Spaces before and after "#"
    // are allowed; angle-bracket includes never match.
    const std::regex include(R"(^\s*#\s*include\s*"([a-z]+)/)");
    std::vector<std::string> found;
    // Folders missing under the root are skipped, so a partial tree such as the one in the second
    // test can be scanned.
    for (const auto& [folder, floor] : kFloors) {
        if (!std::filesystem::is_directory(root / folder))
            continue;
        for (const auto& item : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string extension = item.path().extension().string();
            if (extension != ".h" && extension != ".cpp")
                continue;
            std::ifstream in(item.path());
            std::string line;
            while (std::getline(in, line)) {
                std::smatch match;
                if (!std::regex_search(line, match, include))
                    continue;
                const auto target = kFloors.find(match[1].str());
                // Includes of unlisted folders, or of the file's own folder, always pass.
                if (target == kFloors.end() || target->first == folder)
                    continue;
                // Greater than or equal, so a folder beside this one counts as well as one above.
                if (target->second >= floor)
                    found.push_back(std::filesystem::relative(item.path(), root).string() + ": " + line);
            }
        }
    }
    return found;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

} // namespace

TEST(Layering, NoFileIncludesAFloorAboveOrBesideIt) {
    // Scans the real tree at the root given by HALVEX_SOURCE_DIR; any include found is printed one
    // per line.
    const std::vector<std::string> found = upwardIncludes(HALVEX_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << joined(found);
}

TEST(Layering, AnUpwardIncludeIsFound) {
    TempDir root;
    // Expected 3: model to session, ui to app, and tools to ui (a floor beside, behind leading
    // spaces). model to formats, model to model and ui to render all pass.
    root.write("model/cThing.h", std::string("#include \"formats/ByteReader.h\"\n#include \"model/cOther.h\"\n"));
    root.write("model/cThing.cpp", std::string("#include \"session/cSession.h\"\n"));
    root.write("ui/cPanel.cpp", std::string("#include \"app/cFrameHalvex.h\"\n#include \"render/cSurface.h\"\n"));
    root.write("tools/main.cpp", std::string("  #include \"ui/cPanel.h\"\n"));
    const std::vector<std::string> found = upwardIncludes(root.path());
    EXPECT_EQ(found.size(), 3u) << joined(found);
    const std::string text = joined(found);
    EXPECT_NE(text.find("model/cThing.cpp"), std::string::npos);
    EXPECT_NE(text.find("ui/cPanel.cpp: #include \"app/"), std::string::npos);
    EXPECT_NE(text.find("tools/main.cpp"), std::string::npos);
}
