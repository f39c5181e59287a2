#pragma once

#include <string>
#include <string_view>
#include <vector>

// The fields of a list value: split at every ",", not trimmed; "" has none.
std::vector<std::string> splitCommas(const std::string& text);
// The same into `fields`, whose strings are reused: a reader that splits one
// line after another allocates nothing for a list of short fields.
void splitCommasInto(std::string_view text, std::vector<std::string>& fields);
