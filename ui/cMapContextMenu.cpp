/*
 * Builds the unit, structure and cell menus once and reuses them for every right click. popupAt
 * records the clicked cell and object, makes the selection match the click, and shows one menu.
 * The chosen command comes back through onCommand, which turns it into an edit of the selection or
 * of mMenuCell. pointAt also updates mMenuCell on left presses, so Delete and the cell commands
 * act on the last cell pressed.
 */
#include "ui/cMapContextMenu.h"

#include "edit/cEditMapList.h"
#include "game/cGameNames.h"
#include "model/cMapGrid.h"
#include "model/cScenario.h"
#include "model/cUnit.h"
#include "session/cGameData.h"
#include "session/cSession.h"

#include <wx/menu.h>
#include <wx/window.h>

#include <algorithm>

namespace {

// There is one order item per action index 0 to 13, with ids ID_ORDER_FIRST plus the index, that
// is 2000 to 2013.
constexpr int kActionCount = 14;

} // namespace

cMapContextMenu::cMapContextMenu(wxWindow& panel, cSession& session, std::function<void(wxMenu&)> showMenu,
                                 std::function<void(const std::string&)> tell)
    : mSession(session), mShowMenu(std::move(showMenu)), mTell(std::move(tell)) {
    build(panel);
}

cMapContextMenu::~cMapContextMenu() = default;

void cMapContextMenu::build(wxWindow& panel) {
    structureMenu = std::make_unique<wxMenu>();
    appendSelectAlike(*structureMenu);
    structureMenu->Append(ID_DELETE, "&Delete\tDel");

    unitMenu = std::make_unique<wxMenu>();
    unitMenu->Append(ID_ROTATE, "&Rotate Right\tR");
    unitMenu->Append(ID_ROTATE_BACK, "Rotate &Left\tShift+R");
    // The submenu is handed to unitMenu, which owns it from then on; `orders` is still used below
    // to fill it.
    auto* orders = new wxMenu();
    unitMenu->AppendSubMenu(orders, "&Orders");
    unitMenu->AppendSeparator();
    appendSelectAlike(*unitMenu);
    unitMenu->Append(ID_DELETE, "&Delete\tDel");

    cellMenu = std::make_unique<wxMenu>();
    cellMenu->Append(ID_ADD_BLOOM, "Add Spice &Bloom");
    cellMenu->Append(ID_ADD_FIELD, "Add Spice &Field");
    cellMenu->Append(ID_ADD_SPECIAL, "Add &Special");
    cellMenu->AppendSeparator();
    cellMenu->Append(ID_SET_CURSOR, "Set &Cursor Here");
    cellMenu->Append(ID_SET_STARTING_VIEW, "Set Starting &View Here");
    cellMenu->AppendSeparator();
    cellMenu->Append(ID_DELETE, "&Delete\tDel");

    const cGameNames& names = mSession.game().names();
    for (int i = 0; i < kActionCount; ++i)
        orders->AppendCheckItem(ID_ORDER_FIRST + i, wxString::FromUTF8(("&" + names.actionName(i)).c_str()));
    // Commands reach the panel as menu events. The range 2000 to 2029 covers every Id value, since
    // ID_ORDER_FIRST is the smallest and ID_ROTATE_BACK the largest.
    panel.Bind(wxEVT_MENU, &cMapContextMenu::onCommand, this, ID_ORDER_FIRST, ID_ROTATE_BACK);
}

void cMapContextMenu::appendSelectAlike(wxMenu& menu) {
    menu.Append(ID_SELECT_ALL_OF_TYPE, "Select All of This &Type");
    menu.Append(ID_SELECT_ALL_OF_HOUSE, "Select All of This &House");
    menu.AppendSeparator();
}

