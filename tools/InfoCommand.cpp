/*
 * Runs the info subcommand. It turns each opened scenario into one ordered JSON model and prints
 * the model as indented JSON or as flat "path: value" lines. scenarioJson collects the basic
 * values, map values, houses, units, structures, teams, reinforcements, CHOAM entries and the
 * session's load warnings. It names houses, types and actions through the game's cGameNames.
 * infoText picks the form, and runScenarioBatch receives it for each scenario, whose text goes
 * where the -o help describes.
 */
#include "formats/escapeControl.h"
#include "resources/cResources.h"
#include "model/cHouse.h"
#include "game/cHouseType.h"
#include "model/cScenario.h"
#include "game/cGameNames.h"
#include "model/cStructure.h"
#include "model/cUnit.h"
#include "tools/CliCommand.h"
#include "tools/CliSession.h"
#include "tools/ScenarioBatch.h"
#include "session/cSession.h"
#include "session/cGameData.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>

namespace {

// Keys stay in the order they are listed here.
using json = nlohmann::ordered_json;

// The parser fills batch and json. The callback sets the batch's extension from json before the
// batch runs.
struct InfoArguments {
    ScenarioBatch batch{{}, {}, ".txt", false};
    bool json = false;
};

// The scenario's scalar settings, which appear under "basic" in the order listed here.
json basics(const cScenario& s) {
    return {{"losePicture", s.losePicture}, {"winPicture", s.winPicture}, {"briefPicture", s.briefPicture},
            {"timeOut", s.timeOut},         {"mapScale", s.mapScale},     {"cursorPos", s.cursorPos},
            {"tacticalPos", s.tacticalPos}, {"loseFlags", s.loseFlags},   {"winFlags", s.winFlags}};
}

// The seed and the field, bloom and special lists, under "map".
json mapValues(const cScenario& s) {
    return {{"seed", s.seed}, {"field", s.fieldList}, {"bloom", s.bloomList}, {"special", s.specialList}};
}

// Returns one entry per house index, from 0 to houseCount - 1. On the way it appends each house's
// structures and units to the caller's lists, tagged with the house name, so those lists come out
// grouped by house in index order.
json houses(const cScenario& s, const cGameNames& names, json& units, json& structures) {
    json list = json::array();
    for (int index = 0; index < cScenario::houseCount; ++index) {
        const cHouse& house = s.house(index);
        const std::string name = names.houseName(index);
        list.push_back({{"index", index},
                        {"name", name},
                        {"quota", house.quota},
                        {"credits", house.credits},
                        {"brain", house.brain},
                        {"maxUnit", house.maxUnit}});
        // Each entry pairs a type, looked up by name, with a pointer to the object, which is
        // dereferenced for health and position.
        for (const auto& [type, structure] : house.structures)
            structures.push_back({{"house", name},
                                  {"type", names.structureTypeName(type)},
                                  {"health", structure->health},
                                  {"position", structure->position}});
        for (const auto& [type, unit] : house.units)
            units.push_back({{"house", name},
                             {"type", names.unitTypeName(type)},
                             {"health", unit->health},
                             {"position", unit->position},
                             {"angle", unit->bodyOrientation[2]},
                             {"order", names.actionName(unit->action)}});
    }
    return list;
}

json scenarioJson(cSession& session) {
    const cScenario& s = session.document();
    const cGameNames& names = session.game().names();
    json units = json::array(), structures = json::array(), teams = json::array(), reinforcements = json::array(),
         choam = json::array(), warnings = json::array();
    // Must run before the return below, because it fills units and structures, which start empty.
    json houseList = houses(s, names, units, structures);
    for (const auto& team : s.teams)
        teams.push_back({{"house", names.houseName(team.house)},
                         {"action", names.teamActionName(team.action)},
                         {"movement", team.movement},
                         {"minUnits", team.minUnits},
                         {"maxUnits", team.maxUnits}});
    for (const cReinforcement& r : s.reinforcements)
        reinforcements.push_back({{"house", names.houseName(r.house)},
                                  {"unitType", names.unitTypeName(r.unitType)},
                                  {"location", cGameNames::locationName(r.location)},
                                  {"time", r.time},
                                  {"repeat", r.repeat}});
    for (const cChoamEntry& entry : s.choam)
        choam.push_back({{"unitType", entry.unitName}, {"count", entry.count}});
    // Each warning keeps its section, key, line and message as separate fields rather than one
    // text.
    for (const cLoadWarning& warning : session.loadWarnings())
        warnings.push_back({{"section", warning.section},
                            {"key", warning.key},
                            {"line", warning.line},
                            {"message", warning.message}});
    // These keys fix the order of both output forms, since printFlat walks the same model.
    return {{"basic", basics(s)},        {"map", mapValues(s)},
            {"houses", houseList},       {"units", units},
            {"structures", structures},  {"teams", teams},
            {"reinforcements", reinforcements}, {"choam", choam},
            {"warnings", warnings}};
}

// One line per value: "section.key: value", lists as "units[3].health: 256".
void printFlat(std::ostream& out, const json& value, const std::string& path) {
    // Objects recurse with "parent.key" paths. The root path is empty, so a top-level key stands
    // alone, giving "basic.timeOut".
    if (value.is_object()) {
        for (const auto& [key, item] : value.items())
            printFlat(out, item, path.empty() ? key : path + "." + key);
    } else if (value.is_array()) {
        // An empty list still prints one line, such as "teams: (none)", so the key does not
        // disappear from the text.
        if (value.empty())
            out << path << ": (none)\n";
        for (size_t i = 0; i < value.size(); ++i)
            printFlat(out, value[i], path + "[" + std::to_string(i) + "]");
    } else {
        // Warnings quote what they read escaped already: only what is left is escaped here.
        out << path << ": " << (value.is_string() ? escapeControl(value.get<std::string>(), eBackslash::keep) : value.dump())
            << '\n';
    }
}

std::string infoText(cSession& session, bool asJson) {
    const json model = scenarioJson(session);
    if (asJson)
        return model.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
    std::ostringstream text;
    printFlat(text, model, "");
    return text.str();
}

} // namespace

void addInfoCommand(CLI::App& app, CliSession& cli) {
    auto arguments = std::make_shared<InfoArguments>();
    CLI::App* info = app.add_subcommand("info", "Print every value of a scenario and its load warnings");
    addScenariosArgument(*info, arguments->batch.scenarios);
    info->get_option("scenario")->required();
    info->add_option("-o,--output", arguments->batch.output,
                     "File to write (- or nothing: the standard output), or a folder that receives NAME.txt "
                     "(NAME.json with --json) for each scenario");
    info->add_flag("--json", arguments->json, "Print one JSON object");
    info->callback([arguments, &cli] {
        const bool asJson = arguments->json;
        arguments->batch.extension = asJson ? ".json" : ".txt";
        // asJson is captured by value, so the per-scenario lambda does not read arguments.
        runScenarioBatch(cli, arguments->batch, [asJson](cSession& session) { return infoText(session, asJson); });
    });
}
