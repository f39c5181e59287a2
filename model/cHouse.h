#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class cHouseContext;
class cHouseType;
class cStructure;
class cUnit;

// One house of the game: its settings from the scenario, its colours, and
// the units and structures it owns. Every walk over its objects goes by
// ascending type index, objects of one type in the order they were added.
class cHouse {
public:
    cHouse(int index, cHouseContext& context);
    ~cHouse();
    cHouse(const cHouse&) = delete;
    cHouse& operator=(const cHouse&) = delete;

    // Null when the game has no unit or structure type of that index.
    cUnit* addUnit(uint16_t type, uint16_t health, uint16_t position, uint8_t angle, uint16_t action);
    cStructure* addStructure(uint16_t type, uint16_t health, uint16_t position);
    // An object of this house that belongs to no list: the one the user is
    // about to place is made with position 0xFFFF. Null as above.
    std::unique_ptr<cUnit> makeUnit(uint16_t type, uint16_t health, uint16_t position, uint8_t angle,
                                    uint16_t action);
    std::unique_ptr<cStructure> makeStructure(uint16_t type, uint16_t health, uint16_t position);

    // Whether the scenario has the house: it has settings or objects. The
    // game makes a house for every house section of a file.
    bool holdsAnything() const;
    // The house's quota, credits, brain and unit limit become those of `other`.
    void copySettingsFrom(const cHouse& other);
    // A new object of this house like one of another scenario's house: same
    // type, health, position, facing, order or frame.
    cUnit* copyUnit(const cUnit& unit);
    cStructure* copyStructure(const cStructure& structure);

    // Objects not of this house are left alone.
    void removeUnit(cUnit* unit);
    void removeStructure(cStructure* structure);
    // Removes every unit, then every structure; the settings stay.
    void clearObjects();

    int index;
    const cHouseType* houseType;
    std::multimap<uint16_t, std::unique_ptr<cUnit>> units;
    std::multimap<uint16_t, std::unique_ptr<cStructure>> structures;
    int credits = 0;
    int quota = 0;
    int maxUnit = 0;
    // What the game gives a house whose scenario names no unit limit.
    static constexpr int gameDefaultMaxUnit = 39;
    std::string brain;

private:
    cHouseContext& mContext;
};
