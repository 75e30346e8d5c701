#pragma once
// Runs the game for one process: the data folder, the engine, the main loop, the quit step.

#include <atomic>

#include "app/Options.h"

namespace app {

/// Set by SIGINT/SIGTERM; the loop quits cleanly (with the quit step) at the next frame.
std::atomic<bool>& StopRequested();
void InstallSignalHandlers();

/// Runs the game and returns the process exit status.
int Run(const Options& options);

}  // namespace app
