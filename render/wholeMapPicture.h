#pragma once

#include "render/PngCompression.h"

#include <string>

class cSession;

// The shown scenario's whole play area as the editor draws it, enlarged
// `zoom` times (1 to 4) with the editor's pixel-art scaler, as PNG file bytes.
// What `halvex-cli render` writes and the editor's "Export Picture" saves.
std::string wholeMapPicture(cSession& session, int zoom, PngCompression compression = PngCompression::Fast);
