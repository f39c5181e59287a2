/*
 * Returns a formats::Exception's bare message, and any other exception's what() text.
 */
#include "formats/userMessage.h"

#include "formats/Exception.h"

namespace formats {
std::string userMessage(const std::exception& e) {
    const auto* reader = dynamic_cast<const Exception*>(&e);
    return reader ? reader->message : e.what();
}
} // namespace formats
