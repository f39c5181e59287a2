#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class cHouse;

// Names a unit or structure of a scenario for as long as the scenario holds
// it, across undo and redo and saving: edits and the selection refer to
// objects by it, never by pointer. 0 names none (an object waiting to be
// placed has no id).
using cObjectId = uint32_t;
constexpr cObjectId noObjectId = 0;

// A map object: a unit, a structure, or one cell of the map grid.
class cObject {
public:
    static constexpr uint16_t offMap = 0xFFFF;

    enum class Kind : uint8_t { Unit, Structure, Cell };

    explicit cObject(Kind kind) : kind(kind) {}
    virtual ~cObject() = default;
    cObject(const cObject&) = delete;
    cObject& operator=(const cObject&) = delete;

    // Whether `object` may stand where this object stands.
    virtual bool occupy(cObject* object) = 0;

    bool isUnit() const { return kind == Kind::Unit; }
    bool isStructure() const { return kind == Kind::Structure; }
    // Concrete slabs (structure types 0 and 1) lie under units rather than
    // taking their cells.
    bool isSlab() const { return isStructure() && typeIndex <= 1; }

    const Kind kind;
    cObjectId id = noObjectId;
    uint16_t position = offMap;
    uint16_t typeIndex = 0;
    cHouse* owner = nullptr;
    uint16_t health = 256;
};
