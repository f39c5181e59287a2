#pragma once

#include "model/cObject.h"
#include "model/cChoamEntry.h"
#include "model/cReinforcement.h"
#include "model/cTeam.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class cGameContext;
class cHouse;
class cMapGenerator;
class cMapGrid;
class cObject;

// A scenario document: everything a scenario file holds. Mission settings,
// the landscape description (seed and the spice lists), the six houses with
// their settings, units and structures, the cell grid they stand on, the AI
// teams, the timed reinforcements and the starport stock. It reaches the game
// only through the context it is given, which must outlive it.
//
// Two scenarios are independent: a copy owns copies of everything (objects,
// grid, generator state), and destroying one leaves every other as it was.
class cScenario {
public:
    static constexpr int cellCount = 4096;
    static constexpr int houseCount = 6;

    // An empty scenario on a grid without landscape: no objects, seed 0.
    explicit cScenario(cGameContext& game);
    cScenario(const cScenario& other);
    cScenario& operator=(const cScenario&) = delete;
    ~cScenario();

    // House 0-5; throws std::out_of_range for any other index.
    cHouse& house(int index);
    const cHouse& house(int index) const;
    cMapGrid& grid() { return *mGrid; }
    const cMapGrid& grid() const { return *mGrid; }
    cGameContext& game() const { return mGame; }

    // Empties the six houses of their units and structures and the scenario of
    // its teams, reinforcements and starport stock.
    void clear();
    // Builds the terrain from the seed and the spice lists; cells keep their
    // overlays and occupants. The seed becomes its low 16 bits taken as signed.
    void buildMap();

    // Every unit and structure that takes the cell, even those a loaded file
    // stacked there: the cell's occupant first, the others by house and type.
    std::vector<cObject*> objectsAt(uint16_t position) const;
    // Removes a unit or structure of this scenario, then puts every other
    // object back on its cells, so that one that shared cells with it keeps
    // its cells and picture.
    void removeObject(cObject* object);
    // The unit or structure with the id, or null when the scenario holds none.
    cObject* findObject(cObjectId id) const;
    // Objects made from now on take ids above `id` (an object restored with
    // an id it held before).
    void keepIdsAbove(cObjectId id);
    // The highest id an object of this scenario was ever given.
    cObjectId highestObjectId() const { return mNextObjectId - 1; }

    // Clears every cell of overlays and occupants, puts every object back and
    // builds the map over them, as a load does: after a change of the map
    // scale (which decides which walls and slabs the game places), of the
    // spice lists or of where objects stand.
    void placeObjectsAnew();
    bool modified() const { return mModified; }
    void setModified(bool modified) { mModified = modified; }

    int seed = 0;
    int mapScale = 0;
    int tacticalPos = 0;
    int timeOut = 0;
    int cursorPos = 0;
    int loseFlags = 0;
    int winFlags = 0;
    std::string fieldList;
    std::string bloomList;
    std::string specialList;
    std::string losePicture;
    std::string briefPicture;
    std::string winPicture;
    std::vector<cReinforcement> reinforcements;
    std::vector<cTeam> teams;
    std::vector<cChoamEntry> choam;

private:
    class HouseContext;

    void makeHouses();
    void reseatObjects();
    void copyObjectsFrom(const cScenario& other);

    cGameContext& mGame;
    std::unique_ptr<HouseContext> mHouseContext;
    // The objects stand on the grid: the houses are declared after it so
    // that they go first.
    std::unique_ptr<cMapGrid> mGrid;
    std::unique_ptr<cMapGenerator> mGenerator;
    std::array<std::unique_ptr<cHouse>, houseCount> mHouses;
    bool mModified = false;
    cObjectId mNextObjectId = 1;
};
