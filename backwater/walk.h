// The input walk of New and the check walk: the section dialogs in their fixed order, each
// shown again while Retry is 1, and the one-line prompts for the sections and levels beyond
// the dialogs' 40 sections and 30 levels.
#pragma once
#include <QDialog>
#include <functional>

#include "backwater/model.h"
#include "backwater/prompts.h"
#include "backwater/section_dialogs.h"
#include "platform/ui.h"

namespace backwater {

// Where the bridge program's walk differs.
struct WalkOptions {
  const char* placeSymbol = "AA2";           // the place name in the prompts
  std::function<void(Project&)> beforeReaches;  // runs before Form1C (check walk)
  DialogStyle style;                            // the dialogs' messages and refill
  QWidget* parent = nullptr;                    // the window the dialogs stand on
};

// Shows a dialog modally, again and again while its OK leaves Retry at 1; its Cancel ends the
// walk (WalkCancelled).
template <class Make>
void ShowUntilDone(Project& p, Make make) {
  do {
    auto dialog = make();
    if (platform::TheUi().ShowModal(dialog.get()) != QDialog::Accepted) throw WalkCancelled{};
  } while (p.Retry == 1);
}

// Runs a walk over a copy of the project; false, after the message that nothing of it was
// kept, when Cancel ended it.
bool Walked(const std::function<void()>& walk);

// Walks the dialogs and prompts over `work` with the Mode it has (0: New, which sizes the
// arrays after Form1A and asks the split question; 1: check, which keeps sizes and split).
void RunSectionWalk(Project& work, const WalkOptions& options = {});

}  // namespace backwater
