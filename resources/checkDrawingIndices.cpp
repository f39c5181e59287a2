/*
 * Walks every unit type and structure type in the game tables and checks that each shape index,
 * each frame reached from it, and each tile group it names exists in the loaded graphics.
 * checkDrawingIndices drives checkUnit and checkStructure. These build an Entry naming the table,
 * the index, the type's name and where the entry starts in the executable. checkShape, checkFrames
 * and the tile-group tests then throw formats::Exception with a message built by describe or
 * frameSource. The first index that leads nowhere ends the walk, so later entries go unchecked.
 */
#include "resources/checkDrawingIndices.h"

#include "formats/Exception.h"
#include "formats/IcnFile.h"
#include "game/cGameTables.h"
#include "game/cShapeFrame.h"

#include <string>

namespace {
const char* const kLocation = "cGameExe";
// Body and turret frames are checked for each of these eight directions.
constexpr uint8_t kDirections = 8;
// One orientation set spans 32 bytes of 8 four-byte direction entries. For example, direction 3 of
// set 1 starts 32 + 12 = 44 bytes after build.orientationFrames.
constexpr size_t kOrientationSetSize = 32;
constexpr size_t kOrientationEntrySize = 4;

// name is held by reference, so an Entry must not outlive the type it was built from. Here each
// one lives only inside checkUnit or checkStructure.
struct Entry {
    const char* table;   // "Unit" or "Structure"
    uint16_t index;
    const std::string& name;
    uint32_t offset;     // where the entry starts in the executable
};

// The offset printed is the entry's start plus the field's offset, so it points at the byte that
// holds the index. For example, an entry at 0x1000 with a field at 0x10 gives offset 0x1010.
std::string describe(const Entry& e, size_t field) {
    return formats::formatMessage("%s %u (", e.table, unsigned(e.index)) + e.name +
           formats::formatMessage("), its field at offset 0x%zX,", size_t(e.offset) + field);
}

// Valid shapes run from 0 to shapeCount - 1, so a shape equal to shapeCount is already out of
// range.
void checkShape(const Entry& e, size_t field, const char* what, uint16_t shape, size_t shapeCount) {
    if (shape >= shapeCount)
        throw formats::Exception(kLocation, describe(e, field) + formats::formatMessage(
            " names %s shape %u; the shape files hold %zu shapes.", what, unsigned(shape), shapeCount));
}

// Which table entries make up a frame, so that the damaged byte can be found.
std::string frameSource(const cExeVersion& build, const cUnitType& type, uint8_t direction, bool body) {
    // Only a body whose frame mode lies in the animated range uses set 1 and the animation table.
    // Turrets and every other frame mode use set 0.
    const bool animated =
        body && type.frameMode >= cUnitType::firstAnimated && type.frameMode <= cUnitType::lastAnimated;
    const size_t set = animated ? 1 : 0;
    // For example, an animated body in direction 2 points at orientationFrames + 32 + 8.
    const size_t at = build.orientationFrames + kOrientationSetSize * set + kOrientationEntrySize * direction;
    std::string text = formats::formatMessage("orientation frames set %zu direction %u at offset 0x%zX", set,
                                              unsigned(direction), at);
    // An animated frame also depends on the first animation entry, so both offsets are named as
    // places where the damaged byte may be.
    if (animated) text += formats::formatMessage(" and animation frame 0 at offset 0x%X", build.animationFrames);
    return text;
}

void checkFrames(const cGameExe& exe, const Entry& e, const cUnitType& type, bool body, size_t shapeCount) {
    // The frame that cShapeFrame gives is added to the type's first shape. The sum must stay below
    // shapeCount for every direction, not only for the first shape.
    const uint16_t first = body ? type.bodyShape : type.turretShape;
    for (uint8_t d = 0; d < kDirections; ++d) {
        const cShapeFrame frame = body ? cShapeFrame::body(exe, type, d) : cShapeFrame::turret(exe, d);
        // The sum is taken in size_t, so a large first shape plus a frame cannot wrap back into
        // range as a uint16_t would.
        const size_t shape = size_t(first) + frame.frame;
        if (shape >= shapeCount)
            throw formats::Exception(kLocation, frameSource(*exe.version(), type, d, body) + formats::formatMessage(
                ": frame %u of the %s of %s %u (", unsigned(frame.frame), body ? "body" : "turret", e.table,
                unsigned(e.index)) + e.name + formats::formatMessage(
                ", first shape %u, frame mode %u) is shape %zu; the shape files hold %zu shapes.", unsigned(first),
                unsigned(type.frameMode), shape, shapeCount));
    }
}

void checkUnit(const cGameExe& exe, const cUnitType& type, size_t shapeCount) {
    // The entry's offset in the executable is the table's start plus entrySize times the index. It
    // serves only the messages.
    const Entry e{"Unit", type.index, type.name, uint32_t(exe.version()->unitTable + cUnitType::entrySize * type.index)};
    // The icon is always checked. Body and turret are checked only when the type has one, that is,
    // when the field is not noShape.
    checkShape(e, cUnitType::iconShapeAt, "icon", type.iconShape, shapeCount);
    if (type.bodyShape != cUnitType::noShape) {
        checkShape(e, cUnitType::bodyShapeAt, "body", type.bodyShape, shapeCount);
        // The base shape is checked before its frames, so a bad first shape is reported as itself
        // and not as a frame.
        checkFrames(exe, e, type, true, shapeCount);
    }
    if (type.turretShape != cUnitType::noShape) {
        checkShape(e, cUnitType::turretShapeAt, "turret", type.turretShape, shapeCount);
        checkFrames(exe, e, type, false, shapeCount);
    }
}

void checkStructure(const cGameExe& exe, const cStructureType& type, size_t shapeCount, const IcnFile& tileSet) {
    const Entry e{"Structure", type.index, type.name,
                  uint32_t(exe.version()->structureTable + cStructureType::entrySize * type.index)};
    checkShape(e, cStructureType::iconShapeAt, "icon", type.iconShape, shapeCount);
    // A structure with no tile group has only its icon checked.
    if (type.tileGroup == cStructureType::noTileGroup) return;
    // The group must exist in ICON.MAP and hold at least one tile. How many tiles it holds is not
    // compared with the layout's cells.
    if (type.tileGroup >= tileSet.groupCount())
        throw formats::Exception(kLocation, describe(e, cStructureType::tileGroupAt) + formats::formatMessage(
            " names tile group %u; ICON.MAP holds %zu groups.", unsigned(type.tileGroup), tileSet.groupCount()));
    if (tileSet.getTileGroup(type.tileGroup).empty())
        throw formats::Exception(kLocation, describe(e, cStructureType::tileGroupAt) + formats::formatMessage(
            " names tile group %u, which holds no tiles.", unsigned(type.tileGroup)));
}
} // namespace

void checkDrawingIndices(cGameTables& tables, size_t shapeCount, const IcnFile& tileSet) {
    // tables.exe() is dereferenced, so the executable must already be loaded in the tables.
    const cGameExe& exe = *tables.exe();
    // Units are checked before structures, and the first throw ends the walk, so a fault in a unit
    // hides any fault in the structures.
    for (uint16_t i = 0; i < cUnitType::count; ++i) checkUnit(exe, *tables.unitType(i), shapeCount);
    for (uint16_t i = 0; i < cStructureType::count; ++i)
        checkStructure(exe, *tables.structureType(i), shapeCount, tileSet);
}
