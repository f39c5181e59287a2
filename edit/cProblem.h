#pragma once

#include "edit/cEdit.h"
#include "model/cObject.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// One way a scenario breaks the game's limits, as the checker reports it.
struct cProblem {
    enum class Severity {
        Error,   // the game drops, corrupts or crashes
        Warning, // the game does something the author probably did not mean
    };

    Severity severity = Severity::Error;
    std::string rule; // "team-count", "overlap", ...
    std::optional<int> cell;
    cObjectId object = noObjectId; // the object the problem is about, if any
    std::string message;
    // The edit that mends the problem, when it has a sound one; `fixCaution`
    // tells what the game will do differently once it is made. Held apart:
    // a file can give tens of thousands of problems, most with no fix.
    std::shared_ptr<const cEdit> fix;
    std::string fixCaution;

    std::string severityName() const { return severity == Severity::Error ? "error" : "warning"; }

    static size_t errorCount(const std::vector<cProblem>& problems);
    // "2 errors, 1 warning", or "No problems".
    static std::string summary(const std::vector<cProblem>& problems);
};
