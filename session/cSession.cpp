/*
 * Owns the open scenario and routes every change through the edit history and the listeners.
 * Opening, creating, editing, undo and redo, and rereading for another engine each update the
 * document together with its source, INI text and load warnings. Each then calls notify, which
 * prunes the selection and runs the checker before any listener hears. Every history point stores
 * a captured state plus that source, text and warnings, so moving through the history restores
 * them together. absorbOutsideChanges runs before a step is recorded or moved over, and the
 * pending object and preview are dropped whenever the document is replaced.
 */
#include "session/cSession.h"

#include "edit/cPlacementRule.h"
#include "edit/cScenarioChecker.h"
#include "game/cGameNames.h"
#include "game/cScenarioFileName.h"
#include "io/cScenarioIniLoader.h"
#include "io/cScenarioIniWriter.h"
#include "io/cScenarioLoader.h"
#include "model/cHouse.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"
#include "session/cGameData.h"

#include <algorithm>

namespace {

// This is the order a new unit's placement gets. When the game's names do not know it, the action
// falls back to cObject::offMap.
const char* const kNewUnitOrder = "Area Guard";

} // namespace

cSession::cSession(cGameData& game)
    : mGame(game), mDocument(makeNewScenario(0)),
      mLoadWarnings(std::make_shared<const std::vector<cLoadWarning>>()),
      mEngine(game.engine()) {
    // The history starts with one point for the new document and no previous state. Problems are
    // found here directly, because no notify runs during construction.
    mHistory.reset(currentPoint(nullptr));
    markModified();
    findProblems();
}

// The waiting object belongs to a house of the document: it goes first.
cSession::~cSession() {
    mPending.reset();
    mPreview.reset();
    mDocument.reset();
}

void cSession::open(const cScenarioSource& source) {
    // The engine's INI dialect decides how text is read. Loading finishes before replaceDocument,
    // so a throwing read leaves every member as it was.
    cLoadedScenario loaded = mGame.loader().load(source, mEngine.iniDialect());
    replaceDocument(std::move(loaded.scenario), source, std::move(loaded.warnings), std::move(loaded.text));
}

void cSession::openFile(const std::string& path) {
    cLoadedScenario loaded = mGame.loader().loadFile(path, mEngine.iniDialect());
    // The source comes from the loader, which decides from the content what kind of file this is.
    replaceDocument(std::move(loaded.scenario), loaded.source, std::move(loaded.warnings), std::move(loaded.text));
}

void cSession::replaceDocument(std::unique_ptr<cScenario> document, const cScenarioSource& source,
                               std::vector<cLoadWarning> warnings, std::shared_ptr<const cScenarioText> text) {
    // The pending object and preview go before the old document, since the pending object was made
    // by one of its houses. remakePending below builds it again from the new document.
    mPending.reset();
    mPreview.reset();
    mDocument = std::move(document);
    mSource = source;
    mSourceText = std::move(text);
    mLoadWarnings = std::make_shared<const std::vector<cLoadWarning>>(std::move(warnings));
    // The history restarts with a single point that holds the new source, text and warnings, so an
    // undo cannot reach the previous scenario.
    mHistory.reset(currentPoint(nullptr));
    markModified();
    mSelection.clear();
    remakePending();
    notify(cSessionChange::DocumentReplaced);
}

std::unique_ptr<cScenario> cSession::makeNewScenario(int seed) const {
    auto scenario = std::make_unique<cScenario>(mGame);
    // Settings are copied house by house by index. Without an open document the houses keep their
    // defaults.
    if (mDocument)
        for (int index = 0; index < cScenario::houseCount; ++index)
            scenario->house(index).copySettingsFrom(mDocument->house(index));
    applyEdit(*scenario, cNewScenario{seed}, mGame.names());
    scenario->setModified(false);
    return scenario;
}

