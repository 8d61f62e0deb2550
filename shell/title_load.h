// The Load of the start-up title window shared by several programs: placed at 1500, 3000
// twips at its designed size and shown; each program's window from the table.
#pragma once
#include <QColor>
#include <QString>
#include <vector>

#include "platform/form.h"

namespace shell {

// One program's title window.
struct TitleLoadRow {
  QString program;     // "Tamsery"
  QString objectName;  // "Form4"
  QString caption;
  double width, height;  // designed size, twips
  QColor back;
};

// The row of that program; nullptr when the program has none.
const TitleLoadRow* TitleLoadOf(const QString& program);

// The title window's Load: moves it to (1500, 3000) twips, keeps its designed size, shows
// it (not modally).
void LoadTitleWindow(platform::Form* form);

// Builds the program's title window with its labels and runs its Load. nullptr when the
// program has no row. The window deletes itself when unloaded.
platform::Form* OpenTitleWindow(const QString& program,
                                const std::vector<platform::Control>& labels);

}  // namespace shell
