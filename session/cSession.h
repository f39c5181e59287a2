#pragma once

#include "edit/cEdit.h"
#include "edit/cEditHistory.h"
#include "edit/cPlacement.h"
#include "edit/cProblem.h"
#include "edit/cCheckTarget.h"
#include "io/cLoadWarning.h"
#include "io/cScenarioSource.h"
#include "model/cObject.h"
#include "session/cSessionChange.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class cGameData;
class cScenario;

// One editing session over the loaded game data: the open scenario document
// and where it came from, a preview shown in its place, the object waiting to
// be placed, the chosen house and the size of the view. The editor's start-up
// and halvex-cli's main each make one and pass it by reference; windows and
// renderers learn of changes through its listeners.
class cSession {
public:
    using Listener = std::function<void(cSessionChange)>;

    // Starts with an empty scenario on seed 0 (its map built).
    explicit cSession(cGameData& game);
    ~cSession();
    cSession(const cSession&) = delete;
    cSession& operator=(const cSession&) = delete;

    cGameData& game() { return mGame; }
    cScenario& document() { return *mDocument; }
    const cScenario& document() const { return *mDocument; }
    const cScenarioSource& source() const { return mSource; }
    // The INI text the open scenario was read from and the line of each of
    // its objects, which saving patches; null for a new scenario or one read
    // in the Amiga form.
    const std::shared_ptr<const cScenarioText>& sourceText() const { return mSourceText; }
    // What the read of the open scenario could not take in as written.
    const std::vector<cLoadWarning>& loadWarnings() const { return *mLoadWarnings; }

    // Reads the source, as the engine judged for reads it, and makes it the
    // open scenario. When it cannot be read, throws formats::Exception with
    // the reason and nothing changes.
    void open(const cScenarioSource& source);
    // Reads a file on disk in the form its content shows (INI or Amiga) and
    // makes it the open scenario; throws as open does.
    void openFile(const std::string& path);
    // Makes `document` the open scenario, read from `source`; the edit history
    // starts over.
    void replaceDocument(std::unique_ptr<cScenario> document, const cScenarioSource& source,
                         std::vector<cLoadWarning> warnings = {}, std::shared_ptr<const cScenarioText> text = nullptr);
    // What New Scenario makes on the seed (cNewScenario applied to an empty
    // scenario whose houses take the open scenario's house settings): what
    // its preview shows.
    std::unique_ptr<cScenario> makeNewScenario(int seed) const;
    // Makes the open scenario a new one on `seed`, read from nowhere, as the
    // step "New Scenario" that an undo takes back with its source.
    void createScenario(int seed);
    // Writes the open scenario as INI to `path`, which becomes where it comes
    // from; it is then unmodified. Throws formats::Exception when the file
    // cannot be written.
    void save(const std::string& path);
    // Trades the open document, with where it came from, its history, load
    // warnings, problems and selection, for the other session's (of the same
    // game): a campaign keeps each member in a session of its own and shows
    // one at a time in the editor's. Both sessions' listeners hear
    // DocumentReplaced; previews and waiting objects are dropped.
    void exchangeDocument(cSession& other);
    // The open scenario's text is now stored elsewhere (a campaign's archive):
    // it is unmodified from here on, where it comes from unchanged.
    void markSaved();

    // Applies the edit to the open scenario, records it as a step of the
    // history named by the edit (none when nothing changed) and tells the
    // listeners.
    void apply(const cEdit& edit);

    // Takes back or makes again one step of the history; false when there is
    // none. Objects the step touched are made anew: listeners are told with
    // DocumentEdited (DocumentReplaced when the step was a new scenario's).
    bool undo();
    bool redo();
    // Undoes or redoes as many steps as lead to `position` of the history
    // (cEditHistory::position), telling the listeners once; false when the
    // history holds no such position or already stands there.
    bool jumpTo(size_t position);
    const cEditHistory& history() const { return mHistory; }

