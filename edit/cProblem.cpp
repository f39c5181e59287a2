/*
 * Counts the problems that are errors and builds a one-line summary from that count, where every
 * problem that is not an error counts as a warning.
 */
#include "edit/cProblem.h"

#include <algorithm>

namespace {

std::string counted(size_t count, const char* what) {
    // Adds an s for any count but 1: "0 errors, 1 warning".
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

} // namespace

size_t cProblem::errorCount(const std::vector<cProblem>& problems) {
    return static_cast<size_t>(std::count_if(problems.begin(), problems.end(),
                                             [](const cProblem& p) { return p.severity == Severity::Error; }));
}

std::string cProblem::summary(const std::vector<cProblem>& problems) {
    if (problems.empty())
        return "No problems";
    const size_t errors = errorCount(problems);
    return counted(errors, "error") + ", " + counted(problems.size() - errors, "warning");
}
