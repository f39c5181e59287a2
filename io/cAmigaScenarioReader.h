#pragma once

#include "io/cLoadWarning.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class cGameNames;
class cScenario;

namespace formats {
class ByteReader;
}

// Reads a scenario in the Amiga form: one stream of tagged records in which
// houses, types and locations are indexes and nearly every number is a 16-bit
// big-endian word. Such a scenario is saved in the INI form like any other.
class cAmigaScenarioReader {
public:
    cAmigaScenarioReader(cScenario& scenario, const cGameNames& names, std::vector<cLoadWarning>& warnings);

    // Fills the empty scenario from the bytes. Never fails: whatever cannot be
    // taken in as written becomes a load warning.
    void read(const std::vector<uint8_t>& bytes);
    // After read: every record had a known tag and the stream reached its end
    // record, as an Amiga scenario's does and hardly any other file's.
    bool wellFormed() const { return mEndReached && mUnknownTags == 0; }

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
    void finishMap();

    void warn(const std::string& key, const std::string& message);
    void warnRecord(const std::string& message);
    void warnAt(size_t offset, const std::string& message);
    void dropLateList(std::optional<size_t> at, const char* what, std::string& list, const std::string& atSeed);

    cScenario& mScenario;
    const cGameNames& mNames;
    std::vector<cLoadWarning>& mWarnings;
    size_t mRecordStart = 0;
    bool mSeedRead = false;
    size_t mSeedAt = 0;
    bool mEndReached = false;
    int mUnknownTags = 0;
    // The lists as they stood at the last seed record, and where a list
    // record after it stands.
    std::string mFieldListAtSeed;
    std::string mBloomListAtSeed;
    std::optional<size_t> mLateFieldListAt;
    std::optional<size_t> mLateBloomListAt;
    // Per starport type: its entry in the scenario's list and its last record.
    struct ChoamRecord {
        size_t offset;
        size_t entry;
    };
    std::map<uint16_t, ChoamRecord> mChoamRecordAt;
};
