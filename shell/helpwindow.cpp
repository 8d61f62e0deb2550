// The help window and the schematic window.
#include "shell/helpwindow.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <algorithm>

#include "common/textfile.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/printing.h"
#include "platform/program.h"
#include "platform/twips.h"
#include "platform/ui.h"
#include "shell/loadtextfile.h"
#include "shell/printsetup.h"

namespace shell {

// Every line gets a "\n", the last one included, so an empty list writes an empty file. The reason
// for a failure is copied out only when error is not null.
bool WriteHelpFile(const QString& fileName, const QStringList& lines, QString* error) {
  QString text;
  for (const QString& line : lines) text += line + "\n";
  const std::filesystem::path folder(platform::ProgramFolder().toStdString());
  std::string why;
  if (!common::WriteGbkFile(folder / fileName.toStdString(), text.toStdString(), &why)) {
    if (error != nullptr) *error = QString::fromStdString(why);
    return false;
  }
  return true;
}

namespace {

// Each image becomes an Image control at its design place and size. PlaceBox later converts those
// same values with Px.
void AddImages(std::vector<platform::Control>& controls, const std::vector<ImagePlace>& images) {
  for (const ImagePlace& i : images)
    controls.push_back({i.name, platform::Kind::Image, "", i.left, i.top, i.width, i.height});
}

std::vector<platform::Control> HelpControls(const HelpProfile& p) {
  // Text1 comes first with a fixed design size of 7800 by 6000. PlaceBox resizes it from the
  // window's size, so these numbers only hold until then.
  std::vector<platform::Control> c = {{"Text1", platform::Kind::MultiLineText, "", 0, 0, 7800,
                                       6000, p.font, p.fontSize, false, {}, {}, p.locked}};
  AddImages(c, p.images);
  return c;
}

std::vector<platform::Control> SchematicControls(const SchematicProfile& p) {
  std::vector<platform::Control> c;
  AddImages(c, p.images);
  // The constructor finds these buttons by the names Command1 (print) and Command2 (exit), so the
  // names must stay as they are.
  c.push_back({"Command1", platform::Kind::Button, p.printCaption, p.printLeft, p.printTop,
               p.buttonWidth, p.buttonHeight});
  c.push_back({"Command2", platform::Kind::Button, p.exitCaption, p.exitLeft, p.exitTop,
               p.buttonWidth, p.buttonHeight});
  return c;
}

void ShowImages(platform::Form* form, const std::vector<ImagePlace>& images) {
  // An image whose picture function is empty is skipped, and its control keeps no picture.
  for (const ImagePlace& i : images)
    if (i.picture) form->SetPicture(i.name, i.picture());
}

}  // namespace

void SetBackColor(platform::Form* form, const QColor& color) {
  QPalette pal = form->palette();
  pal.setColor(QPalette::Window, color);
  form->setPalette(pal);
  // The body is recoloured only when it is a PictureBox; otherwise only the form's palette
  // changes.
  if (auto* body = qobject_cast<platform::PictureBox*>(form->Body())) body->SetBackColor(color);
}

HelpWindow::HelpWindow(const HelpProfile& profile, std::function<void()> showMain,
                       QWidget* parent)
    : platform::Form(profile.objectName, profile.caption, profile.width, profile.height,
                     HelpControls(profile), parent),
      profile_(profile),
      showMain_(std::move(showMain)) {
  // Qt deletes the window when it closes.
  setAttribute(Qt::WA_DeleteOnClose);
  SetBackColor(this, Qt::white);
  box_ = Get<QPlainTextEdit>("Text1");
  if (box_ != nullptr) {
    box_->setReadOnly(profile_.locked);
    box_->setLineWrapMode(QPlainTextEdit::NoWrap);
    box_->setFont(platform::ReportFont(profile_.fontSize));
  }
  ShowImages(this, profile_.images);
  connect(AddMenuItem(profile_.printCaption, "", profile_.printName), &QAction::triggered, this,
          [this] { PrintHelp(); });
  // The pictures item is added only when the profile names it.
  if (!profile_.picturesName.isEmpty())
    connect(AddMenuItem(profile_.picturesCaption, "", profile_.picturesName), &QAction::triggered,
            this, [this] { PrintPictures(profile_.images); });
  connect(AddMenuItem(profile_.exitCaption, "", profile_.exitName), &QAction::triggered, this,
          [this] { Exit(); });

  // Load.
  platform::MoveTwips(this, 0, 0);
  const QSize screen = platform::ScreenTwips();
  // Only the height is scaled. For example, a screen 15360 twips tall with heightFactor 0.9 gives
  // a window 13824 twips high.
  platform::ResizeTwips(this, screen.width(), screen.height() * profile_.heightFactor);
  QString why;
  // The file is written before it is read back below. If the write fails, the box shows whatever
  // file could still be read under that name.
  if (!WriteHelpFile(profile_.fileName, profile_.text, &why)) {
    platform::ShowError(why);
  }
  // Before the first showing the layout may not have its final size, which is why showEvent places
  // the box once more.
  PlaceBox();
  LoadTextFile(PageFile(profile_.readName), box_);
}

// The box takes the left part of the window, full height. The pictures keep their design
// places unless the box has grown over them on a wider screen: then they move beside it.
void HelpWindow::PlaceBox() {
  if (box_ == nullptr) return;
  if (layout() != nullptr) layout()->activate();  // the body follows the window's size now
  QWidget* body = Body() != nullptr ? Body() : this;
  // The box width is a share of the body width. For example, a body 1000 px wide with
  // textWidthFactor 0.6 gives a box 600 px wide.
  const int w = static_cast<int>(profile_.textWidthFactor * body->width());
  const int h = static_cast<int>(profile_.textHeightFactor * body->height());
  box_->move(0, 0);
  // A computed height of zero or less keeps the box's current height.
  box_->resize(w, h > 0 ? h : box_->height());
  if (profile_.images.empty()) return;
  double firstLeft = profile_.images.front().left;
  for (const ImagePlace& i : profile_.images) firstLeft = std::min(firstLeft, i.left);
  // The images move right only as far as the box reaches past the leftmost one. For example, a box
  // 600 px wide with the leftmost image at 450 px gives a shift of 150 for every image, so they
  // keep their places relative to each other. A narrower box gives a shift of 0.
  const int shift = std::max(0, w - platform::Px(firstLeft));
  for (const ImagePlace& i : profile_.images) {
    if (QWidget* image = Control(i.name)) {
      image->move(platform::Px(i.left) + shift, platform::Px(i.top));
      // Raising each image keeps it drawn above the box wherever the two overlap.
      image->raise();
    }
  }
}

void HelpWindow::showEvent(QShowEvent* e) {
  platform::Form::showEvent(e);
  // This runs on the first showing only; later showings keep the current placement.
  if (!placedAtShow_) {
    placedAtShow_ = true;
    PlaceBox();
  }
}

bool HelpWindow::PrintHelp() {
  // A profile that sets printsPictures prints the pictures from this menu item instead of the
  // text.
  if (profile_.printsPictures) return PrintPictures(profile_.images);
  return PrintTextOrSay(box_ != nullptr ? box_->toPlainText() : QString(), profile_.printFont,
                        profile_.printSize);
}

void HelpWindow::Exit() {
  // After unloading, showMain, when one was given, brings the main window back.
  Unload();
  if (showMain_) showMain_();
}

SchematicWindow::SchematicWindow(const SchematicProfile& profile, std::function<void()> showMain,
                                 QWidget* parent)
    : platform::Form(profile.objectName, profile.caption, profile.width, profile.height,
                     SchematicControls(profile), parent),
      profile_(profile),
      showMain_(std::move(showMain)) {
  setAttribute(Qt::WA_DeleteOnClose);
  SetBackColor(this, profile_.back);
  ShowImages(this, profile_.images);
  if (auto* b = Get<QPushButton>("Command1"))
    connect(b, &QPushButton::clicked, this, [this] { PrintPictures(); });
  if (auto* b = Get<QPushButton>("Command2"))
    connect(b, &QPushButton::clicked, this, [this] { Exit(); });
}

bool SchematicWindow::PrintPictures() { return shell::PrintPictures(profile_.images); }

bool PrintPictures(const std::vector<ImagePlace>& images) {
  platform::PrinterSurface surface;
  // Errors are not reported by the surface itself; they are collected through Failed and said
  // once, below.
  surface.SetReportErrors(false);
  platform::Canvas canvas(&surface);
  for (const ImagePlace& i : images) {
    // Images with no picture function are left off the page.
    if (!i.picture) continue;
    const QImage image = i.picture();
    // At its own size (its pixels at the screen's resolution), its corner at the control's.
    canvas.PaintPicture(image, i.left, i.top, platform::Twips(image.width()),
                        platform::Twips(image.height()));
  }
  // A printer that cannot start is known at the first drawing, one that fails at the end.
  QString why;
  // A printer that failed to start is caught before EndDoc, and EndDoc is then never called. After
  // EndDoc the surface is checked again for a failure at the end of the document.
  bool failed = surface.Failed(&why);
  if (!failed) {
    canvas.EndDoc();
    failed = surface.Failed(&why);
  }
  if (failed) {
    // An empty reason falls back to a general "printing failed" text.
    platform::ShowError(why.isEmpty() ? QStringLiteral("打印失败。") : why);
    return false;
  }
  return true;
}

void SchematicWindow::Exit() {
  Unload();
  if (showMain_) showMain_();
}

}  // namespace shell
