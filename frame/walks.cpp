// The input and check walks of the frame program: every step asked through the modal
// services, with a short page of explanation painted on the main window behind the boxes.
#include "frame/walks.h"

#include <QAction>
#include <QDialog>
#include <algorithm>

#include "common/messages.h"
#include "common/numtext.h"
#include "frame/forms.h"
#include "frame/loadtables.h"
#include "frame/project_file.h"
#include "frame/walk_page.h"
#include "platform/canvas.h"
#include "platform/twips.h"
#include "platform/ui.h"
#include "shell/dialogcancel.h"
#include "shell/mainwindow.h"

namespace frame {
namespace {

const QString kInputTitle = common::kInputTitle;
const QString kCheckTitle = common::kCheckTitle;
const QString kBadNode = QStringLiteral("输入建悬臂梁所在节点,不能建悬臂梁，有错！.");

class Walk {
 public:
  Walk(shell::MainWindow& main, Project& project, bool check)
      : main_(main), project_(project), p_(project), page_(main), check_(check) {}

  void Run();

 private:
  // --- the page on the main window ---
  void Cls() { page_.Cls(); }
  void Top(double y) { page_.Top(y); }
  void Print(const QString& s) { page_.Print(s); }
  void PrintTab(const QString& left, const QString& right) { page_.PrintTab(left, right); }
  void LoadPage(const QString& first) { page_.LoadPage(first); }
  platform::Canvas& Canvas() { return page_.Canvas(); }

  // --- the modal services ---
  QString Title() const { return check_ ? kCheckTitle : kInputTitle; }
  Int YesNo(const QString& question) {
    return platform::TheUi().Message(question, platform::YesNo, platform::Question,
                                     common::kAskTitle) == platform::Yes
               ? 6
               : 7;
  }
  bool ShowTable(platform::Form& form, double left, double top) {
    return page_.ShowTable(form, left, top);
  }
  // A table closed without OK in the check walk leaves its member as it is stored: the
  // member's loads are worked out again from its boxes, as confirming them unchanged would.
  // The walk has cleared a right cantilever's end before the beams, and the column above a
  // ground column has cleared its foundation values, so leaving them alone would lose them.
  bool KeepsStored(bool confirmed) const { return check_ && !confirmed; }

  // --- the steps ---
  void Header();
  void Lengths(int count, const QString& what, const QString& one, const QString& asked,
               const QString& symbol, List<Real>& table);
  void UniformSections();
  void Sections();
  void Section(const QString& page, const QString& line, const QString& what, const QString& end,
               bool checkWording, int K, int D);
  void Beams();
  void Columns();
  void Cantilevers();
  int CantileverNode(const QString& prompt, int IC);
  void Finish();

