#pragma once
// Every test of every test program starts from a fresh process-wide state: a listener installed by
// FreshState.cpp calls resetProcessState() before each test, so that no test sees what an earlier one
// left behind (log totals, the random sequence, loaded data assets, subscriptions, folders).
//
// Reset: the log's error and warning totals, the shared random generator (seed 5489), the shared asset
// database (every data asset unloaded), the loaded sound clips and their warnings, the sound sources'
// timing (by the device), the application's
// settings, flags and signal subscriptions, the screen, the stored preferences in memory, the persistent data directory and the assets root (both back to their defaults from the
// environment), the Android bridge (none installed) with the vibration engine's set-up, the recording iOS
// haptic plugin and the controller rumble's test device, the gathered device information with its name
// and language overrides, the localization (no tables), the stopwatches and the safe area's simulated
// device; the screen's reset takes the host's simulated phone too. Registered types need no reset: they
// are registered once, before the first test (TestTypes.h), and never change. What an engine holds (its
// scenes, the enabled list of each component kind, its attached systems, the render settings) needs none
// either: each test makes a fresh engine, and a fresh engine is a fresh world. What is reset here outlives
// an engine: files and folders, the device and its OS services, the log, the caches of content read from
// disk, and the settings a program makes before its engine starts (the seed, the screen, the audio timing).

namespace testing_support {

void resetProcessState();

}  // namespace testing_support
