/*
 * Constructs the reader exceptions; each derived one passes its location and message down to
 * Exception, and formatMessage builds printf-style message texts.
 */
#include "formats/Exception.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace formats {

Exception::Exception(std::string location_, std::string message_)
    : std::runtime_error(location_ + ": " + message_), location(std::move(location_)), message(std::move(message_)) {}

FileException::FileException(std::string location_, std::string fileName_, std::string message_)
    : Exception(std::move(location_), std::move(message_)), fileName(std::move(fileName_)) {}

FileNotFoundException::FileNotFoundException(std::string location_, std::string fileName_)
    : FileException(std::move(location_), std::move(fileName_), "File not found!") {}

NullSizeException::NullSizeException(std::string location_, std::string message_)
    : Exception(std::move(location_), std::move(message_)) {}

std::string formatMessage(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    // vsnprintf writes at most 255 characters plus the NUL, so a longer message is cut short
    // rather than overrunning the buffer.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

} // namespace formats
