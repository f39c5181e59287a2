/*
 * Enlarges a picture and writes it as a PNG, taking the palette path when the picture converts to
 * indexes and otherwise scaling and encoding the whole 32-bit picture.
 */
#include "render/encodeEnlargedPng.h"

#include "graphics/scale/ScaledRows.h"
#include "render/cIndexedPicture.h"
#include "render/cSurface.h"
#include "render/writePng.h"

#include <optional>

std::string encodeEnlargedPng(cSurface& picture, int factor, PngCompression compression) {
    // A null result means the picture did not convert to indexes, so the 32-bit enlarged copy is
    // encoded instead and `compression` goes unused.
    const std::optional<cIndexedPicture> indexed = cIndexedPicture::of(picture);
    if (!indexed)
        return encodePng(picture.getScaled(factor));
    return encodeEnlargedPng(*indexed, factor, compression);
}

std::string encodeEnlargedPng(const cIndexedPicture& picture, int factor, PngCompression compression) {
    // The stride equals the width, so the indexes are packed rows; each PNG row is produced on
    // demand by the scaler straight into the encoder's buffer.
    scale::ScaledRows rows(picture.indexes(), unsigned(picture.width()), unsigned(picture.width()),
                           unsigned(picture.height()), unsigned(factor));
    return encodePalettePng(int(rows.width()), int(rows.height()), picture.palette(),
                            [&rows](int y, uint8_t* out) { rows.row(unsigned(y), out); }, compression);
}
