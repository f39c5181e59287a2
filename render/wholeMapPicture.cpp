#include "render/wholeMapPicture.h"

#include "render/cScreenPlayfield.h"
#include "render/cSurface.h"
#include "render/cWholeMapContext.h"
#include "render/writePng.h"

#include <algorithm>

std::string wholeMapPicture(cSession& session, int zoom) {
    cWholeMapContext context(session);
    cScreenPlayfield playfield(context);
    playfield.width = playfield.playArea().width * cScreenPlayfield::cellSize;
    playfield.height = playfield.playArea().height * cScreenPlayfield::cellSize;
    cSurface picture(playfield.width, playfield.height);
    playfield.draw(picture);
    return encodePng(picture.getScaled(std::clamp(zoom, 1, 4)));
}
