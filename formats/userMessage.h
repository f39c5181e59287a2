#pragma once

#include <exception>
#include <string>

namespace formats {
// The text for a user: a reader's message without the reader's name in
// front of it (what() is "location: message"), any other exception's what().
std::string userMessage(const std::exception& e);
} // namespace formats
