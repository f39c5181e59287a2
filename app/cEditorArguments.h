#pragma once

#include <optional>
#include <string>
#include <vector>

// The editor's command line: "halvex [--data FOLDER] [SCENARIO]", the
// scenario named as halvex-cli names it (cScenarioSource::fromArgument).
struct cEditorArguments {
    static constexpr const char* usage = "usage: halvex [--data FOLDER] [SCENARIO-FILE | pak:NAME | amiga:PATH]\n";

    std::optional<std::string> dataFolder;
    std::optional<std::string> scenarioFile;

    // The arguments after the program's name; nothing for an option it does
    // not know, a missing folder or a second file.
    static std::optional<cEditorArguments> parse(const std::vector<std::string>& arguments);
};
