// The walks' page on the main window and their prompts.
#include "frame/walk_page.h"

#include <QDialog>
#include <algorithm>
#include <cmath>

#include "common/numtext.h"
#include "frame/loadtables.h"
#include "platform/canvas.h"
#include "platform/form.h"
#include "platform/twips.h"
#include "platform/ui.h"
#include "shell/mainwindow.h"

namespace frame {
namespace {

const QString kWrong = QStringLiteral("出错窗口");

void NotANumber() {
  platform::TheUi().Message(QStringLiteral("输入的不是数，请重新输入。"), platform::OkOnly,
                            platform::Exclamation, kWrong);
}

}  // namespace

QString Plain(double v) { return QString::fromStdString(common::TextNum(v)); }
QString Printed(double v) { return QString::fromStdString(common::PrintNum(v)); }
QString DefaultText(Real v) {
  return v == 0 ? QStringLiteral("0") : QString::fromStdString(BoxText(v));
}

WalkPage::WalkPage(shell::MainWindow& main) : main_(main), page_(main.Page()) {}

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

void WalkPage::Clear() { page_.Cls(); }

void WalkPage::Top(double y) {
  page_.CurrentX = kPageLeft;
  page_.CurrentY = y;
}

void WalkPage::Print(const QString& s) {
  page_.CurrentX = kPageLeft;
  page_.Print(s);
}

void WalkPage::PrintTab(const QString& left, const QString& right) {
  page_.CurrentX = kPageLeft;
  page_.Print(left, false);
  page_.CurrentX = std::max(page_.CurrentX, kPageLeft + 24 * page_.TextWidth(QStringLiteral("0")));
  page_.Print(right);
}

void WalkPage::LoadPage(const QString& first, bool emptyLine) {
  Clear();
  Top(kLoadTop);
  Print(first);
  if (emptyLine) Print(QString());
  Print(kSignNote);
}

bool WalkPage::ShowTable(platform::Form& form, double left, double top) {
  platform::MoveTwips(&form, left, top);
  return platform::TheUi().ShowModal(&form) == QDialog::Accepted;
}

void AskReal(const QString& prompt, const QString& title, Real& target, const Refusal& refuse) {
  for (;;) {
    const auto answer =
        platform::TheUi().Input(prompt, title, DefaultText(target), kPromptAt, kPromptAt);
    if (!answer) throw WalkStop{};
    const auto v = common::ParseNumber(answer->toStdString());
    if (!v) {
      NotANumber();
      continue;
    }
    const QString why = refuse ? refuse(*v) : QString();
    if (why.isEmpty()) {
      target = static_cast<Real>(*v);
      return;
    }
    platform::TheUi().Message(why, platform::OkOnly, platform::Exclamation, kWrong);
  }
}

void AskInt(const QString& prompt, const QString& title, Int& target) {
  for (;;) {
    const auto answer = platform::TheUi().Input(prompt, title, Plain(target), kPromptAt, kPromptAt);
    if (!answer) throw WalkStop{};
    if (const auto v = common::ParseNumber(answer->toStdString()))
      if (const auto n = common::RoundHalfEven16(*v)) {
        target = *n;
        return;
      }
    NotANumber();
  }
}

}  // namespace frame