void cSession::createScenario(int seed) {
    // View settings are absorbed first, so the point before the step keeps them. Source, text and
    // warnings are cleared before recordStep, so the new point holds an empty source. Undoing the
    // step then brings back a different source, and moveTo sends DocumentReplaced.
    absorbOutsideChanges();
    mPreview.reset();
    applyEdit(*mDocument, cNewScenario{seed}, mGame.names());
    mSource = cScenarioSource{};
    mSourceText.reset();
    mLoadWarnings = std::make_shared<const std::vector<cLoadWarning>>();
    mSelection.clear();
    recordStep("New Scenario");
    notify(cSessionChange::DocumentReplaced);
}

void cSession::exchangeDocument(cSession& other) {
    // Both sessions drop their pending objects and previews before the documents move, since each
    // pending object belongs to a house of the document that is leaving.
    for (cSession* session : {this, &other}) {
        session->mPending.reset();
        session->mPreview.reset();
    }
    std::swap(mDocument, other.mDocument);
    std::swap(mSource, other.mSource);
    std::swap(mSourceText, other.mSourceText);
    std::swap(mLoadWarnings, other.mLoadWarnings);
    std::swap(mProblems, other.mProblems);
    std::swap(mHistory, other.mHistory);
    std::swap(mSelection, other.mSelection);
    for (cSession* session : {this, &other}) {
        session->remakePending();
        // Each session may judge for another engine. When the arriving text was read in another
        // dialect, readAsTheTargetReads rereads it and notifies on its own. Otherwise
        // DocumentReplaced is sent here, so each session notifies once.
        if (!session->readAsTheTargetReads())
            session->notify(cSessionChange::DocumentReplaced);
    }
}

void cSession::markSaved() {
    mHistory.markSaved();
    markModified();
    notify(cSessionChange::DocumentSaved);
}

void cSession::save(const std::string& path) {
    // The source text lets the writer patch the lines the scenario was read from. If the write
    // throws, the source, history and modified mark stay as they were.
    cScenarioIniWriter(mGame.names()).save(*mDocument, mSourceText.get(), path);
    const cScenarioSource saved{cScenarioSource::Kind::IniFile, path};
    // The history is given the old and new source before mSource changes.
    mHistory.renameSource(mSource, saved);
    mSource = saved;
    mHistory.markSaved();
    markModified();
    notify(cSessionChange::DocumentSaved);
}

void cSession::apply(const cEdit& edit) {
    // A new-scenario edit goes through createScenario, so the source, text and warnings are
    // cleared as well.
    if (std::holds_alternative<cNewScenario>(edit)) {
        createScenario(std::get<cNewScenario>(edit).seed);
        return;
    }
    absorbOutsideChanges();
    // The description is taken before the edit, while the document still shows what the edit
    // changes.
    const std::string what = describeEdit(*mDocument, edit, mGame.names());
    applyEdit(*mDocument, edit, mGame.names());
    recordStep(what);
    notify(cSessionChange::DocumentEdited);
}

bool cSession::undo() {
    absorbOutsideChanges();
    // held is the state the document holds now. moveTo restores only what differs from it.
    const cScenarioState& held = mHistory.current().state;
    const cEditHistory::Point* point = mHistory.undo();
    if (point)
        moveTo(*point, held);
    return point != nullptr;
}

bool cSession::redo() {
    absorbOutsideChanges();
    const cScenarioState& held = mHistory.current().state;
    const cEditHistory::Point* point = mHistory.redo();
    if (point)
        moveTo(*point, held);
    return point != nullptr;
}

bool cSession::jumpTo(size_t position) {
    // The position may equal stepCount, which stands after the last step. Returning when already
    // there means one loop below always runs, so point is set before moveTo reads it.
    if (position > mHistory.stepCount() || position == mHistory.position())
        return false;
    absorbOutsideChanges();
    const cScenarioState& held = mHistory.current().state;
    const cEditHistory::Point* point = nullptr;
    // Only the final point is restored, so listeners hear once however many steps are crossed.
    while (mHistory.position() > position)
        point = mHistory.undo();
    while (mHistory.position() < position)
        point = mHistory.redo();
    moveTo(*point, held);
    return true;
}

