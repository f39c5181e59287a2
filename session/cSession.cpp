#include "session/cSession.h"

#include "io/cScenarioIniWriter.h"
#include "io/cScenarioLoader.h"
#include "model/cHouse.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"
#include "session/cGameData.h"

namespace {

const char* const kNewUnitOrder = "Area Guard";

} // namespace

cSession::cSession(cGameData& game) : mGame(game), mDocument(makeNewScenario(0)) {
    mHistory.reset({cScenarioState::capture(*mDocument), mSource});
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

bool cSession::placePendingAt(uint16_t position) {
    if (!mPending)
        return false;
    const int house = mHouse;
    const uint16_t type = mPending->typeIndex;
    const bool structure = mPending->isStructure();
    const uint16_t areaGuard = static_cast<uint16_t>(mGame.names().action(kNewUnitOrder).value_or(cObject::offMap));
    const std::string what = "Place " + (structure ? mGame.names().structureTypeName(type) : mGame.names().unitTypeName(type));
    mPendingChoice.reset();
    mPending.reset();
    edit(what, [&](cScenario& scenario) {
        if (structure)
            scenario.house(house).addStructure(type, newObjectHealth, position);
        else
            scenario.house(house).addUnit(type, newObjectHealth, position, newUnitAngle, areaGuard);
    });
    notify(cSessionChange::PendingChanged);
    return true;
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

void cSession::notify(cSessionChange change) {
    // A listener may unsubscribe while it is told.
    const std::map<int, Listener> listeners = mListeners;
    for (const auto& entry : listeners)
        if (mListeners.count(entry.first))
            entry.second(change);
}
