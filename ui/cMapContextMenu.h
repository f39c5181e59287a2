#pragma once

#include "model/cObject.h"

#include <wx/event.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class wxMenu;
class wxWindow;
class cSession;

// The map panel's right-click menus: a unit's (rotate, orders, select all
// alike, delete), a structure's (select all alike, delete) and a cell's (spice lists, cursor, starting view,
// delete a bloom). Each command is an edit value of the selection or the
// clicked cell.
class cMapContextMenu {
public:
    enum Id {
        ID_ORDER_FIRST = 2000,
        ID_ORDER_LAST = 2014,
        ID_DELETE = 2020,
        ID_ROTATE = 2021,
        ID_ADD_BLOOM = 2022,
        ID_ADD_FIELD = 2023,
        ID_ADD_SPECIAL = 2024,
        ID_SET_STARTING_VIEW = 2025,
        ID_SET_CURSOR = 2026,
        ID_SELECT_ALL_OF_TYPE = 2027,
        ID_SELECT_ALL_OF_HOUSE = 2028,
        ID_ROTATE_BACK = 2029,
    };

    // The commands arrive as menu events of `panel`; `showMenu` pops a menu
    // up over it; `tell` shows why a command did nothing.
    cMapContextMenu(wxWindow& panel, cSession& session, std::function<void(wxMenu&)> showMenu,
                    std::function<void(const std::string&)> tell);
    ~cMapContextMenu();
    cMapContextMenu(const cMapContextMenu&) = delete;
    cMapContextMenu& operator=(const cMapContextMenu&) = delete;

    // The cell the cell commands act on: the last one clicked.
    void pointAt(uint16_t cell) { mMenuCell = cell; }

    // Selects what stands on the cell, unless it is selected already, and
    // shows the menu that fits it.
    void popupAt(uint16_t cell);
    // Deletes the selection, or the spice bloom of the last clicked cell when
    // nothing is selected.
    void deleteSelection();
    // Turns the selected units an eighth to the right, or to the left
    // (`backwards`), and tells the chosen unit's new facing.
    void rotateSelection(bool backwards = false);
    // The starting view's top-left cell, once the menu's command asks for it.
    std::function<void()> setStartingView;
    // Select every object of the clicked object's type, or of its house.
    std::function<void(cObjectId)> selectAllOfType;
    std::function<void(cObjectId)> selectAllOfHouse;

    std::unique_ptr<wxMenu> structureMenu;
    std::unique_ptr<wxMenu> unitMenu;
    std::unique_ptr<wxMenu> cellMenu;

private:
    void build(wxWindow& panel);
    void appendSelectAlike(wxMenu& menu);
    void onCommand(wxCommandEvent& event);
    void addToList(int id);

    cSession& mSession;
    std::function<void(wxMenu&)> mShowMenu;
    std::function<void(const std::string&)> mTell;
    uint16_t mMenuCell = 0xFFFF;
    // The object the menu was opened on: among several selected, the one
    // under the pointer.
    cObjectId mMenuObject = noObjectId;
};
