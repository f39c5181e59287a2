/*
 * Builds the playfield and minimap over one shared context and subscribes to the session. A
 * replaced document rebuilds both renderers, an edit or preview change only invalidates the
 * playfield, and other changes are ignored. The destructor drops the subscription, so the
 * callback, which captures this, does not outlive the object.
 */
#include "render/cSessionRenderers.h"

#include "session/cSession.h"

cSessionRenderers::cSessionRenderers(cSession& session) : mSession(session), mContext(session) {
    renew();
    mSubscription = mSession.subscribe([this](cSessionChange change) {
        switch (change) {
        case cSessionChange::DocumentReplaced:
            renew();
            break;
        case cSessionChange::DocumentEdited:
        case cSessionChange::PreviewChanged:
            mPlayfield->invalidate();
            break;
        case cSessionChange::DocumentSaved:
        case cSessionChange::PendingChanged:
        case cSessionChange::SelectionChanged:
        case cSessionChange::ProblemsChanged:
            break;
        }
    });
}

cSessionRenderers::~cSessionRenderers() { mSession.unsubscribe(mSubscription); }

void cSessionRenderers::renew() {
    // A rebuild keeps the old playfield's pixel width and height, so the panel's size survives a
    // replaced document; the first call has no playfield to copy from.
    auto playfield = std::make_unique<cScreenPlayfield>(mContext);
    if (mPlayfield) {
        playfield->width = mPlayfield->width;
        playfield->height = mPlayfield->height;
    }
    mPlayfield = std::move(playfield);
    mMinimap = std::make_unique<cMinimap>(mContext);
}
