#pragma once
// appMain: what the gelatower executable does with its parsed options. Returns the exit status.
//
//   --validate      checks the assets folder (validateContent); prints one line per problem and a closing line
//                   of what it checked (describeCheck); 1 if any problem, else 0
//   otherwise       plays through a platform::AppHost: in a window, or with --headless at fixed 1/60 s
//                   frames, the boot scene, which brings in the first scene (SceneNames.h)
// --assets, --data-dir and --seed apply to both. Without --assets the folder is looked for (AssetsFolder):
// finding none gives one line naming every place looked at and status 1; a folder --assets names that does
// not exist gives one line and status 2. A play run first checks that the folder is complete
// (AssetsFolder::missingFiles): one line naming what is missing and status 1 otherwise.
// --level-file must name a level data asset inside the assets folder (one line and status 2 otherwise);
// --autoplay, --levels and the level file are the PlayHook's.
// Before playing, the persistent data folder is checked: a --data-dir that cannot be written gives one
// line and status 2; an unwritable default folder gives one warning and the game plays on without
// keeping progress. Temporary files of interrupted saves there are removed.
// While it plays, `stats` gathers the host's figures and `summary` the level results; main writes the
// summary from both, also when an exception ended the run. Sound plays through a platform::AudioSystem:
// silent with --mute, or with one warning when no sound output opens. --sim-device sets the phone that every
// safe-area panel simulates and, without --size, gives the window that phone's upright shape at 960 pixels
// high. --press queues its keys into the scripted input, which then drives the run (as with --autoplay).

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/RunSummary.h"
#include "platform/app/AppHost.h"
#include "platform/app/RunStats.h"

namespace app {

int appMain(const Options& options, platform::RunStats& stats, RunSummary& summary);

// The host's definition for `options`: the product's names and scenes, the window or headless run.
platform::AppHostDef hostDef(const Options& options);
// The asset paths a run cannot start without: the host's (boot scene, physics settings) and the first
// scene the boot scene loads.
std::vector<std::string> requiredFiles(const Options& options);

}  // namespace app
