// Pellisk's walks (see walk.h).
#include "backwater_bridges/walk.h"

#include <QString>

#include "backwater/prompts.h"
#include "backwater/walk.h"
#include "backwater_bridges/structure_dialogs.h"
#include "backwater_bridges/window_texts.h"
#include "common/messages.h"
#include "platform/ui.h"

namespace backwater_bridges {

namespace {

using platform::TheUi;

// The texts are stored as UTF-8 byte strings, so each one passes through here before it reaches
// Qt.
QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Spans 31 and up of structure ii: first the width, then the bottom elevation of each.
void SpansBeyond(Project& p, int ii) {
  const QString title = common::kCheckTitle;
  // This loop only asks for spans past the table's kDialogSpans (30). With CC[ii] = 33 it asks for
  // spans 31, 32 and 33; with CC[ii] ≤ 30 it asks nothing.
  for (int c = kDialogSpans + 1; c <= p.CC[ii]; ++c) {
    // head and tail are shared by the width and bottom prompts. For ii = 2 and c = 31 the width
    // prompt reads "请输入或校对第 2 座桥或陂的第 31 跨宽度(单位:米)       B( 2 座, 31 跨)=".
    const QString head = Q(text::kSpanPrompt1) + QString::number(ii) + Q(text::kSpanPrompt2) +
                         QString::number(c);
    const QString tail = QString::number(ii) + Q(text::kSpanPrompt4) + QString::number(c) +
                         Q(text::kSpanPrompt5);
    // The current value is offered as the default. Only the width is screened, with a negative
    // value refused in the data check's words; the bottom elevation is taken as given.
    p.B(ii, c) = backwater::AskReal(head + Q(text::kWidthPrompt3) + tail, title, p.B(ii, c),
                                    [ii, c](double v) { return SpanWidthRefusal(ii, c, v); });
    p.D(ii, c) = backwater::AskReal(head + Q(text::kBottomPrompt3) + tail, title, p.D(ii, c));
  }
}

void Structures(Project& p, QWidget* parent) {
  // The snapshot lets check mode put the counts back after the dialogs have run.
  const Project before = p;
  backwater::ShowUntilDone(p, [&p, parent] { return std::make_unique<StructureCountsDialog>(p, parent); });
  // In check mode K4 and MCC are restored, so the arrays keep their size. In New the arrays are
  // sized from the new counts before the per-structure dialogs index them.
  if (p.Mode == 1) {  // the counts sized the structure arrays: they stay
    p.K4 = before.K4;
    p.MCC = before.MCC;
  } else {
    p.DimensionStructures();
  }
  for (int ii = 1; ii <= p.K4; ++ii)
    backwater::ShowUntilDone(p, [&p, ii, parent] { return std::make_unique<StructureDialog>(p, ii, parent); });
  // In check mode the span counts revert as well, so the span tables and extra prompts follow the
  // stored CC rather than anything typed in Form1G.
  if (p.Mode == 1) p.CC = before.CC;
  // Each structure's span table comes before its prompts for spans beyond 30, and one structure is
  // finished before the next starts.
  for (int ii = 1; ii <= p.K4; ++ii) {
    backwater::ShowUntilDone(p, [&p, ii, parent] { return MakeSpans(p, ii, parent); });
    SpansBeyond(p, ii);
  }
}

}  // namespace

void RunWalk(Project& work, const std::function<void()>& closeSchematic, QWidget* parent) {
  backwater::WalkOptions o;
  // The location column is walked under the name AA3, which matches the result table's "AA3$"
  // head.
  o.placeSymbol = "AA3";
  o.style = PelliskStyle();
  o.parent = parent;
  // Only the check walk gets this hook, which tells the user before the reaches that side-channel
  // roughness need not be entered when the channel isn't split.
  if (work.Mode == 1)
    o.beforeReaches = [](backwater::Project& p) {
      if (!p.IsSplit()) TheUi().Message(Q(text::kNotSplitNote));
    };
  backwater::RunSectionWalk(work, o);
  // The schematic closes after the section walk and before any structure question. An empty
  // function is skipped.
  if (closeSchematic) closeSchematic();
  // New asks whether structures are computed and stores the answer in Bridge. Check keeps Bridge
  // and only explains when there are none.
  if (work.Mode == 0) {
    const auto answer = TheUi().Message(Q(text::kStructureQuestion), platform::YesNo,
                                        platform::Question);
    work.Bridge = answer == platform::Yes ? backwater::kYes : backwater::kNo;
  } else if (!work.HasStructures()) {
    TheUi().Message(Q(text::kNoStructuresNote));
  }
  if (work.HasStructures()) Structures(work, parent);
}

}  // namespace backwater_bridges
