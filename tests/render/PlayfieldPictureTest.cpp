/*
 * Draws one 64 x 32 playfield picture of a synthetic world and compares it, pixel by pixel, with a
 * character drawing. The world gets a 2 x 2 structure type and a tank type with body and turret
 * shapes. Every cell has ground tile 100, the view sits at row 10, column 1, a selected structure
 * stands there and a unit stands below it. Each pixel becomes a character through a legend, with
 * '?' for any colour not in it, so a stray colour fails the comparison.
 */
#include "model/cStructure.h"
#include "render/cScreenPlayfield.h"

#include "fixtures/RenderWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using fixtures::colourOf;
using fixtures::RenderWorld;

// A whole picture, pixel by pixel: a selected 2 x 2 structure of tiles
// a b / c d at the play area's left edge, and a unit whose turret is raised
// two pixels above its body's centre.
TEST(PlayfieldPicture, MatchesTheDrawing) {
    const uint16_t turret = RenderWorld::units2First + 30;
    ExeImageBuilder b;
    // Layout 1 makes the structure 2 x 2; group 8 gives its four tiles.
    b.structure(3, {"Big", "", 0, 1, 8});
    b.unit(0, {"Tank", "", 0, 0, 0, 200, turret, 1});
    RenderWorld world(b);
    // Tiles 130 to 133 fill the cells top-left, top-right, bottom-left, bottom-right, drawn as a,
    // b, c, d.
    world.groups[8] = {130, 131, 132, 133};
    // The body is 12 x 12 in colour 30 (B); the turret is 10 x 10 in colour 40 (T).
    world.addShape(200, 12, 12, 30);
    world.addShape(turret, 10, 10, 40);
    for (uint16_t p = 0; p < 4096; ++p)
        world.map[p].tile = 100;
    // This is the view's top-left cell: 4 columns by 2 rows of 16-pixel cells fill the 64 x 32
    // picture.
    world.tactical = 10 * 64 + 1;
    world.cursor = 10 * 64 + 2;
    // Because it is selected it gets a white outline, which covers the structure's outer ring of
    // pixels at x and y 0 and 31.
    world.selection = {static_cast<const cObject*>(world.house(0).addStructure(3, 256, 10 * 64 + 1))};
    // Column 3, row 11 is two cells right of the view and one below it, at pixels 32-47 by 16-31.
    // The centred 12 x 12 body covers x 34-45, y 18-29. The turret is centred at x 35-44 and
    // raised two pixels, so it covers y 17-26.
    world.house(0).addUnit(0, 256, 11 * 64 + 3, 0, 0);

    cScreenPlayfield playfield(world);
    playfield.width = 64;
    playfield.height = 32;
    cSurface picture(64, 32);
    playfield.draw(picture);

    const std::map<uint32_t, char> legend = {{0, ' '},          {0xFFFFFF, 'W'},   {colourOf(100), '.'},
                                             {colourOf(130), 'a'}, {colourOf(131), 'b'}, {colourOf(132), 'c'},
                                             {colourOf(133), 'd'}, {colourOf(30), 'B'},  {colourOf(40), 'T'}};
    std::string drawn;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            auto found = legend.find(picture.pixel(x, y));
            drawn += found == legend.end() ? '?' : found->second;
        }
        drawn += '\n';
    }
    const std::string expected =
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW................................\n"
        "WaaaaaaaaaaaaaaabbbbbbbbbbbbbbbW................................\n"
        "WaaaaaaaaaaaaaaabbbbbbbbbbbbbbbW................................\n"
        "WaaaaaaaaaaaaaaabbbbbbbbbbbbbbbW................................\n"
        "WaaaaaaaaaaaaaaabbbbbbbbbbbbbbbW................................\n"
        "WaaaaaaaaaaaaaaabbbbbbbbbbbbbbbW................................\n"
        "WaaaaaaaaaaaaaaabbbbbbbbbbbbbbbW................................\n"
        "WaaaaaaaaaaaaaaabbbbbbbbbbbbbbbW................................\n"
        "WaaaaaaaaaaaaaaabbbbbbbbbbbbbbbW................................\n"
        "WaaaaaaaaaaaaaaabbbbbbbbbbbbbbbW................................\n"
        "WaaaaaaaaaaaaaaabbbbbbbbbbbbbbbW................................\n"
        "WaaaaaaaaaaaaaaabbbbbbbbbbbbbbbW................................\n"
        "WaaaaaaaaaaaaaaabbbbbbbbbbbbbbbW................................\n"
        "WaaaaaaaaaaaaaaabbbbbbbbbbbbbbbW................................\n"
        "WaaaaaaaaaaaaaaabbbbbbbbbbbbbbbW................................\n"
        "WaaaaaaaaaaaaaaabbbbbbbbbbbbbbbW................................\n"
        "WcccccccccccccccdddddddddddddddW................................\n"
        "WcccccccccccccccdddddddddddddddW...TTTTTTTTTT...................\n"
        "WcccccccccccccccdddddddddddddddW..BTTTTTTTTTTB..................\n"
        "WcccccccccccccccdddddddddddddddW..BTTTTTTTTTTB..................\n"
        "WcccccccccccccccdddddddddddddddW..BTTTTTTTTTTB..................\n"
        "WcccccccccccccccdddddddddddddddW..BTTTTTTTTTTB..................\n"
        "WcccccccccccccccdddddddddddddddW..BTTTTTTTTTTB..................\n"
        "WcccccccccccccccdddddddddddddddW..BTTTTTTTTTTB..................\n"
        "WcccccccccccccccdddddddddddddddW..BTTTTTTTTTTB..................\n"
        "WcccccccccccccccdddddddddddddddW..BTTTTTTTTTTB..................\n"
        "WcccccccccccccccdddddddddddddddW..BTTTTTTTTTTB..................\n"
        "WcccccccccccccccdddddddddddddddW..BBBBBBBBBBBB..................\n"
        "WcccccccccccccccdddddddddddddddW..BBBBBBBBBBBB..................\n"
        "WcccccccccccccccdddddddddddddddW..BBBBBBBBBBBB..................\n"
        "WcccccccccccccccdddddddddddddddW................................\n"
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW................................\n";
    // A single string comparison, so a failure prints both whole pictures.
    EXPECT_EQ(drawn, expected);
}
