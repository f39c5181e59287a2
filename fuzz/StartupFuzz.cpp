#include "fixtures/DemoDataSet.h"
#include "fixtures/TempDir.h"
#include "formats/Exception.h"
#include "fuzz/fuzzGame.h"
#include "model/cScenario.h"
#include "render/cMinimap.h"
#include "render/cScreenPlayfield.h"
#include "render/cSessionRenderers.h"
#include "render/cSurface.h"
#include "session/cSession.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace {

using Files = std::map<std::string, std::vector<uint8_t>>;

const Files& demoFiles() {
    static const Files files = [] {
        TempDir folder;
        DemoDataSet::write(folder.path());
        Files read;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            read[entry.path().filename().string()] = readWholeFile(entry.path().string());
        return read;
    }();
    return files;
}

// Each 5 bytes of the input are a patch: the file (bit 2 set: cut the file
// there instead), a 24-bit offset into it and the byte written there.
Files patchedFiles(const uint8_t* data, size_t size) {
    Files files = demoFiles();
    for (size_t i = 0; i + 5 <= size; i += 5) {
        auto file = std::next(files.begin(), data[i] % files.size());
        std::vector<uint8_t>& bytes = file->second;
        if (bytes.empty())
            continue;
        const size_t offset = (data[i + 1] | data[i + 2] << 8 | data[i + 3] << 16) % bytes.size();
        if (data[i] & 4)
            bytes.resize(offset);
        else
            bytes[offset] = data[i + 4];
    }
    return files;
}

void writeFiles(const std::filesystem::path& folder, const Files& files) {
    for (const auto& [name, bytes] : files) {
        std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
}

void drawEveryScenario(cSession& session) {
    for (int i = 0; i < DemoDataSet::scenarioCount; ++i) {
        try {
            session.open(cScenarioSource{cScenarioSource::Kind::GameArchive, DemoDataSet::scenarioNames[i]});
        } catch (const formats::Exception&) {
            continue;
        }
        cSessionRenderers renderers(session);
        cSurface view(renderers.playfield().width, renderers.playfield().height);
        renderers.playfield().draw(view);
        cSurface small(cMinimap::side, cMinimap::side);
        renderers.minimap().draw(small, renderers.playfield());
    }
}

} // namespace

// The whole start-up from a data folder with damaged files: it either fails
// with a start-up failure or gives a game on which scenarios load and draw.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TempDir folder;
    writeFiles(folder.path(), patchedFiles(data, size));
    cGameData game(folder.path().string());
    if (game.load())
        return 0;
    cSession session(game);
    drawEveryScenario(session);
    return 0;
}
