/*
 * Keeps a campaign's members as their stored name and bytes plus a session made for each one on
 * first use. One editor session shows one member at a time by swapping documents with it. open
 * loads a member on its first request. show and hide trade documents, so the shown member's
 * document lives in the editor, which is why open and sessionOf answer with the editor's session
 * for it. Saving builds each member's current bytes, writes them, then keepSaved takes the written
 * text back as the stored bytes of the changed members.
 */
#include "session/cCampaign.h"

#include "formats/Exception.h"
#include "formats/PakFile.h"
#include "formats/encodePak.h"
#include "formats/readFileBounded.h"
#include "io/cScenarioIniWriter.h"
#include "io/cScenarioLoader.h"
#include "io/writeFileAtomically.h"
#include "model/cScenario.h"
#include "session/cGameData.h"
#include "session/cSession.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {
const char* const kLocation = "campaign";

// Copies the file's bytes, read through the bounded reader with `limit`, into a string, the form a
// PakMember holds.
std::string readWhole(const fs::path& path, size_t limit) {
    const std::vector<uint8_t> bytes = formats::readFileBounded(path.string(), limit);
    return std::string(bytes.begin(), bytes.end());
}
} // namespace

cCampaign::cCampaign(cGameData& game, fs::path place, bool isArchive, std::vector<PakMember> members)
    : mGame(game), mPlace(std::move(place)), mIsArchive(isArchive) {
    // Members whose names do not parse as scenario file names get no slot but are kept, so
    // saveArchive still writes them back.
    for (PakMember& member : members) {
        std::optional<cScenarioFileName> slot = cScenarioFileName::parse(member.name);
        mMembers.push_back(Member{std::move(member), slot, nullptr});
    }
}

cCampaign::~cCampaign() { hide(); }

