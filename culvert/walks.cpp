// The culvert's walks: the header, the geometry prompts, the slab and wall load tables with
// their lines on the main window, the storey moments and the file.
#include "culvert/walks.h"

#include <QDialog>
#include <limits>

#include "common/messages.h"

#include "culvert/header_form.h"
#include "culvert/project_file.h"
#include "frame/forms.h"
#include "frame/loadtables.h"
#include "frame/walk_page.h"
#include "platform/ui.h"
#include "shell/dialogcancel.h"
#include "shell/mainwindow.h"

namespace culvert {
namespace {

using frame::Plain;
using frame::Printed;

const QString kCheckTitle = common::kCheckTitle;

// A cell width or wall thickness must be a positive real for the culvert to be computed.
QString NotPositive(double v, const QString& what) {
  if (v > std::numeric_limits<Real>::max()) return what + QStringLiteral("超出实数范围，请重新输入。");
  return v > 0 ? QString() : what + QStringLiteral("应为大于0的数，请重新输入。");
}

// A wall may be left out (thickness 0), but one wall at least must carry the box: with the
// top slab missing the two edge walls stand free and do not count.
QString BadWall(const Project& p, int K, double v) {
  const QString what = "第 " + Plain(K) + " 节点的上直墙的厚";
  if (v > std::numeric_limits<Real>::max()) return what + QStringLiteral("超出实数范围，请重新输入。");
  if (v < 0) return what + QStringLiteral("不能为负数，请重新输入。");
  const int P = p.P;
  const bool open = p.HHH2 == 0;
  auto carries = [&](int j) { return !open || (j > 1 && j < P); };
  if (v > 0 || !carries(K) || K != (open ? P - 1 : P)) return {};
  for (int j = 1; j < K; ++j)
    if (carries(j) && p.H2(j, kUp) > 0) return {};
  return open ? QStringLiteral("无顶板时两边墙不承力，中间各道墙的厚不能都为0，请重新输入。")
              : QStringLiteral("各道墙的厚不能都为0，请重新输入。");
}

class Walk {
 public:
  Walk(shell::MainWindow& main, Project& project, bool check)
      : main_(main), project_(project), p_(project), page_(main), check_(check) {}

  void Run();

 private:
  void Header();
  void CellWidths();
  void WallThicknesses();
  void Slabs();
  void Walls();
  void Finish();
  // A table closed without its OK in the check walk leaves its member as it is stored.
  bool KeepsStored(bool confirmed) const { return check_ && !confirmed; }

