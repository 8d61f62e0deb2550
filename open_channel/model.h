// The open-channel project in memory: the project name, up to 100 schemes in fixed arrays
// indexed by scheme number (element 0 is never written), and the section evaluated last.
#pragma once
#include <array>
#include <string>

#include "common/numtext.h"

namespace open_channel {

using common::Int;
using common::Real;

constexpr int kMaxSchemes = 100;

// Scheme kinds.
enum Kind : int {
  kBestSection = 1,   // best hydraulic section
  kDepthsForWidths = 2,  // depths for a range of bottom widths
  kWidthsForDepths = 3,  // bottom widths for a range of depths
  kDischarge = 4,
  kSlope = 5,
  kRoughness = 6,
};

template <class T>
using SchemeArray = std::array<T, kMaxSchemes + 1>;

struct Project {
  std::string FilePath;  // project file as the file dialog returned it
  Int FileOK = 0;        // 1 once a project has been created or opened
  Int RunOK = 0;         // 1 after the scheme loop; nothing tests it
  std::string Mane;      // project name
  Int NS = 0;            // number of schemes, 0..100
  Int KS = 0;            // scheme being rebuilt when a project is opened

  SchemeArray<Int> E{};  // kind 1..6
  SchemeArray<Real> M{};   // side slope 1:M
  SchemeArray<Real> Q{};   // design discharge, m3/s
  SchemeArray<Real> Qc{};  // discharge the computed section carries
  SchemeArray<Real> J{};   // bed slope
  SchemeArray<Real> n{};   // roughness
  SchemeArray<Real> B{};   // bottom width
  SchemeArray<Real> B1{};  // first and last width of a width range
  SchemeArray<Real> B2{};
  SchemeArray<Real> H{};   // depth
  SchemeArray<Real> H1{};  // first and last depth of a depth range
  SchemeArray<Real> H2{};
  SchemeArray<Real> V{};   // mean velocity
  SchemeArray<Real> V0{};  // velocity of the first depth guess
  SchemeArray<Real> F{};   // step of a range, m
  SchemeArray<Real> W{};   // flow area

  // The section evaluated last.
  Real X = 0;  // wetted perimeter
  Real R = 0;  // hydraulic radius
  Real Y = 0;  // Pavlovsky exponent
  Real C = 0;  // Chezy coefficient
  Int K = 0;   // range counter of kinds 2 and 3, centimetres
};

}  // namespace open_channel
