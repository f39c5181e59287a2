#include "session/cSession.h"

#include "edit/cScenarioChecker.h"
#include "game/cGameNames.h"
#include "io/cScenarioIniWriter.h"
#include "io/cScenarioLoader.h"
#include "model/cHouse.h"
#include "model/cMapGrid.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"
#include "session/cGameData.h"

#include <algorithm>

namespace {

const char* const kNewUnitOrder = "Area Guard";

} // namespace

cSession::cSession(cGameData& game) : mGame(game), mDocument(makeNewScenario(0)) {
    mHistory.reset({cScenarioState::capture(*mDocument), mSource});
    findProblems();
}

// The waiting object belongs to a house of the document: it goes first.
cSession::~cSession() {
    mPending.reset();
    mPreview.reset();
    mDocument.reset();
}

void cSession::open(const cScenarioSource& source) {
    cLoadedScenario loaded = mGame.loader().load(source);
    replaceDocument(std::move(loaded.scenario), source, std::move(loaded.warnings));
}

void cSession::openFile(const std::string& path) {
    cLoadedScenario loaded = mGame.loader().loadFile(path);
    replaceDocument(std::move(loaded.scenario), loaded.source, std::move(loaded.warnings));
}

void cSession::replaceDocument(std::unique_ptr<cScenario> document, const cScenarioSource& source,
                               std::vector<cLoadWarning> warnings) {
    mPending.reset();
    mPreview.reset();
    mDocument = std::move(document);
    mSource = source;
    mLoadWarnings = std::move(warnings);
    mHistory.reset({cScenarioState::capture(*mDocument), mSource});
    markModified();
    mSelectedPosition = cObject::offMap;
    mSelectedLayer = 0;
    remakePending();
    notify(cSessionChange::DocumentReplaced);
}

std::unique_ptr<cScenario> cSession::makeNewScenario(int seed) const {
    auto scenario = std::make_unique<cScenario>(mGame);
    if (mDocument)
        for (int index = 0; index < cScenario::houseCount; ++index)
            scenario->house(index).copySettingsFrom(mDocument->house(index));
    scenario->seed = seed;
    scenario->buildMap();
    return scenario;
}

void cSession::createScenario(int seed) {
    const std::unique_ptr<cScenario> made = makeNewScenario(seed);
    absorbOutsideChanges();
    mPreview.reset();
    cScenarioState::capture(*made, &mHistory.current().state).restore(*mDocument);
    mSource = cScenarioSource{};
    mLoadWarnings.clear();
    recordStep("New Scenario");
    notify(cSessionChange::DocumentReplaced);
}

void cSession::save(const std::string& path) {
    cScenarioIniWriter(mGame.names()).save(*mDocument, path);
    const cScenarioSource saved{cScenarioSource::Kind::IniFile, path};
    mHistory.renameSource(mSource, saved);
    mSource = saved;
    mHistory.markSaved();
    markModified();
    notify(cSessionChange::DocumentSaved);
}

void cSession::edit(const std::string& what, const std::function<void(cScenario&)>& change) {
    absorbOutsideChanges();
    mDocument->edit(change);
    recordStep(what);
    notify(cSessionChange::DocumentEdited);
}

bool cSession::undo() {
    absorbOutsideChanges();
    const cEditHistory::Point* point = mHistory.undo();
    if (point)
        moveTo(*point);
    return point != nullptr;
}

bool cSession::redo() {
    absorbOutsideChanges();
    const cEditHistory::Point* point = mHistory.redo();
    if (point)
        moveTo(*point);
    return point != nullptr;
}

void cSession::moveTo(const cEditHistory::Point& point) {
    point.state.restore(*mDocument);
    const bool otherScenario = point.source.kind != mSource.kind || point.source.name != mSource.name;
    mSource = point.source;
    markModified();
    notify(otherScenario ? cSessionChange::DocumentReplaced : cSessionChange::DocumentEdited);
}

void cSession::absorbOutsideChanges() {
    cScenarioState now = cScenarioState::capture(*mDocument, &mHistory.current().state);
    if (now != mHistory.current().state)
        mHistory.absorb(std::move(now));
}

void cSession::recordStep(const std::string& what) {
    mHistory.record(what, {cScenarioState::capture(*mDocument, &mHistory.current().state), mSource});
    markModified();
}

void cSession::markModified() { mDocument->setModified(!mHistory.atSaved()); }

void cSession::setPreview(std::unique_ptr<cScenario> preview) {
    mPreview = std::move(preview);
    notify(cSessionChange::PreviewChanged);
}

void cSession::endPreview() {
    if (!mPreview)
        return;
    mPreview.reset();
    notify(cSessionChange::PreviewChanged);
}

void cSession::choosePending(cObject::Kind kind, uint16_t type) {
    mPendingChoice = std::make_unique<PendingChoice>(PendingChoice{kind, type});
    remakePending();
    notify(cSessionChange::PendingChanged);
}

void cSession::dropPending() {
    mPendingChoice.reset();
    mPending.reset();
    notify(cSessionChange::PendingChanged);
}

void cSession::remakePending() {
    mPending.reset();
    if (!mPendingChoice || mHouse < 0 || mHouse >= cScenario::houseCount)
        return;
    cHouse& owner = mDocument->house(mHouse);
    if (mPendingChoice->kind == cObject::Kind::Structure)
        mPending = owner.makeStructure(mPendingChoice->type, newObjectHealth, cObject::offMap);
    else
        mPending = owner.makeUnit(mPendingChoice->type, newObjectHealth, cObject::offMap, 0, 0);
}

