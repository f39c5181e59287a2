#include "render/wholeMapPicture.h"

#include "render/cIndexedPicture.h"
#include "render/cSurface.h"
#include "render/cWholeMapContext.h"
#include "render/encodeEnlargedPng.h"

#include <algorithm>

// Exports the whole map: tries the banded indexed picture first, and only when that gives nothing
// composes the full 32-bit picture and encodes that.
std::string wholeMapPicture(cSession& session, int zoom, PngCompression compression) {
    // Zoom outside 1..4 is clamped: 0 gives 1 and 6 gives 4.
    const int factor = std::clamp(zoom, 1, 4);
    if (const std::optional<cIndexedPicture> indexed = cWholeMapContext::composeIndexed(session))
        return encodeEnlargedPng(*indexed, factor, compression);
    return encodeEnlargedPng(*cWholeMapContext::compose(session), factor, compression);
}
