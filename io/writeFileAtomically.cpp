#include "io/writeFileAtomically.h"

#include "formats/Exception.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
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
// As many links as the system itself follows before it gives up (ELOOP).
const int kMaxLinks = 40;
const mode_t kPermissionBits = 0777;
#endif

// The longest file name the usual file systems take, in bytes.
const size_t kNameLimit = 255;
const char* const kTemporarySuffix = ".XXXXXX";

// "." + name + ".XXXXXX" for mkstemp, the name shortened (not inside a UTF-8
// character) when that would pass the name limit: a name that is itself
// within the limit must not fail for its temporary one.
std::string temporaryName(std::string name) {
    const size_t room = kNameLimit - 1 - std::strlen(kTemporarySuffix);
    if (name.size() > room) {
        size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    return "." + name + kTemporarySuffix;
}

[[noreturn]] void fail(const std::string& path, const std::string& what, int error) {
    throw formats::FileException(kLocation, path,
                                 "cannot save \"" + path + "\": " + what + " (" + std::strerror(error) + ")");
}

std::optional<struct stat> statusOf(const std::string& path, int (*examine)(const char*, struct stat*)) {
    struct stat info {};
    if (examine(path.c_str(), &info) == 0)
        return info;
    return std::nullopt;
}

// What is at `path` itself: a symbolic link, not the file it names. Windows'
// C runtime knows no links.
std::optional<struct stat> ownStatusOf(const std::string& path) {
#ifdef _WIN32
    return statusOf(path, ::stat);
#else
    return statusOf(path, ::lstat);
#endif
}

// The path the chain of symbolic links at `path` ends in, whether or not a
// file is there yet, so that saving replaces that file and keeps the links.
// Windows' C runtime sees no links: the path is taken as it stands.
std::string followLinks(const std::string& path) {
#ifdef _WIN32
    return path;
#else
    std::filesystem::path current(path);
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        const std::optional<struct stat> info = statusOf(current.string(), ::lstat);
        if (!info || !S_ISLNK(info->st_mode))
            return current.string();
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(current, error);
        if (error)
            fail(path, "cannot read the symbolic link " + current.string(), error.value());
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    fail(path, "too many symbolic links", ELOOP);
#endif
}

#ifndef _WIN32
// The mode a newly created file would get, or the existing target's
// permissions, without the bits that would let the file run as its owner.
mode_t newFileMode(const std::optional<struct stat>& existing) {
    if (existing)
        return existing->st_mode & kPermissionBits;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}
#endif

// A new, empty file beside `target` that no other process can have prepared.
std::string createTempFile(const std::string& path, const std::string& target,
                           const std::optional<struct stat>& existing) {
    const std::filesystem::path targetPath(target);
    std::filesystem::path dir = targetPath.parent_path();
    if (dir.empty())
        dir = ".";
    std::string pattern = (dir / temporaryName(targetPath.filename().string())).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        fail(path, "cannot create a temporary file in " + dir.string(), errno);
#ifdef _WIN32
    // Windows files have no permission bits to carry over.
    (void)existing;
    ::close(fd);
#else
    const bool modeSet = ::fchmod(fd, newFileMode(existing)) == 0;
    const int error = errno;
    ::close(fd);
    if (!modeSet) {
        ::unlink(name.data());
        fail(path, "cannot set the temporary file's permissions", error);
    }
#endif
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
void syncFolder(const std::string& target) {
#ifdef _WIN32
    (void)target;
#else
    std::filesystem::path dir = std::filesystem::path(target).parent_path();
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
void replaceFile(const std::string& path, const std::string& tempPath, const std::string& target) {
#ifdef _WIN32
    if (!::MoveFileExA(tempPath.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        throw formats::FileException(kLocation, path,
                                     "cannot save \"" + path + "\": cannot replace the file (" +
                                         std::system_category().message(int(::GetLastError())) + ")");
#else
    if (::rename(tempPath.c_str(), target.c_str()) != 0)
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

void callWriter(const std::string& path, const std::string& into,
                const std::function<bool(const std::string&)>& write) {
    errno = 0;
    if (!write(into))
        fail(path, "cannot write the file", errno ? errno : EIO);
}

void replaceRegularFile(const std::string& path, const std::string& target, const std::optional<struct stat>& existing,
                        const std::function<bool(const std::string&)>& write) {
    const std::string tempPath = createTempFile(path, target, existing);
    try {
        callWriter(path, tempPath, write);
        syncFile(tempPath, path);
        replaceFile(path, tempPath, target);
    } catch (...) {
        ::unlink(tempPath.c_str());
        throw;
    }
    syncFolder(target);
}

} // namespace

// What the path names is asked of the system first: links such as
// /dev/stdout lead to pipes that have no path of their own.
void writeFileAtomically(const std::string& path, const std::function<bool(const std::string& tempPath)>& write) {
    const std::optional<struct stat> named = statusOf(path, ::stat);
    if (named && (S_ISCHR(named->st_mode) || S_ISFIFO(named->st_mode))) {
        callWriter(path, path, write);
        return;
    }
    if (named && S_ISDIR(named->st_mode))
        fail(path, "it is a folder", EISDIR);
    if (named && !S_ISREG(named->st_mode))
        fail(path, "it is neither a file, a character device nor a FIFO", EINVAL);
    const std::string target = followLinks(path);
    replaceRegularFile(path, target, ownStatusOf(target), write);
}

void writeFileAtomically(const std::string& path, const std::string& bytes) {
    writeFileAtomically(path, [&bytes](const std::string& tempPath) { return writeAll(tempPath, bytes); });
}
