#pragma once

#include <cstddef>
#include <string>

class cSession;

// Whether fixes that change what the game does beyond the mend (a team the
// game will then field) are made too.
enum class eCautionedFixes { make, leave };

// Makes the fixes the open scenario's problems offer, those of `rule` only
// unless it is empty, each a step of the history: after each one the
// problems are found again, since a fix changes what the next one should
// do (the nearest free cell, the lowest free key). Returns how many fixes
// changed the scenario.
size_t applyAllFixes(cSession& session, const std::string& rule,
                     eCautionedFixes cautioned = eCautionedFixes::make);
