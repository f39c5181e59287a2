#pragma once

#include "resources/cStartupFailure.h"

#include <future>
#include <memory>
#include <optional>
#include <string>

class cEditor;

// The game data and the first scenario of the folder the start-up will try
// first, loaded on a second thread while the toolkit starts up; the start-up
// takes the result when it comes to that folder.
class cEditorPreload {
public:
    // Starts loading `folder`.
    explicit cEditorPreload(const std::string& folder);
    // Waits for a load nobody took.
    ~cEditorPreload();
    cEditorPreload(const cEditorPreload&) = delete;
    cEditorPreload& operator=(const cEditorPreload&) = delete;

    // Whether it holds the load of `folder`, not taken yet.
    bool loads(const std::string& folder) const;
    // Waits for the load and gives what cEditor::tryStart gives for the folder,
    // the first scenario's problem shown; once.
    std::unique_ptr<cEditor> take(std::optional<cStartupFailure>& failure);

private:
    struct Loaded {
        std::unique_ptr<cEditor> editor;
        std::optional<cStartupFailure> failure;
    };

    std::string mFolder;
    std::future<Loaded> mLoad;
};
