#pragma once

#include "io/cLoadWarning.h"

#include <string>
#include <vector>

// Warnings of one kind, of which a hostile file could hold millions: past the
// first hundred they would bury the rest and fill memory, so the others are
// counted in one closing warning ("N more <what> not listed").
class cLoadWarningCap {
public:
    static constexpr size_t listed = 100;

    cLoadWarningCap(std::vector<cLoadWarning>& warnings, std::string what, std::string section = "")
        : mWarnings(warnings), mWhat(std::move(what)), mSection(std::move(section)) {}
    ~cLoadWarningCap();
    cLoadWarningCap(const cLoadWarningCap&) = delete;
    cLoadWarningCap& operator=(const cLoadWarningCap&) = delete;

    void warn(const std::string& section, const std::string& key, const std::string& message, size_t line,
              eLoadWarningKind kind = eLoadWarningKind::unreadable, const std::string& name = "");

private:
    std::vector<cLoadWarning>& mWarnings;
    std::string mWhat;
    std::string mSection;
    size_t mCount = 0;
};
