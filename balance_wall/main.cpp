// Ostrake: stability and stress check of a balance-weight retaining wall; the main window opens at once.
#include "balance_wall/balance_app.h"
#include "shell/program.h"

int main(int argc, char* argv[]) { return shell::RunProgram<wall::BalanceApp>(argc, argv); }
