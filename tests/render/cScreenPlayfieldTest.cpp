#include "render/cScreenPlayfield.h"

#include "fixtures/RenderWorld.h"
#include "model/cStructure.h"
#include "model/cUnit.h"

#include <gtest/gtest.h>

#include <functional>

using fixtures::colourOf;
using fixtures::RenderWorld;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint16_t kTank = 0;
constexpr uint16_t kWorm = 1;
constexpr uint16_t kSmallStructure = 2; // one cell
constexpr uint16_t kBigStructure = 3;   // 2 x 2
constexpr uint16_t kConcrete = 0;
constexpr uint16_t kBody = 200;
constexpr uint8_t kGround = 100; // palette index of tile 100, the ground of every test
constexpr uint8_t kBodyColour = 30;
constexpr uint8_t kTurretColour = 40;

uint16_t at(int column, int row) {
    return uint16_t(row * 64 + column);
}

// A world whose view shows map cells (10..13, 10..12) in a 64 x 48 picture.
struct Scene {
    explicit Scene(const std::function<void(ExeImageBuilder&)>& types = {}) {
        ExeImageBuilder b;
        b.house(0, {"Atreides", 144, 'A', ""}).house(1, {"Harkonnen", 160, 'H', ""});
        b.structure(kConcrete, {"Concrete", "", 0, 0, 9});
        b.structure(kSmallStructure, {"Small", "", 0, 0, 7});
        b.structure(kBigStructure, {"Big", "", 0, 1, 8});
        if (types)
            types(b);
        world = std::make_unique<RenderWorld>(b);
        world->groups[7] = {144};
        world->groups[8] = {130, 131, 132, 133};
        world->groups[9] = {140};
        world->tactical = at(10, 10);
        for (uint16_t p = 0; p < 4096; ++p)
            world->map[p].tile = kGround;
    }

    cScreenPlayfield& playfield() {
        if (!field) {
            field = std::make_unique<cScreenPlayfield>(*world);
            field->width = target.width();
            field->height = target.height();
        }
        return *field;
    }
    cSurface& draw() {
        playfield().draw(target);
        return target;
    }
    // What the map panel does with a click: place the waiting object, if
    // any, then select the cell.
    void click(int x, int y) {
        const uint16_t position = playfield().cellAt(x, y);
        if (world->pending) {
            world->placePendingAt(position);
            playfield().invalidate();
        }
        const cMapCell* cell = world->grid()->at(position);
        world->selection.clear();
        if (cell && cell->occupant)
            world->selection.push_back(cell->occupant);
    }
    uint32_t pixel(int x, int y) const { return target.pixel(x, y); }
    // Whether the rectangle [x0, x1) x [y0, y1), and nothing in the
    // one-pixel ring round it, has `colour`.
    ::testing::AssertionResult fills(int x0, int y0, int x1, int y1, uint32_t colour) const {
        for (int y = std::max(0, y0 - 1); y < std::min(target.height(), y1 + 1); ++y)
            for (int x = std::max(0, x0 - 1); x < std::min(target.width(), x1 + 1); ++x) {
                const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
                if ((pixel(x, y) == colour) != inside)
                    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is "
                                                         << std::hex << pixel(x, y);
            }
        return ::testing::AssertionSuccess();
    }

    // Whether the whole rectangle [x0, x1) x [y0, y1) has `colour`.
    ::testing::AssertionResult all(int x0, int y0, int x1, int y1, uint32_t colour) const {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (pixel(x, y) != colour)
                    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is "
                                                         << std::hex << pixel(x, y);
        return ::testing::AssertionSuccess();
    }

    std::unique_ptr<RenderWorld> world;
    cSurface target{64, 48};
    std::unique_ptr<cScreenPlayfield> field;
};

} // namespace

