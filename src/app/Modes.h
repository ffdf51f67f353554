#pragma once
// The run modes behind the command line. Each returns the process exit code.

#include "app/CommandLine.h"

namespace brickfall {

int RunWindow(const CommandLine& options);
int RunHeadless(const CommandLine& options);
int RunScreenshot(const CommandLine& options);
int RunCheckContent(const CommandLine& options);
int RunTour(const CommandLine& options);

// Shows the texts in the translation table's column (EN, AR, ...); false for an unknown one.
bool SetLanguageColumn(const std::string& column);

// Every scene the modes can open (the shell's, then stand-ins for names still missing).
void RegisterScenes(const CommandLine& options);

// Where packaged resources are: --res-dir, else FindResourceDir of the executable's folder.
std::string ResolveResourceDir(const CommandLine& options);

// "resources" beside the executable (the build tree) when it is there, else "../share/brickfall"
// from it (an install: bin/ and share/ under one prefix); the former when neither exists.
std::string FindResourceDir(const std::string& exeDir);

}  // namespace brickfall