std::unique_ptr<cCampaign> cCampaign::openArchive(cGameData& game, const fs::path& archive) {
    const std::string bytes = readWhole(archive, formats::archiveSizeLimit);
    PakFile pak(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    return std::unique_ptr<cCampaign>(new cCampaign(game, archive, true, pak.members()));
}

std::unique_ptr<cCampaign> cCampaign::openFolder(cGameData& game, const fs::path& folder) {
    std::vector<PakMember> members;
    std::error_code error;
    // The one error_code is checked only after the loop, and a folder that cannot be listed gives
    // an empty loop.
    for (const fs::directory_entry& item : fs::directory_iterator(folder, error)) {
        const std::string name = item.path().filename().string();
        if (item.is_regular_file(error) && cScenarioFileName::gameOpensArchiveMember(name))
            members.push_back(PakMember{name, readWhole(item.path(), formats::scenarioSizeLimit)});
    }
    if (error)
        throw formats::Exception(kLocation, "cannot read the folder " + folder.string() + ": " + error.message());
    if (members.empty())
        throw formats::Exception(kLocation, "the folder " + folder.string() +
                                                " holds no scenario the game opens (SCENA001.INI to SCENO022.INI)");
    // Sorted by lowercased name, so the order depends neither on the listing order nor on case:
    // scena002.ini comes before SCENA010.INI.
    std::sort(members.begin(), members.end(), [](const PakMember& a, const PakMember& b) {
        return lowercaseName(a.name) < lowercaseName(b.name);
    });
    return std::unique_ptr<cCampaign>(new cCampaign(game, folder, false, std::move(members)));
}

std::vector<size_t> cCampaign::scenarios() const {
    std::vector<size_t> found;
    for (size_t index = 0; index < mMembers.size(); ++index)
        if (mMembers[index].slot)
            found.push_back(index);
    // Stable, so members with the same house letter and number keep their member order.
    std::stable_sort(found.begin(), found.end(), [this](size_t a, size_t b) {
        const cScenarioFileName& first = *mMembers[a].slot;
        const cScenarioFileName& second = *mMembers[b].slot;
        return std::make_pair(first.houseLetter(), first.number()) < std::make_pair(second.houseLetter(), second.number());
    });
    return found;
}

cSession& cCampaign::open(size_t index) {
    Member& member = mMembers.at(index);
    // The shown member's document lives in the editor's session, while its own session holds the
    // editor's earlier document, so the editor's session is returned.
    if (mShown == index)
        return *mEditor;
    if (!member.session) {
        // On the first request the stored bytes are parsed as INI text in the dialect of the new
        // session's check target. The document is then recorded as coming from the archive member
        // of this name.
        const std::vector<uint8_t> bytes(member.stored.bytes.begin(), member.stored.bytes.end());
        auto session = std::make_unique<cSession>(mGame);
        cLoadedScenario loaded =
            mGame.loader().fromBytes(bytes, cScenarioSource::Kind::IniFile, session->checkTarget().engine.iniDialect());
        session->replaceDocument(std::move(loaded.scenario),
                                 cScenarioSource{cScenarioSource::Kind::GameArchive, member.stored.name},
                                 std::move(loaded.warnings), std::move(loaded.text));
        member.session = std::move(session);
    }
    return *member.session;
}

void cCampaign::show(size_t index, cSession& editor) {
    if (mShown == index && mEditor == &editor)
        return;
    // Loading before hiding means that a read failure throws while the member shown before is
    // still in the editor.
    open(index);
    hide();
    // Which member is shown is set before the editor hears of the change.
    mShown = index;
    mEditor = &editor;
    editor.exchangeDocument(*mMembers[index].session);
}

void cCampaign::hide() {
    // When nothing is shown, the editor already holds its own document.
    if (!mShown)
        return;
    cSession& member = *mMembers[*mShown].session;
    cSession& editor = *mEditor;
    // The state is cleared before the exchange, so the editor sees the campaign showing nothing by
    // the time it hears of the change.
    mShown.reset();
    mEditor = nullptr;
    editor.exchangeDocument(member);
}

const cSession* cCampaign::sessionOf(size_t index) const {
    // A member that was never opened has no session and yields null.
    return mShown == index ? mEditor : mMembers.at(index).session.get();
}

bool cCampaign::isModified(size_t index) const {
    const cSession* session = sessionOf(index);
    // A null session means the member was never opened, and so it is unchanged.
    return session && session->document().modified();
}

bool cCampaign::anyModified() const {
    for (size_t index = 0; index < mMembers.size(); ++index)
        if (isModified(index))
            return true;
    return false;
}

std::string cCampaign::currentBytes(size_t index) const {
    // Unchanged members are returned as stored, byte for byte. Changed ones are rendered by the
    // INI writer from the document and the text it was loaded from.
    if (!isModified(index))
        return mMembers.at(index).stored.bytes;
    const cSession& session = *sessionOf(index);
    return cScenarioIniWriter(mGame.names()).text(session.document(), session.sourceText().get());
}

std::vector<std::pair<size_t, cProblem>> cCampaign::problems() {
    // Each scenario member is opened, and loaded if it was not yet, in scenarios() order; its
    // problems are paired with its index.
    std::vector<std::pair<size_t, cProblem>> found;
    for (size_t index : scenarios())
        for (const cProblem& problem : open(index).problems())
            found.emplace_back(index, problem);
    return found;
}

void cCampaign::saveArchive(const fs::path& path) {
    std::vector<PakMember> written;
    // written[i] is member i, an order that keepSaved relies on.
    for (size_t index = 0; index < mMembers.size(); ++index)
        written.push_back(PakMember{mMembers[index].stored.name, currentBytes(index)});
    const std::vector<uint8_t> archive = encodePak(written);
    // The file is written before keepSaved, so if writing throws, the members stay modified and
    // their stored bytes are unchanged.
    writeFileAtomically(path.string(), std::string(archive.begin(), archive.end()));
    keepSaved(written);
    mPlace = path;
    mIsArchive = true;
}

void cCampaign::exportFolder(const fs::path& folder) {
    std::vector<PakMember> written;
    for (size_t index = 0; index < mMembers.size(); ++index)
        written.push_back(PakMember{mMembers[index].stored.name, currentBytes(index)});
    // Only members whose names parse as scenario file names are written, under upper-case names.
    for (const PakMember& member : written)
        if (cScenarioFileName::parse(member.name))
            writeFileAtomically((folder / uppercaseName(member.name)).string(), member.bytes);
    keepSaved(written);
}

void cCampaign::keepSaved(const std::vector<PakMember>& written) {
    for (size_t index = 0; index < mMembers.size(); ++index) {
        // This check comes before markSaved below, which changes its answer. open reaches the
        // editor's session when the member is shown, since its document is there.
        if (!isModified(index))
            continue;
        mMembers[index].stored.bytes = written[index].bytes;
        open(index).markSaved();
    }
}
