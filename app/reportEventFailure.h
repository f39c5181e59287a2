#pragma once

#include <string>

// Shows what has just been thrown out of an event handler (a paint, a timer,
// a menu command, the start-up) in a message box, followed by `outcome` (what
// the editor does now); to be called inside a catch block.
void reportEventFailure(const std::string& outcome);
