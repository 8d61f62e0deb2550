// Tamsery: uniform flow in trapezoidal open channels, scheme after scheme.
#include "open_channel/app.h"
#include "shell/program.h"

int main(int argc, char* argv[]) { return shell::RunProgram<open_channel::TamseryApp>(argc, argv); }
