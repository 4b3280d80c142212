#pragma once
// appMain: what the gelatower executable does with its parsed options. Returns the exit status.
//
//   --validate      checks the assets folder (validateContent); prints one line per problem; 1 if any, else 0
//   otherwise       plays: in a window, or with --headless at fixed 1/60 s frames (see AppRunner)
// --assets, --data-dir and --seed apply to both. A missing assets folder (the default one included) gives
// one line and status 2. Options that only the game acts on (--autoplay, --levels, --level-file) give one
// line and status 2 until the game exists.

#include "platform/app/CommandLine.h"

namespace platform {

int appMain(const Options& options);

}  // namespace platform
