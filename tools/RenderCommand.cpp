/*
 * Adds the "render" command, which turns each named scenario into PNG bytes and leaves expanding,
 * threading and writing them to runScenarioBatch. The job picks either the whole-map picture,
 * which uses --zoom and --compression, or the minimap, which uses neither.
 */
#include "graphics/scale/scalebit.h"
#include "render/cSessionRenderContext.h"
#include "render/cMinimap.h"
#include "render/cScreenPlayfield.h"
#include "render/cSurface.h"
#include "render/wholeMapPicture.h"
#include "render/writePng.h"
#include "session/cSession.h"
#include "model/cScenario.h"
#include "tools/CliCommand.h"
#include "tools/CliSession.h"
#include "tools/ScenarioBatch.h"

#include <map>
#include <memory>

namespace {

struct RenderArguments {
    // No scenarios and no output yet; ".png" is appended to each scenario's name when the output
    // is a folder.
    ScenarioBatch batch{{}, {}, ".png"};
    // Used only by the whole-map picture; the option's check keeps it within 1..4.
    int zoom = 1;
    bool minimap = false;
    PngCompression compression = PngCompression::Fast;
};

// The minimap as the editor shows it after loading: the scenario's view in
// the editor's first window size, doubled with Scale2x.
std::string renderMinimap(cSession& session) {
    cSessionRenderContext context(session);
    cScreenPlayfield playfield(context);
    cMinimap minimap(context);
    cSurface small(cMinimap::side, cMinimap::side);
    minimap.draw(small, playfield);
    cSurface doubled(2 * cMinimap::side, 2 * cMinimap::side);
    // Scale2x reads the side x side source and writes twice that on each axis; the 4 is the bytes
    // per pixel, and each surface passes its own pitch for its row stride.
    scale::scale2xImage(doubled.surface->pixels, doubled.surface->pitch, small.surface->pixels, small.surface->pitch, 4,
                        cMinimap::side, cMinimap::side);
    return encodePng(doubled.surface);
}

std::string render(cSession& session, const RenderArguments& args) {
    return args.minimap ? renderMinimap(session) : wholeMapPicture(session, args.zoom, args.compression);
}

} // namespace

void addRenderCommand(CLI::App& app, CliSession& cli) {
    auto args = std::make_shared<RenderArguments>();
    CLI::App* command = app.add_subcommand(
        "render", "Draw a scenario's whole play area (or its minimap) as a PNG picture, as the editor shows it");
    addScenariosArgument(*command, args->batch.scenarios);
    command->get_option("scenario")->required();
    command
        ->add_option("-o,--output", args->batch.output,
                     "PNG file to write (- for the standard output), or a folder that receives NAME.png for "
                     "each scenario")
        ->required();
    command->add_option("--zoom", args->zoom, "Enlargement, 1 to 4, with the editor's pixel-art scaler")
        ->check(CLI::Range(1, 4));
    // Matched without regard to case, so "Small" is accepted as well; any other word is refused
    // while parsing.
    const std::map<std::string, PngCompression> compressions{{"fast", PngCompression::Fast},
                                                             {"small", PngCompression::Small}};
    command
        ->add_option("--compression", args->compression,
                     "fast (the default) or small: zlib's best level with a filter chosen for each row, the same "
                     "pixels in a smaller file that takes longer to write")
        ->transform(CLI::CheckedTransformer(compressions, CLI::ignore_case));
    command->add_flag("--minimap", args->minimap, "Write the 64 x 64 minimap enlarged to 128 x 128 instead");
    command->callback([&cli, args] {
        // The job gets one open session at a time and returns the picture's bytes; the batch
        // decides where they go.
        runScenarioBatch(cli, args->batch, [args](cSession& session) { return render(session, *args); });
    });
}
