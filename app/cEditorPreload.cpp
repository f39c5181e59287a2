/*
 * Runs cEditor::load for one folder on a separate thread from construction onward; take waits on
 * the future and then shows the first scenario's problem on the calling thread.
 */
#include "app/cEditorPreload.h"

#include "app/cEditor.h"

cEditorPreload::cEditorPreload(const std::string& folder)
    : mFolder(folder), mLoad(std::async(std::launch::async, [folder] {
          Loaded loaded;
          loaded.editor = cEditor::load(folder, loaded.failure);
          return loaded;
      })) {}

cEditorPreload::~cEditorPreload() = default;

// valid() turns false once get has run, so loads is false after take.
bool cEditorPreload::loads(const std::string& folder) const { return mLoad.valid() && folder == mFolder; }

std::unique_ptr<cEditor> cEditorPreload::take(std::optional<cStartupFailure>& failure) {
    Loaded loaded = mLoad.get();
    failure = loaded.failure;
    if (loaded.editor)
        loaded.editor->tellFirstScenarioProblem();
    return std::move(loaded.editor);
}
