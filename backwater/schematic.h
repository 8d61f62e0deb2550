// The schematic window Form2 of the backwater programs: the picture of the example project with
// a label of its main data, and a print that puts the window's pictures and labels on the page
// with its lower right corner at the lower right corner of the printable area.
#pragma once
#include <QImage>
#include <functional>
#include <vector>

#include "platform/form.h"

namespace backwater {

struct SchematicSpec {
  QString caption = "工程示意图";
  double width = 9195, height = 3015;   // twips
  std::vector<platform::Control> controls;  // pictures, images, labels, lines, the two buttons
  // The picture of each picture or image control, by name, at the control's size in pixels.
  std::function<QImage(const QString& name, QSize pixels)> picture;
};

// Quarnel's: the example 1 picture and its data label.
SchematicSpec QuarnelSchematic();

class SchematicWindow : public platform::Form {
  Q_OBJECT
 public:
  // `showMain` runs at exit ("退出").
  SchematicWindow(const SchematicSpec& spec, std::function<void()> showMain, QWidget* parent = nullptr);
  // Command1 "打印": every picture at its own size and every label in its own font, offset so
  // that the window's lower right corner meets the page's. A failure is said; false then.
  bool PrintWindow();

 private:
  SchematicSpec spec_;
  std::function<void()> showMain_;
};

// Pellisk's small main-window background picture: a faint river along, its water surface rising
// upstream, with a bridge and a weir (the water stepping up at each); on a transparent ground so that it stands on the window's white or dark-blue background.
QImage RiverBackground();

platform::Form* MakeSchematic(std::function<void()> showMain);

// The example project 1 as a picture: section 0 across, the river along with its sections,
// reaches and stations, the flow and the starting level.
QImage ExampleOnePicture(QSize pixels);

}  // namespace backwater
