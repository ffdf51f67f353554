// The desktop entry point: everything lives in the library so Android can load it as libmain.
#include "app/Main.h"

int main(int argc, char** argv) { return brickfall::Main(argc, argv); }
