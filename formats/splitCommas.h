#pragma once

#include <string>
#include <vector>

// The fields of a list value: split at every ",", not trimmed; "" has none.
std::vector<std::string> splitCommas(const std::string& text);
