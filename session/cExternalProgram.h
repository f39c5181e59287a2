#pragma once

#include <optional>
#include <string>
#include <vector>

// A program of the user's system (DOSBox) that Halvex starts. It is always
// started from a vector of words, never through a shell, so no character of a
// file or folder name can become part of a command.
//
// Failures to start throw formats::Exception (location "start").
class cExternalProgram {
public:
    // The program's path: `name` itself when it holds a folder separator,
    // else the first executable file of that name in the folders of
    // `searchPath` (the form of PATH); nothing when there is none.
    static std::optional<std::string> find(const std::string& name, const std::string& searchPath);

    // Starts words[0] (a path, as find gives it) with the other words as its
    // arguments and returns without waiting for it. The program runs on after
    // the caller ends and is never left behind as a zombie.
    static void startDetached(const std::vector<std::string>& words);

    // Runs the program and waits for it; its exit status, or 128 plus the
    // signal that ended it.
    static int run(const std::vector<std::string>& words);
};
