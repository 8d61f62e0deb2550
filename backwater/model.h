// The backwater project in memory: the river's sections with their level tables, the reach
// data and the flags that steer the menus and dialogs. Quarnel and Pellisk share it.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "common/numtext.h"

namespace backwater {

using common::Int;
using common::Real;

// A table indexed (section, level), both from 0: sections 0..N, levels 0..MN.
class LevelTable {
 public:
  void Resize(int sections, int levels);  // (0..sections-1) × (0..levels-1), all zero
  Real& operator()(int i, int j) { return v_[static_cast<size_t>(i) * levels_ + j]; }
  Real operator()(int i, int j) const { return v_[static_cast<size_t>(i) * levels_ + j]; }
  int Sections() const { return sections_; }
  int Levels() const { return levels_; }
  bool operator==(const LevelTable&) const = default;

 private:
  int sections_ = 0;
  int levels_ = 0;
  std::vector<Real> v_;
};

// The answer codes of a Yes/No question, kept as text in the project ("6" Yes, "7" No).
inline const std::string kYes = "6";
inline const std::string kNo = "7";
// Such an answer counts as Yes when its text reads as the number 6.
bool IsYes(const std::string& answer);

// The largest river the program holds: the level tables have (N + 1) × (MN + 1) cells.
constexpr long kMaxCells = 1000000;

struct Project {
  std::string FilePath;  // the project file
  Int FileOK = 0;        // 1 once a project was created or opened
  Int RunOK = 0;         // 1 after a completed computation
  Int Mode = 0;          // 0 while New walks the dialogs, 1 while checking
  Int Retry = 0;         // 1 when the dialog just closed must be shown again

  std::string ProjectName;
  Int N = 0;     // last section number (sections 0..N, reaches 1..N)
  Int MN = 0;    // highest level number over all sections
  Real A = 0;    // kinetic-energy correction coefficient
  Real C1 = 0;   // local loss coefficient of a widening reach (negative)
  Real Z0 = 0;   // starting level at the river mouth, m
  Real L0 = 0;   // distance from the mouth to station 0+000, m
  std::string Split;  // "6": main and side channel apart, "7": one channel

  // Per section 0..N; the reach values of reach I (sections I-1 to I) stand at I ≥ 1.
  std::vector<Real> M;            // highest level number of the section (a whole number)
  std::vector<std::string> AA2;   // place name
  std::vector<Real> L, Q, N0, NL; // reach length m, discharge m³/s, main and side roughness

  // Per section and level 0..MN: elevation, main and side width, main area below level 0.
  LevelTable Z, BY, BL, Wy;

  // Records after record 6 that Quarnel does not use (the bridge program's records 7 and 8),
  // as they were read (UTF-8, with their line ends): Quarnel writes them back after its own.
  std::string Kept;

  // Sizes every input array from N and MN, all values zero or empty.
  void Dimension();
  bool IsSplit() const { return IsYes(Split); }
  // Levels 0..Top(i) of section i: M(i) rounded to the nearest whole number (halves to even).
  int Top(int i) const;
  bool operator==(const Project&) const = default;
};

// Why N and MN cannot size the tables (negative, or more cells than kMaxCells); empty when
// they can.
std::string CountsProblem(long n, long mn);

// Why reach i cannot have the length `length` (a negative one); empty when it can.
std::string ReachLengthProblem(int i, Real length);

// Why a name cannot be kept in the project file (a double quote or a line break, which the
// file has no way to hold, or a character outside the Chinese code page); empty when it can.
std::string TextProblem(const std::string& utf8);

}  // namespace backwater
