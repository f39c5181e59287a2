/*
 * Runs the exe and shapes subcommands, which print the loaded game's data as tab-separated lines
 * on the standard output. exe prints the build name first, then units, structures, houses, action
 * names, movement names, team-action names and map scales. Each of those lines starts with its
 * kind and index. shapes goes through every shape file and prints each frame's overall number,
 * file name, frame and pixel size. Both callbacks call cli.game() first, so a folder that cannot
 * load fails the command before any line is printed.
 */
#include "resources/cResources.h"
#include "formats/escapeControl.h"
#include "game/cActionType.h"
#include "game/cGameExe.h"
#include "game/cHouseType.h"
#include "game/cStructureType.h"
#include "game/cUnitType.h"
#include "session/cGameData.h"
#include "tools/CliCommand.h"
#include "tools/CliSession.h"

#include <SDL.h>

#include <iostream>
#include <memory>

namespace {

// Names and texts go through escapeControl so a control byte in a table cannot break the
// tab-separated line.
void printUnits(cGameTables& tables) {
    for (uint16_t i = 0; i < cUnitType::count; ++i) {
        const cUnitType& t = *tables.unitType(i);
        // flags prints in hex, and std::dec is restored at once so the numbers after it stay
        // decimal.
        std::cout << "unit\t" << i << '\t' << escapeControl(t.name) << "\tsecondText=" << escapeControl(t.secondText) << "\tflags=0x" << std::hex << t.flags << std::dec
                  << "\ticonShape=" << t.iconShape << "\tmovementType=" << t.movementType << "\tbodyShape=" << t.bodyShape
                  << "\tturretShape=" << t.turretShape << "\tframeMode=" << t.frameMode << '\n';
    }
}

void printStructures(cGameTables& tables) {
    for (uint16_t i = 0; i < cStructureType::count; ++i) {
        const cStructureType& t = *tables.structureType(i);
        std::cout << "structure\t" << i << '\t' << escapeControl(t.name) << "\tsecondText=" << escapeControl(t.secondText)
                  << "\ticonShape=" << t.iconShape << "\tlayout=" << t.layout << "\ttileGroup=" << t.tileGroup << '\n';
    }
}

void printHouses(cGameTables& tables) {
    for (uint16_t i = 0; i < cHouseType::count; ++i) {
        const cHouseType& t = *tables.houseType(i);
        std::cout << "house\t" << i << '\t' << escapeControl(t.name) << "\tletter=" << escapeControl(t.letter) << "\tcolourBase=" << t.colourBase
                  << "\tsecondText=" << escapeControl(t.secondText) << '\n';
    }
}

void printActionsAndNames(cGameTables& tables) {
    for (uint16_t i = 0; i < cActionType::count; ++i)
        std::cout << "action\t" << i << '\t' << escapeControl(tables.actionType(i)->name) << '\n';
    // Movement and team-action names are plain strings in tables, counted by cGameExe's constants
    // rather than by a type's count.
    for (uint16_t i = 0; i < cGameExe::movementNameCount; ++i)
        std::cout << "movement\t" << i << '\t' << escapeControl(tables.movementName(i)) << '\n';
    for (uint16_t i = 0; i < cGameExe::teamActionNameCount; ++i)
        std::cout << "teamAction\t" << i << '\t' << escapeControl(tables.teamActionName(i)) << '\n';
}

// Map scales are read from the executable rather than from the tables, one line per scale with its
// x, y, width and height.
void printMapScales(const cGameExe& exe) {
    for (uint16_t i = 0; i < cGameExe::mapScaleCount; ++i) {
        cGameExe::MapScale s = exe.mapScale(i);
        std::cout << "mapScale\t" << i << "\tx=" << s.x << "\ty=" << s.y << "\twidth=" << s.width
                  << "\theight=" << s.height << '\n';
    }
}

// The whole start-up load, as the editor does it; a folder it cannot load is
// reported with the failure the editor would show.
void printExe(cGameData& game) {
    cGameTables& tables = game.tables();
    std::cout << "build\t" << game.exe().version()->name << '\n';
    printUnits(tables);
    printStructures(tables);
    printHouses(tables);
    printActionsAndNames(tables);
    printMapScales(game.exe());
}

void printShapes(cResources& resources) {
    for (const cResources::ShapeFile& file : resources.shapeFiles())
        for (uint16_t frame = 0; frame < file.count; ++frame) {
            // A shape's number is its file's first number plus the frame; first 50 and frame 3
            // give 53. getShape(number, 0) supplies the printed size.
            uint16_t number = static_cast<uint16_t>(file.first + frame);
            const SDL_Surface* shape = resources.getShape(number, 0);
            std::cout << number << '\t' << escapeControl(file.name) << '\t' << frame << '\t' << shape->w << 'x' << shape->h << '\n';
        }
}

} // namespace

// The callbacks capture cli by reference. The header says main owns it, so it outlives the parser
// that runs them.
void addExeCommands(CLI::App& app, CliSession& cli) {
    app.add_subcommand("exe", "List the game executable's build and its unit, structure, house and action tables")
        ->callback([&cli] { printExe(cli.game()); });
    app.add_subcommand("shapes", "List every shape: number, file, frame within the file, size")
        ->callback([&cli] { printShapes(cli.game().resources()); });
}
