#pragma once

#include "scenario/cScenario.h"

namespace formats {
class ByteReader;
}

// A scenario read from the Amiga form: one stream of tagged records in which
// houses, types and locations are indexes and nearly every number is a 16-bit
// big-endian word. It is saved in the INI form like any other scenario.
class cScenarioAmiga : public cScenario {
public:
    // Always reads the file at `name` on disk; `fromDisk` is not looked at.
    void load(const std::string& name, bool fromDisk) override;
    void loadFromMemory(const std::vector<uint8_t>& bytes) override;

private:
    // Handles the record whose tag and code have been read; false at the end tag.
    bool readRecord(formats::ByteReader& in, uint8_t tag, uint8_t code);
    void readBasic(formats::ByteReader& in, uint8_t code);
    void readMap(formats::ByteReader& in, uint8_t code);
    void readHouseBlock(formats::ByteReader& in, uint8_t tag, uint8_t code);
    void readChoam(formats::ByteReader& in, uint8_t code);
    void readTeam(formats::ByteReader& in);
    void readUnit(formats::ByteReader& in);
    void readStructure(formats::ByteReader& in, uint8_t code);
    void readReinforcement(formats::ByteReader& in);

    void warnRecord(const std::string& message);

    size_t mRecordStart = 0;
    bool mSeedRead = false;
    bool mObjectsAfterMap = false;
    std::string mFieldListAtSeed;
    std::string mBloomListAtSeed;
};
