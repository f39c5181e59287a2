#include "render/writePng.h"

#include "io/writeFileAtomically.h"

#include <SDL.h>
#include <png.h>

#include <stdexcept>
#include <vector>

std::string encodePng(const SDL_Surface* picture) {
    if (picture->format->BytesPerPixel != 4)
        throw std::runtime_error("cannot encode a PNG picture: not a 32-bit picture");
    const int w = picture->w;
    const int h = picture->h;
    std::vector<uint8_t> rgb(size_t(w) * h * 3);
    uint8_t* out = rgb.data();
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) +
                                                            size_t(y) * picture->pitch);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            *out++ = uint8_t(p >> 16);
            *out++ = uint8_t(p >> 8);
            *out++ = uint8_t(p);
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(w);
    image.height = png_uint_32(h);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(image, size, 0, rgb.data(), 0, nullptr))
        throw std::runtime_error(std::string("cannot encode a PNG picture: ") + image.message);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), 0, nullptr))
        throw std::runtime_error(std::string("cannot encode a PNG picture: ") + image.message);
    bytes.resize(size);
    return bytes;
}

void writePng(const SDL_Surface* picture, const std::string& fileName) {
    writeFileAtomically(fileName, encodePng(picture));
}