void cSession::moveTo(const cEditHistory::Point& point, const cScenarioState& held) {
    point.state.restore(*mDocument, held);
    // A point counts as another scenario when its source kind, name or text pointer differs. For
    // example, undoing New Scenario after opening a file brings back that file's source, so
    // DocumentReplaced is sent.
    const bool otherScenario = point.source.kind != mSource.kind || point.source.name != mSource.name ||
                               point.text != mSourceText;
    mSource = point.source;
    mSourceText = point.text;
    mLoadWarnings = point.warnings;
    markModified();
    notify(otherScenario ? cSessionChange::DocumentReplaced : cSessionChange::DocumentEdited);
}

void cSession::absorbOutsideChanges() {
    // Only a real difference is absorbed, so an unchanged view leaves the history as it was.
    cScenarioState now = mHistory.current().state.withSettingsOf(*mDocument);
    if (now != mHistory.current().state)
        mHistory.absorb(std::move(now));
}

void cSession::recordStep(const std::string& what) {
    // The new point is captured against the current state, given as the previous one.
    mHistory.record(what, currentPoint(&mHistory.current().state));
    markModified();
}

cEditHistory::Point cSession::currentPoint(const cScenarioState* previous) const {
    return {cScenarioState::capture(*mDocument, previous), mSource, mSourceText, mLoadWarnings};
}

// The modified mark follows the history, so undoing back to the saved point clears it.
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
    // Without a choice, or with a house outside 0 to houseCount-1, no object is made. The choice
    // itself stays, so a later setHouse to a valid house brings the object back.
    if (!mPendingChoice || mHouse < 0 || mHouse >= cScenario::houseCount)
        return;
    cHouse& owner = mDocument->house(mHouse);
    if (mPendingChoice->kind == cObject::Kind::Structure)
        mPending = owner.makeStructure(mPendingChoice->type, cPlacement::fullHealth, cObject::offMap);
    else
        mPending = owner.makeUnit(mPendingChoice->type, cPlacement::fullHealth, cObject::offMap, 0, 0);
}

std::optional<cPlacement> cSession::pendingPlacement(uint16_t position) const {
    if (!mPending)
        return std::nullopt;
    cPlacement placement{mPending->kind, mPending->typeIndex, mHouse, position};
    if (mPending->isUnit())
        placement.action = static_cast<uint16_t>(mGame.names().action(kNewUnitOrder).value_or(cObject::offMap));
    return placement;
}

std::string cSession::placementRefusal(uint16_t position) const {
    const std::optional<cPlacement> placement = pendingPlacement(position);
    if (!placement)
        return "Choose a unit or structure to place first.";
    return cPlacementRule(*mDocument, mGame.names()).refusal(*placement);
}

void cSession::select(std::vector<cObjectId> ids) {
    mSelection = std::move(ids);
    pruneSelection();
    notify(cSessionChange::SelectionChanged);
}

void cSession::pruneSelection() {
    mSelection.erase(std::remove_if(mSelection.begin(), mSelection.end(),
                                    [&](cObjectId id) { return !mDocument->findObject(id); }),
                     mSelection.end());
}

cObject* cSession::selectedObject() const {
    // Only the first id counts, and it is looked up on each call.
    return mSelection.empty() ? nullptr : mDocument->findObject(mSelection.front());
}

void cSession::setHouse(int house) {
    mHouse = house;
    remakePending();
    notify(cSessionChange::PendingChanged);
}

int cSession::subscribe(Listener listener) {
    // Keys count up from 0 and are not reused, so an old key cannot remove a later listener.
    const int key = mNextListener++;
    mListeners.emplace(key, std::move(listener));
    return key;
}

