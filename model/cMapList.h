#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The cell lists of a scenario's map ("Field", "Bloom", "Special"): decimal
// cell positions separated by commas. An empty entry marks no cell; any other
// entry is read like the C library's atoi and keeps its low 16 bits ("0" is
// cell 0, blanks read as 0). Positions past the map mark no cell either.
class cMapList {
public:
    static constexpr uint32_t cells = 4096;

    // Calls `visit`(position) for every entry that marks a cell, in list order.
    template <typename Visit>
    static void forEachCell(std::string_view text, Visit&& visit) {
        forEachEntry(text, [&](std::string_view entry) {
            const uint16_t position = entryValue(entry);
            if (position < cells)
                visit(position);
        });
    }

    // The entries that name no cell of the map, as written.
    static std::vector<std::string> outOfMapEntries(std::string_view text);

    // The low 16 bits of what atoi gives for the entry.
    static uint16_t entryValue(std::string_view entry);

private:
    template <typename Visit>
    static void forEachEntry(std::string_view text, Visit&& visit) {
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find(',', start);
            if (end == std::string_view::npos)
                end = text.size();
            if (end > start)
                visit(text.substr(start, end - start));
            start = end + 1;
        }
    }
};
