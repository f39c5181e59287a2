/*
 * Collects command setups: each CliCommand constructed appends its Setup to one static list, which
 * all() returns in that order.
 */
#include "tools/CliCommand.h"

namespace {
std::vector<CliCommand::Setup>& registry() {
    static std::vector<CliCommand::Setup> setups;
    return setups;
}
} // namespace

CliCommand::CliCommand(Setup setup) { registry().push_back(std::move(setup)); }

const std::vector<CliCommand::Setup>& CliCommand::all() { return registry(); }
