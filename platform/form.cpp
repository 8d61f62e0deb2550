// Forms built from a control table: each control placed in twips, named for its handlers.
#include "platform/form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <map>

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/twips.h"

namespace platform {
namespace {

// A line control: drawn from one corner of its box to the other.
class LineWidget : public QWidget {
 public:
  // The line never takes the mouse, so clicks fall through to whatever control lies under its box.
  LineWidget(QWidget* parent, bool down, QColor color) : QWidget(parent), down_(down), color_(color) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  // Draws within width - 1 and height - 1, so both ends land on the widget's last pixel column and
  // row. An invalid colour draws in black.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(color_.isValid() ? color_ : QColor(Qt::black), 1));
    const double w = std::max(0, width() - 1), h = std::max(0, height() - 1);
    // down_ draws from the top-left to the bottom-right corner; otherwise from the bottom-left to
    // the top-right.
    if (down_)
      p.drawLine(QPointF(0, 0), QPointF(w, h));
    else
      p.drawLine(QPointF(0, h), QPointF(w, 0));
  }

 private:
  bool down_;
  QColor color_;
};

// Applies only the colours that are valid, and does nothing when neither is. A background fills
// the window, base and button roles and turns on auto-fill. A PictureBox also takes it as its back
// colour, so Cls clears to it.
void Colour(QWidget* w, const QColor& back, const QColor& fore) {
  if (!back.isValid() && !fore.isValid()) return;
  QPalette pal = w->palette();
  if (back.isValid()) {
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) pal.setColor(role, back);
    w->setAutoFillBackground(true);
  }
  if (fore.isValid())
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) pal.setColor(role, fore);
  w->setPalette(pal);
  if (auto* box = qobject_cast<PictureBox*>(w); box && back.isValid()) box->SetBackColor(back);
}

}  // namespace

// The body PictureBox fills the dialog through a layout with no margins or spacing. Controls are
// made in table order. A parent is looked up only among controls made before it, so a container
// must come before its children. An unknown or later parent puts the child on the body.
Form::Form(const QString& objectName, const QString& caption, double wTwips, double hTwips,
           const std::vector<platform::Control>& controls, QWidget* parent)
    : QDialog(parent) {
  setObjectName(objectName);
  setWindowTitle(caption);
  setFont(MakeFont(QStringLiteral("宋体"), 9));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* box = new PictureBox(this);
  box->setObjectName(objectName + QStringLiteral("_body"));
  box->SetBackColor(palette().color(QPalette::Window));
  body_ = box;
  layout->addWidget(body_);
  // The twips size is converted to pixels and kept at least one pixel each way.
  resize(std::max(1, Px(wTwips)), std::max(1, Px(hTwips)));

  std::map<QString, QWidget*> made;
  for (const auto& c : controls) {
    QWidget* host = body_;
    if (!c.parent.isEmpty()) {
      auto it = made.find(c.parent);
      if (it != made.end()) host = it->second;
    }
    QWidget* w = MakeControl(c, host);
    // A repeated name replaces the earlier entry, so later children attach to the later control.
    if (w) made[c.name] = w;
  }
}

// Builds the widget for one table row. Line controls return early and set their own geometry.
// Every other kind then gets its name, optional font, colours and a twips placement.
QWidget* Form::MakeControl(const platform::Control& c, QWidget* parent) {
  QWidget* w = nullptr;
  switch (c.kind) {
    case Kind::Label: {
      auto* l = new QLabel(c.caption, parent);
      l->setWordWrap(true);
      l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      w = l;
      break;
    }
    case Kind::TextBox: {
      auto* e = new QLineEdit(c.caption, parent);
      e->setReadOnly(c.locked);
      w = e;
      break;
    }
    case Kind::MultiLineText: {
      auto* e = new QPlainTextEdit(c.caption, parent);
      e->setReadOnly(c.locked);
      e->setLineWrapMode(QPlainTextEdit::NoWrap);
      e->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      e->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      w = e;
      break;
    }
    case Kind::Button:
      w = new QPushButton(c.caption, parent);
      // Not auto-default, so Enter in the dialog does not press whichever button has focus.
      static_cast<QPushButton*>(w)->setAutoDefault(false);
      break;
    case Kind::Frame:
      w = new QGroupBox(c.caption, parent);
      break;
    case Kind::Picture:
      w = new PictureBox(parent);
      break;
    case Kind::Image: {
      auto* l = new QLabel(parent);
      l->setScaledContents(true);
      w = l;
      break;
    }
    case Kind::ComboBox: {
      auto* b = new QComboBox(parent);
      // Editable, so the caption can show as the edit text without being a list entry.
      b->setEditable(true);
      b->setEditText(c.caption);
      w = b;
      break;
    }
    case Kind::ListBox:
      w = new QListWidget(parent);
      break;
    case Kind::CheckBox:
      w = new QCheckBox(c.caption, parent);
      break;
    case Kind::OptionButton:
      w = new QRadioButton(c.caption, parent);
      break;
    case Kind::Line: {
      // (left, top) to (left + width, top + height); the box spans the two ends.
      const double x1 = c.left, y1 = c.top, x2 = c.left + c.width, y2 = c.top + c.height;
      // The line runs down when width and height have the same sign. For example, width 100 and
      // height -50 give a negative product, so the line goes from the bottom-left to the top-right
      // of its box.
      const bool down = (x2 - x1) * (y2 - y1) >= 0;
      auto* l = new LineWidget(parent, down, c.fore);
      l->setObjectName(c.name);
      // The box starts at the smaller of each pair of ends, so negative widths or heights still
      // place it correctly.
      const int px = Px(std::min(x1, x2)), py = Px(std::min(y1, y2));
      // One pixel is added to each side because paintEvent draws up to width - 1. A zero-length
      // side still gets one pixel.
      l->setGeometry(px, py, std::max(1, Px(std::abs(c.width)) + 1), std::max(1, Px(std::abs(c.height)) + 1));
      return l;
    }
  }
  w->setObjectName(c.name);
  // The font is set only when the row names a font, a size or bold. A missing name becomes 宋体 and
  // a missing size takes the form's own 9-point size. Underline is not applied here.
  if (!c.font.isEmpty() || c.fontSize > 0 || c.bold) {
    QFont f = MakeFont(c.font.isEmpty() ? QStringLiteral("宋体") : c.font,
                       c.fontSize > 0 ? c.fontSize : font().pointSizeF(), c.bold);
    w->setFont(f);
  }
  Colour(w, c.back, c.fore);
  PlaceTwips(w, c.left, c.top, c.width, c.height);
  return w;
}

