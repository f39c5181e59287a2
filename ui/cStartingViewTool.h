#pragma once

#include "ui/cMapTool.h"

#include <functional>

// Makes the clicked cell the top-left cell of the view the game starts with
// ("TacticalPos"), then hands the map back to the tool before it.
class cStartingViewTool : public cMapTool {
public:
    cStartingViewTool(cSession& session, std::function<void(const std::string&)> tell,
                      std::function<void()> finished);

    void press(const cMapToolInput& input) override;

private:
    std::function<void()> mFinished;
};