void cSession::unsubscribe(int key) { mListeners.erase(key); }

cCheckTarget cSession::checkTarget() const {
    const std::optional<int> named = cScenarioFileName::missionOf(mSource.name);
    // A mission is known as shipped only when the file name gives one and the source is the game's
    // archive. A chosen mission overrides the named one; an empty choice falls back to the file
    // name.
    const bool shipped = named && mSource.kind == cScenarioSource::Kind::GameArchive;
    return {mEngine, mChosenMission ? mChosenMission : named, shipped};
}

void cSession::setCheckTarget(cEngineTarget engine, std::optional<int> mission) {
    mEngine = engine;
    mChosenMission = mission;
    // When the new engine reads the text otherwise, readAsTheTargetReads rereads and notifies,
    // which finds the problems again. Otherwise ProblemsChanged makes notify run the checker for
    // the new target.
    if (!readAsTheTargetReads())
        notify(cSessionChange::ProblemsChanged);
}

bool cSession::readAsTheTargetReads() {
    // There is nothing to reread without INI text, as with a new or Amiga scenario, or when the
    // text was already read in the engine's dialect.
    if (!mSourceText || mSourceText->dialect == mEngine.iniDialect())
        return false;
    absorbOutsideChanges();
    // The document is written as Save would write it now. That text is then read back in the
    // engine's dialect into a fresh scenario.
    const std::string saved = cScenarioIniWriter(mGame.names()).text(*mDocument, mSourceText.get());
    // The objects read take ids no object of the history had, so that an id
    // still names one object across the step.
    auto scenario = std::make_unique<cScenario>(mGame);
    scenario->keepIdsAbove(mDocument->highestObjectId());
    std::vector<cLoadWarning> warnings;
    std::shared_ptr<const cScenarioText> text =
        cScenarioIniLoader(*scenario, mGame.names(), warnings, mEngine.iniDialect())
            .read(std::vector<uint8_t>(saved.begin(), saved.end()));
    // With no step recorded, the reading replaces the document and the history restarts. After
    // steps, it is applied as a cReplaceContent edit and recorded, so an undo returns to the
    // earlier reading.
    if (mHistory.stepCount() == 0) {
        replaceDocument(std::move(scenario), mSource, std::move(warnings), std::move(text));
        return true;
    }
    // The text and warnings belong to the reading: they change with the step.
    mSourceText = std::move(text);
    mLoadWarnings = std::make_shared<const std::vector<cLoadWarning>>(std::move(warnings));
    mPreview.reset();
    const cReplaceContent reading{std::make_shared<const cScenarioState>(cScenarioState::capture(*scenario)),
                                  std::string("Read as ") + mEngine.name() + " Reads It"};
    applyEdit(*mDocument, reading, mGame.names());
    // The waiting object is made again from the house as it stands after the content was replaced.
    remakePending();
    recordStep(reading.name);
    notify(cSessionChange::DocumentReplaced);
    return true;
}

void cSession::findProblems() {
    // The checker sees the source text, the target and the load warnings alongside the document.
    mProblems = cScenarioChecker(mGame.names(), mSourceText.get(), checkTarget()).check(*mDocument, *mLoadWarnings);
}

void cSession::notify(cSessionChange change) {
    // Document changes prune the selection and recheck before any listener runs, so problems() is
    // current when listeners are told.
    if (change == cSessionChange::DocumentReplaced || change == cSessionChange::DocumentEdited) {
        pruneSelection();
        findProblems();
    }
    if (change == cSessionChange::ProblemsChanged)
        findProblems();
    // A listener may unsubscribe while it is told.
    const std::map<int, Listener> listeners = mListeners;
    // A listener removed by an earlier one is skipped. Listeners added during the loop are not
    // called for this change.
    for (const auto& entry : listeners)
        if (mListeners.count(entry.first))
            entry.second(change);
}
