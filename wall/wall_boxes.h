// The value boxes of the wall input forms: filled from the block in check mode, chained in tab
// order, and read back into the block with a prompt for every box left empty.
#pragma once
#include <QLineEdit>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/form.h"
#include "wall/reentry_form.h"
#include "wall/wall_data.h"

namespace wall {

// A row of the form's table gives `box` (the box's name), `field` (nullptr: the project name)
// and the `message` and `prompt` of its re-entry.

// Load: in check mode (Mode = 1) every box shows its stored value; the tab order runs through
// the boxes in table order, then `ok`, then `exit`.
template <class Row, std::size_t N>
void FillWallBoxes(platform::Form& form, const Row (&rows)[N], const WallData& data, QWidget* ok,
                   QWidget* exit) {
  QWidget* previous = nullptr;
  for (const Row& r : rows) {
    QLineEdit* box = form.Get<QLineEdit>(r.box);
    if (data.Mode == 1)
      box->setText(r.field ? BoxText(data.*r.field) : QString::fromStdString(data.C));
    if (previous) QWidget::setTabOrder(previous, box);
    previous = box;
  }
  QWidget::setTabOrder(previous, ok);
  QWidget::setTabOrder(ok, exit);
}

// OK: the name as typed and every value box by the leading-number rule (empty gives 0), then,
// in box order, the message and the prompt for every empty box (and for a name the file cannot
// keep). All of it goes into the block only when every prompt was answered: a cancelled prompt
// leaves the block as it was and gives false.
template <class Row, std::size_t N>
bool ReadWallBoxes(const platform::Form& form, const Row (&rows)[N], WallData& data,
                   const ReentryStyle& style) {
  WallData read = data;
  std::vector<const Row*> missing;
  for (const Row& r : rows) {
    const QString text = form.Text(r.box);
    if (!r.field) {
      read.C = text.toStdString();
      if (text.isEmpty() || !NameFits(text)) missing.push_back(&r);
      continue;
    }
    std::optional<Real> v = BoxValue(text);
    read.*r.field = v.value_or(0);
    if (text.isEmpty() || !v) missing.push_back(&r);
  }
  for (const Row* r : missing) {
    const bool quote = !r->field && !NameFits(QString::fromStdString(read.C));
    const QString message = QString::fromUtf8(quote ? kNameQuote : r->message);
    const QString prompt = QString::fromUtf8(r->prompt);
    if (r->field) {
      const std::optional<Real> v = AskMissingReal(style, message, prompt, read.*r->field);
      if (!v) return false;
      read.*r->field = *v;
    } else {
      const std::optional<QString> name = AskMissingText(style, message, prompt, QString());
      if (!name) return false;
      read.C = name->toStdString();
    }
  }
  data = read;
  return true;
}

}  // namespace wall
