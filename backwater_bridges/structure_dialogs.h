// The structure dialogs of Pellisk: Form1F (how many structures and the largest span count),
// Form1G (one structure: its section, type, coefficients and span count) and Form1H (the
// width and bottom elevation of each span). Like the section dialogs they fill their boxes
// only in check mode, store every box at OK, name each empty or unusable box in a message and
// set Retry so that the walk shows them again.
#pragma once
#include <memory>

#include "backwater/section_dialogs.h"
#include "backwater_bridges/model.h"
#include "platform/form.h"

namespace backwater_bridges {

// How Pellisk's dialogs differ from Quarnel's: an empty box is said as "…未输入" alone, and a
// dialog shown again in New comes back empty.
backwater::DialogStyle PelliskStyle();

// Form1F "输入或校对窗口": K4 and MCC; in check mode both locked.
class StructureCountsDialog : public platform::Form {
  Q_OBJECT
 public:
  explicit StructureCountsDialog(Project& p, QWidget* parent = nullptr);
  void Ok();

 private:
  std::vector<backwater::BoxField> Fields();
  Project& p_;
};

// Form1G "输入或校对窗口": structure ii; the type is picked from a fixed list; in check mode
// the span count is locked.
class StructureDialog : public platform::Form {
  Q_OBJECT
 public:
  StructureDialog(Project& p, int ii, QWidget* parent = nullptr);
  void Ok();

 private:
  std::vector<backwater::BoxField> Fields();
  Project& p_;
  int ii_;
};

// Form1H "输入或校对窗口": spans 1 to min(CC(ii), 30) of structure ii.
std::unique_ptr<backwater::TableDialog> MakeSpans(Project& p, int ii, QWidget* parent = nullptr);

// A negative width of span c of structure ii, in the data check's words ("" when it can stand).
QString SpanWidthRefusal(int ii, int c, double v);

// Spans the table holds; the walk asks for the others one value at a time.
constexpr int kDialogSpans = 30;

}  // namespace backwater_bridges
