// Pellisk's input walk of New and its check walk: the backwater programs' section walk, then
// the question whether the river has structures and, when it has, their dialogs and the
// prompts for spans beyond the span table's thirty.
#pragma once
#include <functional>

class QWidget;

#include "backwater_bridges/model.h"

namespace backwater_bridges {

// Walks the dialogs and prompts over `work` with the Mode it has (0: New, which sizes the
// arrays and asks the split and structure questions; 1: check, which keeps every count).
// `closeSchematic` runs before the structure stretch (the schematic window is closed there);
// the dialogs stand on `parent`.
void RunWalk(Project& work, const std::function<void()>& closeSchematic = {},
             QWidget* parent = nullptr);

}  // namespace backwater_bridges
