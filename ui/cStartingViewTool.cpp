/*
 * Sets the scenario's starting view to the pressed cell as one session step, says so, then calls
 * the finished callback if one was given.
 */
#include "ui/cStartingViewTool.h"

#include "edit/cSetViewCell.h"
#include "session/cSession.h"

cStartingViewTool::cStartingViewTool(cSession& session, std::function<void(const std::string&)> tell,
                                     std::function<void()> finished)
    : cMapTool(session, std::move(tell)), mFinished(std::move(finished)) {
    this->tell("Click the cell the game's view is to start at (its top-left cell).");
}

void cStartingViewTool::press(const cMapToolInput& input) {
    session().apply(cSetViewCell{cSetViewCell::Which::StartingView, input.cell});
    tell("The scenario now starts with its view at this cell.");
    if (mFinished)
        mFinished();
}
