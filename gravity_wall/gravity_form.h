// The gravity wall's input form "Vintrel输入或校对框" (Form2): the project name and sixteen wall
// values beside a sketch of the section, with re-entry of every empty box.
#pragma once
#include <QImage>

#include "platform/form.h"
#include "wall/wall_data.h"

namespace wall {

// Load fills the boxes in check mode (Mode = 1) and leaves them empty for a new input; OK reads
// every box into the block and asks for each empty one; "退  出" stores nothing. Shown modally
// by New and check, and modeless as the sketch of the toolbar key "Pict".
class GravityForm : public platform::Form {
  Q_OBJECT
 public:
  explicit GravityForm(WallData& data, QWidget* parent = nullptr);
  void Ok();
  void Exit();

 signals:
  // After OK has changed the block (the sketch's OK among them).
  void Stored();

 private:
  WallData& data_;
};

// The sketch of the gravity-wall section with its dimension symbols (353 × 297 pixels).
QImage GravitySectionPicture();

}  // namespace wall
