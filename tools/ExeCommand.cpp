#include "resources/cResources.h"
#include "scenario/cActionType.h"
#include "scenario/cGameExe.h"
#include "scenario/cHouseType.h"
#include "scenario/cStructureType.h"
#include "scenario/cUnitType.h"
#include "tools/CliCommand.h"

#include <SDL.h>

#include <iostream>
#include <memory>

namespace {

// The whole start-up load, as the editor does it; a folder it cannot load is
// reported with the failure the editor would show.
std::unique_ptr<cResources> loadData(const CliOptions& options) {
    auto resources = std::make_unique<cResources>(options.dataDir);
    if (std::optional<cStartupFailure> failure = resources->load()) throw CliError(failure->line());
    return resources;
}

void printUnits(cResources& resources) {
    for (uint16_t i = 0; i < cUnitType::count; ++i) {
        const cUnitType& t = *resources.getUnitType(i);
        std::cout << "unit\t" << i << '\t' << t.name << "\tsecondText=" << t.secondText << "\tflags=0x" << std::hex << t.flags << std::dec
                  << "\ticonShape=" << t.iconShape << "\tmovementType=" << t.movementType << "\tbodyShape=" << t.bodyShape
                  << "\tturretShape=" << t.turretShape << "\tframeMode=" << t.frameMode << '\n';
    }
}

void printStructures(cResources& resources) {
    for (uint16_t i = 0; i < cStructureType::count; ++i) {
        const cStructureType& t = *resources.getStructureType(i);
        std::cout << "structure\t" << i << '\t' << t.name << "\tsecondText=" << t.secondText
                  << "\ticonShape=" << t.iconShape << "\tlayout=" << t.layout << "\ttileGroup=" << t.tileGroup << '\n';
    }
}

void printHouses(cResources& resources) {
    for (uint16_t i = 0; i < cHouseType::count; ++i) {
        const cHouseType& t = *resources.getHouseType(i);
        std::cout << "house\t" << i << '\t' << t.name << "\tletter=" << t.letter << "\tcolourBase=" << t.colourBase
                  << "\tsecondText=" << t.secondText << '\n';
    }
}

void printActionsAndNames(cResources& resources) {
    for (uint16_t i = 0; i < cActionType::count; ++i)
        std::cout << "action\t" << i << '\t' << resources.getActionType(i)->name << '\n';
    for (uint16_t i = 0; i < cGameExe::movementNameCount; ++i)
        std::cout << "movement\t" << i << '\t' << resources.getMovementName(i) << '\n';
    for (uint16_t i = 0; i < cGameExe::teamActionNameCount; ++i)
        std::cout << "teamAction\t" << i << '\t' << resources.getTeamActionName(i) << '\n';
}

void printMapScales(const cGameExe& exe) {
    for (uint16_t i = 0; i < cGameExe::mapScaleCount; ++i) {
        cGameExe::MapScale s = exe.mapScale(i);
        std::cout << "mapScale\t" << i << "\tx=" << s.x << "\ty=" << s.y << "\twidth=" << s.width
                  << "\theight=" << s.height << '\n';
    }
}

void printExe(const CliOptions& options) {
    std::unique_ptr<cResources> resources = loadData(options);
    std::cout << "build\t" << resources->gameExe->version()->name << '\n';
    printUnits(*resources);
    printStructures(*resources);
    printHouses(*resources);
    printActionsAndNames(*resources);
    printMapScales(*resources->gameExe);
}

void printShapes(const CliOptions& options) {
    std::unique_ptr<cResources> resources = loadData(options);
    for (const cResources::ShapeFile& file : resources->shapeFiles)
        for (uint16_t frame = 0; frame < file.count; ++frame) {
            uint16_t number = static_cast<uint16_t>(file.first + frame);
            const SDL_Surface* shape = resources->getShape(number, 0);
            std::cout << number << '\t' << file.name << '\t' << frame << '\t' << shape->w << 'x' << shape->h << '\n';
        }
}

const CliCommand kExe([](CLI::App& app, const CliOptions& options) {
    app.add_subcommand("exe", "List the game executable's build and its unit, structure, house and action tables")
        ->callback([&options] { printExe(options); });
    app.add_subcommand("shapes", "List every shape: number, file, frame within the file, size")
        ->callback([&options] { printShapes(options); });
});

} // namespace