  shell::MainWindow& main_;
  Project& project_;  // the project in memory, replaced at the end
  Project p_;         // the walk's own copy
  WalkPage page_;
  bool check_;
};

void Walk::Run() {
  page_.Begin();
  try {
    Header();
    if (!check_) p_.ResizeGeometry();
    Lengths(p_.P - 1, "各跨的跨度", "跨", "跨长(由左至右,单位:米)", "L1", p_.L1);
    Lengths(p_.N, "各层的高", "层", "层的高(由下至上,单位:米)", "H1", p_.H1);
    UniformSections();
    Sections();
    if (!check_) p_.ResizeLoads();
    Cls();
    Beams();
    if (!check_) {
      Cls();
      p_.KS = YesNo(QStringLiteral("立柱除了第一排外，其它的侧压力是否都为0"));
    }
    Columns();
    StoreyMoments(p_);
    Cantilevers();
  } catch (const WalkStop&) {
    // Nothing of this walk is kept: the project and its results stay as they were.
    page_.End();
    shell::SayWalkCancelled();
    return;
  }
  Finish();
}

void Walk::Header() {
  p_.Mode = check_ ? 1 : 0;
  p_.Retry = 0;
  do {
    HeaderForm form(p_, &main_);
    if (platform::TheUi().ShowModal(&form) != QDialog::Accepted) throw WalkStop{};  // Cancel
  } while (p_.Retry == 1);
}

// One page and one box for each span or storey: `what` as in "各跨的跨度", `one` as in
// "跨", `asked` the rest of the prompt after the number, `symbol` "L1" or "H1".
void Walk::Lengths(int count, const QString& what, const QString& one, const QString& asked,
                   const QString& symbol, List<Real>& table) {
  const QString verb = check_ ? QStringLiteral("校对") : QStringLiteral("输入");
  for (int I = 1; I <= count; ++I) {
    p_.I = static_cast<Int>(I);
    Cls();
    Top(kGeometryTop);
    Print("以下" + verb + what + ":");
    PrintTab("第" + Printed(I) + one, " " + symbol + "(" + Printed(I) + ")=");
    AskReal("请" + verb + "第 " + Plain(I) + " " + asked + " " + symbol + "(" + Plain(I) + ")=",
            Title(), table(I));
  }
}

void Walk::UniformSections() {
  if (!check_) {
    p_.KC = YesNo(QStringLiteral("所有立柱是否统一断面"));
    p_.KB = YesNo(QStringLiteral("所有横梁是否统一断面"));
  }
  const QString verb = check_ ? QStringLiteral("校对") : QStringLiteral("输入");
  if (p_.KC == 6) {
    Cls();
    AskReal("请" + verb + "立柱统一断面的宽(单位:米)       柱断面宽=", Title(), p_.B2C);
    AskReal("请" + verb + "立柱统一断面的高(单位:米)       柱断面高=", Title(), p_.H2C);
  }
  if (p_.KB == 6) {
    Cls();
    AskReal("请" + verb + "横梁统一断面的宽(单位:米)       横梁断面宽=", Title(), p_.B2B);
    AskReal("请" + verb + "横梁统一断面的高(单位:米)       横梁断面高=", Title(), p_.H2B);
  }
}

// One section page: the header line, then for width and height a line and an input box.
// `what` names the member in the page lines ("上柱断面", "右梁断面的"), `end` in the
// prompts and lines ("上"). The right beam keeps the input wording in the check walk.
void Walk::Section(const QString& header, const QString& line, const QString& member,
                   const QString& end, bool checkWording, int K, int D) {
  const QString verb = checkWording ? QStringLiteral("校对") : QStringLiteral("输入");
  const QString title = checkWording ? kCheckTitle : kInputTitle;
  const QString gap = D == kRight ? QStringLiteral("   ") : QStringLiteral("  ");
  Cls();
  Top(kGeometryTop);
  Print(header);
  PrintTab("第" + Printed(K) + "节点" + line + "宽", "B2(" + Printed(K) + "," + end + ")=");
  AskReal(verb + "第 " + Plain(K) + " 节点的" + member + "的宽  (单位:米)" + gap + "B2(" + Plain(K) +
              "," + end + ")=",
          title, p_.B2(K, D));
  PrintTab("第" + Printed(K) + "节点" + line + "高", "H2(" + Printed(K) + "," + end + ")=");
  AskReal(verb + "第 " + Plain(K) + " 节点的" + member + "的高  (单位:米)" + gap + "H2(" + Plain(K) +
              "," + end + ")=",
          title, p_.H2(K, D));
}

void Walk::Sections() {
  const int N = p_.N, P = p_.P;
  const QString verb = check_ ? QStringLiteral("校对") : QStringLiteral("输入");
  for (int I = 1; I <= N; ++I)
    for (int J = 1; J <= P; ++J)
      for (int D = 0; D <= 3; ++D) {
        const int K = J + (I - 1) * P;
        p_.I = static_cast<Int>(I);
        p_.J = static_cast<Int>(J);
        p_.D = static_cast<Int>(D);
        p_.K = static_cast<Int>(K);
        auto set = [&](Real b, Real h) {
          p_.B2(K, D) = b;
          p_.H2(K, D) = h;
        };
        switch (D) {
          case kUp:
            if (I == N) set(0, 0);
            else if (p_.KC == 6) set(p_.B2C, p_.H2C);
            else Section(verb + "节点上柱断面的宽和高:", "上柱断面", "上柱断面", "上", check_, K, D);
            break;
          case kRight:
            if (J == P) {
              if (!check_) set(0, 0);  // the check walk keeps a right cantilever's section
            } else if (p_.KB == 6) {
              set(p_.B2B, p_.H2B);
            } else {
              Section("输入节点右梁断面的宽和高:", "右梁断面的", "右梁断面", "右", false, K, D);
            }
            break;
          case kDown:
            if (I > 1) set(p_.B2(K - P, kUp), p_.H2(K - P, kUp));
            else if (p_.KC == 6) set(p_.B2C, p_.H2C);
            else Section(verb + "节点下柱断面的宽和高:", "下柱断面", "下柱断面", "下", check_, K, D);
            break;
          case kLeft:
            if (J > 1) set(p_.B2(K - 1, kRight), p_.H2(K - 1, kRight));
            else if (!check_) set(0, 0);  // the check walk keeps a left cantilever's section
            break;
        }
      }
}

void Walk::Beams() {
  const int N = p_.N, P = p_.P;
  for (int I = 1; I <= N; ++I)
    for (int J = 1; J <= P; ++J) {
      const int K = J + (I - 1) * P;
      p_.I = static_cast<Int>(I);
      p_.J = static_cast<Int>(J);
      p_.K = static_cast<Int>(K);
      p_.D = kRight;
      if (J == P) {
        p_.MF(K, kRight) = 0;
        p_.QF(K, kRight) = 0;
        continue;
      }
      const bool odd = J % 2 == 1;
      Cls();
      Canvas().ForeColor = odd ? kWalkWhite : kWalkGreen;
      auto form = MakeForm8(p_, LoadTexts("frame"), &main_);
      LoadPage(" 选输第" + Printed(K) + "节点右梁端的荷载组合资料");
      if (KeepsStored(ShowTable(*form, odd ? 4500 : 5000, odd ? 1000 : 200)))
        ConfirmBeam(p_, J, K, StoredBeam(p_, K));
    }
}

void Walk::Columns() {
  const int N = p_.N, P = p_.P;
  for (int I = N; I >= 1; --I)
    for (int J = P; J >= 1; --J) {
      const int K = J + (I - 1) * P;
      p_.I = static_cast<Int>(I);
      p_.J = static_cast<Int>(J);
      p_.K = static_cast<Int>(K);
      p_.D = kDown;
      if (p_.KS == 6 && J > 1) {  // no side loads on this column
        p_.MF(K, kDown) = 0;
        p_.QF(K, kDown) = 0;
        if (I > 1) {
          p_.MF(K - P, kUp) = 0;
          p_.QF(K - P, kUp) = 0;
        } else {
          p_.MFG(J) = 0;
          p_.QFG(J) = 0;
        }
        continue;
      }
      const bool odd = (p_.KS == 6 ? I : K) % 2 == 1;
      Canvas().ForeColor = odd ? kWalkGreen : kWalkWhite;
      LoadPage(" 选输第 " + Printed(K) + " 节点下柱端的荷载组合资料");
      if (N > 1 && I > 1) {
        const int below = K - P;
        const bool compound =
            (J == 1 && p_.H2(below, kUp) != 0 && p_.H2(below, kRight) == 0) ||
            (J == P && p_.H2(below, kUp) != 0 && p_.H2(below, kLeft) == 0);
        if (compound) {
          Canvas().ForeColor = kWalkRed;
          Canvas().FontBold = true;
          Print(QString());
          Print(QStringLiteral("    2,该柱为复式框架柱,柱高跨应"));
          const int blanks = (p_.KS == 6 && J == 1) ? 6 : 5;
          Print(QString(blanks, ' ') + Plain(p_.H1(I)) + " + " + Plain(p_.H1(I - 1)) + " 米");
        }
      }
      Canvas().ForeColor = kWalkGreen;
      Canvas().FontBold = false;
      if (PassThroughNode(p_, J, K)) continue;  // its load was taken at the node above
      auto form = MakeForm7(p_, LoadTexts("frame"), &main_);
      if (KeepsStored(ShowTable(*form, 5500, odd ? 1000 : 200)))
        ConfirmColumn(p_, I, J, K, StoredColumn(p_, K));
    }
}

void Walk::Cantilevers() {
  if (p_.NC <= 0) return;
  const int P = p_.P;
  if (!check_) p_.ResizeCantilevers();
  for (int IC = 1; IC <= p_.NC; ++IC) {
    p_.IC = static_cast<Int>(IC);
    const QString prompt =
        check_ ? "输入第" + Plain(IC) + "悬臂梁所在节点号,此值在这里不能修改(要改必须在新建中才可修改)  No="
               : "输入第" + Plain(IC) + "悬臂梁所在节点号  No=";
    const int n = CantileverNode(prompt, IC);
    const bool leftEdge = n % P == 1;
    const int e = leftEdge ? kLeft : kRight;
    const QString side = leftEdge ? QStringLiteral(", 左)=") : QStringLiteral(", 右)=");
    AskReal("输入第 " + Plain(n) + " 节点悬臂梁断面的宽  (单位:米)   B2( " + Plain(n) + side,
            kInputTitle, p_.B2(n, e));
    AskReal("输入第 " + Plain(n) + " 节点悬臂梁断面的高  (单位:米)   H2( " + Plain(n) + side,
            kInputTitle, p_.H2(n, e));
    AskReal("输入第 " + Plain(n) + " 节点悬臂梁长  (单位:米)   L= ", kInputTitle, p_.L(n, e));
    Canvas().ForeColor = kWalkGreen;
    const Side table = leftEdge ? Side::Left : Side::Right;
    auto form = MakeCantileverForm(p_, table, &main_);
    LoadPage(leftEdge ? " 选输第" + Printed(n) + "节点新坛悬臂梁端的荷载组合资料"
                      : " 选输第" + Printed(p_.No(IC)) + "节点悬臂梁端的荷载组合资料");
    if (KeepsStored(ShowTable(*form, 5000, 200)))
      ConfirmCantilever(p_, table, n, StoredCantilever(p_, table, n));
  }
}

// The node of cantilever IC: one on the left or right edge of the frame, asked again after
// the message until it is (Cancel ends the walk).
int Walk::CantileverNode(const QString& prompt, int IC) {
  const int P = p_.P;
  for (;;) {
    AskInt(prompt, kInputTitle, p_.No(IC));
    const int n = p_.No(IC);
    p_.I = static_cast<Int>(n);
    Cls();
    const bool onFrame = n >= 1 && n <= p_.Nodes();
    if (onFrame && (n % P == 1 || n % P == 0)) return n;
    platform::TheUi().Message(kBadNode);
  }
}

void Walk::Finish() {
  p_.Rounds = 0;
  if (!check_) p_.Entered = 1;
  std::string error;
  const bool saved = SaveProject(p_, p_.FilePath, &error);
  Cls();
  project_ = p_;
  if (check_) {
    main_.Enable({"Print1", "pic"}, false);
  } else {
    main_.Enable({"mnuSave", "mnuSaveAs", "Data2", "Link"}, true);
  }
  if (!saved) {
    platform::ShowError(QString::fromStdString(error));
    return;
  }
  platform::TheUi().Message(check_ ? QStringLiteral("柱和梁荷载资料已校对完,可进行运算。")
                                   : QStringLiteral("柱和梁荷载资料已输完，注意存盘。"));
}

}  // namespace

void InputWalk(shell::MainWindow& main, Project& project) { Walk(main, project, false).Run(); }

void CheckWalk(shell::MainWindow& main, Project& project) {
  if (!ReadyToCheck(project)) return;
  // A project read by Open owes nothing to an earlier input walk of this run: forget that
  // walk's answers and uniform sections, and rebuild XT and XB from the stored column boxes
  // so the storey moments come out as they were written.
  if (!project.Entered) SettleOpenedProject(project);
  Walk(main, project, true).Run();
}

void InstallWalks(shell::MainWindow& main, Project& project) {
  shell::MainWindow* w = &main;
  Project* p = &project;
  main.SetHandler(QStringLiteral("Input1"), [w, p] { InputWalk(*w, *p); });
  main.SetHandler(QStringLiteral("Data2"), [w, p] { CheckWalk(*w, *p); });
}

}  // namespace frame
