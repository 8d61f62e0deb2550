// The two input forms of the balance-weight wall: the project-name window "衡重输入或校对窗一"
// (Form6A) and the wall-values window "衡重输入或校对窗二" (Form6), both on the wall data block.
#pragma once
#include <QImage>

#include "platform/form.h"
#include "wall/wall_data.h"

namespace wall {

// Form6A: Load puts the held project name into its box; OK stores the name and, when it is
// empty, says so and asks to be shown again (Retry = 1); Cancel stores nothing.
class BalanceNameForm : public platform::Form {
  Q_OBJECT
 public:
  explicit BalanceNameForm(WallData& data, QWidget* parent = nullptr);
  void Ok();
  void Cancel();

 private:
  WallData& data_;
};

// Form6: the twenty wall values on a picture of the section. Load fills the boxes in check
// mode (Mode = 1) and leaves them empty for a new input; OK reads every box and asks for each
// empty one; Cancel stores nothing.
class BalanceValuesForm : public platform::Form {
  Q_OBJECT
 public:
  explicit BalanceValuesForm(WallData& data, QWidget* parent = nullptr);
  void Ok();
  void Cancel();

 private:
  WallData& data_;
};

// The picture of the balance-weight wall section under the boxes of Form6.
QImage BalanceSectionPicture();

}  // namespace wall