    // What the checker of the game's limits finds in the open scenario; found
    // again whenever it is opened or changed, before the listeners are told.
    const std::vector<cProblem>& problems() const { return mProblems; }
    // What the checker judges for: the engine (at first the one of the
    // loaded DUNE2.EXE) and the mission counter, which the open scenario's
    // file name tells unless one is chosen.
    cCheckTarget checkTarget() const;
    // Nothing for `mission` takes it from the file name again. The problems
    // are found again and the listeners told. An engine that reads INI text
    // otherwise (cEngineTarget::iniDialect) reads the open scenario again, as
    // readAsTheTargetReads does.
    void setCheckTarget(cEngineTarget engine, std::optional<int> mission);
    // When the open scenario's text was read otherwise than the engine judged
    // for reads it, the scenario becomes what that engine reads of the file
    // saving would write now: before any step the file as loaded, and the
    // history starts over unmodified; after steps, a step of its own that an
    // undo takes back. False, and nothing done, when the reading is the same
    // or there is no INI text.
    bool readAsTheTargetReads();

    // The scenario drawn in place of the open one while it is set (the New
    // Scenario dialog's landscape preview). Saving and editing never see it.
    void setPreview(std::unique_ptr<cScenario> preview);
    void endPreview();
    const cScenario* preview() const { return mPreview.get(); }
    cScenario& shownDocument() { return mPreview ? *mPreview : *mDocument; }

    // The object waiting to be placed: a new object of the chosen house
    // standing nowhere, which the map draws where a click would place it.
    // Null while none is chosen.
    void choosePending(cObject::Kind kind, uint16_t type);
    void dropPending();
    cObject* pending() const { return mPending.get(); }
    // The waiting object as it would be placed with its top-left cell at
    // `position` (a unit with the order "Area Guard"); none while none waits.
    std::optional<cPlacement> pendingPlacement(uint16_t position) const;
    // Why the waiting object cannot be placed there (cPlacementRule); empty
    // when it can.
    std::string placementRefusal(uint16_t position) const;

    // The selected units and structures, by id: the one place the selection
    // lives. Ids of objects an edit or undo takes away leave it.
    const std::vector<cObjectId>& selection() const { return mSelection; }
    void select(std::vector<cObjectId> ids);
    // The first selected object, or null.
    cObject* selectedObject() const;

    int house() const { return mHouse; }
    // Also makes the waiting object one of that house.
    void setHouse(int house);

    // Cells across and down that the map panel shows.
    int viewColumns = 21;
    int viewRows = 13;

    // Returns the key that unsubscribes.
    int subscribe(Listener listener);
    void unsubscribe(int key);

private:
    struct PendingChoice {
        cObject::Kind kind;
        uint16_t type;
    };
    void remakePending();
    // Drops the ids of objects the document no longer holds.
    void pruneSelection();
    void notify(cSessionChange change);
    // The view keeps its position in the scenario outside any edit: the
    // settings are taken into the current state before a step is recorded or
    // moved over. Nothing else of the document changes outside an edit.
    void absorbOutsideChanges();
    void recordStep(const std::string& what);
    // `held` is the state the document holds: only what differs is restored.
    void moveTo(const cEditHistory::Point& point, const cScenarioState& held);
    void markModified();
    void findProblems();
    cEditHistory::Point currentPoint(const cScenarioState* previous) const;

    cGameData& mGame;
    std::unique_ptr<cScenario> mDocument;
    std::unique_ptr<cScenario> mPreview;
    cScenarioSource mSource;
    std::shared_ptr<const cScenarioText> mSourceText;
    std::shared_ptr<const std::vector<cLoadWarning>> mLoadWarnings;
    std::vector<cProblem> mProblems;
    cEngineTarget mEngine;
    std::optional<int> mChosenMission;
    cEditHistory mHistory;
    std::unique_ptr<PendingChoice> mPendingChoice;
    std::unique_ptr<cObject> mPending;
    int mHouse = 0;
    std::vector<cObjectId> mSelection;
    std::map<int, Listener> mListeners;
    int mNextListener = 0;
};
