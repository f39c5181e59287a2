#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Values (indexes into a caller's table) by a 64-bit hash of their name,
// any number of them per hash; the caller tells names apart that share a
// hash. The table is one flat array (open addressing, linear probing): an
// INI text of 80,000 keys is indexed without an allocation per key, and
// copied with one copy of the array.
class HashIndex {
public:
    // Room for `count` values in all, without growing on the way.
    void reserve(size_t count);
    void insert(uint64_t hash, uint32_t value);
    // Takes out the value inserted with the hash; nothing when there is none.
    void erase(uint64_t hash, uint32_t value);

    // Calls `visit(value)` for every value inserted with the hash, in no particular order.
    template <typename Visit>
    void forEach(uint64_t hash, Visit&& visit) const {
        if (mSlots.empty())
            return;
        for (size_t i = home(hash);; i = (i + 1) & (mSlots.size() - 1)) {
            const Slot& slot = mSlots[i];
            if (slot.value == kEmpty)
                return;
            if (slot.hash == hash && slot.value != kErased)
                visit(slot.value);
        }
    }

private:
    static constexpr uint32_t kEmpty = UINT32_MAX;
    static constexpr uint32_t kErased = UINT32_MAX - 1;
    struct Slot {
        uint64_t hash = 0;
        uint32_t value = kEmpty;
    };

    size_t home(uint64_t hash) const { return static_cast<size_t>(hash ^ (hash >> 32)) & (mSlots.size() - 1); }
    void rebuild(size_t slots);

    std::vector<Slot> mSlots; // a power of two in size, at most half of them used
    size_t mUsed = 0;         // erased slots included: they lengthen probes until the next rebuild
};
