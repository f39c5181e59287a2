#pragma once

#include <stdexcept>
#include <string>

// The exceptions of the file-format readers. `location` names the reader
// that threw ("PakFile", "ShpFile", "IcnFile", "IniFile", "Decode", ...).
namespace formats {

// what() is "location: message", for logs and the command line.
class Exception : public std::runtime_error {
public:
    Exception(std::string location, std::string message);

    std::string location;
    std::string message;
};

class FileException : public Exception {
public:
    FileException(std::string location, std::string fileName, std::string message);

    std::string fileName;
};

class FileNotFoundException : public FileException {
public:
    FileNotFoundException(std::string location, std::string fileName);
};

class NullSizeException : public Exception {
public:
    NullSizeException(std::string location, std::string message);
};

// printf-style formatting into a 256-byte buffer, as the readers' messages are built.
std::string formatMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace formats
