#pragma once

#include "edit/cEditHistory.h"
#include "edit/cProblem.h"
#include "io/cLoadWarning.h"
#include "io/cScenarioSource.h"
#include "model/cObject.h"
#include "session/cSessionChange.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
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

    static constexpr uint16_t newObjectHealth = 256;
    static constexpr uint8_t newUnitAngle = 64;

    // Starts with an empty scenario on seed 0 (its map built).
    explicit cSession(cGameData& game);
    ~cSession();
    cSession(const cSession&) = delete;
    cSession& operator=(const cSession&) = delete;

    cGameData& game() { return mGame; }
    cScenario& document() { return *mDocument; }
    const cScenario& document() const { return *mDocument; }
    const cScenarioSource& source() const { return mSource; }
    // What the read of the open scenario could not take in as written.
    const std::vector<cLoadWarning>& loadWarnings() const { return mLoadWarnings; }

    // Reads the source and makes it the open scenario. When it cannot be read,
    // throws formats::Exception with the reason and nothing changes.
    void open(const cScenarioSource& source);
    // Reads a file on disk in the form its content shows (INI or Amiga) and
    // makes it the open scenario; throws as open does.
    void openFile(const std::string& path);
    // Makes `document` the open scenario, read from `source`; the edit history
    // starts over.
    void replaceDocument(std::unique_ptr<cScenario> document, const cScenarioSource& source,
                         std::vector<cLoadWarning> warnings = {});
    // A new empty scenario with the seed, its map built; its houses take the
    // settings of the open scenario's houses (their objects stay behind).
    std::unique_ptr<cScenario> makeNewScenario(int seed) const;
    // Makes a new scenario on `seed` (as makeNewScenario) the open one, as the
    // step "New Scenario" that an undo takes back with its source.
    void createScenario(int seed);
    // Writes the open scenario as INI to `path`, which becomes where it comes
    // from; it is then unmodified. Throws formats::Exception when the file
    // cannot be written.
    void save(const std::string& path);

    // Changes the open scenario through its edit entry point, records the
    // step in the history unless nothing changed, and tells the listeners.
    // `what` names the change for the user ("Place Tank", "Teams").
    void edit(const std::string& what, const std::function<void(cScenario&)>& change);

    // Takes back or makes again one step of the history; false when there is
    // none. Objects the step touched are made anew: listeners are told with
    // DocumentEdited (DocumentReplaced when the step was a new scenario's).
    bool undo();
    bool redo();
    const cEditHistory& history() const { return mHistory; }

    // What the checker of the game's limits finds in the open scenario; found
    // again whenever it is opened or changed, before the listeners are told.
    const std::vector<cProblem>& problems() const { return mProblems; }

    // The scenario drawn in place of the open one while it is set (the New
    // Scenario dialog's landscape preview). Saving and editing never see it.
    void setPreview(std::unique_ptr<cScenario> preview);
    void endPreview();
    const cScenario* preview() const { return mPreview.get(); }
    cScenario& shownDocument() { return mPreview ? *mPreview : *mDocument; }

    // The object waiting to be placed: a new object of the chosen house
    // standing nowhere. Null while none is chosen.
    void choosePending(cObject::Kind kind, uint16_t type);
    void dropPending();
    cObject* pending() const { return mPending.get(); }
    // Why the waiting object cannot be placed with its top-left cell at
    // `position`, in the game's rule that one object holds a cell: a unit
    // needs a free cell (or a concrete slab); a structure needs every cell of
    // its layout on the map and free. Empty when it can be placed.
    std::string placementRefusal(uint16_t position) const;
    // Places an object like the waiting one on the cell (a structure with
    // health 256; a unit with health 256, angle 64 and the order "Area
    // Guard"), as an edit. The waiting object stays chosen, so that the next
    // click places another. False when none waits or the cell refuses it.
    bool placePendingAt(uint16_t position);
    // Places one like the waiting object on each cell of a dragged path that
    // accepts it, all as a single edit. Returns how many were placed.
    int placePendingAlong(const std::vector<uint16_t>& path);

    // The selection: a cell and which of the objects on it (a loaded file can
    // stack several). Choosing the selected cell again moves on to the next.
    void selectAt(uint16_t position);
    // The selected unit or structure, or null.
    cObject* selected() const;
    uint16_t selectedPosition() const { return mSelectedPosition; }
    // Selects the object (one of the open scenario's) on its cell.
    void selectObject(const cObject& object);
    // Removes the selected object only, as an edit; false when none is selected.
    bool deleteSelected();
    // Turns the selected unit a quarter to the right, body and turret alike
    // (the file stores one facing); false when no unit is selected.
    bool rotateSelected();
    // The view the game starts with ("TacticalPos") and its cursor cell
    // ("CursorPos"), each set only through these edits.
    void setStartingView(uint16_t position);
    void setCursorCell(uint16_t position);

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
    // Selects the layer-th of the objects on the cell (in objectsAt's order).
    void select(uint16_t position, size_t layer);
    void placeAt(cScenario& scenario, uint16_t position) const;
    std::string pendingName() const;
    void notify(cSessionChange change);
    // The view keeps its position in the scenario outside any edit: that is
    // taken into the current state before a step is recorded or moved over.
    void absorbOutsideChanges();
    void recordStep(const std::string& what);
    void moveTo(const cEditHistory::Point& point);
    void markModified();
    void findProblems();

    cGameData& mGame;
    std::unique_ptr<cScenario> mDocument;
    std::unique_ptr<cScenario> mPreview;
    cScenarioSource mSource;
    std::vector<cLoadWarning> mLoadWarnings;
    std::vector<cProblem> mProblems;
    cEditHistory mHistory;
    std::unique_ptr<PendingChoice> mPendingChoice;
    std::unique_ptr<cObject> mPending;
    int mHouse = 0;
    uint16_t mSelectedPosition = cObject::offMap;
    size_t mSelectedLayer = 0;
    std::map<int, Listener> mListeners;
    int mNextListener = 0;
};
