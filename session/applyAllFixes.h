#pragma once

#include <cstddef>
#include <string>

class cSession;

// Makes the fixes the open scenario's problems offer, those of `rule` only
// unless it is empty, each a step of the history: after each one the
// problems are found again, since a fix changes what the next one should
// do (the nearest free cell, the lowest free key). Returns how many fixes
// changed the scenario.
size_t applyAllFixes(cSession& session, const std::string& rule);
