/*
 * Encodes pictures as PNG data through libpng. 32-bit SDL surfaces go through libpng's simplified
 * in-memory writer as RGB. Palette pictures go row by row through the full writer, either into a
 * string or into a file. Both palette paths check sizes and convert colours in pngPalette and make
 * their libpng calls in encode, with a PaletteEncoder holding the libpng structures, the open file
 * and the error text. libpng reports an error by calling onPngError, which stores the message and
 * longjmps back into encode; encode then returns false, so the caller throws from an ordinary
 * frame.
 */
#include "render/writePng.h"

#include "io/writeFileAtomically.h"

#include <SDL.h>
#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

std::string encodePng(const SDL_Surface* picture) {
    if (picture->format->BytesPerPixel != 4)
        throw std::runtime_error("cannot encode a PNG picture: not a 32-bit picture");
    const int w = picture->w;
    const int h = picture->h;
    std::vector<uint8_t> rgb(size_t(w) * h * 3);
    uint8_t* out = rgb.data();
    // Packs each pixel into 3 bytes and drops the top byte; rows are reached through pitch because
    // SDL may pad them. Example: 0x00123456 becomes 0x12, 0x34, 0x56.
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
    // First asks libpng for the encoded size (row stride 0 lets libpng work it out from the
    // width), then encodes into a buffer of that size.
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(image, size, 0, rgb.data(), 0, nullptr))
        throw std::runtime_error(std::string("cannot encode a PNG picture: ") + image.message);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), 0, nullptr))
        throw std::runtime_error(std::string("cannot encode a PNG picture: ") + image.message);
    // Trims the string to the byte count the write reports back through size.
    bytes.resize(size);
    return bytes;
}

void writePng(const SDL_Surface* picture, const std::string& fileName) {
    writeFileAtomically(fileName, encodePng(picture));
}

namespace {

// Owns libpng's writer and the file being written; the file is deleted again
// unless the whole picture got into it, so a failed write leaves nothing a
// later reader could take for a picture.
struct PaletteEncoder {
    PaletteEncoder(const std::string& fileName, std::string failure)
        : fileName(fileName), failure(std::move(failure)) {}
    // Runs on every exit, normal or thrown: frees the libpng structures, closes a file still open,
    // and deletes a file that was opened but never marked complete.
    ~PaletteEncoder() {
        png_destroy_write_struct(&png, &info);
        if (file)
            std::fclose(file);
        if (opened && !complete)
            std::remove(fileName.c_str());
    }
    PaletteEncoder(const PaletteEncoder&) = delete;
    PaletteEncoder& operator=(const PaletteEncoder&) = delete;

    [[noreturn]] void fail(const std::string& why) const { throw std::runtime_error(failure + ": " + why); }