  shell::MainWindow& main_;
  Project& project_;  // the project in memory, replaced at the end
  Project p_;         // the walk's own copy
  frame::WalkPage page_;
  bool check_;
};

void Walk::Run() {
  page_.Begin();
  try {
    Header();
    if (!check_) p_.ResizeGeometry();
    CellWidths();
    SetLevels(p_);
    WallThicknesses();
    FillSections(p_);
    if (!check_) p_.ResizeLoads();
    Slabs();
    Walls();
    frame::StoreyMoments(p_);
  } catch (const frame::WalkStop&) {
    page_.End();  // nothing of this walk is kept
    shell::SayWalkCancelled();
    return;
  }
  Finish();
}

// Cancel in the check walk's header goes on with the header as it was; in the input walk it
// ends the walk, which would otherwise go on to write a project with no cells.
void Walk::Header() {
  p_.Mode = check_ ? 1 : 0;
  HeaderForm form(p_, &main_);
  if (platform::TheUi().ShowModal(&form) != QDialog::Accepted && !check_) throw frame::WalkStop{};
}

void Walk::CellWidths() {
  for (int I = 1; I <= p_.P - 1; ++I) {
    p_.I = static_cast<Int>(I);
    frame::AskReal("请校对第 " + Plain(I) + " 孔的孔轴线宽(由左至右,单位:米) L1(" + Plain(I) + ")=",
                   kCheckTitle, p_.L1(I),
                   [I](double v) { return NotPositive(v, "第 " + Plain(I) + " 孔的孔轴线宽"); });
  }
}

void Walk::WallThicknesses() {
  const int P = p_.P;
  const QString verb = check_ ? QStringLiteral("校对第 ") : QStringLiteral("输入第 ");
  for (int K = 1; K <= P; ++K) {
    p_.I = 1;
    p_.J = p_.K = static_cast<Int>(K);
    p_.D = kUp;
    const QString wall = K < P ? "(即第" + Plain(K) + " 孔左直墙的厚,单位:米)  H2("
                               : "(即第" + Plain(K - 1) + " 孔右直墙的厚,单位:米)  H2(";
    const QString title = check_ ? kCheckTitle : (K < P ? QStringLiteral("输入校对框") : QString(common::kInputTitle));
    frame::AskReal(verb + Plain(K) + " 节点的上直墙的厚" + wall + Plain(K) + ",上)=", title, p_.H2(K, kUp),
                   [this, K](double v) { return BadWall(p_, K, v); });
  }
}

// The slab right of every node of walls 1 .. P - 1, bottom slab first, left to right.
void Walk::Slabs() {
  const int P = p_.P;
  for (int I = kBottom; I <= kTop; ++I)
    for (int J = 1; J <= P; ++J) {
      const int K = J + (I - 1) * P;
      p_.I = static_cast<Int>(I);
      p_.J = static_cast<Int>(J);
      p_.K = static_cast<Int>(K);
      p_.D = kRight;
      if (J == P) {
        p_.MF(K, kRight) = p_.QF(K, kRight) = 0;
        continue;
      }
      const bool odd = J % 2 == 1;
      page_.Canvas().ForeColor = odd ? frame::kWalkWhite : frame::kWalkGreen;
      auto form = frame::MakeForm8(p_, frame::LoadTexts("culvert"), &main_);
      page_.LoadPage(check_ ? " 选输第" + Printed(K) + "节点右校对横板的荷载组合资料"
                            : " 选输第" + Printed(K) + "节点右横板的荷载组合资料",
                     !check_);
      if (KeepsStored(page_.ShowTable(*form, odd ? 4500 : 5000, odd ? 1000 : 200)))
        frame::ConfirmBeam(p_, J, K, frame::StoredBeam(p_, K));
    }
}

// The wall below every top-slab node, from the right; an edge wall without its top slab
// stands free and has no table.
void Walk::Walls() {
  const int P = p_.P;
  page_.Cls();
  for (int J = P; J >= 1; --J) {
    const int K = J + P;
    p_.I = kTop;
    p_.J = static_cast<Int>(J);
    p_.K = static_cast<Int>(K);
    p_.D = kDown;
    if ((J == 1 && p_.H2(K, kRight) == 0) || (J == P && p_.H2(K, kLeft) == 0)) continue;
    const bool odd = K % 2 == 1;
    page_.Canvas().ForeColor = odd ? frame::kWalkGreen : frame::kWalkWhite;
    auto form = frame::MakeForm7(p_, frame::LoadTexts("culvert"), &main_);
    page_.LoadPage(" 选输第 " + Printed(K) + " 节点下侧墙的荷载组合资料");
    if (KeepsStored(page_.ShowTable(*form, 5500, odd ? 1000 : 200)))
      frame::ConfirmColumn(p_, kTop, J, K, frame::StoredColumn(p_, K));
  }
}

void Walk::Finish() {
  p_.Rounds = 0;
  std::string error;
  const bool saved = SaveProject(p_, p_.FilePath, &error);
  page_.End();
  project_ = p_;
  if (!check_) main_.Enable({"mnuSave", "mnuSaveAs", "Data2", "Link"}, true);
  if (!saved) {
    platform::ShowError(QString::fromStdString(error) + "\n" + common::kStillInMemory);
  } else {
    platform::TheUi().Message(check_ ? QStringLiteral("资料已校对完,可进行运算。")
                                     : QStringLiteral("资料已输完。"));
  }
  if (check_) main_.Enable({"Print1", "Pic"}, false);
}

}  // namespace

void InputWalk(shell::MainWindow& main, Project& project) { Walk(main, project, false).Run(); }

void CheckWalk(shell::MainWindow& main, Project& project) {
  if (frame::ReadyToCheck(project)) Walk(main, project, true).Run();
}

}  // namespace culvert
