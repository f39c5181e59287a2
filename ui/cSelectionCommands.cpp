/*
 * Carries out selection commands on the session's document and reports through the panel's message
 * sink. Copy writes the selected placements as text to the clipboard and also keeps that text in
 * mCopied. Paste reads the clipboard, or mCopied when the clipboard gives no text. Paste and
 * duplicate both hand the group to a paste tool, which brings back a select tool when it is done.
 * Moves and mirrors are checked for a refusal before they are applied as one step.
 */
#include "ui/cSelectionCommands.h"

#include "edit/cClipboardText.h"
#include "edit/cDeleteObjects.h"
#include "edit/cMoveObjects.h"
#include "edit/objectIdsWhere.h"
#include "model/cHouse.h"
#include "model/cScenario.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "ui/cPanelSurface.h"
#include "ui/cPasteTool.h"
#include "ui/textConversion.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

// Only references are held, so the panel and the session must outlive this object. The paste
// tool's callback captures this, so this object must also outlive that tool.
cSelectionCommands::cSelectionCommands(cPanelSurface& panel, cSession& session) : mPanel(panel), mSession(session) {}

void cSelectionCommands::tell(const std::string& text) { mPanel.messageSink()(text); }

void cSelectionCommands::selectAll() {
    mSession.select(objectIdsWhere(mSession.document(), [](const cObject&) { return true; }));
}

void cSelectionCommands::selectAllOfType(cObjectId like) { selectWhere(like, true); }
void cSelectionCommands::selectAllOfHouse(cObjectId like) { selectWhere(like, false); }

void cSelectionCommands::selectWhere(cObjectId like, bool sameType) {
    const cObject* chosen = mSession.document().findObject(like);
    // An id no longer in the document leaves the selection as it was.
    if (!chosen)
        return;
    const cObject::Kind kind = chosen->kind;
    const uint16_t type = chosen->typeIndex;
    const int house = chosen->owner->index;
    mSession.select(objectIdsWhere(mSession.document(), [&](const cObject& object) {
        // A type match needs the same kind and type index; a house match compares only the owner's
        // index.
        return sameType ? object.kind == kind && object.typeIndex == type : object.owner->index == house;
    }));
}

bool cSelectionCommands::moveSelection(int columns, int rows) {
    if (mSession.selection().empty())
        return false;
    const cMoveObjects move{mSession.selection(), columns, rows};
    const std::string refusal = move.refusal(mSession.document(), mSession.game().names());
    if (!refusal.empty()) {
        tell("Cannot move there: " + refusal);
        // Returns true even when the move is refused, since a selection existed and the key was
        // handled.
        return true;
    }
    mSession.apply(move);
    return true;
}

void cSelectionCommands::copy() {
    if (mSession.selection().empty()) {
        tell("Select the objects to copy first.");
        return;
    }
    const cPlacementGroup group = cPlacementGroup::of(mSession.document(), mSession.selection());
    // mCopied is set before the clipboard is tried, so a later paste still has the text if the
    // clipboard cannot be opened.
    mCopied = cClipboardText(mSession.game().names()).write(group);
    toClipboard(mCopied);
    tell("Copied " + std::to_string(group.placements().size()) + " objects.");
}

void cSelectionCommands::cut() {
    if (mSession.selection().empty()) {
        tell("Select the objects to cut first.");
        return;
    }
    // Copy runs first, so the objects are on the clipboard before they are deleted in one step
    // named Cut.
    copy();
    mSession.apply(cDeleteObjects{mSession.selection(), "Cut"});
}

void cSelectionCommands::paste() {
    const std::optional<std::string> text = fromClipboard();
    // Only a clipboard that yields no text falls back to mCopied; any other text is read as it is.
    const cClipboardText::Reading reading = cClipboardText(mSession.game().names()).read(text.value_or(mCopied));
    if (reading.group.empty()) {
        tell("The clipboard holds no [UNITS] or [STRUCTURES] lines to paste.");
        return;
    }
    startPasting(reading.group, cPasteObjects::Verb::Paste);
    if (reading.skippedLines > 0)
        tell(std::to_string(reading.skippedLines) + " lines of the clipboard could not be read and are left out.");
}

void cSelectionCommands::duplicate() {
    if (mSession.selection().empty()) {
        tell("Select the objects to duplicate first.");
        return;
    }
    startPasting(cPlacementGroup::of(mSession.document(), mSession.selection()), cPasteObjects::Verb::Duplicate);
}

void cSelectionCommands::startPasting(cPlacementGroup group, cPasteObjects::Verb verb) {
    // Any pending step is dropped before the paste tool takes over the map.
    mSession.dropPending();
    mPanel.useTool(std::make_unique<cPasteTool>(mSession, mPanel.messageSink(), std::move(group), verb,
                                                [this] { mPanel.useTool(mPanel.makeSelectTool()); }));
    tell("Click where the group's top-left corner goes; Escape gives up.");
}

void cSelectionCommands::mirrorSelection(cMirrorMode mode, std::optional<cMirror::HousePair> swap) {
    // Mirror mode Off gets the same message as an empty selection.
    if (mSession.selection().empty() || mode == cMirrorMode::Off) {
        tell("Select the objects to mirror first.");
        return;
    }
    const cPasteObjects mirrored{
        cMirror(mSession.document(), mSession.game().names()).twinsOf(mSession.selection(), mode, swap),
        cPasteObjects::Verb::Mirror};
    const std::string refusal = mirrored.refusal(mSession.document(), mSession.game().names());
    if (!refusal.empty()) {
        tell("Cannot mirror: " + refusal);
        return;
    }
    // Objects whose id is above the newest id from before the step are taken as the twins and
    // selected.
    const cObjectId newest = newestObjectId(mSession.document());
    mSession.apply(mirrored);
    mSession.select(objectIdsWhere(mSession.document(), [&](const cObject& object) { return object.id > newest; }));
}

std::string cSelectionCommands::selectionSummary() const {
    int units = 0;
    int structures = 0;
    // Ids no longer found are not counted. Example: 1 unit and no structures give "1 selected: 1
    // unit, 0 structures".
    for (const cObjectId id : mSession.selection())
        if (const cObject* object = mSession.document().findObject(id))
            (object->isUnit() ? units : structures)++;
    if (units + structures == 0)
        return "";
    const auto counted = [](int count, const char* one, const char* many) {
        return std::to_string(count) + " " + (count == 1 ? one : many);
    };
    return std::to_string(units + structures) + " selected: " + counted(units, "unit", "units") + ", " +
           counted(structures, "structure", "structures");
}

bool cSelectionCommands::toClipboard(const std::string& text) {
    // The locker opens the clipboard and closes it when it goes out of scope. Flush asks the
    // system to keep the data after the program exits.
    wxClipboardLocker locker;
    if (!locker)
        return false;
    wxTheClipboard->SetData(new wxTextDataObject(shownText(text)));
    wxTheClipboard->Flush();
    return true;
}

std::optional<std::string> cSelectionCommands::fromClipboard() {
    wxClipboardLocker locker;
    // No text is returned when the clipboard cannot be opened, offers no Unicode text, or cannot
    // be read.
    if (!locker || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT))
        return std::nullopt;
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data))
        return std::nullopt;
    return narrowText(data.GetText());
}
