/*
 * Sets the picture's key so blits out of the sprite skip its key pixels.
 */
#include "render/cUnitSprite.h"

cUnitSprite::cUnitSprite() : picture(size, size) {
    picture.setColourKey(key);
}
