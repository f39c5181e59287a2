#include "session/cExternalProgram.h"

#include "formats/Exception.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>

#ifndef _WIN32
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace {
const char* const kLocation = "start";

[[noreturn]] void fail(const std::string& message) { throw formats::Exception(kLocation, message); }

#ifdef _WIN32
const char kPathListSeparator = ';';
#else
const char kPathListSeparator = ':';
#endif

bool isExecutableFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
#ifdef _WIN32
    return true;
#else
    return access(path.c_str(), X_OK) == 0;
#endif
}

#ifndef _WIN32
// The words as execv takes them; built before any fork, since a child of a
// program with threads may not allocate.
std::vector<char*> argumentVector(const std::vector<std::string>& words) {
    if (words.empty())
        fail("no program named");
    std::vector<char*> argv;
    for (const std::string& word : words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    return argv;
}

std::string cannotStart(const std::string& program, int code) {
    return "cannot start " + program + ": " + std::strerror(code);
}

int waitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            fail("cannot wait for process " + std::to_string(pid) + ": " + std::strerror(errno));
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The errno the detached program's exec reported through the pipe, or 0 when
// exec succeeded (which closed the pipe's write end unread).
int execError(int readEnd) {
    int code = 0;
    ssize_t got;
    while ((got = read(readEnd, &code, sizeof code)) < 0 && errno == EINTR) {
    }
    return got == static_cast<ssize_t>(sizeof code) ? code : 0;
}

// In the forked child: forks the program's process and leaves at once, so
// that the program is adopted by the system rather than left to the caller.
[[noreturn]] void forkProgramAndLeave(char* const* argv, int writeEnd) {
    pid_t program = fork();
    if (program == 0) {
        execv(argv[0], argv);
        int code = errno;
        ssize_t ignored = write(writeEnd, &code, sizeof code);
        (void)ignored;
        _exit(127);
    }
    _exit(program < 0 ? 1 : 0);
}
#endif
} // namespace

std::optional<std::string> cExternalProgram::find(const std::string& name, const std::string& searchPath) {
    if (name.empty())
        return std::nullopt;
    if (name.find('/') != std::string::npos || name.find(std::filesystem::path::preferred_separator) != std::string::npos)
        return isExecutableFile(name) ? std::optional<std::string>(name) : std::nullopt;
    std::istringstream folders(searchPath);
    for (std::string folder; std::getline(folders, folder, kPathListSeparator);) {
        // An empty entry would mean the current folder, where a stray file of that name could be picked up.
        if (folder.empty())
            continue;
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (isExecutableFile(candidate))
            return candidate.string();
    }
    return std::nullopt;
}

#ifdef _WIN32
void cExternalProgram::startDetached(const std::vector<std::string>& words) {
    fail("starting " + (words.empty() ? std::string("a program") : words[0]) +
         " is not available in the Windows build; run the command shown instead");
}

int cExternalProgram::run(const std::vector<std::string>& words) {
    startDetached(words);
    return 0;
}
#else
void cExternalProgram::startDetached(const std::vector<std::string>& words) {
    std::vector<char*> argv = argumentVector(words);
    int ends[2];
    if (pipe(ends) != 0)
        fail(cannotStart(words[0], errno));
    fcntl(ends[0], F_SETFD, FD_CLOEXEC);
    fcntl(ends[1], F_SETFD, FD_CLOEXEC);
    pid_t child = fork();
    const int forkError = errno;
    if (child == 0) {
        close(ends[0]);
        forkProgramAndLeave(argv.data(), ends[1]);
    }
    close(ends[1]);
    if (child < 0) {
        close(ends[0]);
        fail(cannotStart(words[0], forkError));
    }
    const int childStatus = waitFor(child);
    const int code = execError(ends[0]);
    close(ends[0]);
    if (code != 0)
        fail(cannotStart(words[0], code));
    if (childStatus != 0)
        fail("cannot start " + words[0] + ": no process could be made for it");
}

int cExternalProgram::run(const std::vector<std::string>& words) {
    std::vector<char*> argv = argumentVector(words);
    pid_t pid = 0;
    int code = posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (code != 0)
        fail(cannotStart(words[0], code));
    return waitFor(pid);
}
#endif
