// Forms built from a table of controls placed in twips; every widget's objectName is the
// control's name ("Text1", "Command1", "Text0(3)"), so handlers and tests find them by name.
#pragma once
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QString>
#include <vector>

class QAction;
class QMenuBar;
class QWidget;

namespace platform {

class PictureBox;

enum class Kind {
  Label,          // QLabel
  TextBox,        // QLineEdit
  MultiLineText,  // QPlainTextEdit (both scroll bars)
  Button,         // QPushButton
  Frame,          // QGroupBox (a container: controls name it as their parent)
  Picture,        // PictureBox (a drawing surface; see canvas.h WindowSurface)
  Image,          // QLabel showing a picture scaled to the control
  ComboBox,       // QComboBox
  ListBox,        // QListWidget
  CheckBox,       // QCheckBox
  OptionButton,   // QRadioButton
  Line            // a line from (left, top) to (left + width, top + height)
};

// Text a control shows: a box's text, a label's or button's caption, a combo's current
// text, a frame's title, a list's current item. Empty for none or another kind.
QString WidgetText(const QWidget* w);

struct Control {
  QString name;
  Kind kind;
  QString caption;
  double left, top, width, height;  // twips, inside the form or inside the parent control
  QString font = {};                // the programs' font name ("宋体"); empty = the form's font
  double fontSize = 0;              // points; 0 = the form's size
  bool bold = false;
  QColor back = {};                 // invalid = default
  QColor fore = {};
  bool locked = false;              // text boxes: read only
  QString parent = {};              // the name of the containing Frame/Picture, empty = the form
};

// A form: its client area is wTwips × hTwips (a menu bar, when items are added, goes above
// it). Constructing the form is its Load; Unload closes it.
class Form : public QDialog {
  Q_OBJECT
 public:
  Form(const QString& objectName, const QString& caption, double wTwips, double hTwips,
       const std::vector<Control>& controls, QWidget* parent = nullptr);

  // The control of that name (nullptr when there is none or it is of another type).
  template <class T>
  T* Get(const QString& name) const {
    return findChild<T*>(name);
  }
  QWidget* Control(const QString& name) const;

  // Text of a control: a box's text, a label's or button's caption, a combo's current text,
  // a frame's title. Empty for an unknown name.
  QString Text(const QString& name) const;
  void SetText(const QString& name, const QString& text);

  // A picture on an Image or Picture control, or (empty name) as the form's background.
  void SetPicture(const QString& name, const QImage& image);

  // A menu item: objectName = name. An empty itemCaption makes the top menu itself a
  // command (the returned action). Items under one top caption keep their order.
  QAction* AddMenuItem(const QString& topCaption, const QString& itemCaption, const QString& name);
  QAction* MenuItem(const QString& name) const;

  // The client area where the controls sit (below the menu bar).
  QWidget* Body() const { return body_; }
  // The same area as a drawing surface, for a form that is drawn on (WindowSurface).
  PictureBox* DrawingArea() const;

  // Closes the form: accepted (OK) or rejected, ending a modal showing.
  void Unload(bool accepted = true);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  QWidget* MakeControl(const platform::Control& c, QWidget* parent);
  QWidget* body_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  QImage background_;
};

}  // namespace platform
