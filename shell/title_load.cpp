// The title window Load shared by the programs of the table.
#include "shell/title_load.h"

#include "platform/twips.h"
#include "shell/helpwindow.h"

namespace shell {

namespace {

// A single function-local static table, built on the first lookup, so TitleLoadOf can hand out
// pointers into it.
const std::vector<TitleLoadRow>& Rows() {
  static const std::vector<TitleLoadRow> rows = {
      {"Tamsery", "Form4", "标题窗口", 8220, 4170, Qt::white},
  };
  return rows;
}

}  // namespace

const TitleLoadRow* TitleLoadOf(const QString& program) {
  // The first row for the program wins, and a program with no row falls out of the loop to
  // nullptr.
  for (const TitleLoadRow& row : Rows())
    if (row.program == program) return &row;
  return nullptr;
}

void LoadTitleWindow(platform::Form* form) {
  // This only moves the window. The size stays the width and height in twips that the form was
  // built with.
  platform::MoveTwips(form, 1500, 3000);
  form->show();
}

platform::Form* OpenTitleWindow(const QString& program,
                                const std::vector<platform::Control>& labels) {
  const TitleLoadRow* row = TitleLoadOf(program);
  if (row == nullptr) return nullptr;
  auto* form = new platform::Form(row->objectName, row->caption, row->width, row->height, labels);
  // Qt deletes the form once it is closed, so any raw pointer to it dangles after that. Holders
  // should track it with QPointer, as Started::title does.
  form->setAttribute(Qt::WA_DeleteOnClose);
  // The colour is set before Load shows the window, so its first paint already has the row's
  // background.
  SetBackColor(form, row->back);
  LoadTitleWindow(form);
  return form;
}

}  // namespace shell
