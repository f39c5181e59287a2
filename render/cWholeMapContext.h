#pragma once

#include "game/cGameExe.h"
#include "render/cSessionRenderContext.h"

#include <memory>
#include <optional>

class cIndexedPicture;
class cSurface;

// The editor's view widened to the whole play area, with nothing selected
// and nothing waiting to be placed: what a picture of the map should show.
class cWholeMapContext : public cSessionRenderContext {
public:
    // A view of the whole play area at once.
    explicit cWholeMapContext(cSession& session);

    // The session's whole play area at one pixel per game pixel.
    static std::unique_ptr<cSurface> compose(cSession& session);
    // The same picture as palette indexes, drawn a band of cell rows at a
    // time: the 32-bit picture is never held whole, which spares a large
    // picture most of its memory. Nothing for an empty play area or a
    // picture of more colours than a palette holds.
    static std::optional<cIndexedPicture> composeIndexed(cSession& session);

    uint16_t tacticalPos() override;
    uint16_t cursorPos() override;
    int viewColumns() override;
    int viewRows() override;
    cObject* placeObject() override;
    bool placementAllowed(uint16_t) override { return true; }
    std::vector<const cObject*> selectedObjects() override;

private:
    // A view `bandRows` cell rows high plus the row above and below, whose
    // sprites reach into the band.
    cWholeMapContext(cSession& session, int bandRows);

    cGameExe::MapScale playArea();

    // 0: the whole play area.
    int mBandRows = 0;
};
