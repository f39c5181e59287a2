#include "session/cPlayFolder.h"

#include "formats/Exception.h"
#include "formats/PakFile.h"
#include "io/writeFileAtomically.h"

#include <algorithm>
#include <map>
#include <system_error>

namespace fs = std::filesystem;

namespace {
const char* const kLocation = "play";
const char* const kExecutable = "DUNE2.EXE";

// Every file of the US 1.0 release the game opens while it is played; without
// any of them it stops or falls silent, so a play test would mislead.
const char* const kGameFiles[] = {
    kExecutable, "DUNE.PAK",  "ENGLISH.PAK", "SCENARIO.PAK", "MENTAT.PAK", "VOC.PAK",   "MERC.PAK",
    "ATRE.PAK",  "HARK.PAK",  "ORDOS.PAK",   "SOUND.PAK",    "INTRO.PAK",  "INTROVOC.PAK", "FINALE.PAK",
};
// Files of these kinds are never written by the game: they may be links into
// the user's folder. Anything else might be (options, saved games, its marker
// of the intro seen) and is copied.
const char* const kReadOnlyExtensions[] = {".pak", ".exe"};

[[noreturn]] void fail(const std::string& message) { throw formats::Exception(kLocation, message); }

// The regular files of the folder by lowercased name.
std::map<std::string, fs::path> filesOf(const fs::path& folder) {
    std::map<std::string, fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& item : fs::directory_iterator(folder, error))
        if (item.is_regular_file(error))
            files.emplace(lowercaseName(item.path().filename().string()), item.path());
    return files;
}

bool isReadOnlyData(const fs::path& file) {
    const std::string extension = lowercaseName(file.extension().string());
    return std::any_of(std::begin(kReadOnlyExtensions), std::end(kReadOnlyExtensions),
                       [&](const char* kind) { return extension == kind; });
}

// A link where the system allows one (Windows often does not), else a copy.
void linkOrCopy(const fs::path& source, const fs::path& target) {
    std::error_code error;
    fs::create_symlink(fs::absolute(source), target, error);
    if (error)
        fs::copy_file(source, target);
}

// Compared element by element, without a trailing separator's empty last element.
bool isWithin(fs::path inner, fs::path outer) {
    for (fs::path* path : {&inner, &outer})
        if (!path->has_filename())
            *path = path->parent_path();
    auto [end, unused] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return end == outer.end();
}

// DOSBox reads the folder from a quoted line of its configuration: a quote or
// a line break in it would end the line early and start a command of its own.
void checkConfigSafe(const fs::path& folder) {
    for (char c : folder.string())
        if (c == '"' || static_cast<unsigned char>(c) < 0x20)
            fail("the play folder " + folder.string() +
                 " has a quote or a control character in its name, which DOSBox's configuration cannot hold");
}
} // namespace

const char* const cPlayFolder::configName = "halvex-dosbox.conf";

cPlayFolder::cPlayFolder(fs::path gameFolder, fs::path folder)
    : mGameFolder(std::move(gameFolder)), mFolder(fs::absolute(std::move(folder)).lexically_normal()) {}

fs::path cPlayFolder::defaultLocation(const char* xdgCacheHome, const char* home) {
    fs::path cache;
    if (xdgCacheHome && fs::path(xdgCacheHome).is_absolute())
        cache = xdgCacheHome;
    else if (home && *home)
        cache = fs::path(home) / ".cache";
    else
        fail("neither XDG_CACHE_HOME nor HOME names a folder for the play folder");
    return cache / "halvex" / "play";
}

std::vector<std::string> cPlayFolder::missingGameFiles(const fs::path& gameFolder) {
    const std::map<std::string, fs::path> present = filesOf(gameFolder);
    std::vector<std::string> missing;
    for (const char* name : kGameFiles)
        if (!present.count(lowercaseName(name)))
            missing.push_back(name);
    return missing;
}

void cPlayFolder::checkBeforeWriting() const {
    std::error_code error;
    if (!fs::is_directory(mGameFolder, error))
        fail("the game folder " + mGameFolder.string() + " is not a folder");
    const std::vector<std::string> missing = missingGameFiles();
    if (!missing.empty()) {
        std::string names;
        for (const std::string& name : missing)
            names += (names.empty() ? "" : ", ") + name;
        fail("the game folder " + mGameFolder.string() + " lacks " + names +
             ": a play test needs every file of the complete game, not only the four the editor reads");
    }
    checkFoldersApart();
    checkConfigSafe(mFolder);
}

// The play folder is emptied before it is filled: were it the game folder or
// a folder around it, the user's game would be deleted.
void cPlayFolder::checkFoldersApart() const {
    const fs::path game = fs::weakly_canonical(fs::absolute(mGameFolder));
    const fs::path folder = fs::weakly_canonical(mFolder);
    if (isWithin(game, folder) || isWithin(folder, game))
        fail("the play folder " + mFolder.string() + " and the game folder " + mGameFolder.string() +
             " must lie apart, since the play folder is emptied on each run");
}

void cPlayFolder::makeEmptyFolder() const {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(mFolder, error);
    if (fs::exists(status) && !fs::is_directory(status))
        fail("the play folder " + mFolder.string() + " is in the way: it is not a folder");
    std::vector<fs::path> earlier;
    for (const fs::directory_entry& item : fs::directory_iterator(mFolder, error))
        earlier.push_back(item.path());
    // remove_all takes a link away without following it, so no linked game file is touched.
    for (const fs::path& item : earlier)
        fs::remove_all(item);
    fs::create_directories(mFolder);
    fs::permissions(mFolder, fs::perms::owner_all);
}

void cPlayFolder::bringGameFiles(const cScenarioFileName& slot) const {
    const std::string ours[] = {lowercaseName(slot.text()), lowercaseName(configName)};
    for (const auto& [name, source] : filesOf(mGameFolder)) {
        // DOSBox would show two files of one name to the game, which would open either.
        if (std::find(std::begin(ours), std::end(ours), name) != std::end(ours))
            continue;
        const fs::path target = mFolder / source.filename();
        if (isReadOnlyData(source)) {
            linkOrCopy(source, target);
        } else {
            fs::copy_file(source, target);
            // A copy of a read-only installation would be read-only too, and the game could not save.
            fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
        }
    }
}

void cPlayFolder::writeConfig() const {
    writeFileAtomically((mFolder / configName).string(),
                        "# A play test made by Halvex; the folder is made anew on each run.\n"
                        "[autoexec]\n"
                        "mount c \"" + mFolder.string() + "\"\n"
                        "c:\n" +
                            std::string(kExecutable) + "\nexit\n");
}

void cPlayFolder::prepare(const cScenarioFileName& slot, const std::string& scenarioText) const {
    checkBeforeWriting();
    try {
        makeEmptyFolder();
        bringGameFiles(slot);
    } catch (const fs::filesystem_error& e) {
        fail("cannot prepare the play folder " + mFolder.string() + ": " + e.what());
    }
    writeFileAtomically((mFolder / slot.text()).string(), scenarioText);
    writeConfig();
}

std::vector<std::string> cPlayFolder::command(const std::string& dosboxProgram) const {
    return {dosboxProgram, "-conf", (mFolder / configName).string()};
}

std::string cPlayFolder::slotExplanation(const cScenarioFileName& slot) {
    const std::string mission = std::to_string(slot.mission());
    return "The game plays " + slot.text() + " as mission " + mission +
           (slot.mission() == cScenarioFileName::firstMission ? " (a new game's first)" : "") +
           "; the mission counter, not the file number, sets the tech level, so it plays with mission " + mission +
           "'s.";
}
