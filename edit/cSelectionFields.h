#pragma once

#include "model/cObject.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class cScenario;

// The fields the properties panel shows for the selected objects: each one
// the value they all share, or empty where they differ (or, for facing and
// order, where no unit is selected).
struct cSelectionFields {
    // The eight directions a facing is shown as, clockwise from north; the
    // game's facing turns a full circle in 256 steps.
    static constexpr int directionCount = 8;
    static constexpr int facingPerDirection = 256 / directionCount;

    size_t units = 0;
    size_t structures = 0;
    std::optional<int> house;
    std::optional<uint16_t> health;
    // The direction (0 north, 2 east) nearest to the facing the units share.
    std::optional<int> direction;
    std::optional<uint16_t> action;

    // The fields of the objects the ids name that the scenario holds.
    static cSelectionFields of(const cScenario& scenario, const std::vector<cObjectId>& ids);
    // The facing a direction stands for.
    static uint8_t facingOf(int direction);
    static int directionOf(uint8_t facing);

    // The health typed for the objects: 0 to 256 as the game stores it, or a
    // percentage of 256 ("75%"); empty for anything else.
    static std::optional<uint16_t> healthFrom(const std::string& text);
    // The health as a whole percentage of full health (256).
    static int percentOf(uint16_t health);
};
