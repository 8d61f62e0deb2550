// Quarnel: the water-surface profile of a natural river by the step method.
#include "backwater/app.h"
#include "shell/program.h"

int main(int argc, char* argv[]) { return shell::RunProgram<backwater::QuarnelApp>(argc, argv); }
