/*
 * Reads a whole file with POSIX calls in a fixed order: open without blocking, fstat the open
 * descriptor, refuse anything that is not a regular file within the limit, then read exactly the
 * size fstat reported. The checks run on the descriptor rather than the path, so the file checked
 * is the file read. FileDescriptor closes it on every path, including throws.
 */
#include "formats/readFileBounded.h"

#include "formats/Exception.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace formats {

namespace {

const char* const kLocation = "File";

// Non-blocking, so that opening a FIFO with no writer returns at once and the
// check after it refuses it. Windows has no FIFOs, but reads text in a mode
// that changes line ends unless told to read bytes.
#ifdef _WIN32
constexpr int kOpenFlags = O_RDONLY | O_BINARY;
#else
constexpr int kOpenFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
#endif

[[noreturn]] void refuse(const std::string& path, const std::string& why) {
    throw FileException(kLocation, path, "\"" + path + "\" " + why);
}

[[noreturn]] void refuseForError(const std::string& path, const std::string& what, int error) {
    // A missing file, or a path that runs through something that is not a folder, throws
    // FileNotFoundException, so callers can tell absence from other failures.
    if (error == ENOENT || error == ENOTDIR) throw FileNotFoundException(kLocation, path);
    refuse(path, what + " (" + std::strerror(error) + ")");
}

// Closes the descriptor however the read ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : mFd(fd) {}
    ~FileDescriptor() { ::close(mFd); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return mFd; }

private:
    int mFd;
};

void checkIsBoundedRegularFile(const std::string& path, const struct stat& info, size_t sizeLimit) {
    if (S_ISDIR(info.st_mode)) refuse(path, "is a folder, not a file");
    if (!S_ISREG(info.st_mode)) refuse(path, "is not a regular file (a device, a pipe or a socket)");
    if (static_cast<unsigned long long>(info.st_size) > sizeLimit)
        refuse(path, formatMessage("is too large: %lld bytes, at most %zu are taken", static_cast<long long>(info.st_size),
                                   sizeLimit));
}

void readExactly(int fd, const std::string& path, std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        // A read interrupted by a signal is retried rather than failed.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) refuseForError(path, "cannot be read", errno);
        // End of file before the size fstat reported means the file shrank. A file that grew is
        // read only up to the size taken at fstat.
        if (n == 0) refuse(path, "became shorter while it was read");
        done += static_cast<size_t>(n);
    }
}

} // namespace

std::vector<uint8_t> readFileBounded(const std::string& path, size_t sizeLimit) {
    const int fd = ::open(path.c_str(), kOpenFlags);
    if (fd < 0) refuseForError(path, "cannot be opened", errno);
    FileDescriptor file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) refuseForError(path, "cannot be examined", errno);
    checkIsBoundedRegularFile(path, info, sizeLimit);
    // The size has passed the limit check, so it fits in size_t.
    std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size));
    readExactly(fd, path, bytes);
    return bytes;
}

} // namespace formats
