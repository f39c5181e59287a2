#pragma once

#include "model/cObject.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class cGameNames;
class cScenario;

// Sets fields of units and structures; a field left empty keeps each
// object's own value. Facing and order apply to units only. A new owner
// moves the object to that house with its id and every other field.
struct cSetObjectFields {
    std::vector<cObjectId> ids;
    std::optional<uint16_t> health;
    std::optional<uint8_t> facing;
    std::optional<uint16_t> action;
    std::optional<int> house;

    void apply(cScenario& scenario, const cGameNames& names) const;
    std::string text(const cScenario& scenario, const cGameNames& names) const;

private:
    void changeOwner(cScenario& scenario, cObject& object) const;
};
