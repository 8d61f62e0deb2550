// The wall data block both retaining-wall programs keep for the whole run, and the small
// result type every core operation of the wall programs hands back to its window.
#pragma once
#include <string>

#include "common/messages.h"
#include "common/numtext.h"

namespace wall {

using common::Int;
using common::Real;

// Lengths in metres, unit weights in t/m³, angles in degrees. Every string starts empty and
// every number 0. The gravity wall program leaves BD to its computation and never uses H2,
// C2, F2 or Retry.
struct WallData {
  std::string FilePath;  // project file as the file dialog returned it
  Int FileOK = 0;        // 1 once a project file has been named (New) or read (Open)
  Int RunOK = 0;         // 1 after a computation; 0 after New, Open, input and check
  std::string C;         // project name (C$)
  Real B0 = 0, B1 = 0, B2 = 0, B3 = 0, B4 = 0, B5 = 0;
  Real BD = 0;
  Real H0 = 0, H1 = 0, H2 = 0, H3 = 0, H4 = 0;
  Real C0 = 0, C1 = 0, C2 = 0, C3 = 0;
  Real f = 0;
  Real F1 = 0, F2 = 0;
  Real B = 0;
  Int Mode = 0;   // input form: 0 new input (boxes empty), 1 check (boxes filled)
  Int Retry = 0;  // balance wall only: 1 shows the project-name form again

  bool operator==(const WallData&) const = default;
};

// Outcome of a core operation: ok, or a Chinese message ready for a message box.
// `title` is "出错窗口" for failures; on success `message` is the text the program shows
// afterwards (may be empty when the program shows nothing).
struct WallOutcome {
  bool ok = false;
  std::string title;
  std::string message;
};

using common::kInfoTitle;

// The project-values part of the block (name and the engineering values), copied from one
// block to another; paths, flags, Mode and Retry are left as they are in `to`.
void CopyProjectValues(const WallData& from, WallData& to);

}  // namespace wall
