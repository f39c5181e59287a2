/*
 * Parses the editor's arguments in one pass: "--data FOLDER" or "--data=FOLDER" set the folder, at
 * most one other argument names the scenario, and "--" ends option parsing so every later argument
 * is a name.
 */
#include "app/cEditorArguments.h"

namespace {

const std::string kDataOption = "--data";
const std::string kDataPrefix = "--data=";

} // namespace

std::optional<cEditorArguments> cEditorArguments::parse(const std::vector<std::string>& arguments) {
    cEditorArguments parsed;
    bool optionsEnded = false;
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        // A lone "-" is never an option, since size must exceed 1, so it is taken as a scenario
        // name.
        const bool option = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (option && argument == "--") {
            optionsEnded = true;
        } else if (option && argument == kDataOption && index + 1 < arguments.size()) {
            parsed.dataFolder = arguments[++index];
        } else if (option && argument.rfind(kDataPrefix, 0) == 0 && argument.size() > kDataPrefix.size()) {
            parsed.dataFolder = argument.substr(kDataPrefix.size());
        } else if (option || parsed.scenarioFile) {
            return std::nullopt;
        } else {
            parsed.scenarioFile = argument;
        }
    }
    return parsed;
}
