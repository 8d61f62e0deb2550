// Vintrel: stability and stress check of a gravity retaining wall; the main window opens at once.
#include "gravity_wall/gravity_app.h"
#include "shell/program.h"

int main(int argc, char* argv[]) { return shell::RunProgram<wall::GravityApp>(argc, argv); }