TEST(cScreenPlayfield, StartsFromTheScenariosViewCursorAndMapScale) {
    Scene s;
    s.world->tactical = uint16_t(at(20, 17) | 0x8000);
    s.world->cursor = at(3, 4);
    s.world->scale = 1;
    cScreenPlayfield& p = s.playfield();
    EXPECT_EQ(p.viewX, 20);
    EXPECT_EQ(p.viewY, 17);
    EXPECT_EQ(p.playArea().x, 16);
    EXPECT_EQ(p.playArea().width, 32);
    EXPECT_EQ(p.width, 64);
}

// A damaged scenario's map scale still shows a map: that of scale 0.
TEST(cScreenPlayfield, UnknownMapScaleShowsTheWholeMap) {
    Scene s;
    s.world->scale = 7;
    EXPECT_EQ(s.playfield().playArea().x, 1);
    EXPECT_EQ(s.playfield().playArea().width, 62);
}

TEST(cScreenPlayfield, TerrainShowsOverlaysAndStaysBlackOutsideThePlayArea) {
    Scene s;
    s.world->scale = 1; // play area from cell (16, 16)
    s.world->columns = 36; // 35 whole cells: the 32 of the play area are centred, from cell 15
    s.world->rows = 36;
    s.world->map[at(16, 16)].tile = 120;
    s.world->map[at(17, 16)].overlayTile = 121;
    s.draw();
    EXPECT_TRUE(s.all(0, 0, 64, 16, 0)) << "map row 15 lies above the play area";
    EXPECT_TRUE(s.all(0, 0, 16, 48, 0)) << "map column 15 lies left of it";
    EXPECT_TRUE(s.fills(16, 16, 32, 32, colourOf(120)));
    EXPECT_TRUE(s.fills(32, 16, 48, 32, colourOf(121)));
    EXPECT_EQ(s.pixel(48, 32), colourOf(kGround));
}

// A panel at a high zoom shows few cells; whatever the target held beyond
// them becomes black.
TEST(cScreenPlayfield, PictureBeyondTheVisibleCellsIsBlack) {
    Scene s;
    s.world->columns = 1;
    s.world->rows = 1;
    s.target.fill(0x123456);
    s.draw();
    EXPECT_TRUE(s.all(0, 0, 16, 16, colourOf(kGround)));
    EXPECT_TRUE(s.all(32, 0, 64, 48, 0));
    EXPECT_TRUE(s.all(0, 32, 64, 48, 0));
}

TEST(cScreenPlayfield, TerrainIsRebuiltOnlyWhenDirtyOrMoved) {
    Scene s;
    s.draw();
    ASSERT_EQ(s.pixel(0, 0), colourOf(kGround));
    s.world->map[at(10, 10)].tile = 50;
    s.draw();
    EXPECT_EQ(s.pixel(0, 0), colourOf(kGround)) << "the cached layer is kept";
    s.playfield().invalidate();
    s.draw();
    EXPECT_EQ(s.pixel(0, 0), colourOf(50));
    s.world->map[at(11, 10)].tile = 51;
    s.playfield().setView(11, 10);
    s.draw();
    EXPECT_EQ(s.pixel(0, 0), colourOf(51));
    EXPECT_EQ(s.world->tactical, at(10, 10)) << "moving the view is no change of the starting view";
}

// One cached tile, two houses: each structure shows its own house's colours.
TEST(cScreenPlayfield, StructureTilesShowTheirHousesColours) {
    Scene s;
    s.world->house(0).addStructure(kSmallStructure, 256, at(10, 10));
    s.world->house(1).addStructure(kSmallStructure, 256, at(11, 10));
    s.draw();
    EXPECT_TRUE(s.fills(0, 0, 16, 16, colourOf(144)));
    EXPECT_TRUE(s.fills(16, 0, 32, 16, colourOf(160)));
}

