// Filling Pellisk's structure dialogs from a test: the boxes of a project's structures typed
// into Form1F, Form1G and Form1H, and the whole New walk of a project scripted.
#pragma once
#include "backwater_bridges/model.h"
#include "tests/backwater/ui_fixtures.h"

namespace backwater_bridges::testing {

using backwater::testing::Boxes;
using backwater::testing::Cell;
using backwater::testing::Fill;
using backwater::testing::Look;
using backwater::testing::T;

inline Boxes CountsBoxes(const Project& p) { return {{"Text1", T(p.K4)}, {"Text2", T(p.MCC)}}; }

inline Boxes StructureBoxes(const Project& p, int ii) {
  return {{"Text1", T(p.N4[ii])},
          {"Combo1", QString::fromStdString(p.Kind[ii])},
          {"Text2", T(p.MM[ii])},
          {"Text3", T(p.EE1[ii])},
          {"Text4", T(p.CC[ii])}};
}

inline Boxes SpanBoxes(const Project& p, int ii) {
  Boxes b;
  for (int c = 1; c <= p.CC[ii] && c <= 30; ++c) {
    b[Cell("Text0", c)] = T(p.B(ii, c));
    b[Cell("Text1", c)] = T(p.D(ii, c));
  }
  return b;
}

// After Form1F: every Form1G, then every Form1H with the prompts of its spans beyond 30
// (width, then elevation).
inline void ScriptStructureTables(testing_support::ScriptedUi& ui, const Project& p, int fromG = 1,
                                  const Look& look = {}) {
  for (int ii = fromG; ii <= p.K4; ++ii)
    ui.ExpectForm("Form1G", Fill(StructureBoxes(p, ii), "Command1", look));
  for (int ii = 1; ii <= p.K4; ++ii) {
    ui.ExpectForm("Form1H", Fill(SpanBoxes(p, ii), "Command1", look));
    for (int c = 31; c <= p.CC[ii]; ++c) ui.AnswerInputs({T(p.B(ii, c)), T(p.D(ii, c))});
  }
}

// The structure stretch of a New walk: the question, then Form1F and the tables.
inline void ScriptStructures(testing_support::ScriptedUi& ui, const Project& p, const Look& look = {}) {
  ui.AnswerMessage(p.HasStructures() ? platform::Yes : platform::No, "局部水头壅高");
  if (!p.HasStructures()) return;
  ui.ExpectForm("Form1F", Fill(CountsBoxes(p), "Command1", look));
  ScriptStructureTables(ui, p, 1, look);
}

inline void ScriptNewWalk(testing_support::ScriptedUi& ui, const Project& p, const Look& look = {}) {
  backwater::testing::ScriptNewWalk(ui, p, look);
  ScriptStructures(ui, p, look);
}

// The data of a project (flags, path and mode left out), for comparing what walks stored.
inline Project DataOf(Project p) {
  p.FilePath.clear();
  p.FileOK = p.RunOK = p.Mode = p.Retry = 0;
  return p;
}

}  // namespace backwater_bridges::testing
