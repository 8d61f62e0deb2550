// The frame program: the title window, the title delay and the main window.
#include "frame/app.h"
#include "shell/program.h"

int main(int argc, char* argv[]) { return shell::RunProgram<frame::FrameApp>(argc, argv); }
