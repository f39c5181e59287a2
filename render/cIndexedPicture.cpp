/*
 * Turns a 32-bit picture into 8-bit indexes row by row. Each new pixel value gets its index from
 * the colour index, and the indexes go into one flat buffer whose fill point, mRowsFilled, moves
 * on after each call.
 */
#include "render/cIndexedPicture.h"

#include "render/cSurface.h"

#include <algorithm>

cIndexedPicture::cIndexedPicture(int width, int height)
    : mWidth(width), mHeight(height), mIndexes(size_t(width) * size_t(height)) {}

std::optional<cIndexedPicture> cIndexedPicture::of(const cSurface& picture) {
    // An empty picture is refused before any buffer is allocated.
    if (picture.width() == 0 || picture.height() == 0)
        return std::nullopt;
    cIndexedPicture indexed(picture.width(), picture.height());
    if (!indexed.addRows(picture, 0, picture.height()))
        return std::nullopt;
    return indexed;
}

bool cIndexedPicture::addRows(const cSurface& source, int first, int count) {
    // Rows beyond the height are dropped: with a height of 10 and 8 rows filled, a call for 5 rows
    // takes only 2.
    count = std::min(count, mHeight - mRowsFilled);
    if (mWidth == 0 || count <= 0)
        return true;
    uint8_t* out = mIndexes.data() + size_t(mRowsFilled) * size_t(mWidth);
    for (int y = first; y < first + count; ++y) {
        const uint32_t* row = source.row(y);
        // Neighbouring pixels repeat often: the last one's index saves a lookup.
        uint32_t last = row[0];
        int lastIndex = mColours.indexOf(last);
        for (int x = 0; x < mWidth; ++x) {
            if (row[x] != last) {
                last = row[x];
                lastIndex = mColours.indexOf(last);
            }
            // A failure leaves mRowsFilled unchanged, but the indexes already written in this call
            // stay in the buffer.
            if (lastIndex < 0)
                return false;
            *out++ = uint8_t(lastIndex);
        }
    }
    mRowsFilled += count;
    return true;
}