std::string cSession::placementRefusal(uint16_t position) const {
    if (!mPending)
        return "Choose a unit or structure to place first.";
    const cMapGrid& grid = mDocument->grid();
    if (!grid.at(position))
        return "That cell lies off the map.";
    if (mPending->isUnit()) {
        const cObject* occupant = grid[position].occupant;
        return occupant && !occupant->isSlab() ? "The cell is taken: one object holds a cell." : "";
    }
    const auto& structure = static_cast<const cStructure&>(*mPending);
    if ((structure.isWall() || structure.isSlab()) &&
        !mDocument->game().playArea(mDocument->mapScale).holds(position))
        return "The game places no wall or slab outside the play area.";
    const std::vector<uint16_t> cells = structure.layoutCellsAt(position);
    if (cells.empty())
        return "The " + pendingName() + " would reach past the edge of the map.";
    for (uint16_t cell : cells)
        if (grid[cell].occupant)
            return "The " + pendingName() + " would cover a taken cell: one object holds a cell.";
    return "";
}

std::string cSession::pendingName() const {
    const cGameNames& names = mGame.names();
    return mPending->isStructure() ? names.structureTypeName(mPending->typeIndex)
                                   : names.unitTypeName(mPending->typeIndex);
}

void cSession::placeAt(cScenario& scenario, uint16_t position) const {
    const uint16_t type = mPending->typeIndex;
    cHouse& owner = scenario.house(mHouse);
    if (mPending->isStructure()) {
        owner.addStructure(type, newObjectHealth, position);
        return;
    }
    const uint16_t areaGuard =
        static_cast<uint16_t>(mGame.names().action(kNewUnitOrder).value_or(cObject::offMap));
    owner.addUnit(type, newObjectHealth, position, newUnitAngle, areaGuard);
}

bool cSession::placePendingAt(uint16_t position) {
    if (!mPending || !placementRefusal(position).empty())
        return false;
    edit("Place " + pendingName(), [&](cScenario& scenario) { placeAt(scenario, position); });
    return true;
}

int cSession::placePendingAlong(const std::vector<uint16_t>& path) {
    if (!mPending)
        return 0;
    int placed = 0;
    edit("Paint " + pendingName(), [&](cScenario& scenario) {
        for (uint16_t position : path) {
            if (!placementRefusal(position).empty())
                continue;
            placeAt(scenario, position);
            ++placed;
        }
    });
    return placed;
}

void cSession::selectAt(uint16_t position) {
    const size_t count = mDocument->objectsAt(position).size();
    select(position, position == mSelectedPosition && count > 0 ? (mSelectedLayer + 1) % count : 0);
}

void cSession::selectObject(const cObject& object) {
    const std::vector<cObject*> objects = mDocument->objectsAt(object.position);
    const auto found = std::find(objects.begin(), objects.end(), &object);
    select(object.position, found != objects.end() ? static_cast<size_t>(found - objects.begin()) : 0);
}

void cSession::select(uint16_t position, size_t layer) {
    if (cObject* old = selected())
        old->deselect();
    mSelectedPosition = position;
    mSelectedLayer = layer;
    if (cObject* now = selected())
        now->select();
    notify(cSessionChange::SelectionChanged);
}

cObject* cSession::selected() const {
    const std::vector<cObject*> objects = mDocument->objectsAt(mSelectedPosition);
    return mSelectedLayer < objects.size() ? objects[mSelectedLayer] : nullptr;
}

bool cSession::deleteSelected() {
    cObject* object = selected();
    if (!object)
        return false;
    const std::string name = object->isUnit() ? mGame.names().unitTypeName(object->typeIndex)
                                              : mGame.names().structureTypeName(object->typeIndex);
    edit("Delete " + name, [&](cScenario& scenario) { scenario.removeObject(object); });
    mSelectedLayer = 0;
    return true;
}

bool cSession::rotateSelected() {
    cObject* object = selected();
    if (!object || !object->isUnit())
        return false;
    auto* unit = static_cast<cUnit*>(object);
    const uint8_t facing = static_cast<uint8_t>(unit->bodyOrientation[2] + newUnitAngle);
    edit("Rotate " + mGame.names().unitTypeName(unit->typeIndex), [&](cScenario&) {
        unit->bodyOrientation = {0, facing, facing};
        unit->turretOrientation = {0, facing, facing};
    });
    return true;
}

void cSession::setStartingView(uint16_t position) {
    edit("Set Starting View", [&](cScenario& scenario) { scenario.tacticalPos = position; });
}

void cSession::setCursorCell(uint16_t position) {
    edit("Set Cursor", [&](cScenario& scenario) { scenario.cursorPos = position; });
}

void cSession::setHouse(int house) {
    mHouse = house;
    remakePending();
    notify(cSessionChange::PendingChanged);
}

int cSession::subscribe(Listener listener) {
    const int key = mNextListener++;
    mListeners.emplace(key, std::move(listener));
    return key;
}

void cSession::unsubscribe(int key) { mListeners.erase(key); }

void cSession::findProblems() {
    mProblems = cScenarioChecker(mGame.names()).check(*mDocument, mLoadWarnings);
}

void cSession::notify(cSessionChange change) {
    if (change == cSessionChange::DocumentReplaced || change == cSessionChange::DocumentEdited)
        findProblems();
    // A listener may unsubscribe while it is told.
    const std::map<int, Listener> listeners = mListeners;
    for (const auto& entry : listeners)
        if (mListeners.count(entry.first))
            entry.second(change);
}
