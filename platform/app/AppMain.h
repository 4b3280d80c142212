#pragma once
// appMain: what the gelatower executable does with its parsed options. Returns the exit status.
//
//   --validate      checks the assets folder (validateContent); prints one line per problem; 1 if any, else 0
//   --headless      steps the engine at fixed 1/60 s frames, with the first scene of the build loaded,
//                   until --frames N frames have run or the application asks to quit
// --assets, --data-dir and --seed apply to both. Options that only the game acts on (a window, --autoplay,
// --levels, --summary, --screenshot, --level-file) give one line and status 2 until the game exists.

#include "platform/app/CommandLine.h"

namespace platform {

int appMain(const Options& options);

}  // namespace platform
