#pragma once

#include "render/cMinimap.h"
#include "render/cScreenPlayfield.h"
#include "render/cSessionRenderContext.h"

#include <memory>

class cSession;

// The playfield and the minimap of an editor session, kept in step with it:
// a new open scenario gets new renderers (its own view and selection), and
// every edit or preview invalidates the layers drawn from the scenario.
class cSessionRenderers {
public:
    explicit cSessionRenderers(cSession& session);
    ~cSessionRenderers();
    cSessionRenderers(const cSessionRenderers&) = delete;
    cSessionRenderers& operator=(const cSessionRenderers&) = delete;

    cScreenPlayfield& playfield() { return *mPlayfield; }
    cMinimap& minimap() { return *mMinimap; }
    cRenderContext& context() { return mContext; }

private:
    void renew();

    cSession& mSession;
    cSessionRenderContext mContext;
    std::unique_ptr<cScreenPlayfield> mPlayfield;
    std::unique_ptr<cMinimap> mMinimap;
    int mSubscription;
};