// Units are centred on their cell whatever their size.
TEST(cScreenPlayfield, BodiesAreCentredOnTheirCell) {
    const struct {
        int w, h, x0, y0;
    } cases[] = {{16, 16, 0, 0}, {8, 8, 4, 4}, {24, 24, -4, -4}, {32, 32, -8, -8}, {16, 8, 0, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        Scene s([](ExeImageBuilder& b) { b.unit(kTank, {"Tank", "", 0, 0, 0, kBody, 0xFFFF, 1}); });
        s.world->addShape(kBody, c.w, c.h, kBodyColour);
        s.world->house(0).addUnit(kTank, 256, at(11, 11), 0, 0);
        s.draw();
        EXPECT_TRUE(s.fills(16 + c.x0, 16 + c.y0, 16 + c.x0 + c.w, 16 + c.y0 + c.h, colourOf(kBodyColour)));
    }
}

// Turrets sit by their frame within UNITS2.SHP (whatever shape number that
// file starts at) and by the direction the unit faces; a 10-pixel turret is
// centred like any other.
TEST(cScreenPlayfield, TurretsSitByTheirFrameAndDirection) {
    const uint16_t first = RenderWorld::units2First;
    const struct {
        uint16_t turret;
        uint8_t facing;
        int size, x0, y0;
    } cases[] = {
        {uint16_t(first + 16), 0, 10, 3, 3},     // an ordinary turret
        {uint16_t(first + 15), 192, 16, -2, 1},  // first offset set, entry 6 (west)
        {uint16_t(first + 15), 64, 16, 1, -1},   // entry 2 (east)
        {uint16_t(first + 25), 64, 16, 2, -3},   // second set, entry 2
        {uint16_t(first + 30), 0, 16, 0, -2},
        {uint16_t(first + 35), 0, 16, 0, -3},
        {126, 0, 16, 0, 0},                      // 126 is frame 16 in this build
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "turret " << c.turret << " facing " << int(c.facing));
        Scene s([&](ExeImageBuilder& b) {
            b.unit(kTank, {"Tank", "", 0, 0, 0, 0xFFFF, c.turret, 1});
            b.turretOffset(0, 6, -2, 1).turretOffset(0, 2, 1, -1).turretOffset(1, 2, 2, -3);
            b.turretOffset(0, 0, 9, 9).turretOffset(1, 0, 9, 9); // by frame these would be used
        });
        s.world->addShape(c.turret, c.size, c.size, kTurretColour);
        s.world->house(0).addUnit(kTank, 256, at(11, 11), c.facing, 0);
        s.draw();
        EXPECT_TRUE(s.fills(16 + c.x0, 16 + c.y0, 16 + c.x0 + c.size, 16 + c.y0 + c.size, colourOf(kTurretColour)));
    }
}

TEST(cScreenPlayfield, TurretTurnsOnItsOwnOnlyWithFlag0x40) {
    for (uint16_t flags : {0, 0x40}) {
        Scene s([&](ExeImageBuilder& b) {
            b.unit(kTank, {"Tank", "", flags, 0, 0, 0xFFFF, 300, 1});
            b.orientationFrame(0, 2, 1, 0); // facing 64 shows turret frame 1
        });
        s.world->addShape(300, 16, 16, 41);
        s.world->addShape(301, 16, 16, 42);
        cUnit* unit = s.world->house(0).addUnit(kTank, 256, at(10, 10), 0, 0);
        unit->turretOrientation[2] = 64;
        s.draw();
        EXPECT_EQ(s.pixel(8, 8), colourOf(flags ? 42 : 41)) << "flags " << flags;
    }
}

