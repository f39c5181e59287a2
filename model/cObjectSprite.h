#pragma once

// The picture a renderer keeps for a map object. The model owns it with the
// object (so it is freed with it) but knows nothing of drawing: the renderer
// derives its own sprite from this.
class cObjectSprite {
public:
    virtual ~cObjectSprite() = default;
};
