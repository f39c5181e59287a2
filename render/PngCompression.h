#pragma once

// How hard a PNG writer works on a palette picture. Fast: zlib's fastest
// level and no row filters, several times quicker, for pictures made to be
// looked at now. Small: zlib's best level with libpng choosing a filter for
// each row, for pictures that are kept or put online. Both decode to the same
// pixels.
enum class PngCompression { Fast, Small };
