#pragma once
// The run modes behind the command line. Each returns the process exit code.

#include "app/CommandLine.h"

namespace brickfall {

int RunWindow(const CommandLine& options);
int RunHeadless(const CommandLine& options);
int RunScreenshot(const CommandLine& options);
int RunCheckContent(const CommandLine& options);
int RunTour(const CommandLine& options);

// Every scene the modes can open (the shell's, then stand-ins for names still missing).
void RegisterScenes(const CommandLine& options);

// Where packaged resources are: --res-dir, else "resources" beside the executable.
std::string ResolveResourceDir(const CommandLine& options);

}  // namespace brickfall
