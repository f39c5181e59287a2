/*
 * Keeps (hash, value) slots in one power-of-two array probed linearly: insert grows the array
 * before it passes half full, erase only marks a slot, and rebuild reinserts the live slots into a
 * fresh array.
 */
#include "formats/HashIndex.h"

#include <stdexcept>

namespace {

constexpr size_t kFirstSize = 16;

} // namespace

void HashIndex::reserve(size_t count) {
    size_t slots = kFirstSize;
    // Doubles from 16 until there are two slots per value: a count of 20 gives 64.
    while (slots < count * 2)
        slots *= 2;
    if (slots > mSlots.size())
        rebuild(slots);
}

void HashIndex::insert(uint64_t hash, uint32_t value) {
    if (value >= kErased)
        throw std::out_of_range("HashIndex: value too large");
    if ((mUsed + 1) * 2 > mSlots.size())
        rebuild(mSlots.empty() ? kFirstSize : mSlots.size() * 2);
    size_t i = home(hash);
    while (mSlots[i].value != kEmpty)
        i = (i + 1) & (mSlots.size() - 1);
    mSlots[i] = {hash, value};
    ++mUsed;
}

void HashIndex::erase(uint64_t hash, uint32_t value) {
    if (mSlots.empty())
        return;
    for (size_t i = home(hash); mSlots[i].value != kEmpty; i = (i + 1) & (mSlots.size() - 1))
        if (mSlots[i].hash == hash && mSlots[i].value == value) {
            // Marking instead of emptying keeps values further along the probe chain reachable,
            // since forEach stops only at an empty slot.
            mSlots[i].value = kErased;
            return;
        }
}

// Erased slots are left behind; so is the order of the values of one hash.
void HashIndex::rebuild(size_t slots) {
    std::vector<Slot> old(slots);
    old.swap(mSlots);
    mUsed = 0;
    for (const Slot& slot : old)
        if (slot.value != kEmpty && slot.value != kErased) {
            size_t i = home(slot.hash);
            while (mSlots[i].value != kEmpty)
                i = (i + 1) & (mSlots.size() - 1);
            mSlots[i] = slot;
            ++mUsed;
        }
}