// The cast holds because body_ is always the PictureBox made in the constructor.
PictureBox* Form::DrawingArea() const { return static_cast<PictureBox*>(body_); }

// Searches all descendants by object name and returns nullptr when none matches.
QWidget* Form::Control(const QString& name) const { return findChild<QWidget*>(name); }

// A null widget or an unlisted kind gives an empty string. A list gives its current item's text,
// or an empty string when nothing is selected.
QString WidgetText(const QWidget* w) {
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) return e->toPlainText();
  if (auto* e = qobject_cast<const QTextEdit*>(w)) return e->toPlainText();
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* b = qobject_cast<const QComboBox*>(w)) return b->currentText();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  if (auto* l = qobject_cast<const QListWidget*>(w)) return l->currentItem() ? l->currentItem()->text() : QString();
  return QString();
}

QString Form::Text(const QString& name) const { return WidgetText(Control(name)); }

// A name with no control, or a control of a kind not listed here, is left unchanged.
void Form::SetText(const QString& name, const QString& text) {
  QWidget* w = Control(name);
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
  else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) e->setPlainText(text);
  else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
  else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(text);
  else if (auto* b = qobject_cast<QComboBox*>(w)) b->setEditText(text);
  else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(text);
}

void Form::SetPicture(const QString& name, const QImage& image) {
  // An empty name means the form itself: the picture is kept and drawn under the body's drawing.
  if (name.isEmpty()) {
    background_ = image;
    static_cast<PictureBox*>(body_)->SetBackground(image);
    return;
  }
  QWidget* w = Control(name);
  if (auto* box = qobject_cast<PictureBox*>(w)) box->SetBackground(image);
  else if (auto* l = qobject_cast<QLabel*>(w)) l->setPixmap(QPixmap::fromImage(image));
}

// The menu bar is created on first use. It is non-native so it stays inside the dialog, and it is
// set as the layout's menu bar.
QAction* Form::AddMenuItem(const QString& topCaption, const QString& itemCaption, const QString& name) {
  if (!menuBar_) {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(objectName() + QStringLiteral("_menu"));
    menuBar_->setNativeMenuBar(false);
    static_cast<QVBoxLayout*>(layout())->setMenuBar(menuBar_);
    // The dialog grows by the bar's height so the body keeps its size.
    resize(width(), height() + menuBar_->sizeHint().height());
  }
  // An empty item caption adds a top-level action that acts directly, with no drop-down.
  if (itemCaption.isEmpty()) {
    auto* a = menuBar_->addAction(topCaption);
    a->setObjectName(name);
    return a;
  }
  QMenu* menu = nullptr;
  for (QAction* a : menuBar_->actions())
    if (a->menu() && a->text() == topCaption) menu = a->menu();
  if (!menu) {
    menu = menuBar_->addMenu(topCaption);
  }
  auto* a = menu->addAction(itemCaption);
  a->setObjectName(name);
  return a;
}

QAction* Form::MenuItem(const QString& name) const { return findChild<QAction*>(name); }

// Ends the dialog's event loop with Accepted or Rejected as its result.
void Form::Unload(bool accepted) { done(accepted ? QDialog::Accepted : QDialog::Rejected); }

void Form::resizeEvent(QResizeEvent* e) { QDialog::resizeEvent(e); }

void Form::paintEvent(QPaintEvent* e) { QDialog::paintEvent(e); }

}  // namespace platform