    // Held by reference, so the string passed in must outlive the encoder.
    const std::string& fileName;
    // The start of every message: what could not be done.
    std::string failure;
    png_structp png = nullptr;
    png_infop info = nullptr;
    FILE* file = nullptr;
    bool opened = false;
    bool complete = false;
    // libpng leaves its error callback by longjmp, so the message waits here.
    std::string error;
};

// libpng's error pointer is the PaletteEncoder, so the message is stored there before control
// jumps back to the setjmp in encode.
[[noreturn]] void onPngError(png_structp png, png_const_charp message) {
    static_cast<PaletteEncoder*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// False when libpng or a bad index stopped the writing, with the reason in
// encoder.error. No object with a destructor may live in this frame: libpng
// leaves it by longjmp.
bool encode(PaletteEncoder& encoder, int width, int height, const png_color* colours, int count,
            const PaletteRowSource& rows, uint8_t* row, PngCompression compression) {
    png_structp png = encoder.png;
    // setjmp returns nonzero only after onPngError jumps back, and encoder.error then holds the
    // reason.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, encoder.info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, encoder.info, colours, count);
    const bool small = compression == PngCompression::Small;
    // Small tries every row filter with zlib's strongest level; Fast uses no filter and the
    // quickest level.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, small ? PNG_ALL_FILTERS : PNG_FILTER_NONE);
    png_set_compression_level(png, small ? Z_BEST_COMPRESSION : Z_BEST_SPEED);
    png_write_info(png, encoder.info);
    for (int y = 0; y < height; ++y) {
        // An exception from rows leaves encode as an ordinary C++ exception, and the caller's
        // PaletteEncoder still cleans up.
        rows(y, row);
        // With 256 colours every byte is a valid index, so only smaller palettes are checked.
        // Example: with 16 colours, a row holding index 20 stops the writing.
        if (count < 256) {
            uint8_t highest = 0;
            for (int x = 0; x < width; ++x)
                highest = row[x] > highest ? row[x] : highest;
            if (highest >= count) {
                encoder.error = "palette index " + std::to_string(highest) + " in row " + std::to_string(y) +
                                " but only " + std::to_string(count) + " colours";
                return false;
            }
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    return true;
}

// libpng's io pointer is the output string, and each block of output is appended to it.
void appendToString(png_structp png, png_bytep data, size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void flushNothing(png_structp) {}

std::vector<png_color> pngPalette(const PaletteEncoder& encoder, int width, int height,
                                  const std::vector<uint32_t>& palette) {
    if (width <= 0 || height <= 0)
        encoder.fail("a picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
    if (palette.empty() || palette.size() > 256)
        encoder.fail("a palette of " + std::to_string(palette.size()) + " colours");
    std::vector<png_color> colours;
    for (uint32_t c : palette)
        colours.push_back(png_color{png_byte(c >> 16), png_byte(c >> 8), png_byte(c)});
    return colours;
}

} // namespace

std::string encodePalettePng(int width, int height, const std::vector<uint32_t>& palette,
                             const PaletteRowSource& rows, PngCompression compression) {
    // No file is opened here, so opened stays false and the destructor removes nothing.
    const std::string noFile;
    PaletteEncoder encoder(noFile, "cannot encode a PNG picture");
    const std::vector<png_color> colours = pngPalette(encoder, width, height, palette);
    std::vector<uint8_t> row(static_cast<size_t>(width));
    std::string bytes;
    encoder.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &encoder, onPngError, onPngWarning);
    if (encoder.png)
        encoder.info = png_create_info_struct(encoder.png);
    // When the write struct cannot be made, info stays null, so one check covers both allocations.
    if (!encoder.info)
        encoder.fail("out of memory");
    png_set_write_fn(encoder.png, &bytes, appendToString, flushNothing);
    if (!encode(encoder, width, height, colours.data(), int(colours.size()), rows, row.data(), compression))
        encoder.fail(encoder.error);
    return bytes;
}

void writePalettePng(int width, int height, const std::vector<uint32_t>& palette, const PaletteRowSource& rows,
                     const std::string& fileName, PngCompression compression) {
    PaletteEncoder encoder(fileName, "cannot write \"" + fileName + "\"");
    const std::vector<png_color> colours = pngPalette(encoder, width, height, palette);
    std::vector<uint8_t> row(static_cast<size_t>(width));

    // The file is opened before the libpng structures are made; from here any failure leaves
    // opened true, so the partial file is deleted.
    encoder.file = std::fopen(fileName.c_str(), "wb");
    if (!encoder.file)
        encoder.fail(std::strerror(errno));
    encoder.opened = true;
    encoder.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &encoder, onPngError, onPngWarning);
    if (encoder.png)
        encoder.info = png_create_info_struct(encoder.png);
    if (!encoder.info)
        encoder.fail("out of memory");
    png_init_io(encoder.png, encoder.file);
    if (!encode(encoder, width, height, colours.data(), int(colours.size()), rows, row.data(), compression))
        encoder.fail(encoder.error);
    // Flushing and checking ferror before fclose catches a write error still buffered in stdio;
    // the null pointer keeps the destructor from closing the file again.
    const bool flushed = std::fflush(encoder.file) == 0 && !std::ferror(encoder.file);
    const bool closed = std::fclose(encoder.file) == 0;
    encoder.file = nullptr;
    if (!flushed || !closed)
        encoder.fail(std::strerror(errno));
    // Set last: only now does the destructor keep the file.
    encoder.complete = true;
}
