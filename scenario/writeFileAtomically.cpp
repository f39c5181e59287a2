#include "scenario/writeFileAtomically.h"

#include "formats/Exception.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

const char* const kLocation = "save";

#ifdef _WIN32
// Without it Windows' C runtime would write every \n as \r\n.
const int kBinary = O_BINARY;
#else
const int kBinary = 0;
#endif

[[noreturn]] void fail(const std::string& path, const std::string& what, int error) {
    throw formats::FileException(kLocation, path,
                                 "cannot save \"" + path + "\": " + what + " (" + std::strerror(error) + ")");
}

#ifndef _WIN32
// The mode a newly created file would get, or the existing target's mode so
// that saving over a file keeps its permissions.
mode_t targetMode(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}
#endif

// A new, empty file beside `path` that no other process can have prepared.
std::string createTempFile(const std::string& path) {
    const std::filesystem::path target(path);
    std::filesystem::path dir = target.parent_path();
    if (dir.empty())
        dir = ".";
    std::string pattern = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        fail(path, "cannot create a temporary file in " + dir.string(), errno);
#ifndef _WIN32
    ::fchmod(fd, targetMode(path));
#endif
    ::close(fd);
    return std::string(name.data());
}

// Flushes the written file to the disk, so that a rename cannot publish a
// file whose blocks were never stored (a full disk shows up here too).
void syncFile(const std::string& tempPath, const std::string& path) {
#ifdef _WIN32
    const int fd = ::open(tempPath.c_str(), O_RDWR | kBinary);
    if (fd < 0)
        fail(path, "cannot reopen the temporary file", errno);
    if (::_commit(fd) != 0) {
#else
    const int fd = ::open(tempPath.c_str(), O_RDONLY);
    if (fd < 0)
        fail(path, "cannot reopen the temporary file", errno);
    if (::fsync(fd) != 0) {
#endif
        const int error = errno;
        ::close(fd);
        fail(path, "cannot write the file to disk", error);
    }
    ::close(fd);
}

// Windows has no handle on a folder to flush; replaceFile writes through instead.
void syncFolder(const std::string& path) {
#ifdef _WIN32
    (void)path;
#else
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    if (dir.empty())
        dir = ".";
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
#endif
}

// Windows' rename() refuses to replace an existing file.
void replaceFile(const std::string& tempPath, const std::string& path) {
#ifdef _WIN32
    if (!::MoveFileExA(tempPath.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        throw formats::FileException(kLocation, path,
                                     "cannot save \"" + path + "\": cannot replace the file (" +
                                         std::system_category().message(int(::GetLastError())) + ")");
#else
    if (::rename(tempPath.c_str(), path.c_str()) != 0)
        fail(path, "cannot replace the file", errno);
#endif
}

bool writeAll(const std::string& tempPath, const std::string& bytes) {
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_TRUNC | kBinary);
    if (fd < 0)
        return false;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return ::close(fd) == 0;
}

} // namespace

void writeFileAtomically(const std::string& path, const std::function<bool(const std::string& tempPath)>& write) {
    const std::string tempPath = createTempFile(path);
    try {
        errno = 0;
        if (!write(tempPath))
            fail(path, "cannot write the file", errno ? errno : EIO);
        syncFile(tempPath, path);
        replaceFile(tempPath, path);
    } catch (...) {
        ::unlink(tempPath.c_str());
        throw;
    }
    syncFolder(path);
}

void writeFileAtomically(const std::string& path, const std::string& bytes) {
    writeFileAtomically(path, [&bytes](const std::string& tempPath) { return writeAll(tempPath, bytes); });
}
