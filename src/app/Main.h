#pragma once
// Parses the command line and runs the requested mode (window, headless, checks, screenshot).

namespace brickfall {
int Main(int argc, char** argv);
}