// Facing 64 is direction 2: entry 2 of the first set is frame 1 mirrored,
// of the second set frame 2; the first animation frame is 1.
TEST(cScreenPlayfield, BodyFrameFollowsTheFrameMode) {
    const struct {
        uint16_t frameMode, movementType, frame;
        bool mirrored;
    } cases[] = {{1, 0, 1, true}, {2, 0, 1, true}, {1, 5, 0, false}, {3, 0, 7, false}, {4, 0, 9, false}, {0, 0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame mode " << c.frameMode << ", movement " << c.movementType);
        Scene s([&](ExeImageBuilder& b) {
            b.unit(kTank, {"Tank", "", 0, 0, c.movementType, kBody, 0xFFFF, c.frameMode});
            b.orientationFrame(0, 2, 1, 1).orientationFrame(1, 2, 2, 0).animationFrame(0, 1);
        });
        for (uint16_t f = 0; f < 10; ++f) {
            SDL_Surface* shape = s.world->addShape(uint16_t(kBody + f), 16, 16, uint8_t(50 + f));
            static_cast<uint8_t*>(shape->pixels)[0] = 99; // marks the top-left corner
        }
        s.world->house(0).addUnit(kTank, 256, at(10, 10), 64, 0);
        s.draw();
        EXPECT_EQ(s.pixel(8, 8), colourOf(uint8_t(50 + c.frame)));
        EXPECT_EQ(s.pixel(c.mirrored ? 15 : 0, 0), colourOf(99));
    }
}

TEST(cScreenPlayfield, SelectedUnitShowsTheMarkOverItsCell) {
    Scene s([](ExeImageBuilder& b) { b.unit(kTank, {"Tank", "", 0, 0, 0, kBody, 0xFFFF, 1}); });
    s.world->addShape(kBody, 8, 8, kBodyColour);
    SDL_Surface* mark = s.world->addShape(6, 16, 16, 0);
    static_cast<uint8_t*>(mark->pixels)[0] = 251;
    static_cast<uint8_t*>(mark->pixels)[15 * mark->pitch + 15] = 252;
    cUnit* unit = s.world->house(0).addUnit(kTank, 256, at(11, 10), 0, 0);
    s.click(20, 5);
    EXPECT_TRUE(s.world->isSelected(unit));
    s.draw();
    EXPECT_EQ(s.pixel(16, 0), colourOf(251));
    EXPECT_EQ(s.pixel(31, 15), colourOf(252));
    s.click(40, 5);
    EXPECT_FALSE(s.world->isSelected(unit));
}

// A sandworm's shape is a mask: each of its pixels shows the ground a few
// pixels to its right (1, 3, 2, 5, 4, 3, 2, 1 along the row).
TEST(cScreenPlayfield, ShimmerShowsTheGroundBesideTheMask) {
    Scene s([](ExeImageBuilder& b) { b.unit(kWorm, {"Sandworm", "", 0x20, 0, 0, kBody, 0xFFFF, 0}); });
    s.world->addShape(kBody, 16, 16, kBodyColour);
    s.world->map[at(12, 10)].tile = 120;
    s.world->house(0).addUnit(kWorm, 256, at(11, 10), 0, 0);
    s.draw();
    const int distance[16] = {1, 3, 2, 5, 4, 3, 2, 1, 1, 3, 2, 5, 4, 3, 2, 1};
    for (int x = 0; x < 16; ++x)
        EXPECT_EQ(s.pixel(16 + x, 4), colourOf(16 + x + distance[x] >= 32 ? 120 : kGround)) << x;
}

// Concrete under a unit: the unit keeps the cell, the slab still shows.
TEST(cScreenPlayfield, UnitOnConcreteIsDrawnAndSelected) {
    Scene s([](ExeImageBuilder& b) { b.unit(kTank, {"Tank", "", 0, 0, 0, kBody, 0xFFFF, 1}); });
    s.world->addShape(kBody, 8, 8, kBodyColour);
    cUnit* first = s.world->house(0).addUnit(kTank, 256, at(10, 10), 0, 0);
    s.world->house(0).addStructure(kConcrete, 256, at(10, 10));
    s.world->house(0).addStructure(kConcrete, 256, at(11, 10));
    cUnit* second = s.world->house(0).addUnit(kTank, 256, at(11, 10), 0, 0);
    s.draw();
    EXPECT_TRUE(s.fills(4, 4, 12, 12, colourOf(kBodyColour)));
    EXPECT_EQ(s.pixel(0, 0), colourOf(140));
    EXPECT_TRUE(s.fills(20, 4, 28, 12, colourOf(kBodyColour)));
    EXPECT_EQ(s.pixel(16, 0), colourOf(140));
    s.click(1, 1);
    EXPECT_TRUE(s.world->isSelected(first));
    s.click(17, 1);
    EXPECT_TRUE(s.world->isSelected(second));
}

// The 2 x 2 structure's top-left cell is left of the view: only its right
// half is outlined.
TEST(cScreenPlayfield, SelectedStructureIsOutlinedAndClipped) {
    Scene s;
    s.world->house(0).addStructure(kBigStructure, 256, at(9, 10));
    s.click(2, 20);
    s.draw();
    for (int x = 0; x < 16; ++x) {
        EXPECT_EQ(s.pixel(x, 0), kWhite);
        EXPECT_EQ(s.pixel(x, 31), kWhite);
    }
    for (int y = 0; y < 32; ++y)
        EXPECT_EQ(s.pixel(15, y), kWhite);
    EXPECT_EQ(s.pixel(0, 10), colourOf(131));
    EXPECT_EQ(s.pixel(16, 10), colourOf(kGround));
}

// The outline stands where a click would place the structure, its top-left
// at the hovered cell, even over another structure, and is red where the
// object cannot go.
TEST(cScreenPlayfield, PlacementOutlineStandsWhereTheClickPlaces) {
    Scene s;
    s.world->house(0).addStructure(kBigStructure, 256, at(11, 10));
    s.world->pending = s.world->house(0).makeStructure(kBigStructure, 256, 0xFFFF);
    EXPECT_TRUE(s.playfield().mouseMove(40, 20)) << "the hovered cell changed while placing";
    EXPECT_FALSE(s.playfield().mouseMove(41, 21));
    s.draw();
    EXPECT_EQ(s.pixel(32, 16), kWhite);
    EXPECT_EQ(s.pixel(63, 16), kWhite);
    EXPECT_EQ(s.pixel(32, 47), kWhite);
    EXPECT_EQ(s.pixel(16, 0), colourOf(130)) << "no outline round the structure already there";
    s.world->allowPlacement = false;
    s.draw();
    EXPECT_EQ(s.pixel(32, 16), cScreenPlayfield::red);
}

TEST(cScreenPlayfield, UnitPlacementShowsOneCell) {
    Scene s([](ExeImageBuilder& b) { b.unit(kTank, {"Tank", "", 0, 0, 0, 0xFFFF, 0xFFFF, 1}); });
    s.world->pending = s.world->house(0).makeUnit(kTank, 256, 0xFFFF, 0, 0);
    s.playfield().mouseMove(35, 20);
    s.draw();
    EXPECT_EQ(s.pixel(32, 16), kWhite);
    EXPECT_EQ(s.pixel(47, 31), kWhite);
    EXPECT_EQ(s.pixel(33, 17), colourOf(kGround));
    EXPECT_EQ(s.pixel(48, 16), colourOf(kGround));
}

TEST(cScreenPlayfield, ClickPlacesTheWaitingObject) {
    Scene s([](ExeImageBuilder& b) { b.unit(kTank, {"Tank", "", 0, 0, 0, kBody, 0xFFFF, 1}); });
    s.world->addShape(kBody, 16, 16, kBodyColour);
    s.draw();
    s.world->pending = s.world->house(1).makeStructure(kSmallStructure, 256, 0xFFFF);
    s.click(20, 20);
    EXPECT_EQ(s.world->pending, nullptr);
    ASSERT_NE(s.world->map[at(11, 11)].occupant, nullptr);
    EXPECT_TRUE(s.world->isSelected(s.world->map[at(11, 11)].occupant));
    s.draw();
    EXPECT_EQ(s.pixel(16, 20), kWhite) << "the new structure is outlined";
    EXPECT_EQ(s.pixel(24, 24), colourOf(160));

    s.world->pending = s.world->house(1).makeUnit(kTank, 256, 0xFFFF, 0, 0);
    s.click(40, 20);
    s.draw();
    EXPECT_EQ(s.pixel(40, 24), colourOf(kBodyColour));
    auto* unit = static_cast<cUnit*>(s.world->map[at(12, 11)].occupant);
    EXPECT_TRUE(s.world->isSelected(unit));
    EXPECT_EQ(unit->bodyOrientation[2], 64);
    EXPECT_EQ(unit->action, RenderWorld::areaGuard);
}

// Each call moves the view at most one cell per direction, never past the
// play area (scale 1: cells 16..47), and leaves the scenario's "TacticalPos" alone.
TEST(cScreenPlayfield, EdgeScrollingStaysInThePlayArea) {
    const struct {
        int startX, startY, mouseX, mouseY, endX, endY;
    } cases[] = {
        {20, 20, 3, 20, 19, 20}, {16, 20, 3, 20, 16, 20}, {20, 20, 20, 2, 20, 19},
        {20, 20, 48, 20, 21, 20}, {45, 20, 48, 20, 45, 20}, {44, 20, 48, 20, 45, 20},
        {20, 20, 20, 32, 20, 21}, {20, 20, 1, 1, 19, 19}, {20, 20, 20, 20, 20, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.startX << "," << c.startY << " mouse " << c.mouseX << ","
                                        << c.mouseY);
        Scene s;
        s.world->scale = 1;
        s.world->tactical = at(c.startX, c.startY);
        const bool moved = s.playfield().mouseMove(c.mouseX, c.mouseY);
        EXPECT_EQ(s.playfield().viewX, c.endX);
        EXPECT_EQ(s.playfield().viewY, c.endY);
        EXPECT_EQ(moved, c.endX != c.startX || c.endY != c.startY);
        EXPECT_EQ(s.world->tactical, at(c.startX, c.startY));
    }
}

// The view (3 x 2 whole cells here) stays inside the play area; a play area
// smaller than the view is centred in it.
TEST(cScreenPlayfield, SetViewKeepsTheViewInsideThePlayArea) {
    const struct {
        uint16_t scale;
        int columns, x, y, endX, endY;
    } cases[] = {
        {0, 4, -3, 0xFFFF, 1, 61}, {0, 4, 70, 5, 60, 5}, {1, 4, 0, 0, 16, 16},
        {1, 4, 47, 47, 45, 46},    {1, 40, 20, 20, 13, 20}, {1, 40, -9, 60, 13, 46},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " columns " << c.columns << " to " << c.x << ","
                                        << c.y);
        Scene s;
        s.world->scale = c.scale;
        s.world->columns = c.columns;
        s.playfield().setView(c.x, c.y);
        EXPECT_EQ(s.playfield().viewX, c.endX);
        EXPECT_EQ(s.playfield().viewY, c.endY);
        EXPECT_EQ(s.world->tactical, at(10, 10));
    }
}