void cMapContextMenu::popupAt(uint16_t cell) {
    if (cell == cObject::offMap)
        return;
    mMenuCell = cell;
    const std::vector<cObject*> objects = mSession.document().objectsAt(cell);
    const std::vector<cObjectId>& selection = mSession.selection();
    // Finds the first object on the cell that is already selected, if any.
    const auto selectedHere = std::find_if(objects.begin(), objects.end(), [&](const cObject* object) {
        return std::find(selection.begin(), selection.end(), object->id) != selection.end();
    });
    if (selectedHere != objects.end())
        mMenuObject = (*selectedHere)->id;
    else
        mMenuObject = objects.empty() ? noObjectId : objects.front()->id;
    // When nothing here is selected, the selection becomes just the clicked object, or empty on a
    // bare cell, so the selection commands act on what was clicked. For example, two units on the
    // cell with neither selected leave the front one selected.
    if (selectedHere == objects.end())
        mSession.select(objects.empty() ? std::vector<cObjectId>{} : std::vector<cObjectId>{mMenuObject});
    const cObject* chosen = mSession.document().findObject(mMenuObject);
    if (chosen && chosen->isUnit()) {
        const auto* unit = static_cast<const cUnit*>(chosen);
        // Only the item for the unit's current action is checked; action 3, for example, checks
        // the fourth order.
        for (int i = 0; i < kActionCount; ++i)
            unitMenu->Check(ID_ORDER_FIRST + i, unit->action == i);
        mShowMenu(*unitMenu);
    } else if (chosen) {
        mShowMenu(*structureMenu);
    } else {
        mShowMenu(*cellMenu);
    }
}

void cMapContextMenu::onCommand(wxCommandEvent& event) {
    const int id = event.GetId();
    // An order id minus ID_ORDER_FIRST is the action index, so 2005 sets action 5 on every
    // selected object, with the other cSetObjectFields fields passed as {}.
    if (id >= ID_ORDER_FIRST && id < ID_ORDER_FIRST + kActionCount) {
        if (!mSession.selection().empty())
            mSession.apply(cSetObjectFields{mSession.selection(), {}, {}, static_cast<uint16_t>(id - ID_ORDER_FIRST), {}});
    } else if (id == ID_DELETE) {
        deleteSelection();
    } else if (id == ID_ROTATE || id == ID_ROTATE_BACK) {
        rotateSelection(id == ID_ROTATE_BACK);
    } else if (id == ID_ADD_BLOOM || id == ID_ADD_FIELD || id == ID_ADD_SPECIAL) {
        addToList(id);
    } else if (id == ID_SET_CURSOR && mMenuCell != cObject::offMap) {
        mSession.apply(cSetViewCell{cSetViewCell::Which::Cursor, mMenuCell});
    } else if (id == ID_SET_STARTING_VIEW && setStartingView) {
        setStartingView();
    } else if (id == ID_SELECT_ALL_OF_TYPE && selectAllOfType) {
        selectAllOfType(mMenuObject);
    } else if (id == ID_SELECT_ALL_OF_HOUSE && selectAllOfHouse) {
        selectAllOfHouse(mMenuObject);
    }
}

void cMapContextMenu::deleteSelection() {
    if (!mSession.selection().empty()) {
        mSession.apply(cDeleteObjects{mSession.selection()});
        return;
    }
    // Removing the bloom is applied only for an on-map cell, and only when changes() reports that
    // the edit alters the document.
    const cEditMapList bloom{cEditMapList::List::Bloom, cEditMapList::Change::Remove, {mMenuCell}};
    if (mMenuCell != cObject::offMap && bloom.changes(mSession.document()))
        mSession.apply(bloom);
}

void cMapContextMenu::rotateSelection(bool backwards) {
    const cObject* chosen = mSession.selectedObject();
    if (!chosen || !chosen->isUnit()) {
        mTell("Select a unit to rotate it.");
        return;
    }
    // The id is kept and the unit is looked up again after the edit, so the facing told is the one
    // after the turn. If no unit is found under that id, nothing is told.
    const cObjectId id = chosen->id;
    mSession.apply(cRotateUnits{mSession.selection(), backwards ? cRotateUnits::eighthTurnBack : cRotateUnits::eighthTurn});
    if (const auto* unit = dynamic_cast<const cUnit*>(mSession.document().findObject(id)))
        mTell("Facing " + cRotateUnits::facingText(unit->bodyOrientation[2]));
}

void cMapContextMenu::addToList(int id) {
    if (mMenuCell == cObject::offMap)
        return;
    // Any id other than bloom or field maps to Special; onCommand passes only the three add ids.
    const cEditMapList::List list = id == ID_ADD_BLOOM   ? cEditMapList::List::Bloom
                                    : id == ID_ADD_FIELD ? cEditMapList::List::Field
                                                         : cEditMapList::List::Special;
    const cEditMapList edit{list, cEditMapList::Change::Add, {mMenuCell}};
    if (edit.changes(mSession.document()))
        mSession.apply(edit);
}
