// The walks' page on the main window and their prompts.
#include "frame/walk_page.h"

#include <QDialog>
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "common/messages.h"
#include "common/numtext.h"
#include "frame/loadtables.h"
#include "platform/canvas.h"
#include "platform/form.h"
#include "platform/twips.h"
#include "platform/ui.h"
#include "shell/mainwindow.h"

namespace frame {
namespace {

void NotANumber() { platform::ShowError(QString::fromUtf8(common::kNotANumber)); }

}  // namespace

QString Plain(double v) { return QString::fromStdString(common::TextNum(v)); }
QString Printed(double v) { return QString::fromStdString(common::PrintNum(v)); }
// A zero default is shown as a plain "0"; any other value goes through BoxText.
QString DefaultText(Real v) {
  return v == 0 ? QStringLiteral("0") : QString::fromStdString(BoxText(v));
}

// Between the page's lines and the corner picture or a table, twips.
constexpr double kGap = 240;

WalkPage::WalkPage(shell::MainWindow& main) : main_(main), page_(main.Page()) {
  // The corner picture's height in twips sets how far down the page text must start. Without a
  // background picture, the member keeps its initial value.
  if (main.profile().background) pictureBottom_ = platform::Twips(main.profile().background().height());
}

void WalkPage::Begin() {
  page_.ScaleTwips();
  page_.BackColor = kWalkBack;
  page_.ForeColor = kWalkGreen;
  page_.FontSize = 12;
  page_.FontBold = false;
  Clear();
}

void WalkPage::End() {
  page_.ForeColor = kWalkGreen;
  page_.FontBold = false;
  Clear();
}

void WalkPage::Clear() {
  page_.Cls();
  // textRight_ is reset here, so PageRightOnScreen only measures text printed since the last
  // clear.
  textRight_ = 0;
}

void WalkPage::Top(double y) {
  page_.CurrentX = kPageLeft;
  // Text never starts above the bottom of the corner picture plus kGap, whatever y is asked for.
  page_.CurrentY = std::max(y, pictureBottom_ + kGap);
}

void WalkPage::Put(const QString& s, bool newLine) {
  // The right edge of the widest text printed so far is kept, so that tables can be placed clear
  // of it.
  textRight_ = std::max(textRight_, page_.CurrentX + page_.TextWidth(s));
  page_.Print(s, newLine);
}

void WalkPage::Print(const QString& s) {
  page_.CurrentX = kPageLeft;
  Put(s, true);
}

void WalkPage::PrintTab(const QString& left, const QString& right) {
  page_.CurrentX = kPageLeft;
  Put(left, false);
  // The right-hand text starts 24 widths of "0" in from the left margin, or right after the left
  // text if that runs longer.
  page_.CurrentX = std::max(page_.CurrentX, kPageLeft + 24 * page_.TextWidth(QStringLiteral("0")));
  Put(right, true);
}

double WalkPage::PageRightOnScreen() const {
  const QWidget* box = main_.PageBox();
  // The page-local right edge is converted to pixels, mapped to global screen coordinates, and
  // converted back to twips.
  const int x = box->mapToGlobal(QPoint(platform::Px(textRight_), 0)).x();
  return platform::Twips(x);
}

void WalkPage::LoadPage(const QString& first, bool emptyLine) {
  Clear();
  Top(kLoadTop);
  Print(first);
  if (emptyLine) Print(QString());
  Print(kSignNote);
}

bool WalkPage::ShowTable(platform::Form& form, double left, double top) {
  // The table goes to the right of the printed text plus a gap, and never further left than
  // `left`.
  platform::MoveTwips(&form, std::max(left, PageRightOnScreen() + kGap), top);
  return platform::TheUi().ShowModal(&form) == QDialog::Accepted;
}

bool ReadyToCheck(const Project& p) {
  if (!p.FilePath.empty() && p.N >= 1 && p.P >= 1) return true;
  platform::ShowError(QStringLiteral("还没有工程资料，请先新建并输入资料，或打开工程文件。"));
  return false;
}

void AskReal(const QString& prompt, const QString& title, Real& target, const Refusal& refuse) {
  for (;;) {
    const auto answer =
        platform::TheUi().Input(prompt, title, DefaultText(target), kPromptAt, kPromptAt);
    // A cancelled prompt throws WalkStop, which abandons the whole walk.
    if (!answer) throw WalkStop{};
    const auto v = common::ParseNumber(answer->toStdString());
    if (!v) {
      NotANumber();
      continue;
    }
    QString why = refuse ? refuse(*v) : QString();
    // A number no single can hold would be stored as infinity.
    if (why.isEmpty() && std::fabs(*v) > FLT_MAX)
      why = QStringLiteral("输入的数超出单精度实数的范围，请重新输入。");
    if (why.isEmpty()) {
      target = static_cast<Real>(*v);
      return;
    }
    platform::ShowError(why);
  }
}

void AskInt(const QString& prompt, const QString& title, Int& target) {
  for (;;) {
    const auto answer = platform::TheUi().Input(prompt, title, Plain(target), kPromptAt, kPromptAt);
    if (!answer) throw WalkStop{};
    // The answer must both parse and round through RoundHalfEven16. If either step gives nothing,
    // the not-a-number message is shown and the prompt comes back.
    if (const auto v = common::ParseNumber(answer->toStdString()))
      if (const auto n = common::RoundHalfEven16(*v)) {
        target = *n;
        return;
      }
    NotANumber();
  }
}

}  // namespace frame
