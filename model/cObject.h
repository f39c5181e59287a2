#pragma once

#include "model/cObjectSprite.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class cHouse;

// A map object: a unit, a structure, or one cell of the map grid.
class cObject {
public:
    static constexpr uint16_t offMap = 0xFFFF;

    enum class Kind : uint8_t { Unit, Structure, Cell };

    explicit cObject(Kind kind) : kind(kind) {}
    virtual ~cObject() = default;
    cObject(const cObject&) = delete;
    cObject& operator=(const cObject&) = delete;

    // Asks for the object's picture to be drawn again; the model keeps none.
    virtual void redraw() {}
    // A unit or structure marks itself; a cell passes these on to its occupant.
    virtual void deselect();
    // The object that the selection lands on, or null.
    virtual cObject* select();
    // Whether `object` may stand where this object stands.
    virtual bool occupy(cObject* object) = 0;

    bool isUnit() const { return kind == Kind::Unit; }
    bool isStructure() const { return kind == Kind::Structure; }
    // Concrete slabs (structure types 0 and 1) lie under units rather than
    // taking their cells.
    bool isSlab() const { return isStructure() && typeIndex <= 1; }

    const Kind kind;
    uint16_t position = offMap;
    uint8_t selected = 0;
    uint16_t typeIndex = 0;
    cHouse* owner = nullptr;
    std::unique_ptr<cObjectSprite> sprite;
    uint16_t health = 256;
    // The scenario line the object was read from: its key as written ("ID011",
    // "GEN1234") and IniText's line number; empty and 0 for an object made in
    // the editor. Saving rewrites only that line, and only when the object
    // differs from what the line says.
    std::string key;
    size_t sourceLine = 0;
};
