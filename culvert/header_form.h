// The culvert's header dialog Form1A, "输入或校对窗口": project name, cells, axis height and
// the two slab thicknesses. An empty box is asked for at once in an input box; a value the
// analysis cannot use keeps the dialog open with a message.
#pragma once
#include "culvert/model.h"
#include "platform/form.h"

namespace culvert {

class HeaderForm : public platform::Form {
  Q_OBJECT
 public:
  // Constructing it is its Load: the boxes show the project; in check mode (Mode = 1) the
  // cell count, which sized the tables, is locked.
  explicit HeaderForm(Project& p, QWidget* parent = nullptr);

 private:
  // OK: the five values are stored (N = 2, P = P3 + 1, NC = 0) and the dialog unloads, or
  // nothing is stored and it stays open. Cancel unloads and stores nothing.
  void Ok();
  Project& p_;
};

}  // namespace culvert
