// Pellisk: the backwater profile of a natural river with the afflux at bridges and weir-bridges.
#include "backwater_bridges/app.h"
#include "shell/program.h"

int main(int argc, char* argv[]) { return shell::RunProgram<backwater_bridges::PelliskApp>(argc, argv); }