// Outside the play area a click finds no cell: nothing there to place on.
TEST(cScreenPlayfield, CellAtIsNothingOutsideThePlayArea) {
    Scene s;
    s.world->scale = 1;
    s.world->columns = 40;
    s.playfield().setView(20, 20);
    ASSERT_EQ(s.playfield().viewX, 13);
    EXPECT_EQ(s.playfield().cellAt(0, 0), cObject::offMap);
    EXPECT_EQ(s.playfield().cellAt(3 * 16, 0), at(16, 20));
}

TEST(cScreenPlayfield, StructureSizeCountsTheLayoutsRowAndColumn) {
    Scene s([](ExeImageBuilder& b) { b.layout(3, {0, 1, 2, 64, 65, 66, 128}); });
    const cGameExe& exe = s.world->exe();
    const struct {
        uint16_t layout;
        int w, h;
    } cases[] = {{0, 1, 1}, {1, 2, 2}, {2, 3, 2}, {3, 3, 3}, {200, 1, 1}};
    for (const auto& c : cases) {
        const cScreenPlayfield::Size size = cScreenPlayfield::structureSize(exe, c.layout);
        EXPECT_EQ(size.width, c.w) << c.layout;
        EXPECT_EQ(size.height, c.h) << c.layout;
    }
}
