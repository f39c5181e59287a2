#include "render/wholeMapPicture.h"

#include "render/cSurface.h"
#include "render/cWholeMapContext.h"
#include "render/encodeEnlargedPng.h"

#include <algorithm>

std::string wholeMapPicture(cSession& session, int zoom) {
    return encodeEnlargedPng(*cWholeMapContext::compose(session), std::clamp(zoom, 1, 4));
}
