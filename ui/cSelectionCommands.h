#pragma once

#include "edit/cMirror.h"
#include "edit/cPasteObjects.h"
#include "edit/cPlacementGroup.h"

#include <optional>
#include <string>

class cPanelSurface;
class cSession;

// The commands of the Edit menu and the keys that act on the selection:
// select all or all alike, move by keys, cut, copy, paste and duplicate
// through the clipboard (which holds the scenario's own INI text, see
// cClipboardText), and mirrored copies. Paste and Duplicate hand the map a
// paste tool that shows the group under the pointer until a click.
class cSelectionCommands {
public:
    cSelectionCommands(cPanelSurface& panel, cSession& session);

    void selectAll();
    // Every object of the type (and kind) of the object `like`, or of its
    // house; nothing when the scenario holds no such object.
    void selectAllOfType(cObjectId like);
    void selectAllOfHouse(cObjectId like);
    // Moves the selection by whole cells as one step; a refused move does
    // nothing and says why. False when nothing is selected (the keys go on).
    bool moveSelection(int columns, int rows);

    void copy();
    void cut();
    void paste();
    void duplicate();
    // Makes mirrored copies of the selection about the play area's centre,
    // houses of `swap` traded, as one step, and selects them.
    void mirrorSelection(cMirrorMode mode, std::optional<cMirror::HousePair> swap);

    // "12 selected: 9 units, 3 structures"; "" for none.
    std::string selectionSummary() const;

private:
    // Puts the text on the system clipboard; false when it cannot be opened.
    bool toClipboard(const std::string& text);
    std::optional<std::string> fromClipboard();
    void startPasting(cPlacementGroup group, cPasteObjects::Verb verb);
    void selectWhere(cObjectId like, bool sameType);
    void tell(const std::string& text);

    cPanelSurface& mPanel;
    cSession& mSession;
    // What was last copied, for a system without a clipboard to open (a
    // display without one): pasting then takes it from here.
    std::string mCopied;
};
