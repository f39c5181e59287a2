/*
 * Builds, copies and removes a house's units and structures through its context. Each add looks up
 * the type record, draws a fresh id from the context and files the object under its type index in
 * a multimap that owns it. The copy methods add in the same way, then overwrite the new object's
 * id and orientation or frame with those of the source. Structures are unplaced before they are
 * destroyed, both singly and when everything is cleared.
 */
#include "model/cHouse.h"

#include "model/cHouseContext.h"
#include "game/cHouseType.h"
#include "model/cStructure.h"
#include "model/cUnit.h"

// The house type is looked up once, here; it is null when the index lies outside the game's
// tables.
cHouse::cHouse(int index, cHouseContext& context)
    : index(index), houseType(context.houseType(static_cast<uint16_t>(index))), mContext(context) {}

// Clearing here means every structure is unplaced before the house and its maps go.
cHouse::~cHouse() { clearObjects(); }

std::unique_ptr<cUnit> cHouse::makeUnit(uint16_t type, uint16_t health, uint16_t position, uint8_t angle,
                                        uint16_t action) {
    const cUnitType* record = mContext.unitType(type);
    if (!record)
        return nullptr;
    // A unit is given only the grid, which may be null, while a structure below is given the whole
    // context.
    return std::make_unique<cUnit>(this, record, type, position, angle, action, health, mContext.grid());
}

std::unique_ptr<cStructure> cHouse::makeStructure(uint16_t type, uint16_t health, uint16_t position) {
    const cStructureType* record = mContext.structureType(type);
    if (!record)
        return nullptr;
    return std::make_unique<cStructure>(this, record, type, position, health, mContext);
}

cUnit* cHouse::addUnit(uint16_t type, uint16_t health, uint16_t position, uint8_t angle, uint16_t action) {
    std::unique_ptr<cUnit> unit = makeUnit(type, health, position, angle, action);
    if (!unit)
        return nullptr;
    // The id is drawn only once a record was found, so a failed add uses up no id.
    unit->id = mContext.newObjectId();
    // After the objects of its type, as emplace puts it, without a walk from the root
    // when it is of the last type: a file lists its objects type by type as often as not.
    return units.emplace_hint(units.end(), type, std::move(unit))->second.get();
}

cStructure* cHouse::addStructure(uint16_t type, uint16_t health, uint16_t position) {
    std::unique_ptr<cStructure> structure = makeStructure(type, health, position);
    if (!structure)
        return nullptr;
    structure->id = mContext.newObjectId();
    return structures.emplace_hint(structures.end(), type, std::move(structure))->second.get();
}

bool cHouse::holdsAnything() const {
    return maxUnit != 0 || quota != 0 || credits != 0 || !brain.empty() || !units.empty() || !structures.empty();
}

void cHouse::copySettingsFrom(const cHouse& other) {
    credits = other.credits;
    quota = other.quota;
    maxUnit = other.maxUnit;
    brain = other.brain;
}

cUnit* cHouse::copyUnit(const cUnit& unit) {
    // The angle passed here only seeds construction: both orientation arrays are copied whole just
    // below.
    cUnit* copy = addUnit(unit.typeIndex, unit.health, unit.position, unit.bodyOrientation[2], unit.action);
    if (copy) {
        // The copy keeps the source's id in place of the fresh one that addUnit drew.
        copy->id = unit.id;
        copy->bodyOrientation = unit.bodyOrientation;
        copy->turretOrientation = unit.turretOrientation;
    }
    return copy;
}

cStructure* cHouse::copyStructure(const cStructure& structure) {
    cStructure* copy = addStructure(structure.typeIndex, structure.health, structure.position);
    if (copy) {
        copy->id = structure.id;
        copy->frame = structure.frame;
    }
    return copy;
}

void cHouse::removeUnit(cUnit* unit) {
    // The map is keyed by type, not by pointer, so this is a linear walk over every unit; a
    // pointer not found changes nothing.
    for (auto it = units.begin(); it != units.end(); ++it) {
        if (it->second.get() == unit) {
            units.erase(it);
            return;
        }
    }
}

void cHouse::removeStructure(cStructure* structure) {
    for (auto it = structures.begin(); it != structures.end(); ++it) {
        if (it->second.get() == structure) {
            // Unplaced while still alive, since the erase below destroys it.
            structure->unplace();
            structures.erase(it);
            return;
        }
    }
}

void cHouse::clearObjects() {
    // Every unit is erased before any structure is unplaced.
    while (!units.empty())
        units.erase(units.begin());
    for (auto& entry : structures)
        entry.second->unplace();
    structures.clear();
}
