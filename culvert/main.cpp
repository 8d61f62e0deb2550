// The culvert program: the title window, the title delay and the main window.
#include "culvert/app.h"
#include "shell/program.h"

int main(int argc, char* argv[]) { return shell::RunProgram<culvert::CulvertApp>(argc, argv); }
