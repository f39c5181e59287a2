#pragma once

#include "edit/cProblem.h"
#include "formats/PakMember.h"
#include "game/cScenarioFileName.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class cGameData;
class cSession;

// A campaign worked on as one project: the members of a scenario archive (or
// the SCEN*.INI files of a folder), each kept as the bytes it was read with
// and, once opened, as a session of its own with its own history, so moving
// between members keeps every unsaved edit. Members never opened, and opened
// ones left unchanged, are written back byte for byte.
//
// Failures throw formats::Exception (location "campaign") or the reader's or
// writer's exception, naming the file.
class cCampaign {
public:
    struct Member {
        PakMember stored;                     // name and bytes as read (or last saved)
        std::optional<cScenarioFileName> slot; // the house and mission the game plays it as
        std::unique_ptr<cSession> session;    // made when first opened
    };

    // Every member of the archive, in its directory order.
    static std::unique_ptr<cCampaign> openArchive(cGameData& game, const std::filesystem::path& archive);
    // The folder's files whose names the game opens (SCEN[AHO]nnn.INI, REGION?.INI), by name.
    static std::unique_ptr<cCampaign> openFolder(cGameData& game, const std::filesystem::path& folder);
    // Hides the shown member, so the editor keeps no document of the campaign.
    ~cCampaign();

    const std::vector<Member>& members() const { return mMembers; }
    // The members that are scenarios, ordered by house letter and file number.
    std::vector<size_t> scenarios() const;
    // The session holding the member's document, read from its bytes when
    // first asked for: the editor's while the member is shown there.
    cSession& open(size_t index);
    // Shows the member in the editor's session by trading documents with it
    // (cSession::exchangeDocument); the member shown before goes back first.
    void show(size_t index, cSession& editor);
    // Gives the editor back the document it had before the first show.
    void hide();
    std::optional<size_t> shown() const { return mShown; }
    bool isModified(size_t index) const;
    bool anyModified() const;
    // The bytes the member holds now: Save's text once its document changed.
    std::string currentBytes(size_t index) const;

    // What the checker finds in every scenario member (each opened for it),
    // with the member's index.
    std::vector<std::pair<size_t, cProblem>> problems();

    // Writes every member into an archive at `path` (atomically); changed
    // members become unmodified and the campaign's place is `path`.
    void saveArchive(const std::filesystem::path& path);
    // Writes every scenario member as a loose file into `folder`, ready to
    // lie beside the game's executable; changed members become unmodified.
    void exportFolder(const std::filesystem::path& folder);

    // Where the campaign was read from (an archive or a folder).
    const std::filesystem::path& place() const { return mPlace; }
    bool isArchive() const { return mIsArchive; }

private:
    cCampaign(cGameData& game, std::filesystem::path place, bool isArchive, std::vector<PakMember> members);
    const cSession* sessionOf(size_t index) const;
    // Takes each changed member's text as its stored bytes and marks it saved.
    void keepSaved(const std::vector<PakMember>& written);

    cGameData& mGame;
    std::filesystem::path mPlace;
    bool mIsArchive;
    std::vector<Member> mMembers;
    std::optional<size_t> mShown;
    cSession* mEditor = nullptr;
};
