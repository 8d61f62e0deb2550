// The input and check walk (see walk.h).
#include "backwater/walk.h"

#include <QString>
#include <memory>

#include "backwater/prompts.h"
#include "backwater/section_dialogs.h"
#include "platform/ui.h"
#include "shell/dialogcancel.h"

namespace backwater {

namespace {

// The title of every one-line prompt here except the area prompt, which has a title of its own.
const QString kTitle = QStringLiteral("输入或校对框");

QString Of(int i) { return QString::number(i); }

// Covers only the sections from kDialogSections on. In check mode (Mode 1) the count is shown and
// never changed; otherwise the prompt offers p.Top(i) and LevelCountRefusal vets the answer.
void LevelCountsBeyond(Project& p, const DialogStyle& style) {
  for (int i = kDialogSections; i <= p.N; ++i) {
    if (p.Mode == 1) {
      platform::TheUi().Message("第 " + Of(i) + " 断面的级数   M( " + Of(i) + " )=" +
                                QString::fromStdString(common::TextNum(p.M[i])));
      continue;
    }
    // The whole number is stored as a Real in M.
    p.M[i] = static_cast<Real>(AskWhole(
        "以下输入或校对第 " + Of(i) + " 断面级数   M( " + Of(i) + " )=", kTitle, p.Top(i),
        [&p, i, &style](double v) { return LevelCountRefusal(p, i, v, style); }));
  }
}

// For each section beyond the dialogs, asks in turn for the place name, the reach length, the
// discharge and the main roughness. The side roughness is asked only for a split project.
void ReachesBeyond(Project& p, const WalkOptions& o) {
  for (int i = kDialogSections; i <= p.N; ++i) {
    const QString n = Of(i);
    p.AA2[i] = AskName("输入或校对第 " + n + " 断面地点(不超过六个汉字)   " + o.placeSymbol + "( " +
                           n + " )=",
                       kTitle, p.AA2[i]);
    // Binds a (section, value) refusal to this section, so the prompt gets a one-argument check.
    auto of = [i](QString (*refuse)(int, double)) {
      return [i, refuse](double v) { return refuse(i, v); };
    };
    p.L[i] = AskReal("输入或校对第 " + n + " 段长度 (单位:米)     L( " + n + " )=", kTitle, p.L[i],
                     of(ReachLengthRefusal));
    // The discharge is the one value here taken with no refusal check.
    p.Q[i] = AskReal("第 " + n + " 段流量; (单位:秒立米)  Q( " + n + " )=", kTitle, p.Q[i]);
    p.N0[i] = AskReal("输入或校对第 " + n + " 段主粗率      N( " + n + " )=", kTitle, p.N0[i],
                      of(MainRoughnessRefusal));
    if (p.IsSplit())
      p.NL[i] = AskReal("输入或校对第 " + n + " 段边粗率           NL( " + n + " )=", kTitle, p.NL[i],
                        of(SideRoughnessRefusal));
  }
}

// Covers levels kDialogLevels through Top(i) of section i. The elevation and width checks take the
// project, so they can compare against other stored values.
void LevelsBeyond(Project& p, int i, const DialogStyle& style) {
  for (int j = kDialogLevels; j <= p.Top(i); ++j) {
    const QString at = "输入或校对第 " + Of(i) + " 断面第 " + Of(j) + " 级水位";
    const QString ij = "( " + Of(i) + " , " + Of(j) + " )=";
    // An unsplit project stores 0 as the side width and never asks for it.
    if (!p.IsSplit()) p.BL(i, j) = 0;
    p.Z(i, j) = AskReal(at + "高程 (单位:米)  Z" + ij, kTitle, p.Z(i, j),
                        [&p, i, j](double v) { return ElevationRefusal(p, i, j, v); });
    p.BY(i, j) = AskReal(at + "主槽宽度 (单位:米)  BY" + ij, kTitle, p.BY(i, j),
                         [&](double v) { return MainWidthRefusal(p, i, j, v, style); });
    if (p.IsSplit())
      p.BL(i, j) = AskReal(at + "边槽宽度  (单位:米   BL" + ij, kTitle, p.BL(i, j),
                           [&](double v) { return SideWidthRefusal(p, i, j, v, style); });
  }
}

// Only the area below the starting level (index 0) is asked for, and only for sections beyond the
// dialogs.
void AreasBeyond(Project& p) {
  for (int i = kDialogSections; i <= p.N; ++i)
    p.Wy(i, 0) = AskReal("输入或校对第 " + Of(i) + " 断面起点水位以下的断面积 (单位:平米)    Wy( " +
                             Of(i) + " , " + " 0)=",
                         QStringLiteral("输入或校对校对框"), p.Wy(i, 0),
                         [i](double v) { return AreaRefusal(i, v); });
}

}  // namespace

// Only WalkCancelled is caught, and it shows the cancel message before giving false. Any other
// exception passes on to the caller.
bool Walked(const std::function<void()>& walk) {
  try {
    walk();
    return true;
  } catch (const WalkCancelled&) {
    shell::SayWalkCancelled();
    return false;
  }
}

// `before` keeps the counts, so a check walk can undo what the dialogs changed in them.
void RunSectionWalk(Project& p, const WalkOptions& o) {
  const Project before = p;
  ShowUntilDone(p, [&p, &o] { return std::make_unique<HeaderDialog>(p, o.style, o.parent); });
  if (p.Mode == 1) {  // the counts fixed every table's size: they stay
    p.N = before.N;
    p.MN = before.MN;
  } else {
    // A new project sizes its tables from the N and MN just entered. This must happen before the
    // level-count dialog and the per-section steps use them.
    p.Dimension();
  }
  ShowUntilDone(p, [&p, &o] { return MakeLevelCounts(p, o.style, o.parent); });
  // In check mode the level counts stay as they were, whatever the dialog did.
  if (p.Mode == 1) p.M = before.M;
  LevelCountsBeyond(p, o.style);
  if (p.Mode == 0) {
    const auto answer = platform::TheUi().Message(QStringLiteral("是否要分开主边槽"),
                                                  platform::YesNo, platform::Question);
    p.Split = answer == platform::Yes ? kYes : kNo;
  }
  // An optional hook that runs before the reaches dialog.
  if (o.beforeReaches) o.beforeReaches(p);
  ShowUntilDone(p, [&p, &o] { return MakeReaches(p, o.style, o.parent); });
  ReachesBeyond(p, o);
  // Sections 0 through N inclusive: each section's level dialog, then its prompts for the levels
  // beyond the dialog.
  for (int i = 0; i <= p.N; ++i) {
    ShowUntilDone(p, [&p, &o, i] { return MakeLevels(p, i, o.style, o.parent); });
    LevelsBeyond(p, i, o.style);
  }
  ShowUntilDone(p, [&p, &o] { return MakeAreas(p, o.style, o.parent); });
  AreasBeyond(p);
}

}  // namespace backwater
